/*
 * Configures the tool, runs it and returns its exit code.
 */
#include "platform/console.h"
#include "tools/cfgmedic/cfgmedic_prog.h"

int main(int argc, char** argv) {
  fk::TCfgmedicProg prog;
  prog.IniName = "fleetkit.ini";
  // Text order must match the Msg enum values, counted from 0.
  prog.SetMessages(fk::QuotedCommaText(fk::kCfgmedicMessages));
  prog.ParamStr = fk::platform::CommandLineArguments(argc, argv);
  prog.Run();
  return prog.ExitCode;
}
