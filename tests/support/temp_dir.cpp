/*
 * Gives a test its own folder under two names, a host path and a Windows path. Files are written
 * and read through the host path with helpers or standard streams, so a fault in the platform's
 * file functions does not hide in the test's own checks. The destructor removes the whole tree.
 */
#include "tests/support/temp_dir.h"

#include <fstream>
#include <sstream>

#include "platform/testing.h"

namespace fk::test {
namespace pt = platform::testing;

namespace {
char HostSeparator() { return pt::UsesWinePrefix() ? '/' : '\\'; }
}  // namespace

TempDir::TempDir() {
  host_ = pt::NewHostTempFolder();
  win_ = pt::HostToWindows(host_);
  // Win joins by plain concatenation and relies on this backslash.
  if (!win_.empty() && win_.back() != '\\') win_ += '\\';
}

TempDir::~TempDir() { pt::RemoveHostTree(host_); }

std::string TempDir::Host(const std::string& rel) const {
  std::string out = host_ + HostSeparator();
  // With a Wine prefix, "a\b.txt" becomes a/b.txt below the folder.
  for (char c : rel) out += c == '\\' ? HostSeparator() : c;
  return out;
}

void TempDir::Write(const std::string& rel, const std::string& data) const {
  const std::string path = Host(rel);
  // Always found, since Host puts a separator behind the folder.
  const std::size_t slash = path.rfind(HostSeparator());
  pt::MakeHostFolders(path.substr(0, slash));
  pt::WriteHostFile(path, data);
}

void TempDir::MakeDir(const std::string& rel) const { pt::MakeHostFolders(Host(rel)); }

std::string TempDir::Read(const std::string& rel) const {
  // Binary mode keeps CR LF visible to tests; a file that cannot be opened reads as empty.
  std::ifstream in(Host(rel), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool TempDir::Exists(const std::string& rel) const {
  std::ifstream in(Host(rel), std::ios::binary);
  return static_cast<bool>(in);
}

std::string WithoutCR(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Only a CR directly before LF is dropped: "a\r\nb\r" becomes "a\nb\r".
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

}  // namespace fk::test
