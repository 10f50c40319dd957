#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plotane::engine {

class Program;

// Fast forms of the compiled texts evaluated so far, keyed by the letters in
// force and the text. Entries stay valid while an evaluation runs: the cache
// is emptied, when it has grown too large, only by an outermost evaluation.
class ProgramCache {
public:
    ProgramCache();
    ~ProgramCache();
    ProgramCache(const ProgramCache&) = delete;
    ProgramCache& operator=(const ProgramCache&) = delete;

    // The program of a text under the given letters, translated on first
    // use, for an outermost evaluation.
    const Program& GetOutermost(char variableLetter, char parameterLetter,
                                std::string_view compiled) {
        // Plotters evaluate one text many times in a row.
        if (IsLast(variableLetter, parameterLetter, compiled)) return *lastProgram_;
        return Lookup(variableLetter, parameterLetter, compiled, true);
    }

    // The same for an evaluation nested in another one (a reference F1 ... F10).
    const Program& GetNested(char variableLetter, char parameterLetter, std::string_view compiled) {
        if (IsLast(variableLetter, parameterLetter, compiled)) return *lastProgram_;
        return Lookup(variableLetter, parameterLetter, compiled, false);
    }

private:
    bool IsLast(char variableLetter, char parameterLetter, std::string_view compiled) const {
        return lastProgram_ && lastVariableLetter_ == variableLetter &&
               lastParameterLetter_ == parameterLetter && SameText(lastText_, compiled);
    }

    // Word by word: cheaper than a library call for the short texts at hand.
    static bool SameText(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        std::size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= a.size(); i += sizeof(std::uint64_t)) {
            std::uint64_t left, right;
            std::memcpy(&left, a.data() + i, sizeof left);
            std::memcpy(&right, b.data() + i, sizeof right);
            if (left != right) return false;
        }
        for (; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    const Program& Lookup(char variableLetter, char parameterLetter, std::string_view compiled,
                          bool mayEmpty);

    std::unordered_map<std::string, std::unique_ptr<const Program>> programs_;
    std::string key_; // reused lookup key
    const Program* lastProgram_ = nullptr;
    char lastVariableLetter_ = 0;
    char lastParameterLetter_ = 0;
    std::string lastText_;
};

} // namespace plotane::engine
