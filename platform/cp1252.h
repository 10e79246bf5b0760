#pragma once
// Windows-1252, the ANSI code page of every text the tools handle: case
// folding (one mapping used everywhere) and conversion to and from UTF-8,
// the encoding of host file names and of UTF-8 terminals.
#include <cstdint>
#include <string>
#include <string_view>

namespace fk::cp1252 {

char ToUpper(char c);
char ToLower(char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// The Unicode code point of a byte; bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the same C1 control code point, as
// Windows' own conversion does.
std::uint16_t ToUnicode(unsigned char c);
// The byte of a code point, or -1 when the code page cannot show it.
int FromUnicode(std::uint32_t code_point);

std::string ToUtf8(std::string_view text);
// False when the text is no valid UTF-8 or holds a character that
// Windows-1252 cannot show; out is then unspecified.
bool FromUtf8(std::string_view utf8, std::string& out);

}  // namespace fk::cp1252

namespace fk::cp1252 {
// The order in which NTFS lists names: compared character by character after
// upper-casing, by Unicode code point; a name that is a prefix comes first.
bool NtfsLess(std::string_view a, std::string_view b);
}  // namespace fk::cp1252
