/*
 * Collects the simulator's sim-object folders while its configuration file loads. The file's path
 * alone decides the version in the constructor, and AfterLoadContent then fills SimObjectFolders
 * by it; with version -1 the list stays empty.
 */
#include "fsenv/fs_cfg_obj.h"

#include "common/file_names.h"
#include "common/text.h"

namespace fk {

TFSCfgObj::TFSCfgObj(Token token, const std::string& file_name)
    : TComfortINIFile(token, file_name),
      SimVersion(SimVersionOf(file_name)),
      SimObjectFolders(false, StringList::Dupes::Accept) {}

int TFSCfgObj::SimVersionOf(std::string_view file_name) {
  if (FindText(file_name, "FS9") != std::string_view::npos) return 9;
  if (FindText(file_name, "FSX") != std::string_view::npos) return 10;
  return -1;
}

void TFSCfgObj::Clear() {
  SimObjectFolders.Clear();
  TComfortINIFile::Clear();
}

void TFSCfgObj::AfterLoadContent() {
  if (SimVersion == 9) {
    SimObjectFolders.Add("Aircraft\\");
    return;
  }
  if (SimVersion != 10) return;
  const int main = IndexOfSection("Main");
  if (main < 0) return;
  // The list ends at the first missing or empty number: FSX reads no further.
  for (int n = 0;; ++n) {
    // With SimObjectPaths.0, .1 and .3 present, the missing .2 ends the loop and .3 is not taken.
    const std::string folder = ReadValue(main, "SimObjectPaths." + IntToStr(n));
    if (folder.empty()) break;
    SimObjectFolders.Add(IncludeTrailingBackslash(folder));
  }
}

}  // namespace fk
