#pragma once

// The desktop program: the main frame with a window for each file named.

#include <string>
#include <vector>

namespace tovo::editor {

/// Runs the program until its frame closes; returns the exit status.
int RunDesktop(int& argc, char** argv, const std::vector<std::string>& files);

} // namespace tovo::editor
