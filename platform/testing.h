#pragma once
// Test support that needs the host: temporary folders, the environment,
// starting the built tools with captured output, and the registry of a fake
// simulator machine. Linked into the tests only, never into a tool.
#include <string>
#include <utility>
#include <vector>

#include "platform/registry.h"

namespace fk::platform::testing {

// True where the tools read a Wine prefix (Linux); false on Windows, where
// they read the real registry.
bool UsesWinePrefix();

// Where the console output is converted to UTF-8 (a UTF-8 locale on Linux).
bool ConsoleIsUtf8();

void SetEnvironment(const std::string& name, const std::string& value);
void UnsetEnvironment(const std::string& name);
// Makes the platform layer read the environment again (prefix, drive map).
void ReloadPlatform();

// A new empty folder in the host's temporary folder, as a host path.
std::string NewHostTempFolder();
// A host path (Linux) as a Windows path through the current drive map.
std::string HostToWindows(const std::string& host_path);
std::string WindowsToHost(const std::string& windows_path);
bool RemoveHostTree(const std::string& host_path);
bool MakeHostFolders(const std::string& host_path);
bool WriteHostFile(const std::string& host_path, const std::string& data);
bool MakeHostSymlink(const std::string& target, const std::string& link);
// Sets a file's last-write time, in seconds since 1970 (UTC).
bool SetHostWriteTime(const std::string& host_path, long long unix_seconds);

// The folder of the running test executable (Windows path) and the suffix
// of executables on this platform.
std::string SelfFolder();
std::string ExeSuffix();

struct RunResult {
  bool started = false;
  int exit_code = -1;
  std::string output;  // standard output and standard error, in order
};

// Runs a program (a Windows path) with the given arguments in the folder
// cwd (a Windows path), with extra environment variables and the text
// stdin_data as standard input.
RunResult RunCaptured(const std::string& exe, const std::vector<std::string>& args,
                      const std::string& cwd,
                      const std::vector<std::pair<std::string, std::string>>& env,
                      const std::string& stdin_data);

// Windows only: writes and removes registry values of the test machine.
bool RegistryWriteString(Hive hive, const std::string& key, const std::string& name,
                         const std::string& value);
bool RegistryDeleteTree(Hive hive, const std::string& key);

}  // namespace fk::platform::testing
