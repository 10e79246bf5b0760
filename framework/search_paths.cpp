// Search folders and the changed-since-last-run test.
#include "common/file_helpers.h"
#include "common/text.h"
#include "framework/hjals_fs_prog_obj.h"

namespace fk {

bool THjalsFSProgObj::BuildSearchPathList(const std::string& base_path, StringList& list) {
  bool ok = true;
  for (int i = 0; i < list.Count(); ++i) {
    std::string entry = ResolveRelativePath(list[i], base_path);
    // One settings file serves both simulators: their standard sim-object
    // folders stand in for each other.
    if (FSVersion == 9 && SameText(entry, FSPath + "SimObjects\\")) entry = FSPath + "Aircraft\\";
    else if (FSVersion == 10 && SameText(entry, FSPath + "Aircraft\\")) entry = FSPath + "SimObjects\\";
    list.SetString(i, entry);
    if (!platform::DirectoryExists(entry)) ok = false;
  }
  if (!ok) return false;
  if (list.Count() > 1) {
    list.Sort();
    for (int i = 0; i + 1 < list.Count();) {
      if (SameText(list[i], list[i + 1])) list.Delete(i + 1);
      else ++i;
    }
  }
  // Folders inside another listed folder would be walked twice. Sorting puts
  // a folder right before the folders below it, unless a sibling whose name
  // sorts between them stands there; comparing with every kept folder, not
  // only the neighbour, removes those too.
  if (list.Count() > 1) {
    std::vector<std::string> kept;
    for (int i = 0; i < list.Count();) {
      bool inside = false;
      for (const std::string& k : kept)
        if (IsPathInside(list[i], k)) inside = true;
      if (inside) {
        list.Delete(i);
      } else {
        kept.push_back(list[i]);
        ++i;
      }
    }
  }
  return true;
}

std::string THjalsFSProgObj::DefaultSimObjectPath() const {
  return FSPath + (FSVersion == 9 ? "Aircraft\\" : "SimObjects\\");
}

std::string THjalsFSProgObj::DefaultTrafficPath() const { return FSPath + "Scenery\\World\\scenery\\"; }

bool THjalsFSProgObj::FileChangedSinceLastRun(const std::string& file_name) const {
  return !UseLastRun || FileDate(file_name) > LastRun;
}

}  // namespace fk
