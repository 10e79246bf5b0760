/*
 * Implements the file layer on a POSIX host. Paths arrive in Windows form and are resolved to host
 * paths before any system call; when that fails, the operation reports failure just as for a
 * missing file. Functions that create, rename or delete entries report the affected paths through
 * host::Changed, because FindEntries reads its listings from the host layer. Replacing a file goes
 * through a temporary sibling and a rename, and exclusive holding is modelled with flock, which
 * binds only code that asks for the lock.
 */
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/cp1252.h"
#include "platform/fs.h"
#include "platform/host_posix.h"
#include "platform/winpath.h"

namespace fk::platform {
namespace {

// Seconds between 1601-01-01 and 1970-01-01.
constexpr std::uint64_t kUnixEpochIn1601 = 11644473600ULL;

// The epoch itself becomes 116444736000000000. A time before 1970 wraps in the unsigned cast and
// is brought back by the addition, as long as it is not before 1601.
FileTime ToFileTime(const timespec& ts) {
  return (static_cast<std::uint64_t>(ts.tv_sec) + kUnixEpochIn1601) * 10000000ULL +
         static_cast<std::uint64_t>(ts.tv_nsec) / 100;
}

bool HostOf(const std::string& path, std::string& host) { return host::Resolve(path, host); }

// "/a/b" gives "/a", "/a" gives "/", and a bare name gives ".", so the result can always be joined
// with a slash and a name.
std::string ParentHost(const std::string& host_path) {
  const std::size_t slash = host_path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : host_path.substr(0, slash);
}

// write may accept only part of the data, so the loop advances by what was taken until nothing is
// left.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Replaces the content of data and reads until end of file, whatever size stat reported. After an
// error data holds the part read so far.
bool ReadAllFd(int fd, std::string& data) {
  data.clear();
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    data.append(buf, static_cast<std::size_t>(n));
  }
}

// A new file beside target, created exclusively; -1 on failure.
int CreateSibling(const std::string& target_host, std::string& temp_host) {
  // A short name of its own, so that a target whose name is near the
  // host's length limit can still be written.
  temp_host = ParentHost(target_host) + "/.fleetkit-XXXXXX";
  // mkstemp overwrites the X characters in place, so it needs a writable, terminated copy; the
  // name it chose is copied back on success.
  std::vector<char> buf(temp_host.begin(), temp_host.end());
  buf.push_back('\0');
  const int fd = mkstemp(buf.data());
  if (fd >= 0) temp_host.assign(buf.data());
  return fd;
}

// A file another process holds with File::Mode::CreateExclusive cannot be
// read, as on Windows, where such a file is opened without sharing.
bool HeldExclusively(int fd) {
  // Tries a shared lock without waiting, which fails with EWOULDBLOCK while another open file
  // holds the exclusive one. Any other flock error, such as a file system without locks, counts as
  // not held.
  if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
    flock(fd, LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}

mode_t DefaultMode() {
  // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives mode
  // 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes data into a sibling of target and renames it over target.
bool ReplaceWith(const std::string& target_host, const char* data, std::size_t size,
                 const struct stat* like) {
  std::string temp;
  const int fd = CreateSibling(target_host, temp);
  if (fd < 0) return false;
  host::Changed(temp);
  struct stat old;
  // mkstemp creates the file with mode 0600, so the final mode is set explicitly: that of like if
  // given, else that of the file being replaced, else the default for new files.
  const mode_t mode = like ? (like->st_mode & 07777)
                           : (stat(target_host.c_str(), &old) == 0 ? (old.st_mode & 07777) : DefaultMode());
  bool ok = WriteAll(fd, data, size) && fchmod(fd, mode) == 0;
  if (ok && like) {
    // The times are set after the data is written, since writing would renew the modification
    // time.
    const timespec times[2] = {like->st_atim, like->st_mtim};
    ok = futimens(fd, times) == 0;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the target name
  // on an incomplete file.
  ok = ok && fsync(fd) == 0;
  // The close stands first in the expression so that the descriptor is released even when an
  // earlier step failed.
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), target_host.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  host::Changed(target_host);
  return ok;
}

}  // namespace

std::vector<DirEntry> FindEntries(const std::string& pattern, EntryKind kind, bool include_hidden) {
  std::vector<DirEntry> out;
  // "C:\\dir\\*.txt" splits into the folder "C:\\dir\\" and the mask "*.txt". Without a separator
  // the whole pattern is the mask and the current folder is searched.
  const std::size_t slash = pattern.find_last_of("\\/");
  const std::string folder = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
  const std::string mask = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  std::string dir;
  if (!HostOf(folder.empty() ? std::string(".\\") : folder, dir)) return out;
  const std::vector<host::Entry>* entries = host::Listing(dir);
  if (!entries) return out;
  // The entries keep the order of the host listing; nothing is sorted here.
  for (const host::Entry& e : *entries) {
    if (kind == EntryKind::Files && e.directory) continue;
    if (kind == EntryKind::Folders && !e.directory) continue;
    if (e.hidden && !include_hidden) continue;
    if (!winpath::MatchMask(mask, e.name)) continue;
    out.push_back(DirEntry{e.name, e.directory, e.hidden, false, e.link});
  }
  return out;
}

bool GetFileInfo(const std::string& path, FileInfo& info) {
  std::string h;
  struct stat st;
  // stat follows symbolic links, so a link reports its target and a dangling link counts as
  // missing.
  if (!HostOf(path, h) || stat(h.c_str(), &st) != 0) return false;
  info.directory = S_ISDIR(st.st_mode);
  info.size = static_cast<std::uint64_t>(st.st_size);
  info.last_write = ToFileTime(st.st_mtim);
  info.last_access = ToFileTime(st.st_atim);
  // The host keeps no creation time that stat shows; the status change time
  // is the nearest.
  info.creation = std::min(ToFileTime(st.st_ctim), info.last_write);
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

// Opening the file tests the actual access rights. The type check is needed because a folder can
// also be opened with O_RDONLY.
bool CanReadFile(const std::string& path) {
  std::string h;
  if (!HostOf(path, h)) return false;
  const int fd = ::open(h.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return ok;
}

bool ReadWholeFile(const std::string& path, std::string& data) {
  std::string h;
  if (!HostOf(path, h)) return false;
  const int fd = ::open(h.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = !HeldExclusively(fd) && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    // The size is only a hint to avoid reallocation; ReadAllFd decides where the data ends.
    data.reserve(static_cast<std::size_t>(st.st_size));
    ok = ReadAllFd(fd, data);
  }
  ::close(fd);
  return ok;
}

bool WriteFileAtomic(const std::string& path, const std::string& data) {
  std::string h;
  if (!HostOf(path, h)) return false;
  return ReplaceWith(h, data.data(), data.size(), nullptr);
}

// The source is read into memory completely before the destination is touched, so a failing read
// leaves the destination as it was. The copy takes over the source's access and modification
// times.
bool CopyOneFile(const std::string& source, const std::string& dest, bool fail_if_exists) {
  std::string src, dst;
  if (!HostOf(source, src) || !HostOf(dest, dst)) return false;
  const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  std::string data;
  bool ok = !HeldExclusively(in) && fstat(in, &st) == 0 && S_ISREG(st.st_mode) && ReadAllFd(in, data);
  ::close(in);
  if (!ok) return false;
  struct stat dst_st;
  if (stat(dst.c_str(), &dst_st) == 0) {
    if (fail_if_exists || S_ISDIR(dst_st.st_mode)) return false;
    // Equal device and inode numbers mean both paths lead to one file, even through a link or
    // another spelling.
    if (dst_st.st_dev == st.st_dev && dst_st.st_ino == st.st_ino) return false;  // same file
    return ReplaceWith(dst, data.data(), data.size(), &st);
  }
  // A new file: created exclusively, so a file that appears meanwhile is kept.
  const int out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
  if (out < 0) return false;
  host::Changed(dst);
  const timespec times[2] = {st.st_atim, st.st_mtim};
  ok = WriteAll(out, data.data(), data.size()) && futimens(out, times) == 0;
  ok = (::close(out) == 0) && ok;
  // The file was created by this call, so a partial copy can be deleted without losing anything
  // older.
  if (!ok) ::unlink(dst.c_str());
  return ok;
}

bool RenameFile(const std::string& source, const std::string& dest) {
  std::string src, dst;
  if (!HostOf(source, src) || !HostOf(dest, dst)) return false;
  struct stat a, b;
  // lstat looks at the entry itself, so a symbolic link is renamed, not its target.
  if (lstat(src.c_str(), &a) != 0) return false;
  if (lstat(dst.c_str(), &b) == 0) {
    // Since paths resolve without regard to case, renaming "readme" to "README" finds the source
    // as the destination. Only then may an existing destination pass, and the new name is rebuilt
    // from the spelling in dest.
    if (a.st_dev != b.st_dev || a.st_ino != b.st_ino) return false;
    // The same entry under another spelling: a change of case only.
    std::string spelled;
    const std::size_t slash = dest.find_last_of("\\/");
    spelled = ParentHost(dst) + "/" + cp1252::ToUtf8(slash == std::string::npos ? dest : dest.substr(slash + 1));
    if (spelled == src) return true;
    dst = spelled;
  }
  // RENAME_NOREPLACE makes the existence check and the rename one step, so a file that appears in
  // between is not overwritten.
  if (renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without RENAME_NOREPLACE: a hard link fails when dest exists.
    if (S_ISDIR(a.st_mode)) {
      // Folders cannot be hard-linked, so here the check and the rename are separate steps.
      if (lstat(dst.c_str(), &b) == 0 || ::rename(src.c_str(), dst.c_str()) != 0) return false;
    } else if (::link(src.c_str(), dst.c_str()) != 0 || ::unlink(src.c_str()) != 0) {
      return false;
    }
  }
  host::Changed(src);
  host::Changed(dst);
  return true;
}

bool RemoveFile(const std::string& path) {
  std::string h;
  struct stat st;
  // lstat makes a symbolic link removable as an entry of its own, while real folders are refused.
  if (!HostOf(path, h) || lstat(h.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  const bool ok = ::unlink(h.c_str()) == 0;
  host::Changed(h);
  return ok;
}

bool CreateFolder(const std::string& path) {
  std::string h;
  if (!HostOf(path, h)) return false;
  while (h.size() > 1 && h.back() == '/') h.pop_back();
  // The umask reduces 0777; an existing entry or a missing parent makes mkdir fail.
  const bool ok = ::mkdir(h.c_str(), 0777) == 0;
  host::Changed(h);
  return ok;
}

// Tries up to 65535 numbers from a start that varies with process and time, wrapping at 0xFFFF and
// skipping 0. Prefix "report" with number 0x1A2B gives "rep1A2B.tmp". The file stays behind,
// empty, for the caller to use and delete.
std::string CreateTempFile(const std::string& folder_in, const std::string& prefix) {
  std::string folder = folder_in.empty() ? TempFolder() : folder_in;
  if (folder.empty()) return {};
  if (folder.back() != '\\') folder += '\\';
  std::string dir;
  if (!HostOf(folder, dir)) return {};
  const std::string pre = prefix.substr(0, 3);
  unsigned start = static_cast<unsigned>(getpid() ^ time(nullptr)) & 0xFFFF;
  for (unsigned k = 0; k < 0x10000; ++k) {
    unsigned n = (start + k) & 0xFFFF;
    if (n == 0) continue;
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", n);
    const std::string name = pre + hex + ".tmp";
    const std::string host_file = dir + "/" + cp1252::ToUtf8(name);
    // O_EXCL makes the open fail if the name is taken, so two processes cannot receive the same
    // file.
    const int fd = ::open(host_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      host::Changed(host_file);
      return folder + name;
    }
    // Only a taken name is worth another try; a missing folder or a lack of rights would fail for
    // every number.
    if (errno != EEXIST) return {};
  }
  return {};
}

std::string TempFolder() {
  const char* t = std::getenv("TMPDIR");
  std::string out;
  // An unset or empty TMPDIR falls back to /tmp. The result is empty when the host path has no
  // Windows form.
  if (!host::ToWindows(t && *t ? t : "/tmp", out)) return {};
  if (out.back() != '\\') out += '\\';
  return out;
}

std::string CurrentFolder() {
  char buf[PATH_MAX];
  std::string out;
  if (!getcwd(buf, sizeof buf) || !host::ToWindows(buf, out)) return {};
  if (out.back() != '\\') out += '\\';
  return out;
}

std::string CommandLinePathToWindows(const std::string& arg) {
  if (winpath::HasDriveLetter(arg)) return arg;
  std::string h = cp1252::ToUtf8(arg);  // the host spells its paths in UTF-8
  if (h.empty() || h[0] != '/') {
    char buf[PATH_MAX];
    if (!getcwd(buf, sizeof buf)) return {};
    // A relative argument is joined to the current directory: "sub" typed in /home/u becomes
    // /home/u/sub before the mapping.
    h = std::string(buf) + "/" + h;
  }
  std::string out;
  if (!host::ToWindows(h, out)) return {};
  // The host's "." and ".." components, when the folder does not exist yet.
  return winpath::Expand(out, out);
}

void ForgetCachedListings() { host::ForgetAll(); }

// Exists only while a file is open and owns the descriptor, so a non-null impl_ means open.
struct File::Impl {
  int fd = -1;
  std::string host;
};

File::~File() { Close(); }

// Closes whatever was open first, so after a failed call the object is closed, not still on the
// old file.
bool File::Open(const std::string& path, Mode mode) {
  Close();
  std::string h;
  if (!HostOf(path, h)) return false;
  int fd = -1;
  if (mode == Mode::Read) {
    fd = ::open(h.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
      ::close(fd);
      fd = -1;
    }
  } else {
    // Opened without O_TRUNC, because that would empty the file before the lock is obtained;
    // ftruncate below does it afterwards.
    fd = ::open(h.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, DefaultMode());
    host::Changed(h);
    // Held exclusively, as Windows does with a file opened without sharing:
    // a second holder is refused before it truncates anything.
    if (fd >= 0 && (flock(fd, LOCK_EX | LOCK_NB) != 0 || ftruncate(fd, 0) != 0)) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) return false;
  impl_ = new Impl{fd, h};
  return true;
}

bool File::IsOpen() const { return impl_ != nullptr; }

// Closing the descriptor also gives up the exclusive lock. Repeated calls do nothing, which lets
// Open and the destructor call it freely.
void File::Close() {
  if (!impl_) return;
  ::close(impl_->fd);
  delete impl_;
  impl_ = nullptr;
}

std::size_t File::ReadAt(std::uint64_t offset, void* buffer, std::size_t size) {
  if (!impl_) return 0;
  std::size_t done = 0;
  auto* p = static_cast<char*>(buffer);
  while (done < size) {
    // pread leaves the file position alone, so reading does not move the place where Write
    // continues. A result shorter than size means end of file or an error.
    const ssize_t n = ::pread(impl_->fd, p + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

bool File::Write(const void* data, std::size_t size) {
  return impl_ && WriteAll(impl_->fd, static_cast<const char*>(data), size);
}

// Returns 0 for a closed file and for a failed query as well as for an empty file.
std::uint64_t File::Size() {
  struct stat st;
  if (!impl_ || fstat(impl_->fd, &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace fk::platform
