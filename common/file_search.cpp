/*
 * Walks a folder tree depth first and hands each match to a virtual hook. Each folder's files are
 * reported before its subfolders are entered, and the parent is told when a subfolder is done. The
 * hooks steer through the shared stop level, which the walk checks between steps and resets at the
 * depth it applies to. After kEndWalk the caller must reset the level before the object can search
 * again.
 */
#include "common/file_search.h"

#include "common/text.h"
#include "platform/fs.h"

namespace fk {

TFileSearchObj::TFileSearchObj() { Masks.Add("*.*"); }

TFileSearchObj::~TFileSearchObj() = default;

void TFileSearchObj::SetMasks(const std::string& mask_text) {
  Masks.SetDelimitedText(mask_text, ';');
  // Without a mask the loop in SearchFolder would never run.
  if (Masks.Empty()) Masks.Add("*.*");
}

void TFileSearchObj::ClearStop(int level) {
  // Compares for equality, so clearing a lower level cannot cancel a kEndWalk.
  if (StopLevel == level) StopLevel = kGoOn;
}

// Runs one listing per mask, so a file that matches two masks is reported twice.
void TFileSearchObj::SearchFolder(const std::string& folder) {
  for (int m = 0; m < Masks.Count() && StopLevel == kGoOn; ++m) {
    const auto files = ListEntries(folder + Masks[m], platform::EntryKind::Files, true);
    for (const platform::DirEntry& f : files) {
      if (StopLevel != kGoOn) break;
      FileFound(folder, f.name);
    }
  }
  // Reset here so that SearchTree goes on to the subfolders.
  ClearStop(kSkipFiles);
}

void TFileSearchObj::SearchTree(const std::string& folder) {
  if (StopLevel >= kEndWalk) return;
  const std::string lower = LowerCase(folder);
  SearchFolder(lower);
  if (StopLevel >= kSkipFolder) {
    // The level ends with this folder; the caller's loop sees kGoOn and continues with the next
    // sibling.
    ClearStop(kSkipFolder);
    return;
  }
  const auto subfolders = ListEntries(lower + "*.*", platform::EntryKind::Folders, false);
  for (const platform::DirEntry& sub : subfolders) {
    // Leaves out "." and ".." as well as folders whose names begin with a dot.
    if (sub.name[0] == '.') continue;
    SearchTree(lower + sub.name + "\\");
    FolderDone(folder, sub.name);
    if (StopLevel != kGoOn && StopLevel != kSkipFiles) break;
  }
}

void TFileSearchObj::FolderDone(const std::string&, const std::string&) {}

std::vector<platform::DirEntry> TFileSearchObj::ListEntries(const std::string& pattern, platform::EntryKind kind,
                                                            bool include_hidden) {
  return platform::FindEntries(pattern, kind, include_hidden);
}

}  // namespace fk
