/*
 * Splits an argument text as the Windows C runtime does and quotes a text so that splitting
 * returns it unchanged. Both count runs of backslashes, because their meaning depends on whether a
 * quote follows.
 */
#include "platform/command_line.h"

namespace fk::winargs {

std::vector<std::string> Split(std::string_view s) {
  std::vector<std::string> args;
  std::size_t i = 0;
  const std::size_t n = s.size();
  for (;;) {
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n) {
      std::size_t slashes = 0;
      while (i < n && s[i] == '\\') {
        ++slashes;
        ++i;
      }
      if (i < n && s[i] == '"') {
        arg.append(slashes / 2, '\\');
        // Three backslashes and a quote give one backslash and a literal quote.
        if (slashes % 2) {
          arg += '"';
          ++i;
          continue;
        }
        if (quoted && i + 1 < n && s[i + 1] == '"') {
          arg += '"';
          i += 2;
          continue;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      arg.append(slashes, '\\');
      if (i >= n) break;
      if (!quoted && (s[i] == ' ' || s[i] == '\t')) break;
      arg += s[i++];
    }
    // Reached for "" as well, which gives an empty argument.
    args.push_back(std::move(arg));
  }
  return args;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : text) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, '\\');
  out += '"';
  return out;
}

}  // namespace fk::winargs
