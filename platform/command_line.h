#pragma once
// The Windows C runtime's splitting of a command line into arguments.
#include <string>
#include <string_view>
#include <vector>

namespace fk::winargs {

// Blanks and tabs separate arguments outside double quotes; 2n backslashes
// before a quote give n backslashes and the quote opens or closes a quoted
// part, 2n+1 give n backslashes and a literal quote; "" inside quotes is a
// literal quote; other backslashes are literal.
std::vector<std::string> Split(std::string_view params);

}  // namespace fk::winargs
