#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plotane::engine {

class Program;

// Fast forms of the compiled texts evaluated so far, keyed by the letters in
// force and the text. Entries stay valid while an evaluation runs; the cache
// is emptied only between outermost evaluations, when it grows too large.
class ProgramCache {
public:
    ProgramCache();
    ~ProgramCache();
    ProgramCache(const ProgramCache&) = delete;
    ProgramCache& operator=(const ProgramCache&) = delete;

    // The program of a text under the given variable letter and the current
    // parameter letter, translated on first use.
    const Program& Get(char variableLetter, std::string_view compiled);

    // Empties the cache when it holds too many texts; call only outside any
    // evaluation.
    void Trim();

private:
    std::unordered_map<std::string, std::unique_ptr<const Program>> programs_;
    std::string key_;     // reused lookup key
    std::string lastKey_; // most recent lookup
    const Program* lastProgram_ = nullptr;
};

} // namespace plotane::engine
