#include "platform/canvas/vector_state.h"

namespace platform {

#if defined(__x86_64__) || defined(__i386__)

namespace {

[[gnu::target("avx")]] void ZeroUpperHalves() {
    __builtin_ia32_vzeroupper();
}

bool HasWideVectors() {
    // Checks that the system saves the wide registers too, not only the instruction set.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

} // namespace

void ClearUpperVectorState() {
    if (HasWideVectors()) ZeroUpperHalves();
}

#else

void ClearUpperVectorState() {}

#endif

} // namespace platform
