/*
 * Reads standard input with a single byte of lookahead, so that a key can take the line end behind
 * it without losing the byte that follows.
 */
#include "platform/input_bytes.h"

namespace fk::platform::input {
namespace {
// Differs from -1, because the end of input can itself be the value held back.
constexpr int kNone = -2;
int pending = kNone;  // one byte read ahead
}  // namespace

int ReadByte() {
  if (pending != kNone) {
    const int c = pending;
    pending = kNone;
    return c;
  }
  return ReadRawByte();
}

int ReadPipedKey() {
  const int key = ReadByte();
  if (key < 0 || key == '\r' || key == '\n') return key;
  // "y\r\nn" gives 'y' and then 'n'; in "yn" the 'n' is kept for the next read.
  int next = ReadByte();
  if (next == '\r') {
    next = ReadByte();
    if (next != '\n') pending = next;
  } else if (next != '\n') {
    pending = next;
  }
  return key;
}

bool ReadRawLine(std::string& line) {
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

}  // namespace fk::platform::input
