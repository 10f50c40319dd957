#pragma once

// Reports and message boxes are Windows-1252 with CR LF; a terminal wants
// UTF-8 with LF.

#include <exception>
#include <string>
#include <string_view>

namespace tovo::cli {

/// A report or message for the terminal in UTF-8: CR LF becomes LF, every other
/// character is kept.
[[nodiscard]] std::string ReportForTerminal(std::string_view text);

/// A message box's text for the terminal in UTF-8: every CR dropped, and the
/// blanks and line ends that pad its end.
[[nodiscard]] std::string MessageForTerminal(std::string_view text);

/// What the program says when it fails inside, whatever the command.
[[nodiscard]] std::string InternalFailureMessage(const std::exception& error);

} // namespace tovo::cli
