// Test helper: asks the questions its arguments name and prints the answers.
//   yn  AskYesNo      dMN  ReadDigitInRange(M, N)      line  one typed line
#include <cstdio>
#include <string>

#include "common/console_input.h"
#include "platform/console.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string q = argv[i];
    std::string answer;
    if (q == "yn") {
      answer = fk::AskYesNo() ? "yes" : "no";
    } else if (q.size() == 3 && q[0] == 'd') {
      answer = std::to_string(fk::ReadDigitInRange(q[1] - '0', q[2] - '0'));
    } else if (q == "line") {
      std::string line;
      answer = fk::platform::ReadLine(line) ? "[" + line + "]" : "<end>";
    }
    fk::platform::ConsoleWrite(q + "=" + answer + "\n");
  }
  fk::platform::ConsoleFlush();
  return 0;
}
