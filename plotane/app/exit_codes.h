/*
 * Process exit statuses of the command-line modes, as --help lists them.
 */
#pragma once

namespace plotane::app {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitInternalFailure = 1;
inline constexpr int ExitBadInput = 2;

} // namespace plotane::app
