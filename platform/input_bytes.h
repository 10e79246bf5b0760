#pragma once
// Standard input read byte by byte, shared by both console backends: the
// answers of a script (a pipe or a file) rather than key presses.
#include <string>

namespace fk::platform::input {

// One byte of standard input, -1 at its end: provided by each backend.
int ReadRawByte();

// One byte, with the byte that ReadPipedKey read ahead handed out first.
int ReadByte();
// A key: one byte, and a line end right behind it taken with it, so that a
// script can give one answer a line.
int ReadPipedKey();
// The bytes up to the next line feed, without the line end; false at the end.
bool ReadRawLine(std::string& line);

}  // namespace fk::platform::input
