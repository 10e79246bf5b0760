/*
 * Lists one folder when constructed and answers later questions from that sorted list, so a change
 * made on disk afterwards shows only in names that are paths or contain wildcards. Those go to the
 * file system each time, while plain names are found by binary search.
 */
#include "tools/fleetaudit/folder_entries.h"

#include <algorithm>

#include "common/text.h"
#include "platform/winpath.h"

namespace fk {
namespace {

bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of("\\/*?") == std::string_view::npos;
}

}  // namespace

TFolderEntries::TFolderEntries(std::string folder)
    : folder_(std::move(folder)), entries_(platform::FindEntries(folder_ + "*", platform::EntryKind::Any, true)) {
  // Find searches with the same CompareText order; sorting any other way would make its binary
  // search miss entries.
  std::sort(entries_.begin(), entries_.end(),
            [](const platform::DirEntry& a, const platform::DirEntry& b) { return CompareText(a.name, b.name) < 0; });
}

const platform::DirEntry* TFolderEntries::Find(std::string_view name) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                             [](const platform::DirEntry& e, std::string_view n) { return CompareText(e.name, n) < 0; });
  // lower_bound gives the first entry not less than name, which may be a different, later name,
  // hence the second comparison.
  return it != entries_.end() && SameText(it->name, name) ? &*it : nullptr;
}

bool TFolderEntries::HasFile(std::string_view name) const {
  if (!IsPlainName(name)) return platform::FileExists(folder_ + std::string(name));
  const platform::DirEntry* e = Find(name);
  return e && !e->directory;
}

bool TFolderEntries::HasFolder(std::string_view name) const {
  if (!IsPlainName(name)) return platform::DirectoryExists(folder_ + std::string(name));
  const platform::DirEntry* e = Find(name);
  return e && e->directory;
}

int TFolderEntries::CountMatching(std::string_view mask) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const platform::DirEntry& e) { return winpath::MatchMask(mask, e.name); }));
}

}  // namespace fk
