/*
 * Splits, changes and compares Windows paths purely as text, apart from expansion, which needs the
 * current directory. The position where the name part starts is the base for the folder, name and
 * extension functions, so they agree on where a path divides. The relative path is built by
 * splitting both folder parts into drive and folder names and dropping what they share.
 */
#include "common/file_names.h"

#include <vector>

#include "common/text.h"
#include "platform/fs.h"
#include "platform/winpath.h"

namespace fk {
namespace {

// A colon counts as well as a backslash, so in "C:a.txt" the name starts at 2.
std::size_t NameStart(std::string_view path) {
  const std::size_t p = path.find_last_of("\\:");
  return p == std::string_view::npos ? 0 : p + 1;
}

// For a network path the drive is server and share together: "\\srv\share\dir\" gives
// "\\srv\share". Without a second separator the whole path is taken.
std::string DriveOf(std::string_view path) {
  if (winpath::HasDriveLetter(path)) return std::string(path.substr(0, 2));
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
    std::size_t p = path.find('\\', 2);
    if (p != std::string_view::npos) p = path.find('\\', p + 1);
    return std::string(path.substr(0, p == std::string_view::npos ? path.size() : p));
  }
  return {};
}

std::vector<std::string> Folders(std::string_view folder_after_drive) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < folder_after_drive.size()) {
    std::size_t end = folder_after_drive.find('\\', start);
    if (end == std::string_view::npos) end = folder_after_drive.size();
    // Skips empty parts, so the backslash after the drive and doubled ones yield no folder:
    // "\a\\b\" gives "a" and "b".
    if (end > start) out.emplace_back(folder_after_drive.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace

std::string ExtractFilePath(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string ExtractFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string ExtractFileExt(std::string_view path) {
  const std::size_t start = NameStart(path);
  const std::size_t dot = path.rfind('.');
  // A dot before the name belongs to a folder: "C:\v1.2\readme" has no extension.
  if (dot == std::string_view::npos || dot < start) return {};
  return std::string(path.substr(dot));
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  const std::size_t start = NameStart(path);
  const std::size_t dot = path.rfind('.');
  std::string out(dot == std::string_view::npos || dot < start ? path : path.substr(0, dot));
  out += ext;
  return out;
}

// An empty path becomes "\", so callers that mean the current directory must not pass "" here.
std::string IncludeTrailingBackslash(std::string_view path) {
  std::string out(path);
  if (out.empty() || out.back() != '\\') out += '\\';
  return out;
}

// Removes one backslash at most; "C:\" becomes "C:", which no longer names the root.
std::string ExcludeTrailingBackslash(std::string_view path) {
  std::string out(path);
  if (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

std::string ExpandFileName(std::string_view path) {
  return winpath::Expand(path, platform::CurrentFolder());
}

// From "C:\sim\a\x.cfg" to "C:\sim\b\y.cfg" one folder is common, "a" adds one "..\" and "b\"
// follows, giving "..\b\y.cfg". A folder given as base must end with a backslash, or its last part
// is dropped as a name.
std::string ExtractRelativePath(std::string_view base, std::string_view dest) {
  const std::string base_path = ExtractFilePath(base);
  const std::string dest_path = ExtractFilePath(dest);
  const std::string base_drive = DriveOf(base_path);
  const std::string dest_drive = DriveOf(dest_path);
  if (!SameText(base_drive, dest_drive)) return std::string(dest);
  const std::vector<std::string> b = Folders(std::string_view(base_path).substr(base_drive.size()));
  const std::vector<std::string> d = Folders(std::string_view(dest_path).substr(dest_drive.size()));
  std::size_t common = 0;
  while (common < b.size() && common < d.size() && SameText(b[common], d[common])) ++common;
  std::string out;
  for (std::size_t i = common; i < b.size(); ++i) out += "..\\";
  for (std::size_t i = common; i < d.size(); ++i) out += d[i] + "\\";
  out += ExtractFileName(dest);
  return out;
}

}  // namespace fk
