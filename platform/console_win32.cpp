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

int ReadRawByte() {
  unsigned char c = 0;
  DWORD n = 0;
  if (!ReadFile(Input(), &c, 1, &n, nullptr) || n != 1) return -1;
  return c;
}

// One byte read ahead from piped input, handed out first; -2 when none.
int pending = -2;

int ReadByte() {
  if (pending != -2) {
    const int c = pending;
    pending = -2;
    return c;
  }
  return ReadRawByte();
}

// A key from input that is no console: its byte, and a line end right
// behind it is taken with it, so that a script can give one answer a line.
int ReadPipedKey() {
  const int key = ReadByte();
  if (key < 0 || key == '\r' || key == '\n') return key;
  int next = ReadByte();
  if (next == '\r') {
    next = ReadByte();
    if (next != '\n') pending = next;
  } else if (next != '\n') {
    pending = next;
  }
  return key;
}

}  // namespace

void ConsoleWrite(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void ConsoleFlush() { std::fflush(stdout); }

bool ConsoleUsesOemCodePage() { return true; }

int ReadKey() {
  ConsoleFlush();
  if (!InputIsConsole()) return ReadPipedKey();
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
