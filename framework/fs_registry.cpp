#include "framework/fs_registry.h"

#include "common/file_names.h"
#include "platform/fs.h"
#include "platform/registry.h"

namespace fk {
namespace {

using platform::Hive;

constexpr const char* kFs9Key = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
constexpr const char* kFsxKey = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
// FSX: Steam Edition registers under a key of its own and keeps its
// configuration file in a folder of its own.
constexpr const char* kFsxSteamKey =
    "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0";
constexpr const char* kShellFolders = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

std::string ReadValue(Hive hive, const char* key, const char* name) {
  std::string value;
  if (!platform::RegistryReadString(hive, key, name, value)) return {};
  return value;
}

}  // namespace

TFSRegistry::TFSRegistry() {
  FS9Path = ReadValue(Hive::CurrentUser, kFs9Key, "AppPath");
  bool steam = false;
  if (platform::RegistryKeyExists(Hive::CurrentUser, kFsxKey)) {
    FSXPath = ReadValue(Hive::CurrentUser, kFsxKey, "AppPath");
  } else if (platform::RegistryKeyExists(Hive::CurrentUser, kFsxSteamKey)) {
    FSXPath = ReadValue(Hive::CurrentUser, kFsxSteamKey, "AppPath");
    steam = true;
  }
  if (FS9Path.empty()) FS9Path = ReadValue(Hive::LocalMachine, kFs9Key, "EXE Path");
  // The current user's application-data folder, where the simulators keep
  // FS9.cfg and FSX.cfg, whichever hive the installation was found in.
  const std::string app_data = IncludeTrailingBackslash(ReadValue(Hive::CurrentUser, kShellFolders, "AppData"));

  DefaultPath.clear();
  if (!FS9Path.empty()) {
    InstalledVersions.set(9);
    DefaultVersion = 9;
    FS9Path = IncludeTrailingBackslash(FS9Path);
    DefaultPath = FS9Path;
    FS9CfgFile = app_data + "Microsoft\\FS9\\FS9.cfg";
    DefaultCfgFile = FS9CfgFile;
  }
  if (!FSXPath.empty()) {
    InstalledVersions.set(10);
    DefaultVersion = 10;
    FSXPath = IncludeTrailingBackslash(FSXPath);
    DefaultPath = FSXPath;
    FSXCfgFile = app_data + "Microsoft\\FSX\\FSX.cfg";
    const std::string steam_cfg = app_data + "Microsoft\\FSX-SE\\fsx_se.cfg";
    if (steam && platform::FileExists(steam_cfg)) FSXCfgFile = steam_cfg;
    DefaultCfgFile = FSXCfgFile;
  }
}

}  // namespace fk
