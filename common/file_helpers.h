#pragma once
// Path and file helpers shared by every tool. Paths are Windows paths;
// folder paths end with a backslash unless stated otherwise.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fs.h"

namespace fk {

// True when path is empty, begins with "..\", or neither begins with a
// backslash nor has a colon as its second character.
bool IsRelativePath(std::string_view path);
// Path made absolute against the folder base_path: leading "..\" go up one
// folder each, a relative rest is appended, anything else is expanded
// against the current directory.
std::string ResolveRelativePath(std::string_view path, std::string_view base_path);
// True when path is the folder of base_path itself or lies below it.
bool IsPathInside(std::string_view path, std::string_view base_path);
// base_name + "." + n for the smallest n from start with no such file.
std::string NextFreeNumberedName(std::string_view base_name, int start);

void FileWriteText(platform::File& file, std::string_view text);
void FileWriteLine(platform::File& file, std::string_view text);  // text and CR LF

// Last-write time, local, at two-second resolution; 0 when the file cannot
// be opened for reading.
double FileDate(const std::string& file_name);
double FileTimeToLocalDateTime(platform::FileTime time);
// Creation (0), last-write (1) or last-access (2) time, local, full
// resolution; 0 when there is no such file or kind.
double GetFileTimeByKind(const std::string& file_name, int kind);
// Size in bytes, low 32 bits; 0 when the file cannot be opened.
std::uint32_t FileSizeOf(const std::string& file_name);
// Entries matching mask, files and folders alike, hidden ones included.
int CountFiles(const std::string& mask);
// Name of the first entry matching mask (hidden and system entries left out)
// when it is a folder; "" otherwise.
std::string FindSubfolder(const std::string& mask);
// Name of the first file (not folder) matching mask; "" when none.
std::string FindFirstFileName(const std::string& mask);
bool HasWildcards(std::string_view text);

bool CopyFileTo(const std::string& source, const std::string& dest, bool fail_if_exists);

// Flags of CopyFolderFiles and CopyFolder.
enum CopyFlags : int {
  kCopyRecurse = 1,      // subfolders too (CopyFolder)
  kCopyOverwrite = 2,    // replace existing destination files
  kCopyCreateEmpty = 4,  // create the destination even without files to copy
  kCopyIfNewer = 8,      // only missing files and files newer than the destination's
};
bool CopyFolderFiles(const std::string& source, const std::string& dest, int flags);
bool CopyFolder(const std::string& source, const std::string& dest, int flags);
// Creates the folder and every missing parent.
bool ForceDirectories(const std::string& folder);

// A new unique file created in folder (or the temporary folder when folder
// is empty), its name beginning with prefix; "" on failure.
std::string MakeTempFileName(const std::string& folder, const std::string& prefix);
bool RunProgram(const std::string& exe_file, const std::string& params, bool wait);

}  // namespace fk
