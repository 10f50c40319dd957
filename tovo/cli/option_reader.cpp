/*
 * Reads a procedure's argument list into one file path and option values, and checks whole-number
 * values; each message is a full sentence. ReadFileAndOptions leaves the meaning of an option to
 * the caller's handlers. accept vets the option word first, and store then gets the next argument
 * as its value.
 */
#include "tovo/cli/option_reader.h"

#include <charconv>

namespace tovo::cli {

std::variant<NetworkFile, std::string> ReadFileAndOptions(std::span<const std::string> arguments,
                                                          const OptionHandlers& handlers) {
    NetworkFile file;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Any argument not starting with "--" is the file; an option's value is consumed below, so
        // "--from -5" never reaches this test.
        if (!argument.starts_with("--")) {
            if (!file.path.empty()) return "Only one network file can be given.";
            file.path = argument;
            continue;
        }
        if (auto problem = handlers.accept(argument)) return std::move(*problem);
        if (i + 1 == arguments.size()) return "The option " + argument + " needs a value.";
        // The pre-increment consumes the value, so the loop resumes after it.
        if (auto problem = handlers.store(argument, arguments[++i])) return std::move(*problem);
    }
    if (file.path.empty()) return "No network file given.";
    return file;
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading '-' but no '+' or spaces. stop != end refuses trailing text
    // such as "12x", and an out-of-range number gives an error.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::variant<long long, std::string> WholeNumberOption(const std::string& option,
                                                       const std::string& text, long long low,
                                                       long long high) {
    const auto value = ParseWholeNumber(text);
    if (!value)
        return "Invalid value \"" + text + "\" for option " + option +
               ": a whole number is expected.";
    // Both bounds are inclusive: with low 1 and high 10, "10" passes and "11" is refused.
    if (*value < low || *value > high)
        return "The value of option " + option + " must lie between " + std::to_string(low) +
               " and " + std::to_string(high) + ".";
    return *value;
}

std::string NotForProcedure(const std::string& option, std::string_view procedure) {
    return "The option " + option + " does not apply to " + std::string(procedure) + ".";
}

} // namespace tovo::cli
