/*
 * Gives the program object its settings file name, messages and arguments before Run, then returns
 * its exit code.
 */
#include "platform/console.h"
#include "tools/cfgsmith/cfgsmith_prog.h"

int main(int argc, char** argv) {
  fk::TCfgsmithProg prog;
  prog.IniName = "fleetkit.ini";
  prog.SetMessages(fk::QuotedCommaText(fk::kCfgsmithMessages));
  prog.ParamStr = fk::platform::CommandLineArguments(argc, argv);
  prog.Run();
  return prog.ExitCode;
}
