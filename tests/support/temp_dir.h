#pragma once
// A temporary folder for one test, removed at its end.
#include <string>

namespace fk::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder as a Windows path with a trailing backslash, and as a host path.
  const std::string& Win() const { return win_; }
  const std::string& Host() const { return host_; }
  // A path inside: rel uses backslashes.
  std::string Win(const std::string& rel) const { return win_ + rel; }
  std::string Host(const std::string& rel) const;

  // Creates a file (and its folders) through the host, bypassing the code under test.
  void Write(const std::string& rel, const std::string& data) const;
  void MakeDir(const std::string& rel) const;
  std::string Read(const std::string& rel) const;
  bool Exists(const std::string& rel) const;

 private:
  std::string host_;
  std::string win_;
};

// Console output with Windows line ends (CR LF) turned into LF.
std::string WithoutCR(const std::string& text);

}  // namespace fk::test
