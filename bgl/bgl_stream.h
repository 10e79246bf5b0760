#pragma once
// Where a BGL file's bytes come from, and the read position the section
// readers advance. The parsing works on any TBGLSource: a file on disk read
// piecewise, or bytes already in memory (tests, the fuzzer).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs.h"

namespace fk {

class TBGLSource {
 public:
  virtual ~TBGLSource() = default;
  virtual std::uint64_t Size() const = 0;
  // Copies up to count bytes from offset; returns how many it delivered
  // (fewer at the end of the data, 0 past it).
  virtual std::size_t ReadAt(std::uint64_t offset, void* out, std::size_t count) = 0;
};

// Bytes owned by the caller; they must outlive the source.
class TBGLMemorySource : public TBGLSource {
 public:
  explicit TBGLMemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  std::size_t ReadAt(std::uint64_t offset, void* out, std::size_t count) override;

 private:
  std::string_view bytes_;
};

// A file opened for reading, closed with the source. Small reads are served
// from a window of the file that grows while the reads run on through it,
// forward or backward, and shrinks again when they jump: a traffic file
// whose records lie in directory order costs a few large reads, one whose
// records are scattered small reads rather than large wasted ones. Memory stays at
// the window's size however large the file is.
class TBGLFileSource : public TBGLSource {
 public:
  // False when the file cannot be opened; the source is then empty.
  bool Open(const std::string& file_name);
  std::uint64_t Size() const override { return size_; }
  std::size_t ReadAt(std::uint64_t offset, void* out, std::size_t count) override;

 private:
  platform::File file_;
  std::uint64_t size_ = 0;
  std::vector<std::uint8_t> window_;
  std::uint64_t window_offset_ = 0;
  std::size_t window_length_ = 0;
  std::size_t next_window_ = 0;
};

// The open file of a BGL reader with its read position: every read advances
// Position by the bytes it delivered, every seek sets it.
class TBGLStream {
 public:
  explicit TBGLStream(TBGLSource& source) : source_(source), size_(source.Size()) {}

  std::uint64_t Size() const { return size_; }
  std::uint64_t Position() const { return position_; }
  void Seek(std::uint64_t position) { position_ = position; }
  // Reads up to count bytes at Position into out; bytes the file does not
  // supply are left as they are. Returns the number delivered.
  std::size_t Read(void* out, std::size_t count);
  // The bytes from offset to the end of the file, 0 when offset lies past it.
  std::uint64_t Remaining(std::uint64_t offset) const { return offset < size_ ? size_ - offset : 0; }

 private:
  TBGLSource& source_;
  std::uint64_t size_;
  std::uint64_t position_ = 0;
};

}  // namespace fk
