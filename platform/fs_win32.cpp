/*
 * Implements the file layer directly on the ANSI Win32 functions, with paths passed on nearly
 * unchanged. Listings are filtered and sorted here, and whole-file writes go to a temporary file
 * that is then moved over the target. File keeps one handle, whose share mode decides what other
 * programs may do meanwhile. Nothing is cached, so each call sees the current state of the disk.
 */
#include <windows.h>

#include <algorithm>

#include "platform/cp1252.h"
#include "platform/fs.h"

namespace fk::platform {
namespace {

// Joins the two 32-bit halves; the units and the 1601 origin already match FileTime.
FileTime ToFileTime(const FILETIME& ft) {
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

// Keeps the separator: "C:\\a\\b.txt" gives "C:\\a\\", and a bare name gives an empty string.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::vector<DirEntry> FindEntries(const std::string& pattern, EntryKind kind, bool include_hidden) {
  std::vector<DirEntry> out;
  WIN32_FIND_DATAA fd;
  // The search applies the mask itself, so the loop only filters by kind and attributes.
  HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return out;
  do {
    const std::string name = fd.cFileName;
    if (name == "." || name == "..") continue;
    const bool dir = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool hidden = (fd.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    const bool system = (fd.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0;
    // Only symbolic links and junctions: other reparse points (cloud
    // placeholders of OneDrive, deduplicated files) are ordinary files.
    const bool link = (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
                      (fd.dwReserved0 == IO_REPARSE_TAG_SYMLINK || fd.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
    if (kind == EntryKind::Files && dir) continue;
    if (kind == EntryKind::Folders && !dir) continue;
    // System entries are held back together with hidden ones, even when they lack the hidden
    // attribute.
    if ((hidden || system) && !include_hidden) continue;
    out.push_back(DirEntry{name, dir, hidden, system, link});
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  // NTFS lists in this order already; other file systems (and Wine on a
  // Linux file system) do not.
  std::stable_sort(out.begin(), out.end(),
                   [](const DirEntry& a, const DirEntry& b) { return cp1252::NtfsLess(a.name, b.name); });
  return out;
}

bool GetFileInfo(const std::string& path, FileInfo& info) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  std::string p = path;
  while (p.size() > 3 && (p.back() == '\\' || p.back() == '/')) p.pop_back();
  // Trailing separators are gone by now, except in paths of up to three characters, so that the
  // root "C:\\" keeps the one it needs.
  if (!GetFileAttributesExA(p.c_str(), GetFileExInfoStandard, &data)) return false;
  info.directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  info.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  info.creation = ToFileTime(data.ftCreationTime);
  info.last_write = ToFileTime(data.ftLastWriteTime);
  info.last_access = ToFileTime(data.ftLastAccessTime);
  return true;
}

bool FileExists(const std::string& path) {
  FileInfo info;
  return GetFileInfo(path, info) && !info.directory;
}

bool DirectoryExists(const std::string& path) {
  FileInfo info;
  return GetFileInfo(path, info) && info.directory;
}

bool CanReadFile(const std::string& path) {
  // Sharing for writing lets the open succeed on a file another program is still writing, provided
  // that program shares it for reading. A file held with share mode 0 is refused.
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return !DirectoryExists(path);
}

bool ReadWholeFile(const std::string& path, std::string& data) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  data.clear();
  char buf[65536];
  DWORD n = 0;
  bool ok = true;
  for (;;) {
    if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
      ok = false;
      break;
    }
    // A successful read of zero bytes marks the end of the file.
    if (n == 0) break;
    data.append(buf, n);
  }
  CloseHandle(h);
  return ok;
}

// The temporary file is created in the target's own folder, so the final move is a rename within
// one volume and not a copy.
bool WriteFileAtomic(const std::string& path, const std::string& data) {
  std::string folder = FolderOf(path);
  if (folder.empty()) folder = ".\\";
  char temp[MAX_PATH];
  // With 0 as the number, GetTempFileNameA picks a free name and creates the file, so every
  // failure after this point has to delete it.
  if (!GetTempFileNameA(folder.c_str(), "fk", 0, temp)) return false;
  HANDLE h = CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    DeleteFileA(temp);
    return false;
  }
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < data.size()) {
    DWORD n = 0;
    // Pieces of at most 1 MiB keep the length within a DWORD. A short write counts as failure
    // here.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1 << 20));
    ok = WriteFile(h, data.data() + done, chunk, &n, nullptr) && n == chunk;
    done += n;
  }
  // The calls stand before "&& ok" so that they run even after a failed write; the handle must be
  // closed before the file can be moved or deleted.
  ok = FlushFileBuffers(h) && ok;
  ok = CloseHandle(h) && ok;
  if (ok) ok = MoveFileExA(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileA(temp);
  return ok;
}

bool CopyOneFile(const std::string& source, const std::string& dest, bool fail_if_exists) {
  return CopyFileA(source.c_str(), dest.c_str(), fail_if_exists ? TRUE : FALSE) != 0;
}

bool RenameFile(const std::string& source, const std::string& dest) {
  // Without flags the move neither replaces an existing destination nor copies a file to another
  // volume; both cases fail.
  return MoveFileExA(source.c_str(), dest.c_str(), 0) != 0;
}

bool RemoveFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

bool CreateFolder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != 0; }

std::string CreateTempFile(const std::string& folder_in, const std::string& prefix) {
  std::string folder = folder_in.empty() ? TempFolder() : folder_in;
  if (folder.empty()) return {};
  char name[MAX_PATH];
  // The call creates the file as well as naming it, and uses no more than three characters of the
  // prefix.
  if (!GetTempFileNameA(folder.c_str(), prefix.c_str(), 0, name)) return {};
  return name;
}

std::string TempFolder() {
  char buf[MAX_PATH + 1];
  const DWORD n = GetTempPathA(sizeof buf, buf);
  // On success n is the length without the terminator; when the buffer is too small it is the size
  // needed, which the second test catches.
  if (n == 0 || n > MAX_PATH) return {};
  std::string out(buf, n);
  if (out.back() != '\\') out += '\\';
  return out;
}

std::string CurrentFolder() {
  char buf[MAX_PATH + 1];
  const DWORD n = GetCurrentDirectoryA(sizeof buf, buf);
  if (n == 0 || n > MAX_PATH) return {};
  std::string out(buf, n);
  if (out.back() != '\\') out += '\\';
  return out;
}

std::string CommandLinePathToWindows(const std::string& arg) { return arg; }

void ForgetCachedListings() {}

// Allocated only while a file is open; it owns the handle until Close.
struct File::Impl {
  HANDLE h = INVALID_HANDLE_VALUE;
};

File::~File() { Close(); }

bool File::Open(const std::string& path, Mode mode) {
  Close();
  HANDLE h;
  if (mode == Mode::Read) {
    // Others may read the file at the same time, but the open fails while someone has it open for
    // writing, and later writers are kept out.
    h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
  } else {
    // Share mode 0 refuses every other open until the handle is closed; CREATE_ALWAYS empties an
    // existing file.
    h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (h == INVALID_HANDLE_VALUE) return false;
  impl_ = new Impl{h};
  return true;
}

bool File::IsOpen() const { return impl_ != nullptr; }

void File::Close() {
  if (!impl_) return;
  CloseHandle(impl_->h);
  delete impl_;
  impl_ = nullptr;
}

std::size_t File::ReadAt(std::uint64_t offset, void* buffer, std::size_t size) {
  if (!impl_) return 0;
  std::size_t done = 0;
  auto* p = static_cast<char*>(buffer);
  while (done < size) {
    // The OVERLAPPED structure carries the offset of a synchronous read, split into halves:
    // 0x100000010 gives Offset 0x10 and OffsetHigh 1. It is rebuilt each round because at
    // advances.
    OVERLAPPED ov{};
    const std::uint64_t at = offset + done;
    ov.Offset = static_cast<DWORD>(at);
    ov.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, 1 << 24));
    if (!ReadFile(impl_->h, p + done, chunk, &n, &ov) || n == 0) break;
    done += n;
  }
  return done;
}

bool File::Write(const void* data, std::size_t size) {
  if (!impl_) return false;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
    // Unlike WriteFileAtomic, this loop continues after a partial write. Treating zero bytes as
    // failure keeps it from running forever.
    if (!WriteFile(impl_->h, p, chunk, &n, nullptr) || n == 0) return false;
    p += n;
    size -= n;
  }
  return true;
}

// A closed file or a failed query gives 0, the same as an empty file.
std::uint64_t File::Size() {
  LARGE_INTEGER li;
  if (!impl_ || !GetFileSizeEx(impl_->h, &li)) return 0;
  return static_cast<std::uint64_t>(li.QuadPart);
}

}  // namespace fk::platform
