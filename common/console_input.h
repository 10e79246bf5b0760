#pragma once
// Single key answers at the console, and the conversion of Windows-1252
// text to the console's OEM code page 850.
#include <string>
#include <string_view>

namespace fk {

constexpr int kNoKey = -1;  // standard input has ended

// One key press (see platform::ReadKey); kNoKey at the end of input.
int ReadKey();
// Reads keys until a digit from min to max; returns its value, or min - 1
// when the input ends first.
int ReadDigitInRange(int min, int max);
// Reads keys until one of keys; returns it, or kNoKey when the input ends.
int ReadKeyFromSet(std::string_view keys);
// J, Y (either case) are yes, N no; false when the input ends.
bool AskYesNo();

// Every byte converted from Windows-1252 to code page 850 (length kept).
std::string ToOemText(std::string_view text);

}  // namespace fk
