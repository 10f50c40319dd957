#pragma once

#include <cstddef>
#include <string_view>

namespace plotane::document {

// A text of the drawing file written in the source as UTF-8 and turned into
// its Windows-1252 bytes at compile time. Only ASCII and the Latin-1 letters
// are allowed, which keep their code in the code page.
// Capacite is the room in bytes, the final zero included; a text given alone
// takes its own size.
template <std::size_t Capacite> class Texte1252 {
public:
    template <std::size_t N>
    requires(N <= Capacite) consteval Texte1252(const char (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            if (byte < 0x80) {
                bytes_[size_++] = utf8[i];
                continue;
            }
            // Two-byte sequences up to U+00FF only: a failure here stops the build.
            if ((byte != 0xC2 && byte != 0xC3) || i + 2 >= N) throw "not a Latin-1 letter";
            const auto next = static_cast<unsigned char>(utf8[++i]);
            bytes_[size_++] = static_cast<char>(((byte & 0x1F) << 6) | (next & 0x3F));
        }
    }

    [[nodiscard]] constexpr std::string_view view() const { return {bytes_, size_}; }
    constexpr operator std::string_view() const { return view(); }

private:
    char bytes_[Capacite]{};
    std::size_t size_ = 0;
};

template <std::size_t N> Texte1252(const char (&)[N]) -> Texte1252<N>;

} // namespace plotane::document
