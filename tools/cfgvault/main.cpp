/*
 * Gives the program object its settings file name, messages and arguments before Run, then returns
 * its exit code.
 */
#include "platform/console.h"
#include "tools/cfgvault/cfgvault_prog.h"

int main(int argc, char** argv) {
  fk::TCfgvaultProg prog;
  prog.IniName = "fleetkit.ini";
  prog.SetMessages(fk::QuotedCommaText(fk::kCfgvaultMessages));
  prog.ParamStr = fk::platform::CommandLineArguments(argc, argv);
  prog.Run();
  return prog.ExitCode;
}
