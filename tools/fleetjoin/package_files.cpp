/*
 * Lists and copies package content while keeping links out. Every listing here goes through
 * PackageEntries, so the recursive copy, the subfolder search and the file test follow one rule.
 * CopyPackageFolder copies a folder's own files first and then calls itself for each subfolder.
 */
#include "tools/fleetjoin/package_files.h"

#include "common/file_helpers.h"
#include "common/string_list.h"
#include "common/text.h"

namespace fk {
namespace {

using platform::DirEntry;
using platform::EntryKind;

bool CopyPackageFiles(const std::string& source, const std::string& dest, int flags, bool skip_config) {
  if (!platform::DirectoryExists(source)) return false;
  std::vector<DirEntry> files = PackageEntries(source + "*.*", EntryKind::Files, true);
  if (skip_config) {
    std::vector<DirEntry> kept;
    for (DirEntry& f : files)
      if (!IsAircraftConfigName(f.name)) kept.push_back(std::move(f));
    files.swap(kept);
  }
  if (!files.empty()) {
    if (!platform::DirectoryExists(dest)) platform::CreateFolder(dest);
    for (const DirEntry& f : files) {
      const std::string from = source + f.name;
      const std::string to = dest + f.name;
      // Equal times give a difference of 0 and the file is skipped; only a strictly newer source
      // replaces an existing file.
      if ((flags & kCopyIfNewer) && platform::FileExists(to) &&
          !(GetFileTimeByKind(from, 1) - GetFileTimeByKind(to, 1) > 0))
        continue;
      CopyFileTo(from, to, !(flags & kCopyOverwrite));
    }
  } else if ((flags & kCopyCreateEmpty) && !platform::DirectoryExists(dest)) {
    platform::CreateFolder(dest);
  }
  return true;
}

}  // namespace

std::vector<DirEntry> PackageEntries(const std::string& pattern, EntryKind kind, bool include_hidden) {
  // Everything is listed first, whatever kind and include_hidden ask for, because a hidden link or
  // one of the other kind must still block its namesake. With a link "Texture" and a real folder
  // "texture", both are dropped.
  const std::vector<DirEntry> all = platform::FindEntries(pattern, EntryKind::Any, true);
  StringList link_names(true, StringList::Dupes::Ignore);
  for (const DirEntry& e : all)
    if (e.link) link_names.Add(e.name);
  std::vector<DirEntry> out;
  int at;
  for (const DirEntry& e : all) {
    if (e.link || link_names.Find(e.name, at)) continue;
    if (kind == EntryKind::Files && e.directory) continue;
    if (kind == EntryKind::Folders && !e.directory) continue;
    if (!include_hidden && (e.hidden || e.system)) continue;
    out.push_back(e);
  }
  return out;
}

bool IsAircraftConfigName(const std::string& name) {
  return SameText(name, "aircraft.cfg") || SameText(name, "sim.cfg");
}

std::string FindPackageSubfolder(const std::string& mask) {
  const std::vector<DirEntry> entries = PackageEntries(mask, EntryKind::Any, false);
  if (entries.empty() || !entries.front().directory) return {};
  return entries.front().name;
}

bool PackageFileExists(const std::string& folder, const std::string& name) {
  for (const DirEntry& e : PackageEntries(folder + name, EntryKind::Files, true))
    if (SameText(e.name, name)) return true;
  return false;
}

// The result tells only whether source itself exists; results from subfolders are not passed up.
bool CopyPackageFolder(const std::string& source, const std::string& dest, int flags, bool skip_config) {
  const bool result = CopyPackageFiles(source, dest, flags, skip_config);
  if (flags & kCopyRecurse) {
    for (const DirEntry& sub : PackageEntries(source + "*.*", EntryKind::Folders, false)) {
      // Skips "." and "..", which would make the recursion endless, and every other folder whose
      // name starts with a dot.
      if (sub.name[0] == '.') continue;
      CopyPackageFolder(source + sub.name + "\\", dest + sub.name + "\\", flags, false);
    }
  }
  return result;
}

}  // namespace fk
