/*
 * Compares, searches, trims, parses and splits byte strings in Windows-1252. The case-blind
 * functions fold one byte at a time through cp1252::ToUpper, so a match has the same length as the
 * text sought; the prefix, suffix and substring tests build on SameText, and ReplaceAllText on
 * FindText. The parsers report failure by their result and leave the output value untouched.
 * SplitCommaText and JoinCommaText share one quoting rule and must change together.
 */
#include "common/text.h"

#include <charconv>

#include "platform/cp1252.h"

namespace fk {

std::string LowerCase(std::string_view text) { return cp1252::ToLower(text); }
std::string UpperCase(std::string_view text) { return cp1252::ToUpper(text); }

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && cp1252::ToUpper(a[i]) != cp1252::ToUpper(b[i])) return false;
  return true;
}

// Ranks differing characters by their Unicode value rather than their byte: the euro sign is byte
// 0x80 but U+20AC, so it sorts behind the accented letters. Because of the upper-casing, "a" (65)
// comes before "_" (95). When one text is the start of the other, the shorter comes first.
int CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const int ca = cp1252::ToUnicode(static_cast<unsigned char>(cp1252::ToUpper(a[i])));
    const int cb = cp1252::ToUnicode(static_cast<unsigned char>(cp1252::ToUpper(b[i])));
    if (ca != cb) return ca - cb;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int CompareStr(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool StartsText(std::string_view prefix, std::string_view text) {
  return text.size() >= prefix.size() && SameText(prefix, text.substr(0, prefix.size()));
}

bool EndsText(std::string_view suffix, std::string_view text) {
  return text.size() >= suffix.size() && SameText(suffix, text.substr(text.size() - suffix.size()));
}

std::size_t FindText(std::string_view text, std::string_view sub) {
  // An empty sub matches at 0, so a caller that loops over matches must rule it out, as
  // ReplaceAllText does.
  if (sub.empty()) return 0;
  if (sub.size() > text.size()) return std::string_view::npos;
  for (std::size_t i = 0; i + sub.size() <= text.size(); ++i)
    if (SameText(text.substr(i, sub.size()), sub)) return i;
  return std::string_view::npos;
}

namespace {
// Without the cast, bytes above 127 would be negative where char is signed and count as blanks.
bool Blank(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::string TrimLeft(std::string_view t) {
  std::size_t b = 0;
  while (b < t.size() && Blank(t[b])) ++b;
  return std::string(t.substr(b));
}

std::string TrimRight(std::string_view t) {
  std::size_t e = t.size();
  while (e > 0 && Blank(t[e - 1])) --e;
  return std::string(t.substr(0, e));
}

std::string Trim(std::string_view t) {
  std::size_t b = 0, e = t.size();
  while (b < e && Blank(t[b])) ++b;
  while (e > b && Blank(t[e - 1])) --e;
  return std::string(t.substr(b, e - b));
}

bool TryParseInt(std::string_view t, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  bool hex = false;
  if (i < t.size() && t[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // A sign or a prefix with no digits behind it, such as "-" or "0x", is not a number.
  if (i >= t.size()) return false;
  std::uint64_t v = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    v = v * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
    // Testing after each digit keeps v within 32 bits before the next multiplication, so a long
    // run of digits can't overflow the 64-bit value.
    if (v > 0xFFFFFFFFULL) return false;
  }
  std::int64_t signed_value;
  if (hex) {
    // Hexadecimal input is taken as a 32-bit pattern: $FFFFFFFF becomes -1 and $80000000 becomes
    // -2147483648.
    signed_value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  } else {
    signed_value = static_cast<std::int64_t>(v);
    if (!negative && signed_value > 2147483647LL) return false;
    if (negative && signed_value > 2147483648LL) return false;
  }
  if (negative) signed_value = -signed_value;
  // Catches -$80000000, whose negation, 2147483648, no longer fits.
  if (signed_value < -2147483648LL || signed_value > 2147483647LL) return false;
  value = static_cast<std::int32_t>(signed_value);
  return true;
}

std::int32_t ParseIntDefault(std::string_view text, std::int32_t default_value) {
  std::int32_t v;
  return TryParseInt(text, v) ? v : default_value;
}

bool TryParseFloat(std::string_view t, double& value) {
  if (t.empty()) return false;
  const std::size_t start = t[0] == '+' ? 1 : 0;  // from_chars takes no plus sign
  // Once the plus is skipped, from_chars would accept a minus, so "+-5" has to be refused here.
  if (start == 1 && (t.size() == 1 || t[1] == '+' || t[1] == '-')) return false;
  double v = 0;
  const char* first = t.data() + start;
  const char* last = t.data() + t.size();
  const auto r = std::from_chars(first, last, v, std::chars_format::general);
  // Stopping before the end means trailing characters, so "1.5x" fails as a whole.
  if (r.ec != std::errc() || r.ptr != last) return false;
  value = v;
  return true;
}

std::string IntToStr(long long value) { return std::to_string(value); }

// Blanks separate items just as the delimiter does: "a b,,c" gives a, b, an empty item and c. A
// quoted item without a closing quote runs to the end of the text.
std::vector<std::string> SplitCommaText(std::string_view t, char delimiter) {
  std::vector<std::string> items;
  std::size_t p = 0;
  const std::size_t n = t.size();
  auto skip_blanks = [&] {
    while (p < n && Blank(t[p])) ++p;
  };
  skip_blanks();
  while (p < n) {
    std::string item;
    if (t[p] == '"') {
      ++p;
      while (p < n) {
        if (t[p] == '"') {
          if (p + 1 < n && t[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += t[p++];
      }
    } else {
      const std::size_t b = p;
      while (p < n && !Blank(t[p]) && t[p] != delimiter) ++p;
      item.assign(t.substr(b, p - b));
    }
    items.push_back(std::move(item));
    skip_blanks();
    if (p < n && t[p] == delimiter) {
      // The loop ends after this delimiter, so the empty item behind it must be added now: "a,"
      // gives a and an empty item.
      if (p + 1 == n) items.emplace_back();
      ++p;
      skip_blanks();
    }
  }
  return items;
}

std::string JoinCommaText(const std::vector<std::string>& items, char delimiter) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += delimiter;
    const std::string& s = items[i];
    // An unquoted empty item would vanish when it is the only one, so empty items are written as
    // two quotes.
    bool quote = s.empty();
    for (char c : s)
      if (Blank(c) || c == delimiter || c == '"') quote = true;
    if (!quote) {
      out += s;
      continue;
    }
    out += '"';
    for (char c : s) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

std::string ReplaceAllText(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  while (!from.empty()) {
    const std::size_t at = FindText(text.substr(pos), from);
    if (at == std::string_view::npos) break;
    out.append(text.substr(pos, at));
    out.append(to);
    // Continues behind the match in the source text, so a replacement that contains from can't
    // cause an endless loop.
    pos += at + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

// Only the first "%s" is filled; one inside arg or later in the message stays as it is.
std::string FormatMessage(std::string_view message, std::string_view arg) {
  const std::size_t p = message.find("%s");
  if (p == std::string_view::npos) return std::string(message);
  std::string out(message.substr(0, p));
  out += arg;
  out += message.substr(p + 2);
  return out;
}

}  // namespace fk
