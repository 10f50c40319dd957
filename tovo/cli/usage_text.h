#pragma once

// The texts that tell a user what `tovo --run` takes, made from the catalogue
// so that they name every procedure and option it knows.

#include "tovo/algorithms/catalogue/procedure_catalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace tovo::cli {

/// The command names of a family's procedures, in catalogue order.
[[nodiscard]] std::vector<std::string_view> CommandNames(algorithms::Family family);

/// The usage printed after a bad `tovo --run` command line.
[[nodiscard]] std::string RunUsage();

/// The part of `tovo --help` about --run: every procedure it takes, grouped
/// by kind, one line each with the options it takes, then every option with
/// what it sets and its range.
[[nodiscard]] std::string RunHelp();

/// "a, b, c or d".
[[nodiscard]] std::string JoinWithOr(const std::vector<std::string_view>& words);

/// The text cut into lines of at most `width` characters between words: the
/// first line starts with `lead`, the others with blanks as wide as it.
[[nodiscard]] std::string Wrap(std::string_view lead, std::string_view text, std::size_t width);

} // namespace tovo::cli
