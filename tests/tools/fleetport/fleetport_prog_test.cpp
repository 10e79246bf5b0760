/*
 * Checks the command line that Fleetport builds for the traffic compiler, and the names of the
 * files it produces. The folders set in the fixture stand for the program's settings;
 * CompilerParams puts them, the output path and two temporary files into a template with %
 * placeholders. One test compares the raw text, another splits it into arguments again to show
 * that odd file names survive. No compiler is started.
 */
#include "tools/fleetport/fleetport_prog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_line.h"

namespace fk {
namespace {

class CompilerCall : public ::testing::Test {
 protected:
  void SetUp() override {
    prog.ExePath = "C:\\Work Dir\\";
    prog.TDBBFolder = "C:\\SDK\\TDBB\\";
    prog.TrafficDestPath = "C:\\Out\\";
  }
  // The two temporary files are the aircraft data, which goes to %t, and the schedules, which go
  // to %f.
  std::string Params(const std::string& output = "C:\\Out\\traffic_abc_FSX.bgl") const {
    return prog.CompilerParams(output, "C:\\Work Dir\\TAF1.tmp", "C:\\Work Dir\\TSF2.tmp");
  }
  TFleetportProg prog;
};

TEST_F(CompilerCall, PlaceholdersOfTheTemplate) {
  struct Case {
    const char* name;
    std::string params;
    // The text goes directly behind the quoted path of %a, so it has to bring its own leading
    // blank and option name.
    std::string airports;  // AddAirportList as Execute prepares it
    std::string expected;
  };
  // %b is the output and %l a log named after it in the program's folder. Each placeholder is
  // replaced once, so "%l%l" leaves a literal "%l"; unknown ones such as %x and %B stay as they
  // are.
  const std::vector<Case> cases = {
      {"the default template", kDefaultTDBBParams, "",
       "/Output=\"C:\\Out\\traffic_abc_FSX.bgl\" /Airports=\"C:\\SDK\\TDBB\\fs10.Airports.dat\" "
       "/AircraftTypes=\"C:\\Work Dir\\TAF1.tmp\" /Countries=\"C:\\SDK\\TDBB\\countries_regions.csv\" "
       "/Schedules=\"C:\\Work Dir\\TSF2.tmp\" /AutoSchedule=no /Log=\"C:\\Work Dir\\traffic_abc_FSX.log\" /Quiet=Yes"},
      {"an extra airport list", "/Airports=%a /X", " /Airports=\"C:\\Work Dir\\more.dat\"",
       "/Airports=\"C:\\SDK\\TDBB\\fs10.Airports.dat\" /Airports=\"C:\\Work Dir\\more.dat\" /X"},
      {"no log option", "/Output=%b /Quiet=Yes", "", "/Output=\"C:\\Out\\traffic_abc_FSX.bgl\" /Quiet=Yes"},
      {"the first occurrence only", "%b %b %l%l", "",
       "\"C:\\Out\\traffic_abc_FSX.bgl\" %b \"C:\\Work Dir\\traffic_abc_FSX.log\"%l"},
      {"placeholders in any order, case kept", "%f%t %B %x %", "",
       "\"C:\\Work Dir\\TSF2.tmp\"\"C:\\Work Dir\\TAF1.tmp\" %B %x %"},
      {"an empty template", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prog.TDBBParams = c.params;
    prog.AddAirportList = c.airports;
    EXPECT_EQ(Params(), c.expected);
  }
}

TEST_F(CompilerCall, FileNamesCannotChangeTheCommand) {
  prog.TDBBParams = kDefaultTDBBParams;
  // A placeholder in a file name stays text, and a quote cannot end an argument.
  const std::string output = "C:\\Out\\traffic%t \"%l\" x_FSX.bgl";
  // Splitting undoes the quoting, so the comparison is with the plain values. Had "%t" in the name
  // been replaced, or its quote ended the argument, the list would differ.
  const std::vector<std::string> args = winargs::Split(Params(output));
  EXPECT_EQ(args, (std::vector<std::string>{
                      "/Output=" + output, "/Airports=C:\\SDK\\TDBB\\fs10.Airports.dat",
                      "/AircraftTypes=C:\\Work Dir\\TAF1.tmp", "/Countries=C:\\SDK\\TDBB\\countries_regions.csv",
                      "/Schedules=C:\\Work Dir\\TSF2.tmp", "/AutoSchedule=no",
                      "/Log=C:\\Work Dir\\traffic%t \"%l\" x_FSX.log", "/Quiet=Yes"}));
}

TEST_F(CompilerCall, OutputNames) {
  struct Case {
    const char* name;
    const char* output;
  };
  // ".bgl" in any letter case becomes "_FSX.bgl", and not just at the end: "traffic.bgl.bgl" has
  // two of them and both are replaced.
  const std::vector<Case> cases = {
      {"traffic_abc.bgl", "C:\\Out\\traffic_abc_FSX.bgl"},
      {"Traffic_ABC.BGL", "C:\\Out\\Traffic_ABC_FSX.bgl"},
      {"traffic.bgl.bgl", "C:\\Out\\traffic_FSX.bgl_FSX.bgl"},
      {"traffic_x.BgL", "C:\\Out\\traffic_x_FSX.bgl"},
  };
  for (const Case& c : cases) EXPECT_EQ(prog.FsxOutputPath(c.name), c.output) << c.name;
}

}  // namespace
}  // namespace fk
