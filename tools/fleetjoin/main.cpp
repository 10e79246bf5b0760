/*
 * Sets up the installer's settings file, messages and arguments before running it.
 */
#include "platform/console.h"
#include "tools/fleetjoin/fleetjoin_prog.h"

int main(int argc, char** argv) {
  fk::TFleetjoinProg prog;
  prog.IniName = "fleetkit.ini";
  prog.SetMessages(fk::QuotedCommaText(fk::kFleetjoinMessages));
  prog.ParamStr = fk::platform::CommandLineArguments(argc, argv);
  prog.Run();
  return prog.ExitCode;
}
