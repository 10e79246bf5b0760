/*
 * Carries console text and keys between Windows-1252 strings and a POSIX terminal. Output and
 * typed lines are converted from and to UTF-8 when the locale names it, and pass through as plain
 * bytes otherwise. Both readers flush standard output first, so a prompt is visible before the
 * program waits.
 */
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "platform/cp1252.h"
#include "platform/input_bytes.h"

namespace fk::platform {
namespace {

// The first non-empty variable decides alone: LC_ALL=C with LANG=en_US.UTF-8 gives false. The
// answer is computed once, so later changes to the environment have no effect.
bool LocaleIsUtf8() {
  static const bool utf8 = [] {
    const char* vars[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    for (const char* v : vars) {
      const char* value = std::getenv(v);
      if (!value || !*value) continue;
      for (const char* p = value; *p; ++p) {
        if ((p[0] == 'U' || p[0] == 'u') && (p[1] == 'T' || p[1] == 't') &&
            (p[2] == 'F' || p[2] == 'f')) {
          const char* q = p + 3;
          if (*q == '-') ++q;
          return *q == '8';
        }
      }
      return false;
    }
    return false;
  }();
  return utf8;
}

}  // namespace

// Returns 0 to 255, or -1 for both end of input and a read error; a read interrupted by a signal
// is repeated.
int input::ReadRawByte() {
  unsigned char c;
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

void ConsoleWrite(std::string_view text) {
  if (LocaleIsUtf8()) {
    const std::string utf8 = cp1252::ToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
}

void ConsoleFlush() { std::fflush(stdout); }

bool ConsoleUsesOemCodePage() { return false; }

int ReadKey() {
  ConsoleFlush();
  if (!isatty(STDIN_FILENO)) return input::ReadPipedKey();
  SleepMilliseconds(100);
  termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return input::ReadPipedKey();
  termios raw = saved;
  // Without ICANON a byte arrives before Enter is pressed. ISIG stays set, so Ctrl+C still raises
  // its signal.
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  tcflush(STDIN_FILENO, TCIFLUSH);
  const int key = input::ReadByte();
  tcflush(STDIN_FILENO, TCIFLUSH);  // the rest of a multi-byte key, or keys typed ahead
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return key;
}

bool ReadLine(std::string& line) {
  ConsoleFlush();
  std::string raw;
  if (!input::ReadRawLine(raw)) return false;
  // A failed conversion leaves line unspecified, so the raw bytes must overwrite it.
  if (!LocaleIsUtf8() || !cp1252::FromUtf8(raw, line)) line = raw;
  return true;
}

void SleepMilliseconds(int ms) {
  timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  // An interrupted nanosleep stores the remaining time in ts, so the next round sleeps only the
  // rest.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  std::vector<std::string> out;
  for (int i = 1; i < argc; ++i) {
    std::string arg;
    if (!cp1252::FromUtf8(argv[i], arg)) arg = argv[i];
    out.push_back(arg);
  }
  return out;
}

}  // namespace fk::platform
