/*
 * Folds case and converts between Windows-1252 and UTF-8 by way of Unicode code points. Both case
 * directions and the name ordering share one pair of lookup tables, built on first use and
 * constant afterwards. Decoding is strict: one malformed sequence or one character outside the
 * code page makes the whole conversion fail.
 */
#include "platform/cp1252.h"

#include <array>

namespace fk::cp1252 {
namespace {

// Code points of 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte starts out mapped to itself, and pair() then links the two cases both ways. For
// example pair(0xC9, 0xE9) sets upper[0xE9] = 0xC9 and lower[0xC9] = 0xE9. Bytes without a
// partner, such as digits and 0xDF, stay unchanged.
struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
  CaseTables() {
    for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
    auto pair = [this](int up, int low) {
      upper[low] = static_cast<unsigned char>(up);
      lower[up] = static_cast<unsigned char>(low);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
      if (c != 0xD7) pair(c, c + 32);  // 0xD7 and 0xF7 are the multiply and divide signs
    pair(0x8A, 0x9A);  // S and s with caron
    pair(0x8C, 0x9C);  // OE ligature
    pair(0x8E, 0x9E);  // Z and z with caron
    pair(0x9F, 0xFF);  // Y with diaeresis
  }
};

const CaseTables& Tables() {
  static const CaseTables tables;
  return tables;
}

// Writes at most three bytes, which covers every 16-bit value ToUnicode can return: 0x20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// The cast to unsigned char matters where char is signed: a byte from 0x80 up would otherwise
// index below the table.
char ToUpper(char c) { return static_cast<char>(Tables().upper[static_cast<unsigned char>(c)]); }
char ToLower(char c) { return static_cast<char>(Tables().lower[static_cast<unsigned char>(c)]); }

std::string ToUpper(std::string_view text) {
  std::string out(text);
  const auto& t = Tables().upper;
  for (char& c : out) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
  return out;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  const auto& t = Tables().lower;
  for (char& c : out) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
  return out;
}

std::uint16_t ToUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kHigh[c - 0x80];
  return c;
}

int FromUnicode(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // Code points 0x80 to 0x9F are also looked up here, not returned directly: 0x81 is found at
  // index 1 and gives 0x81, while 0x80 is not in the table and gives -1.
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

bool FromUtf8(std::string_view utf8, std::string& out) {
  out.clear();
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = 0;
    std::size_t len = 0;
    if (b < 0x80) {
      cp = b;
      len = 1;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      len = 4;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused before its continuation bytes are read.
    if (i + len > utf8.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cont & 0x3F);
    }
    // The smallest code point that needs each length, indexed by len. C1 81 decodes to 0x41, which
    // is below 0x80 and so is refused.
    static constexpr std::uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len]) return false;  // overlong form
    const int byte = FromUnicode(cp);
    if (byte < 0) return false;
    out += static_cast<char>(byte);
    i += len;
  }
  return true;
}

}  // namespace fk::cp1252

namespace fk::cp1252 {
bool NtfsLess(std::string_view a, std::string_view b) {
  const auto& up = Tables().upper;
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes are folded first and compared as code points second. So "a" sorts before "_" (0x41
    // against 0x5F), and byte 0x80 sorts after 0xE9 (0x20AC against 0xC9).
    const std::uint16_t ca = ToUnicode(up[static_cast<unsigned char>(a[i])]);
    const std::uint16_t cb = ToUnicode(up[static_cast<unsigned char>(b[i])]);
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}
}  // namespace fk::cp1252
