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

// The text as one argument that Split gives back unchanged: in double
// quotes, a quote inside as \", backslashes before a quote (and at the end)
// doubled. A path without quotes and without a trailing backslash is simply
// enclosed in quotes.
std::string Quote(std::string_view text);

}  // namespace fk::winargs
