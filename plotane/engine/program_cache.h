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

    // Word by word, the last word overlapping: cheaper than a library call
    // for the short texts at hand.
    static bool SameText(std::string_view a, std::string_view b) {
        const std::size_t size = a.size();
        if (size != b.size()) return false;
        if (size >= sizeof(std::uint64_t)) {
            for (std::size_t i = 0; i + sizeof(std::uint64_t) < size; i += sizeof(std::uint64_t))
                if (Load<std::uint64_t>(a, i) != Load<std::uint64_t>(b, i)) return false;
            const std::size_t last = size - sizeof(std::uint64_t);
            return Load<std::uint64_t>(a, last) == Load<std::uint64_t>(b, last);
        }
        if (size >= sizeof(std::uint32_t)) {
            const std::size_t last = size - sizeof(std::uint32_t);
            return Load<std::uint32_t>(a, 0) == Load<std::uint32_t>(b, 0) &&
                   Load<std::uint32_t>(a, last) == Load<std::uint32_t>(b, last);
        }
        for (std::size_t i = 0; i < size; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    template <typename Word> static Word Load(std::string_view text, std::size_t at) {
        Word word;
        std::memcpy(&word, text.data() + at, sizeof word);
        return word;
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
