/*
 * Finds or builds the fast form of a compiled text. The key is the two letters followed by the
 * text, and a missing entry is translated once and then stored. The entry found becomes the memo
 * that GetOutermost and GetNested test first.
 */
#include "plotane/engine/program_cache.h"

#include "plotane/engine/evaluation_context.h"
#include "plotane/engine/program.h"

namespace plotane::engine {

namespace {
constexpr std::size_t MaxCachedPrograms = 512;
}

ProgramCache::~ProgramCache() = default;

const Program& ProgramCache::Lookup(char variableLetter, char parameterLetter,
                                    std::string_view compiled, bool mayEmpty) {
    if (!programs_) programs_ = std::make_unique<Table>();
    // Only outermost lookups may empty the table, so a program an enclosing evaluation is still
    // running is not destroyed. The memo is dropped with the table, so Last cannot point at a
    // freed program.
    if (mayEmpty && programs_->size() > MaxCachedPrograms) {
        programs_->clear();
        lastProgram_ = nullptr;
        lastKey_ = NoLastKey;
    }
    key_.assign({variableLetter, parameterLetter});
    key_.append(compiled);
    auto found = programs_->find(key_);
    if (found == programs_->end()) {
        const VariableLetterScope letter(variableLetter);
        auto program = std::make_shared<const Program>(Program::Translate(compiled));
        found = programs_->emplace(key_, std::move(program)).first;
    }
    lastProgram_ = found->second.get();
    lastKey_ = LastKey(variableLetter, parameterLetter, compiled.size());
    lastText_.assign(compiled);
    return *lastProgram_;
}

} // namespace plotane::engine
