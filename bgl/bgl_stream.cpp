#include "bgl/bgl_stream.h"

#include <algorithm>
#include <cstring>

namespace fk {
namespace {

// Window sizes of TBGLFileSource: a jump starts small, each read that runs
// on from the window doubles the next one up to the largest.
constexpr std::size_t kSmallestWindow = 16 * 1024;
constexpr std::size_t kLargestWindow = 1024 * 1024;

}  // namespace

std::size_t TBGLMemorySource::ReadAt(std::uint64_t offset, void* out, std::size_t count) {
  if (offset >= bytes_.size() || count == 0) return 0;
  const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_.size() - offset));
  std::memcpy(out, bytes_.data() + offset, n);
  return n;
}

bool TBGLFileSource::Open(const std::string& file_name) {
  window_length_ = 0;
  size_ = 0;
  if (!file_.Open(file_name, platform::File::Mode::Read)) return false;
  size_ = file_.Size();
  return true;
}

std::size_t TBGLFileSource::ReadAt(std::uint64_t offset, void* out, std::size_t count) {
  if (offset >= size_ || count == 0) return 0;
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
  const std::uint64_t window_end = window_offset_ + window_length_;
  if (offset >= window_offset_ && offset + count <= window_end) {
    std::memcpy(out, window_.data() + (offset - window_offset_), count);
    return count;
  }
  // Reads that run on from the window, forward or backward (records laid
  // out in the reverse of their directory order), earn a larger window.
  const bool forward = window_length_ > 0 && offset >= window_offset_ &&
                       (offset <= window_end || offset - window_end <= next_window_);
  const bool backward =
      window_length_ > 0 && offset < window_offset_ && window_offset_ - offset <= next_window_;
  next_window_ = forward || backward ? std::min(next_window_ * 2, kLargestWindow) : kSmallestWindow;
  if (count >= next_window_) return file_.ReadAt(offset, out, count);
  if (window_.size() < next_window_) window_.resize(next_window_);
  // Going backward the new window ends where the old one began, so that it
  // holds the rest of the record being read.
  const std::uint64_t end = std::max(offset + count, window_offset_);
  window_offset_ = backward ? (end > next_window_ ? end - next_window_ : 0) : offset;
  window_length_ =
      file_.ReadAt(window_offset_, window_.data(),
                   static_cast<std::size_t>(std::min<std::uint64_t>(next_window_, size_ - window_offset_)));
  const std::uint64_t skip = offset - window_offset_;
  if (window_length_ <= skip) return 0;
  const std::size_t n = std::min<std::size_t>(count, window_length_ - static_cast<std::size_t>(skip));
  std::memcpy(out, window_.data() + skip, n);
  return n;
}

std::size_t TBGLStream::Read(void* out, std::size_t count) {
  const std::size_t n = source_.ReadAt(position_, out, count);
  position_ += n;
  return n;
}

}  // namespace fk
