/*
 * Sets up the program object's settings, messages and arguments before Run, then returns its
 * ExitCode.
 */
#include "platform/console.h"
#include "tools/fleetport/fleetport_prog.h"

int main(int argc, char** argv) {
  fk::TFleetportProg prog;
  prog.IniName = "fleetkit.ini";
  prog.SetMessages(fk::QuotedCommaText(fk::kFleetportMessages));
  prog.ParamStr = fk::platform::CommandLineArguments(argc, argv);
  prog.Run();
  return prog.ExitCode;
}
