#include "platform/winpath.h"

#include <vector>

namespace fk::winpath {

bool HasDriveLetter(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char c = path[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

namespace {

std::string Slashes(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

// Splits "\\server\share\rest" or "C:\rest" into root and rest.
void SplitRoot(const std::string& full, std::string& root, std::string& rest) {
  if (full.size() >= 2 && full[0] == '\\' && full[1] == '\\') {
    std::size_t p = full.find('\\', 2);
    if (p != std::string::npos) p = full.find('\\', p + 1);
    if (p == std::string::npos) {
      root = full + '\\';
      rest.clear();
    } else {
      root = full.substr(0, p + 1);
      rest = full.substr(p + 1);
    }
    return;
  }
  root = full.substr(0, 2) + '\\';
  rest = full.size() > 2 ? full.substr(full[2] == '\\' ? 3 : 2) : std::string();
}

}  // namespace

std::string Expand(std::string_view path_in, std::string_view current_dir_in) {
  const std::string path = Slashes(path_in);
  std::string cur = Slashes(current_dir_in);
  if (cur.empty() || cur.back() != '\\') cur += '\\';

  std::string full;
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
    full = path;
  } else if (HasDriveLetter(path)) {
    if (path.size() > 2 && path[2] == '\\') {
      full = path;
    } else if (HasDriveLetter(cur) && (cur[0] | 0x20) == (path[0] | 0x20)) {
      full = cur + path.substr(2);  // "C:x" on the current drive
    } else {
      full = path.substr(0, 2) + '\\' + path.substr(2);
    }
  } else if (!path.empty() && path[0] == '\\') {
    std::string root, rest;
    SplitRoot(cur, root, rest);
    full = root + path.substr(1);
  } else {
    full = cur + path;
  }

  std::string root, rest;
  SplitRoot(full, root, rest);
  const bool trailing = !rest.empty() && rest.back() == '\\';
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string::npos) end = rest.size();
    std::string part = rest.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    start = end + 1;
  }
  std::string out = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '\\';
    out += parts[i];
  }
  if (trailing && !parts.empty()) out += '\\';
  return out;
}

}  // namespace fk::winpath

#include "platform/cp1252.h"

namespace fk::winpath {
namespace {
bool Glob(std::string_view m, std::string_view n) {
  // Iterative matcher with one backtrack point per "*".
  std::size_t mi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  while (ni < n.size()) {
    if (mi < m.size() && m[mi] == '*') {
      star = mi++;
      mark = ni;
    } else if (mi < m.size() &&
               (m[mi] == '?' || cp1252::ToUpper(m[mi]) == cp1252::ToUpper(n[ni]))) {
      ++mi;
      ++ni;
    } else if (star != std::string_view::npos) {
      mi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (mi < m.size() && m[mi] == '*') ++mi;
  return mi == m.size();
}
}  // namespace

bool MatchMask(std::string_view mask, std::string_view name) {
  if (mask == "*.*" || mask == "*") return true;
  if (Glob(mask, name)) return true;
  if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos)
    return Glob(mask.substr(0, mask.size() - 2), name);
  if (!mask.empty() && mask.back() == '.' && name.find('.') == std::string_view::npos)
    return Glob(mask.substr(0, mask.size() - 1), name);
  return false;
}
}  // namespace fk::winpath
