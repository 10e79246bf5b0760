/*
 * Joins the quoted program path and the unchanged parameter text into one command line, starts it
 * and optionally waits.
 */
#include <windows.h>

#include "platform/process.h"

namespace fk::platform {

bool RunProgram(const std::string& exe_file, const std::string& params, bool wait) {
  // No separate application name is passed, so the quotes are what keep a path with spaces in one
  // piece.
  std::string cmd = "\"";
  for (char c : exe_file) {
    if (c == '"') cmd += '"';
    cmd += c;
  }
  cmd += "\" ";
  cmd += params;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS | CREATE_NO_WINDOW,
                      nullptr, nullptr, &si, &pi))
    return false;
  if (wait) WaitForSingleObject(pi.hProcess, INFINITE);
  // Closing the handles does not end the program.
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

}  // namespace fk::platform
