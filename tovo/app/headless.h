#pragma once

// The command-line work tovo does without a window.

#include "tovo/app/command_line.h"

#include <iosfwd>

namespace tovo::app {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInternalFailure = 1;
inline constexpr int kExitBadInput = 2;

[[nodiscard]] int RunConvert(const Convert& command, std::ostream& err);
[[nodiscard]] int RunInfo(const ShowInfo& command, std::ostream& out, std::ostream& err);

/// Runs a parsed command line; the desktop program is not part of this build.
[[nodiscard]] int RunCommand(const Command& command, std::ostream& out, std::ostream& err);

} // namespace tovo::app
