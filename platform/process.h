#pragma once
#include <string>

namespace fk::platform {

// Starts exe_file (a Windows path) with the parameter text params, its
// window hidden and its standard streams detached; waits for its end when
// wait is set (without a time limit). The exit code is not looked at. True
// when the program could be started.
//
// On Linux a ".exe" runs through Wine ($WINE, else "wine" on the PATH, with
// the prefix in use); anything else is executed directly. params is split
// into arguments by the rules of the Windows C runtime, and no shell is
// involved.
bool RunProgram(const std::string& exe_file, const std::string& params, bool wait);

}  // namespace fk::platform
