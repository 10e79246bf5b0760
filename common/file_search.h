#pragma once
// Depth-first walk of a folder tree looking for files by masks; the tools
// derive their searches from it and steer it through the stop level.
#include <string>

#include <vector>

#include "common/string_list.h"
#include "platform/fs.h"

namespace fk {

class TFileSearchObj {
 public:
  // Stop levels, set by a hook while the walk runs.
  static constexpr int kGoOn = 0;
  static constexpr int kSkipFiles = 1;   // rest of this folder's files; subfolders still searched
  static constexpr int kSkipFolder = 2;  // rest of this folder and its subfolders
  static constexpr int kEndWalk = 3;     // everything; never reset by the walk

  TFileSearchObj();
  virtual ~TFileSearchObj();

  // Folder with a trailing backslash, Name without path.
  virtual void FileFound(const std::string& folder, const std::string& name) = 0;
  virtual void SearchFolder(const std::string& folder);
  virtual void SearchTree(const std::string& folder);
  virtual void FolderDone(const std::string& parent_folder, const std::string& subfolder_name);

  // Masks separated by ";" (a quoted mask may hold ";" or blanks); "*.*" when empty.
  void SetMasks(const std::string& mask_text);
  void ClearStop(int level);

  int Mode = 0;
  int Count = 0;
  StringList Masks;
  int StopLevel = 0;

 protected:
  // The entries the walk sees: the folder's files for a mask, its
  // subfolders. A derived search may leave entries out (Fleetjoin leaves out
  // the links of a downloaded package).
  virtual std::vector<platform::DirEntry> ListEntries(const std::string& pattern, platform::EntryKind kind,
                                                      bool include_hidden);
};

}  // namespace fk
