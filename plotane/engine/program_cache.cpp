#include "plotane/engine/program_cache.h"

#include "plotane/engine/evaluation_context.h"
#include "plotane/engine/program.h"

namespace plotane::engine {

namespace {
constexpr std::size_t MaxCachedPrograms = 512;
}

ProgramCache::ProgramCache() = default;
ProgramCache::~ProgramCache() = default;

const Program& ProgramCache::Get(char variableLetter, std::string_view compiled) {
    const char parameterLetter = Engine().ParameterLetter;
    // Plotters evaluate one text many times in a row: compare before hashing.
    if (lastProgram_ && lastKey_.size() == compiled.size() + 2 && lastKey_[0] == variableLetter &&
        lastKey_[1] == parameterLetter && std::string_view(lastKey_).substr(2) == compiled)
        return *lastProgram_;
    key_.assign({variableLetter, parameterLetter});
    key_.append(compiled);
    auto found = programs_.find(key_);
    if (found == programs_.end()) {
        const VariableLetterScope letter(variableLetter);
        found =
            programs_.emplace(key_, std::make_unique<const Program>(Program::Translate(compiled)))
                .first;
    }
    lastKey_ = key_;
    lastProgram_ = found->second.get();
    return *lastProgram_;
}

void ProgramCache::Trim() {
    if (programs_.size() <= MaxCachedPrograms) return;
    programs_.clear();
    lastProgram_ = nullptr;
    lastKey_.clear();
}

} // namespace plotane::engine
