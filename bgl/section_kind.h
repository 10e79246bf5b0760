#pragma once
// The kinds of sections a BGL file can hold, and sets of them.
#include <array>
#include <cstdint>
#include <initializer_list>

namespace fk {

// The numbers are also the Kind values of the section objects (13 terrain,
// 15 traffic) and the bit positions in TSectionKinds.
enum class TSectionKind : std::uint8_t {
  VOR = 0,
  Seeds = 1,
  Objects = 2,
  Library = 3,
  Facilities = 4,
  Anchor = 5,
  COM = 6,
  NDB = 7,
  Dynamic = 8,
  IMOFlatten = 9,
  Title = 10,
  MagDev = 11,
  Exceptions = 12,
  VTPLWM = 13,      // terrain: vector data and land/water masks
  XMLObjects = 14,  // a file compiled from XML; only classified
  Traffic = 15,
  Unknown = 16,  // an extended header that announces none of the above
};

inline constexpr int kSectionKindCount = 17;

// "VOR", "Seeds", ... in kind order.
extern const std::array<const char*, kSectionKindCount> SectionKindNames;

// A set of section kinds, bit k for kind k.
class TSectionKinds {
 public:
  constexpr TSectionKinds() = default;
  constexpr TSectionKinds(std::initializer_list<TSectionKind> kinds) {
    for (TSectionKind k : kinds) bits_ |= Bit(k);
  }
  static constexpr TSectionKinds FromBits(std::uint32_t bits) {
    TSectionKinds s;
    s.bits_ = bits;
    return s;
  }
  static constexpr TSectionKinds All() { return FromBits((1u << kSectionKindCount) - 1); }

  constexpr std::uint32_t Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool Contains(TSectionKind k) const { return (bits_ & Bit(k)) != 0; }
  constexpr void Include(TSectionKind k) { bits_ |= Bit(k); }

  friend constexpr TSectionKinds operator&(TSectionKinds a, TSectionKinds b) {
    return FromBits(a.bits_ & b.bits_);
  }
  friend constexpr TSectionKinds operator|(TSectionKinds a, TSectionKinds b) {
    return FromBits(a.bits_ | b.bits_);
  }
  friend constexpr bool operator==(TSectionKinds a, TSectionKinds b) { return a.bits_ == b.bits_; }
  friend constexpr bool operator!=(TSectionKinds a, TSectionKinds b) { return a.bits_ != b.bits_; }

 private:
  static constexpr std::uint32_t Bit(TSectionKind k) { return 1u << static_cast<unsigned>(k); }
  std::uint32_t bits_ = 0;
};

}  // namespace fk
