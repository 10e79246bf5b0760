// Starting programs, and console answers read from a pipe.
#include <gtest/gtest.h>

#include "common/file_helpers.h"
#include "platform/testing.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
namespace pt = platform::testing;
using test::TempDir;

std::string Helper(const std::string& name) { return pt::SelfFolder() + name + pt::ExeSuffix(); }

TEST(RunProgram, HandsArgumentsOverIntact) {
  TempDir t;
  pt::SetEnvironment("FLEETKIT_ECHO_OUT", t.Host("args.txt"));
  // Two backslashes before a closing quote give one and the quote still closes; \" gives a plain
  // quote, and so does a doubled quote inside quotes. The single backslash in back\slash is kept.
  const std::string params =
      "plain \"with blanks\" \"C:\\Program Files\\SDK\\\\\" say\\\"hi \"a \"\"q\"\" b\" back\\slash";
  ASSERT_TRUE(RunProgram(Helper("fleetkit_echo_args"), params, true));
  pt::UnsetEnvironment("FLEETKIT_ECHO_OUT");
  const std::string out = t.Read("args.txt");
  // The helper's output goes on with WINEPREFIX after the arguments, so the comparison stops
  // there.
  EXPECT_EQ(out.substr(0, out.find("WINEPREFIX=")),
            "plain\nwith blanks\nC:\\Program Files\\SDK\\\nsay\"hi\na \"q\" b\nback\\slash\n");
}

TEST(RunProgram, FalseForAMissingProgram) {
  TempDir t;
  EXPECT_FALSE(RunProgram(t.Win("no such program.exe"), "", true));
  EXPECT_FALSE(RunProgram(t.Win("nothing"), "x", true));
}

TEST(RunProgram, WindowsProgramsRunThroughWine) {
  if (!pt::UsesWinePrefix()) GTEST_SKIP() << "Windows starts them itself";
  TempDir t;
  t.Write("Compiler.exe", "MZ");
  pt::SetEnvironment("FLEETKIT_ECHO_OUT", t.Host("args.txt"));
  // The echo helper takes Wine's place and records what Wine would be given: the program's host
  // path, spelled as on disk although the call says compiler.exe, then the arguments.
  pt::SetEnvironment("WINE", pt::WindowsToHost(Helper("fleetkit_echo_args")));
  // The result is kept so that both variables are unset before ASSERT_TRUE can leave the test.
  const bool started = RunProgram(t.Win("compiler.exe"), "\"a b\" c", true);
  pt::UnsetEnvironment("WINE");
  pt::UnsetEnvironment("FLEETKIT_ECHO_OUT");
  ASSERT_TRUE(started);
  EXPECT_EQ(t.Read("args.txt"), t.Host("Compiler.exe") + "\na b\nc\nWINEPREFIX=\nWINEDEBUG=-all\n");
}

TEST(ConsoleKeys, AnswersComeFromAPipe) {
  TempDir t;
  // Keys that are no valid answer are passed over: x before J, then 9 and 4 before 2. At the end
  // of input, yn falls back to no, d12 to 0, and line reports the end.
  const auto r = pt::RunCaptured(Helper("fleetkit_ask"), {"yn", "yn", "d13", "line", "line", "yn", "d12", "line"},
                                 t.Win(), {}, "xJ?n 94 2typed text\r\n\nq");
  ASSERT_TRUE(r.started);
  EXPECT_EQ(test::WithoutCR(r.output),
            "yn=yes\nyn=no\nd13=2\nline=[typed text]\nline=[]\n"
            "yn=no\nd12=0\nline=<end>\n");
  // One answer a line: the line end behind a key goes with it.
  const auto lines = pt::RunCaptured(Helper("fleetkit_ask"), {"d13", "line", "yn", "line"}, t.Win(), {},
                                     "3\nBoeing\r\ny\r\n\n");
  // If the line end stayed behind the 3, the first line answer would be empty instead of Boeing.
  EXPECT_EQ(test::WithoutCR(lines.output), "d13=3\nline=[Boeing]\nyn=yes\nline=[]\n");
}

}  // namespace
}  // namespace fk
