#include "platform/wine_registry_file.h"

#include "platform/cp1252.h"

namespace fk::winereg {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendCodePoint(std::string& out, std::uint32_t cp) {
  const int b = cp1252::FromUnicode(cp);
  out += b < 0 ? '?' : static_cast<char>(b);
}

// Decodes the escapes Wine writes: \\ \" \n \r \t \a \b \e \f \v \0,
// \xNNNN (one UTF-16 unit) and octal; raw bytes are UTF-8. Stops at the
// closing character `end` (a quote for values, ']' for key names) and
// returns the position behind it, or npos when it is missing.
std::size_t Unescape(std::string_view s, std::size_t i, char end, std::string& out) {
  out.clear();
  while (i < s.size()) {
    const char c = s[i];
    if (c == end) return i + 1;
    if (c == '\\' && i + 1 < s.size()) {
      const char e = s[i + 1];
      i += 2;
      switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'e': out += '\x1b'; break;
        case 'f': out += '\f'; break;
        case 'v': out += '\v'; break;
        case 'x': {
          std::uint32_t cp = 0;
          int n = 0;
          while (n < 4 && i < s.size() && HexDigit(s[i]) >= 0) {
            cp = cp * 16 + static_cast<std::uint32_t>(HexDigit(s[i++]));
            ++n;
          }
          AppendCodePoint(out, cp);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            std::uint32_t cp = static_cast<std::uint32_t>(e - '0');
            int n = 1;
            while (n < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7') {
              cp = cp * 8 + static_cast<std::uint32_t>(s[i++] - '0');
              ++n;
            }
            AppendCodePoint(out, cp);
          } else {
            out += e;  // \\ \" \] and any other escaped character
          }
      }
      continue;
    }
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80) {
      // A raw UTF-8 sequence.
      std::size_t len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
      std::string conv;
      if (i + len <= s.size() && cp1252::FromUtf8(s.substr(i, len), conv)) {
        out += conv;
      } else {
        out += '?';
      }
      i += len;
      continue;
    }
    out += c;
    ++i;
  }
  return std::string_view::npos;
}

std::string Fold(std::string_view s) { return cp1252::ToLower(s); }

}  // namespace

std::string NormalizeKey(std::string_view key) {
  std::size_t b = 0, e = key.size();
  while (b < e && key[b] == '\\') ++b;
  while (e > b && key[e - 1] == '\\') --e;
  return Fold(key.substr(b, e - b));
}

bool RegistryFile::Parse(std::string_view text) {
  keys_.clear();
  constexpr std::string_view kMagic = "WINE REGISTRY Version 2";
  if (text.substr(0, kMagic.size()) != kMagic) return false;
  Values* current = nullptr;
  std::size_t pos = 0;
  std::string name, value;
  while (pos < text.size()) {
    std::size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      current = nullptr;
      if (Unescape(line, 1, ']', name) != std::string_view::npos)
        current = &keys_[NormalizeKey(name)];
      continue;
    }
    if (!current) continue;
    std::size_t after_name;
    if (line[0] == '@') {
      name.clear();
      after_name = 1;
    } else if (line[0] == '"') {
      after_name = Unescape(line, 1, '"', name);
      if (after_name == std::string_view::npos) continue;
    } else {
      continue;  // continuation of a hex value, or something unknown
    }
    if (after_name >= line.size() || line[after_name] != '=') continue;
    std::string_view data = line.substr(after_name + 1);
    if (data.substr(0, 7) == "str(2):") data.remove_prefix(7);  // expandable text
    if (data.empty() || data[0] != '"') continue;                 // dword, hex, ...
    if (Unescape(data, 1, '"', value) == std::string_view::npos) continue;
    (*current)[Fold(name)] = value;
  }
  return true;
}

bool RegistryFile::KeyExists(std::string_view key) const {
  return keys_.count(NormalizeKey(key)) != 0;
}

bool RegistryFile::ReadString(std::string_view key, std::string_view name,
                              std::string& value) const {
  const auto k = keys_.find(NormalizeKey(key));
  if (k == keys_.end()) return false;
  const auto v = k->second.find(name == "@" ? std::string() : Fold(name));
  if (v == k->second.end()) return false;
  value = v->second;
  return true;
}

}  // namespace fk::winereg
