#pragma once
// The host file system, addressed by Windows paths on both platforms.
//
// On Windows the paths go to the ANSI functions unchanged. On Linux they are
// mapped through the Wine prefix's drive map, each component resolved without
// regard to case (an exact match first), with host names shown as
// Windows-1252. A path the host cannot resolve behaves like a missing file.
#include <cstdint>
#include <string>
#include <vector>

namespace fk::platform {

// A file-system time stamp: 100-nanosecond units since 1601-01-01 UTC.
using FileTime = std::uint64_t;

struct DirEntry {
  std::string name;  // without path, Windows-1252
  bool directory = false;
  bool hidden = false;
  bool system = false;
  // A symbolic link (Linux) or a symbolic link or junction (Windows); the
  // other fields describe what it points to.
  bool link = false;
};

enum class EntryKind { Files, Folders, Any };

// The entries of one folder that match the mask part of pattern (the text
// behind the last backslash, with "*" and "?"), in the order NTFS returns
// them: by name, without regard to case. Hidden and system entries are
// included only with include_hidden. "." and ".." are never listed.
std::vector<DirEntry> FindEntries(const std::string& pattern, EntryKind kind,
                                  bool include_hidden);

struct FileInfo {
  bool directory = false;
  std::uint64_t size = 0;
  FileTime creation = 0;
  FileTime last_write = 0;
  FileTime last_access = 0;
};

// False when nothing of that name exists.
bool GetFileInfo(const std::string& path, FileInfo& info);
bool FileExists(const std::string& path);       // a file, not a folder
bool DirectoryExists(const std::string& path);  // a folder; a trailing backslash is allowed
// Whether the file exists and can be opened for reading.
bool CanReadFile(const std::string& path);

bool ReadWholeFile(const std::string& path, std::string& data);
// Writes data to a new file beside path and renames it over path only when
// it is complete, so path holds either its old or its new content.
bool WriteFileAtomic(const std::string& path, const std::string& data);

bool CopyOneFile(const std::string& source, const std::string& dest, bool fail_if_exists);
// Renames; fails when dest exists.
bool RenameFile(const std::string& source, const std::string& dest);
bool RemoveFile(const std::string& path);
// One level: the parent must exist.
bool CreateFolder(const std::string& path);

// Creates a new empty file with a unique name "<prefix up to 3 chars><hex>.tmp"
// in folder, exclusively; returns its full path, empty on failure.
std::string CreateTempFile(const std::string& folder, const std::string& prefix);
// The user's temporary folder, with a trailing backslash; empty when none.
std::string TempFolder();
// The current directory as a Windows path, with a trailing backslash.
std::string CurrentFolder();

// A folder typed on the command line (as Windows-1252 text, see
// CommandLineArguments): on Linux a host path (absolute or
// relative to the current directory) turned into a Windows path through the
// drive map, or a Windows path when it starts with a drive letter and colon;
// on Windows the text as it stands.
std::string CommandLinePathToWindows(const std::string& arg);

// Forgets every cached directory listing (after another program ran).
void ForgetCachedListings();

// An open file, for the report and for reading binary files.
class File {
 public:
  enum class Mode {
    Read,             // an existing file, shared for reading
    CreateExclusive,  // created or truncated, held exclusively while open
  };
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool Open(const std::string& path, Mode mode);
  bool IsOpen() const;
  void Close();
  // Reads up to size bytes at offset; returns the number of bytes read.
  std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size);
  bool Write(const void* data, std::size_t size);
  std::uint64_t Size();

 private:
  struct Impl;
  Impl* impl_ = nullptr;
};

}  // namespace fk::platform
