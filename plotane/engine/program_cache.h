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
    // Constant, so that the engine state holding the cache is initialised at
    // compile time; the table is made on first use.
    constexpr ProgramCache() = default;
    ~ProgramCache();
    ProgramCache(const ProgramCache&) = delete;
    ProgramCache& operator=(const ProgramCache&) = delete;

    // The program of a text under the given letters, translated on first
    // use, for an outermost evaluation.
    const Program& GetOutermost(char variableLetter, char parameterLetter,
                                std::string_view compiled) {
        // Plotters evaluate one text many times in a row.
        if (IsLast(variableLetter, parameterLetter, compiled)) return Last();
        return Lookup(variableLetter, parameterLetter, compiled, true);
    }

    // The same for an evaluation nested in another one (a reference F1 ... F10).
    const Program& GetNested(char variableLetter, char parameterLetter, std::string_view compiled) {
        if (IsLast(variableLetter, parameterLetter, compiled)) return Last();
        return Lookup(variableLetter, parameterLetter, compiled, false);
    }

    // Whether the program last looked up is the one of this text under these
    // letters: the check that costs least.
    bool IsLast(char variableLetter, char parameterLetter, std::string_view compiled) const {
        return LastKey(variableLetter, parameterLetter, compiled.size()) == lastKey_ &&
               SameText(lastText_.data(), compiled);
    }

    // The program last looked up, once IsLast has said it is the one wanted.
    const Program& Last() const { return *lastProgram_; }

private:
    // The letters and the text's size in one word, compared at once.
    static std::uint64_t LastKey(char variableLetter, char parameterLetter, std::size_t size) {
        return static_cast<std::uint64_t>(size) << 16 |
               static_cast<std::uint64_t>(static_cast<unsigned char>(variableLetter)) << 8 |
               static_cast<unsigned char>(parameterLetter);
    }
    // No text has this size: the key of an empty memo.
    static constexpr std::uint64_t NoLastKey = ~std::uint64_t{0};

    // Word by word, the last word overlapping: cheaper than a library call
    // for the short texts at hand. `a` has the size of `b`.
    static bool SameText(const char* a, std::string_view b) {
        const std::size_t size = b.size();
        if (size >= sizeof(std::uint64_t)) {
            for (std::size_t i = 0; i + sizeof(std::uint64_t) < size; i += sizeof(std::uint64_t))
                if (Load<std::uint64_t>(a, i) != Load<std::uint64_t>(b.data(), i)) return false;
            const std::size_t last = size - sizeof(std::uint64_t);
            return Load<std::uint64_t>(a, last) == Load<std::uint64_t>(b.data(), last);
        }
        if (size >= sizeof(std::uint32_t)) {
            const std::size_t last = size - sizeof(std::uint32_t);
            return Load<std::uint32_t>(a, 0) == Load<std::uint32_t>(b.data(), 0) &&
                   Load<std::uint32_t>(a, last) == Load<std::uint32_t>(b.data(), last);
        }
        for (std::size_t i = 0; i < size; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    template <typename Word> static Word Load(const char* text, std::size_t at) {
        Word word;
        std::memcpy(&word, text + at, sizeof word);
        return word;
    }

    const Program& Lookup(char variableLetter, char parameterLetter, std::string_view compiled,
                          bool mayEmpty);

    // The programs by letters and text. Shared pointers: unlike unique ones
    // they may be destroyed here, where a program is an incomplete type.
    using Table = std::unordered_map<std::string, std::shared_ptr<const Program>>;
    std::unique_ptr<Table> programs_;
    std::string key_; // reused lookup key
    const Program* lastProgram_ = nullptr;
    std::uint64_t lastKey_ = NoLastKey;
    std::string lastText_;
};

} // namespace plotane::engine
