/*
 * Sets up the audit program, converts old settings before the run and returns its exit code.
 */
#include "platform/console.h"
#include "tools/fleetaudit/fleetaudit_prog.h"

int main(int argc, char** argv) {
  fk::TFleetauditProg prog;
  prog.IniName = "fleetkit.ini";
  prog.SetMessages(fk::QuotedCommaText(fk::kFleetauditMessages));
  prog.ParamStr = fk::platform::CommandLineArguments(argc, argv);
  prog.ConvertOldSettings();
  prog.Run();
  return prog.ExitCode;
}
