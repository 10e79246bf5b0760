#pragma once
// A simulated user machine for end-to-end tests: a simulator installation in
// a registry and a folder tree, where the built tools are run.
//
// On Linux it is a fresh Wine-like prefix in a temporary folder (registry
// files, a drive map with C: and Z:, drive_c); the tools find it through
// WINEPREFIX, through ~/.wine or through a Steam library, as chosen. The test
// process itself uses the same drive map, so both address the files as C:\...
// On Windows it is a temporary folder, and the registry keys are written to
// the real registry of the (Wine) test machine and removed again at the end.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry.h"
#include "platform/testing.h"

namespace fk::test {

class FakeMachine {
 public:
  // How the tools find the prefix (Linux only; Windows has its registry).
  enum class PrefixBy { Environment, HomeWine, SteamLibrary };

  explicit FakeMachine(PrefixBy by = PrefixBy::Environment);
  ~FakeMachine();
  FakeMachine(const FakeMachine&) = delete;
  FakeMachine& operator=(const FakeMachine&) = delete;

  // The folder that holds everything of this machine, as a Windows path
  // with a trailing backslash ("C:\" on Linux).
  const std::string& Root() const { return root_; }
  std::string Path(const std::string& rel) const { return root_ + rel; }

  void SetRegistry(platform::Hive hive, const std::string& key, const std::string& name,
                   const std::string& value);
  // FSX or FS9 installed in folder (relative to Root), registered for the
  // current user; the application-data folder is Root + "AppData\".
  void RegisterFsx(const std::string& rel_folder);
  void RegisterFs9(const std::string& rel_folder);

  // Files through the platform layer (Windows paths; folders created as needed).
  void Write(const std::string& rel, const std::string& data) const;
  void MakeDir(const std::string& rel) const;
  std::string Read(const std::string& rel) const;
  bool Exists(const std::string& rel) const;
  // Names in a folder (relative to Root), in listing order.
  std::vector<std::string> List(const std::string& rel_folder) const;

  // Runs a built tool with the base folder rel_cwd (relative to Root) as its
  // current directory; output with Windows line ends made LF.
  platform::testing::RunResult Run(const std::string& tool, const std::vector<std::string>& args,
                                   const std::string& rel_cwd, const std::string& stdin_data = "") const;

  // The text a console line shows: UTF-8 where the tools convert for the console.
  static std::string Console(const std::string& cp1252_text);

 private:
  void WriteRegistryFiles() const;

  PrefixBy by_;
  std::string host_;    // host temp folder (Linux)
  std::string prefix_;  // host prefix folder (Linux)
  std::string home_;    // host home folder (Linux)
  std::string root_;
  using Values = std::map<std::string, std::string>;
  std::map<std::string, Values> user_, machine_;  // key -> name -> value
  std::vector<std::pair<platform::Hive, std::string>> written_keys_;  // Windows: to remove at the end
  std::map<std::string, std::pair<bool, std::string>> saved_;         // Windows: values replaced
};

}  // namespace fk::test
