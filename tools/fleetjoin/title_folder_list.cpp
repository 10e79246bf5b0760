/*
 * Keeps three sorted lists in step, so that titles and folder names are looked up directly instead
 * of by scanning the entries. Add updates all of them.
 */
#include "tools/fleetjoin/title_folder_list.h"

#include <memory>

#include "common/file_names.h"
#include "common/text.h"

namespace fk {
namespace {

// The entry that comes first for one folder name.
struct FirstEntry : ListObject {
  FirstEntry(std::string e, std::string f) : entry(std::move(e)), folder(std::move(f)) {}
  std::string entry;
  std::string folder;
};

}  // namespace

TTitleFolderList::TTitleFolderList()
    : titles_(true, StringList::Dupes::Ignore),
      folder_names_(true, StringList::Dupes::Ignore),
      entries_(true, StringList::Dupes::Ignore) {}

std::string TTitleFolderList::OwnName(std::string_view folder) {
  return ExtractFileName(ExcludeTrailingBackslash(folder));
}

void TTitleFolderList::Add(const std::string& title, const std::string& folder) {
  std::string entry = title + "=" + folder;
  int at;
  if (entries_.Find(entry, at)) return;
  titles_.Add(title);
  const std::string name = OwnName(folder);
  // The smallest entry text wins, not the first added. After "Zulu" in "C:\X\Jet\", adding "Alpha"
  // in "C:\Y\Jet\" makes FolderNamed("jet") return "C:\Y\Jet\", because "Alpha=..." sorts before
  // "Zulu=...". The answer therefore does not depend on the order of the walk.
  if (!folder_names_.Find(name, at)) {
    folder_names_.Add(name, std::make_unique<FirstEntry>(entry, folder));
  } else if (FirstEntry* first = folder_names_.ObjectAs<FirstEntry>(at); CompareText(entry, first->entry) < 0) {
    first->entry = entry;
    first->folder = folder;
  }
  entries_.Add(std::move(entry));
  ++count_;
}

bool TTitleFolderList::HasTitle(std::string_view title) const {
  int at;
  return titles_.Find(title, at);
}

std::string TTitleFolderList::FolderNamed(std::string_view name) const {
  int at;
  if (!folder_names_.Find(name, at)) return {};
  return folder_names_.ObjectAs<FirstEntry>(at)->folder;
}

}  // namespace fk
