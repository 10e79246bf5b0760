#pragma once
// Which installed aircraft folder holds which livery title: the entries
// title + "=" + folder, ordered by their whole text without regard to case.
// Both questions the installer asks of it, whether a title is installed and
// which installed folder has a given folder name, are answered in
// logarithmic time, so that a simulator with 100,000 liveries is no slower
// to merge into than a small one.
#include <string>
#include <string_view>

#include "common/string_list.h"

namespace fk {

class TTitleFolderList {
 public:
  TTitleFolderList();

  // Adds the entry title + "=" + folder (folder with a trailing backslash);
  // an entry of the same text is not added twice.
  void Add(const std::string& title, const std::string& folder);
  // Whether some entry has this title (without regard to case).
  bool HasTitle(std::string_view title) const;
  // The folder of the first entry, in the order of the entry texts, whose
  // folder's own name (its last component) is name, without regard to case;
  // "" when there is none.
  std::string FolderNamed(std::string_view name) const;
  int Count() const { return count_; }

  // The last component of a folder path with a trailing backslash.
  static std::string OwnName(std::string_view folder);

 private:
  StringList titles_;        // every title, once
  StringList folder_names_;  // every folder's own name, with its first entry attached
  StringList entries_;       // the entry texts, to keep them unique
  int count_ = 0;
};

}  // namespace fk
