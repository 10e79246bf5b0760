#pragma once
#include <string>
#include <string_view>

namespace fk {

// Every occurrence of from in text replaced by to, left to right, without
// regard to case; replaced text is not searched again.
std::string ReplaceAllText(std::string_view text, std::string_view from, std::string_view to);

}  // namespace fk
