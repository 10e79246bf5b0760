/*
 * Serves the same console calls through the Win32 API, passing text through as bytes without
 * conversion. A key is taken from the console's event queue, or from the piped-input reader when
 * standard input is redirected.
 */
#include <windows.h>

#include <cstdio>

#include "platform/console.h"
#include "platform/input_bytes.h"

namespace fk::platform {
namespace {

HANDLE Input() { return GetStdHandle(STD_INPUT_HANDLE); }

// GetConsoleMode fails for pipes and files, which is what tells them from a console.
bool InputIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(Input(), &mode) != 0;
}

}  // namespace

int input::ReadRawByte() {
  unsigned char c = 0;
  DWORD n = 0;
  // At the end of a file ReadFile succeeds with n == 0, so both results are checked.
  if (!ReadFile(Input(), &c, 1, &n, nullptr) || n != 1) return -1;
  return c;
}

void ConsoleWrite(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void ConsoleFlush() { std::fflush(stdout); }

bool ConsoleUsesOemCodePage() { return true; }

int ReadKey() {
  ConsoleFlush();
  if (!InputIsConsole()) return input::ReadPipedKey();
  Sleep(100);
  FlushConsoleInputBuffer(Input());
  INPUT_RECORD rec;
  for (;;) {
    DWORD n = 0;
    if (!ReadConsoleInputA(Input(), &rec, 1, &n)) {
      Sleep(10);
      continue;
    }
    if (n == 1 && rec.EventType == KEY_EVENT) break;
  }
  FlushConsoleInputBuffer(Input());
  // The cast keeps characters from 0x80 up positive; a key without a character gives 0.
  return static_cast<unsigned char>(rec.Event.KeyEvent.uChar.AsciiChar);
}

bool ReadLine(std::string& line) {
  ConsoleFlush();
  return input::ReadRawLine(line);
}

void SleepMilliseconds(int ms) { Sleep(static_cast<DWORD>(ms)); }

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace fk::platform
