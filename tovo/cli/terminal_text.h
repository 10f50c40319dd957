#pragma once

// Reports and message boxes are Windows-1252 with CR LF; a terminal wants
// UTF-8 with LF, and no control character that a name read from a file could
// use to drive it (those show as "\xNN").

#include <exception>
#include <string>
#include <string_view>

namespace tovo::cli {

/// A report or message for the terminal in UTF-8: CR LF becomes LF, tabs and
/// line feeds stay, every other control character is escaped.
[[nodiscard]] std::string ReportForTerminal(std::string_view text);

/// A message box's text for the terminal in UTF-8: every CR dropped, and the
/// blanks and line ends that pad its end; other controls escaped.
[[nodiscard]] std::string MessageForTerminal(std::string_view text);

/// What the program says when it fails inside, the same words as its windows.
[[nodiscard]] std::string InternalFailureMessage(const std::exception& error);

/// The same words when standard output refused what was written to it.
[[nodiscard]] std::string OutputFailureMessage();

} // namespace tovo::cli
