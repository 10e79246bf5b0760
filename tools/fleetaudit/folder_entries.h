#pragma once
// The entries of one folder, read once and then asked by name without
// regard to case. An aircraft folder is asked about dozens of its files and
// sub-folders; one listing answers them all.
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs.h"

namespace fk {

class TFolderEntries {
 public:
  // folder: with a trailing backslash. A folder that does not exist has no entries.
  explicit TFolderEntries(std::string folder);

  // Whether the folder holds a file, or a folder, of that name. A name
  // that is a path of its own (with a backslash) is asked of the file system.
  bool HasFile(std::string_view name) const;
  bool HasFolder(std::string_view name) const;
  // The entries, files and folders alike, whose names match a file mask.
  int CountMatching(std::string_view mask) const;

  const std::string& Folder() const { return folder_; }

 private:
  const platform::DirEntry* Find(std::string_view name) const;

  std::string folder_;
  std::vector<platform::DirEntry> entries_;  // by name, without regard to case
};

}  // namespace fk
