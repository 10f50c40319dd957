#pragma once

// The command lines of `tovo --run PROCEDURE`: one network file and
// `--option VALUE` pairs in any order. Each procedure says which options it
// takes and what their values mean; the reading and its messages are here.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tovo::cli {

/// The message saying what is wrong, or nothing when all is well.
using Problem = std::optional<std::string>;

/// What a procedure does with its options: `accept` vets an option word
/// before its value is taken (unknown, or not for this procedure); `store`
/// reads the value into the procedure's request.
struct OptionHandlers {
    std::function<Problem(const std::string& option)> accept;
    std::function<Problem(const std::string& option, const std::string& value)> store;
};

struct NetworkFile {
    std::string path;
};

/// Reads the arguments in order and stops at the first fault: a second file,
/// an option `accept` refuses, an option without a value, a value `store`
/// refuses; at the end, no file at all. Returns the file, or the message.
[[nodiscard]] std::variant<NetworkFile, std::string>
ReadFileAndOptions(std::span<const std::string> arguments, const OptionHandlers& handlers);

/// The whole decimal number that is all of `text`, or nothing.
[[nodiscard]] std::optional<long long> ParseWholeNumber(std::string_view text);

/// The value of `option` when `text` is a whole number from `low` to `high`,
/// else the message saying which of the two it is not.
[[nodiscard]] std::variant<long long, std::string> WholeNumberOption(const std::string& option,
                                                                     const std::string& text,
                                                                     long long low, long long high);

/// The message for an option that the named procedure does not take.
[[nodiscard]] std::string NotForProcedure(const std::string& option, std::string_view procedure);

} // namespace tovo::cli
