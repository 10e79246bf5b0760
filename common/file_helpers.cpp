/*
 * Answers questions about Windows paths by cutting and comparing strings, and leaves dates, sizes,
 * listings and copies to the platform layer. Folder and file name are joined by plain
 * concatenation in the copy functions, so folders must arrive with their trailing backslash.
 * Lookups report failure as 0, false or an empty string. A tree copy works from the top down: the
 * files of one level first, then the same call for its subfolders. No state is kept between calls.
 */
#include "common/file_helpers.h"

#include "common/file_names.h"
#include "common/text.h"
#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/process.h"
#include "platform/winpath.h"

namespace fk {

bool IsRelativePath(std::string_view path) {
  if (path.empty() || path.substr(0, 3) == "..\\") return true;
  return path[0] != '\\' && !(path.size() >= 2 && path[1] == ':');
}

// Each leading "..\" cuts the last folder off the base: "..\..\tex\a.bmp" against "C:\sim\air\b\"
// goes from "C:\sim\air\b" to "C:\sim" and gives "C:\sim\tex\a.bmp". A path of nothing but "..\"
// leaves an empty rest, which counts as relative, so the result is the folder with a trailing
// backslash.
std::string ResolveRelativePath(std::string_view path, std::string_view base_path) {
  std::string base = ExcludeTrailingBackslash(base_path);
  std::string_view rest = path;
  while (rest.substr(0, 3) == "..\\") {
    rest.remove_prefix(3);
    const std::size_t slash = base.rfind('\\');
    // With no backslash left the base stays as it is, so surplus "..\" steps stop at "C:".
    if (slash != std::string::npos) base.erase(slash);
  }
  if (IsRelativePath(rest)) return base + "\\" + std::string(rest);
  return ExpandFileName(rest);
}

// Judges by the form of the relative path: from "C:\sim\", "C:\sim\a\b.txt" becomes "a\b.txt" and
// is inside, while "C:\other\x" becomes "..\other\x" and is not. A path on another drive comes
// back unchanged and fails the colon or backslash test. base_path needs its trailing backslash, or
// its last folder is taken for a file name and the parent becomes the base.
bool IsPathInside(std::string_view path, std::string_view base_path) {
  const std::string rel = ExtractRelativePath(base_path, path);
  if (rel.empty()) return true;
  return rel[0] != '\\' && !(rel.size() >= 2 && rel[1] == ':') && rel.compare(0, 3, "..\\") != 0;
}

// Creates nothing, so repeated calls give the same name until the caller creates the file. Gaps
// are filled: with .1 and .3 present, start 1 gives .2.
std::string NextFreeNumberedName(std::string_view base_name, int start) {
  for (int n = start;; ++n) {
    std::string name = std::string(base_name) + "." + IntToStr(n);
    if (!platform::FileExists(name)) return name;
  }
}

void FileWriteText(platform::File& file, std::string_view text) {
  // An empty view may hold a null data pointer, so it is not passed on.
  if (!text.empty()) file.Write(text.data(), text.size());
}

// Text and line end are joined first so that they go out in a single Write.
void FileWriteLine(platform::File& file, std::string_view text) {
  std::string line(text);
  line += "\r\n";
  file.Write(line.data(), line.size());
}

double FileTimeToLocalDateTime(platform::FileTime time) { return platform::FileTimeToLocalDateTime(time); }

double FileDate(const std::string& file_name) {
  platform::FileInfo info;
  if (!platform::CanReadFile(file_name) || !platform::GetFileInfo(file_name, info)) return 0;
  const double local = platform::FileTimeToLocalDateTime(info.last_write);
  int y, mo, d, h, mi, s, ms;
  platform::DecodeDateTime(local, y, mo, d, h, mi, s, ms);
  // The packed file-system date-time holds even seconds from 1980 to 2107.
  if (y < 1980 || y > 2107) return 0;
  // Clearing the lowest bit rounds odd seconds down, 37 to 36, and the milliseconds are dropped.
  // The result can therefore lie almost two seconds before what GetFileTimeByKind gives for the
  // same file.
  return platform::EncodeDateTime(y, mo, d, h, mi, s & ~1, 0);
}

double GetFileTimeByKind(const std::string& file_name, int kind) {
  platform::FileInfo info;
  if (kind < 0 || kind > 2 || !platform::GetFileInfo(file_name, info)) return 0;
  const platform::FileTime t = kind == 0 ? info.creation : kind == 1 ? info.last_write : info.last_access;
  return platform::FileTimeToLocalDateTime(t);
}

std::uint32_t FileSizeOf(const std::string& file_name) {
  platform::FileInfo info;
  if (!platform::CanReadFile(file_name) || !platform::GetFileInfo(file_name, info)) return 0;
  // The cast keeps the size modulo 4 GiB: a file of 4294967301 bytes gives 5.
  return static_cast<std::uint32_t>(info.size);
}

int CountFiles(const std::string& mask) {
  const auto entries = platform::FindEntries(mask, platform::EntryKind::Any, true);
  int count = static_cast<int>(entries.size());
  // Windows also lists "." and ".." in every folder but a drive's root.
  const std::string folder = ExtractFilePath(mask);
  const std::string pattern = ExtractFileName(mask);
  // "C:\" has three characters. A mask without a folder part also passes this test, and then no
  // dot entries are added.
  const bool root = folder.size() <= 3;
  if (!root && platform::DirectoryExists(folder)) {
    if (winpath::MatchMask(pattern, ".")) ++count;
    if (winpath::MatchMask(pattern, "..")) ++count;
  }
  return count;
}

std::string FindSubfolder(const std::string& mask) {
  const auto entries = platform::FindEntries(mask, platform::EntryKind::Any, false);
  if (entries.empty() || !entries.front().directory) return {};
  return entries.front().name;
}

std::string FindFirstFileName(const std::string& mask) {
  const auto entries = platform::FindEntries(mask, platform::EntryKind::Files, true);
  return entries.empty() ? std::string() : entries.front().name;
}

bool HasWildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

bool CopyFileTo(const std::string& source, const std::string& dest, bool fail_if_exists) {
  return platform::CopyOneFile(source, dest, fail_if_exists);
}

// Returns false only when source is missing; the results of the single copies are not passed on.
bool CopyFolderFiles(const std::string& source, const std::string& dest, int flags) {
  if (!platform::DirectoryExists(source)) return false;
  const auto files = platform::FindEntries(source + "*.*", platform::EntryKind::Files, true);
  if (!files.empty()) {
    if (!platform::DirectoryExists(dest)) platform::CreateFolder(dest);
    for (const platform::DirEntry& f : files) {
      const std::string from = source + f.name;
      const std::string to = dest + f.name;
      if ((flags & kCopyIfNewer) && platform::FileExists(to)) {
        // Equal times count as not newer, so an unchanged file is skipped when the copy is
        // repeated.
        if (!(GetFileTimeByKind(from, 1) - GetFileTimeByKind(to, 1) > 0)) continue;
      }
      // kCopyIfNewer alone (8) still asks the copy to fail on an existing file; together with
      // kCopyOverwrite (8 + 2 = 10) a newer file may replace it.
      CopyFileTo(from, to, !(flags & kCopyOverwrite));
    }
  } else if (flags & kCopyCreateEmpty) {
    if (!platform::DirectoryExists(dest)) platform::CreateFolder(dest);
  }
  return true;
}

// The result is that of the top folder; the results of the recursive calls are dropped.
bool CopyFolder(const std::string& source, const std::string& dest, int flags) {
  const bool result = CopyFolderFiles(source, dest, flags);
  if (flags & kCopyRecurse) {
    for (const platform::DirEntry& sub :
         platform::FindEntries(source + "*.*", platform::EntryKind::Folders, false)) {
      // Keeps "." and ".." from causing endless recursion, and also leaves out folders such as
      // ".git".
      if (sub.name[0] == '.') continue;
      CopyFolder(source + sub.name + "\\", dest + sub.name + "\\", flags);
    }
  }
  return result;
}

// Works up to the first existing parent and creates on the way back: for "C:\a\b\" with neither
// folder present, the calls go "C:\a\b", "C:\a", "C:", then "C:\a" is created before "C:\a\b".
bool ForceDirectories(const std::string& folder) {
  const std::string path = ExcludeTrailingBackslash(folder);
  if (path.empty()) return false;
  if (path.size() <= 2) return platform::DirectoryExists(path + "\\");  // a drive's root
  if (platform::DirectoryExists(path)) return true;
  const std::string parent = ExcludeTrailingBackslash(ExtractFilePath(path));
  // The parent must be shorter than the path, which guarantees that the recursion ends.
  if (parent.size() < path.size() && !parent.empty() && !ForceDirectories(parent)) return false;
  // The second test accepts a folder that something else created since the check above.
  return platform::CreateFolder(path) || platform::DirectoryExists(path);
}

std::string MakeTempFileName(const std::string& folder, const std::string& prefix) {
  return platform::CreateTempFile(folder, prefix);
}

bool RunProgram(const std::string& exe_file, const std::string& params, bool wait) {
  return platform::RunProgram(exe_file, params, wait);
}

}  // namespace fk
