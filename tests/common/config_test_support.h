#pragma once
// Shared by the tests of the configuration document and of the sim-object
// classes: a readable dump of a document, and the real configuration files
// written by others (found by path, never copied into the project).
#include <cstdlib>
#include <string>
#include <vector>

#include "common/comfort_ini_file.h"
#include "common/file_names.h"
#include "platform/fs.h"
#include "platform/testing.h"

namespace fk::test {

// One text per section ("[name]", also for the leading block) and per line:
// the line text, then "|" and the comment when it has one.
inline std::vector<std::string> DumpDocument(const TComfortINIFile& doc) {
  std::vector<std::string> out;
  for (int s = 0; s < doc.Sections.Count(); ++s) {
    out.push_back("[" + doc.Sections[s] + "]");
    TLineList* lines = nullptr;
    if (!doc.GetSectionLines(s, lines)) continue;
    for (int i = 0; i < lines->Count(); ++i) {
      std::string line = (*lines)[i];
      if (const TStringObj* comment = lines->Comment(i)) line += "|" + comment->Text;
      out.push_back(line);
    }
  }
  return out;
}

// The folder of the real files as a Windows path with a trailing backslash:
// FLEETKIT_REALDATA when set, else /work/shared/realdata; under Wine that
// Linux path is reached through drive Z:. Empty when the folder is absent.
inline std::string RealDataFolder() {
  const char* env = std::getenv("FLEETKIT_REALDATA");
  const std::string given = env && *env ? env : "/work/shared/realdata";
  std::string folder = given;
  if (platform::testing::UsesWinePrefix()) {
    if (!given.empty() && given[0] == '/') folder = platform::testing::HostToWindows(given);
  } else if (!given.empty() && given[0] == '/') {
    folder = "Z:";
    for (char c : given) folder += c == '/' ? '\\' : c;
  }
  folder = IncludeTrailingBackslash(folder);
  return platform::DirectoryExists(folder) ? folder : std::string();
}

// Every file matching mask in folder and below it, folders depth first.
inline void FindFilesBelow(const std::string& folder, const std::string& mask, std::vector<std::string>& found) {
  for (const platform::DirEntry& e : platform::FindEntries(folder + mask, platform::EntryKind::Files, true))
    found.push_back(folder + e.name);
  for (const platform::DirEntry& e : platform::FindEntries(folder + "*", platform::EntryKind::Folders, true))
    FindFilesBelow(folder + e.name + "\\", mask, found);
}

inline std::vector<std::string> RealConfigFiles() {
  std::vector<std::string> found;
  const std::string folder = RealDataFolder();
  if (!folder.empty()) FindFilesBelow(folder, "*.cfg", found);
  return found;
}

}  // namespace fk::test
