#pragma once
// Text helpers on Windows-1252 strings, shared by every part of the suite.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

// Case folding of ASCII and the Windows-1252 letters: the one mapping used
// wherever names compare without regard to case.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// Negative, zero or positive: compared after upper-casing, by character
// (the order in which NTFS lists names).
int CompareText(std::string_view a, std::string_view b);
int CompareStr(std::string_view a, std::string_view b);  // byte order, case kept
bool StartsText(std::string_view prefix, std::string_view text);
bool EndsText(std::string_view suffix, std::string_view text);
// Position of sub in text without regard to case, npos when absent.
std::size_t FindText(std::string_view text, std::string_view sub);

// Removal of the characters with codes up to 32 (blanks, tabs, controls).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// An optional sign and decimal digits, or "0x", "0X" or "$" and hexadecimal
// digits, nothing else, within 32 bits (hexadecimal up to FFFFFFFF, which
// wraps to negative values). False for anything else.
bool TryParseInt(std::string_view text, std::int32_t& value);
std::int32_t ParseIntDefault(std::string_view text, std::int32_t default_value);
// A decimal number with "." as separator and an optional exponent.
bool TryParseFloat(std::string_view text, double& value);
std::string IntToStr(long long value);

// Items of a delimited text: leading blanks skipped; an item is a text in
// double quotes (two quotes stand for one; blanks and delimiters kept) or the
// characters up to the next blank or delimiter; after an item blanks are
// skipped and one delimiter is consumed with the blanks behind it; two
// delimiters in a row give an empty item, a delimiter at the end a final one.
std::vector<std::string> SplitCommaText(std::string_view text, char delimiter = ',');
// The inverse: items quoted where needed, joined with the delimiter.
std::string JoinCommaText(const std::vector<std::string>& items, char delimiter = ',');

// Every occurrence of from in text, without regard to case, replaced by to,
// left to right; replaced text is not searched again. An empty from
// replaces nothing.
std::string ReplaceAllText(std::string_view text, std::string_view from, std::string_view to);

// A message with its one argument: the first "%s" replaced by arg.
std::string FormatMessage(std::string_view message, std::string_view arg);

}  // namespace fk
