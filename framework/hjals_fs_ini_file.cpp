/*
 * Loads the settings shared by the tools from the "Main" section into fields, stamps the time of
 * the last run, and turns a section of paths into a clean list. ReadMain supplies a default for
 * each key, and the fields hold what was read until it is called again.
 */
#include "framework/hjals_fs_ini_file.h"

#include "platform/clock.h"

namespace fk {
namespace {
constexpr const char* kMain = "Main";
}  // namespace

THjalsFSINIFile::THjalsFSINIFile(std::string file_name) : ProfileIniFile(std::move(file_name)) {}

void THjalsFSINIFile::ReadMain() {
  ForceVersion = ReadInteger(kMain, "ForceVersion", -1);
  OutputFile = ReadString(kMain, "OutputFile", "");
  WaitAtEnd = ReadBool(kMain, "WaitAtEnd", false);
  RenameExtension = ReadString(kMain, "RenameExtension", ".~bgl");
  // The extension always starts with a dot: "bak" becomes ".bak".
  if (RenameExtension.empty() || RenameExtension[0] != '.') RenameExtension = "." + RenameExtension;
  UseLastRun = ReadBool(kMain, "UseLastRun", false);
  LastRun = ReadDateTime(kMain, "LastRun", 0);
}

bool THjalsFSINIFile::WriteLastRun() { return WriteDateTime(kMain, "LastRun", platform::NowLocal()); }

void ReadPathSection(THjalsFSINIFile& ini, const std::string& section, StringList& list) {
  list.Clear();
  list.SetSorted(false);
  list.SetNameValueSeparator('=');
  ini.ReadSectionValues(section, list);
  // Runs from the end so that Delete doesn't shift entries still to be visited.
  for (int i = list.Count() - 1; i >= 0; --i) {
    const std::string& entry = list[i];
    if (!entry.empty() && (entry[0] == ';' || entry[0] == '/' || entry[0] == '#')) {
      list.Delete(i);
      continue;
    }
    const std::size_t eq = entry.find('=');
    // Takes a copy, since SetString replaces the text entry refers to. "Path1=C:\Scenery" becomes
    // "C:\Scenery\".
    std::string value = eq == std::string::npos ? entry : entry.substr(eq + 1);
    if (value.empty() || value.back() != '\\') value += '\\';
    list.SetString(i, value);
  }
}

}  // namespace fk
