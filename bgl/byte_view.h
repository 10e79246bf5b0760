#pragma once
// Little-endian values in a block of bytes, whatever the host's byte order.
// Reads past the end of the block give 0, the value a short read leaves in
// a zero-filled record, so a caller never touches memory outside the block.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fk {

class ByteView {
 public:
  constexpr ByteView(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  template <std::size_t N>
  constexpr explicit ByteView(const std::array<std::uint8_t, N>& block) : data_(block.data()), size_(N) {}

  constexpr std::size_t Size() const { return size_; }
  constexpr bool Holds(std::size_t offset, std::size_t count) const {
    return offset <= size_ && count <= size_ - offset;
  }

  std::uint8_t U8(std::size_t offset) const { return Holds(offset, 1) ? data_[offset] : 0; }
  std::uint16_t U16(std::size_t offset) const {
    if (!Holds(offset, 2)) return 0;
    return static_cast<std::uint16_t>(data_[offset] | (data_[offset + 1] << 8));
  }
  std::uint32_t U32(std::size_t offset) const {
    if (!Holds(offset, 4)) return 0;
    return static_cast<std::uint32_t>(data_[offset]) | (static_cast<std::uint32_t>(data_[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(data_[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(data_[offset + 3]) << 24);
  }
  // The characters from offset up to the first zero byte, at most max_length
  // and never past the end of the block.
  std::string Text(std::size_t offset, std::size_t max_length) const {
    std::string out;
    for (std::size_t i = offset; i < size_ && i - offset < max_length && data_[i] != 0; ++i)
      out.push_back(static_cast<char>(data_[i]));
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// Stores value little-endian at p (four bytes).
inline void PutU32LE(std::uint8_t* p, std::uint32_t value) {
  p[0] = static_cast<std::uint8_t>(value);
  p[1] = static_cast<std::uint8_t>(value >> 8);
  p[2] = static_cast<std::uint8_t>(value >> 16);
  p[3] = static_cast<std::uint8_t>(value >> 24);
}

}  // namespace fk
