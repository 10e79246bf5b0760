#pragma once
// The console: text output and key input.
#include <string>
#include <string_view>
#include <vector>

namespace fk::platform {

// Writes Windows-1252 text to standard output (converted to UTF-8 on Linux
// when the locale's character set is UTF-8).
void ConsoleWrite(std::string_view text);
void ConsoleFlush();
// Whether ConsoleWrite hands its bytes to a console that shows the OEM code
// page (code page 850 on Windows), so that text meant for the eye must be
// converted first (ToOemText); false where ConsoleWrite converts itself.
bool ConsoleUsesOemCodePage();

// One key press. From a console or terminal: after a pause of 100 ms that
// lets the release of an earlier key arrive, pending input is discarded, one
// key is read without echo, and pending input is discarded again. When
// standard input is no console, the next byte of it, and a line end right
// behind that byte with it (so a script may give one answer a line). -1 when
// no key can be read any more (end of input).
int ReadKey();

// One line typed at the console (without its line end), converted to
// Windows-1252 on a UTF-8 terminal. False at the end of input.
bool ReadLine(std::string& line);

void SleepMilliseconds(int ms);

// The program's arguments (without its name) as Windows-1252 text: on Linux
// converted from UTF-8 where they are valid UTF-8.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace fk::platform
