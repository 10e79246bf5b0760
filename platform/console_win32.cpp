#include <windows.h>

#include <cstdio>

#include "platform/console.h"

namespace fk::platform {
namespace {

HANDLE Input() { return GetStdHandle(STD_INPUT_HANDLE); }

bool InputIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(Input(), &mode) != 0;
}

int ReadByte() {
  unsigned char c = 0;
  DWORD n = 0;
  if (!ReadFile(Input(), &c, 1, &n, nullptr) || n != 1) return -1;
  return c;
}

}  // namespace

void ConsoleWrite(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void ConsoleFlush() { std::fflush(stdout); }

bool ConsoleUsesOemCodePage() { return true; }

int ReadKey() {
  ConsoleFlush();
  if (!InputIsConsole()) return ReadByte();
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
  return static_cast<unsigned char>(rec.Event.KeyEvent.uChar.AsciiChar);
}

bool ReadLine(std::string& line) {
  ConsoleFlush();
  line.clear();
  int c = ReadByte();
  if (c < 0) return false;
  while (c >= 0 && c != '\n') {
    line += static_cast<char>(c);
    c = ReadByte();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void SleepMilliseconds(int ms) { Sleep(static_cast<DWORD>(ms)); }

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace fk::platform
