/*
 * Builds the result in one forward pass over text.
 */
#include "tools/fleetport/replace_text.h"

#include "common/text.h"

namespace fk {

std::string ReplaceAllText(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  // An empty from skips the loop, where pos could stall, and text comes back unchanged.
  while (!from.empty()) {
    const std::size_t at = FindText(text.substr(pos), from);
    if (at == std::string::npos) break;
    out.append(text.substr(pos, at));
    out.append(to);
    pos += at + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace fk
