// Cfgvault run against a fake machine: what it prints and what it leaves on disk.
#include <gtest/gtest.h>

#include "common/text.h"
#include "platform/fs.h"
#include "tests/support/fake_machine.h"

namespace fk {
namespace {
using test::FakeMachine;

// Carries its own line end because Head() puts the path line directly behind it.
constexpr const char* kBanner = " Hjal's Cfgvault Keeper V1.0 - Fleetkit, free tools for FS9 and FSX AI traffic\n";

// Each folder covers a case of the search: B737_800 holds both file names and a nested copy,
// Bell_206 has sim.cfg alone. Short marks such as "v1" are enough as contents, since the tests ask
// which version lies where.
class Cfgvault : public ::testing::Test {
 protected:
  void SetUp() override {
    m.RegisterFsx("FSX\\");
    // The capital letter reappears in the output: folders are printed in lower case, the file name
    // as it stands on disk.
    m.Write("FSX\\SimObjects\\Airplanes\\B737_800\\Aircraft.cfg", "v1");
    m.Write("FSX\\SimObjects\\Airplanes\\B737_800\\sim.cfg", "sim");
    m.Write("FSX\\SimObjects\\Airplanes\\B737_800\\Texture\\aircraft.cfg", "nested");
    m.Write("FSX\\SimObjects\\Rotorcraft\\Bell_206\\sim.cfg", "bell");
  }
  std::string Head() const { return kBanner + std::string(" Current EXE path is ") + m.Path("Work\\") + "\n\n"; }
  // A path as the walk prints it: in lower case.
  std::string Low(const std::string& rel) const { return LowerCase(m.Path(rel)); }
  FakeMachine m;
};

TEST_F(Cfgvault, CreatesBackupsInTheExistingFolders) {
  const auto r = m.Run("cfgvault", {"-c"}, "Work\\");
  EXPECT_EQ(r.exit_code, 0);
  const std::string b737 = Low("FSX\\SimObjects\\Airplanes\\B737_800\\") + "Aircraft.cfg";
  const std::string bell = Low("FSX\\SimObjects\\Rotorcraft\\Bell_206\\sim.cfg");
  // B737_800 gives one line, since its Aircraft.cfg takes precedence over the sim.cfg beside it.
  // Bell_206 has no aircraft.cfg and is handled through its sim.cfg.
  EXPECT_EQ(r.output, Head() + "\n Mode: Creating backups of current state\n\n Searching for aircraft.cfg/sim.cfg files...\n " +
                          b737 + " ...backup created.\n " + bell + " ...backup created.\n\n Done.\n\n");
  // The expected order ignores case, which puts sim.cfg before Texture.
  EXPECT_EQ(m.List("FSX\\SimObjects\\Airplanes\\B737_800"),
            (std::vector<std::string>{"Aircraft.cfg", "Aircraft.cfg.0", "sim.cfg", "Texture"}));
  EXPECT_EQ(m.Read("FSX\\SimObjects\\Airplanes\\B737_800\\Aircraft.cfg.0"), "v1");
  EXPECT_FALSE(m.Exists("FSX\\SimObjects\\Airplanes\\B737_800\\Texture\\aircraft.cfg.0"));  // folder skipped
  EXPECT_FALSE(m.Exists("FSX\\SimObjects\\Airplanes\\B737_800\\sim.cfg.0"));
}

// Backups work as a stack: v1 is stored as .0 and v2 as .1, so the first restore brings back v2
// and the second v1. The v3 text is overwritten and no copy of it remains.
TEST_F(Cfgvault, CreateTwiceThenRestoreTwiceWalksBack) {
  const std::string cfg = "FSX\\SimObjects\\Airplanes\\B737_800\\Aircraft.cfg";
  m.Run("cfgvault", {"-c"}, "Work\\");
  m.Write(cfg, "v2");
  // The long option works like -c, and the capital -R below like -r.
  m.Run("cfgvault", {"-create"}, "Work\\");
  m.Write(cfg, "v3");
  const auto r = m.Run("cfgvault", {"-R"}, "Work\\");
  EXPECT_EQ(m.Read(cfg), "v2");
  const std::string b737 = Low("FSX\\SimObjects\\Airplanes\\B737_800\\") + "Aircraft.cfg";
  const std::string bell = Low("FSX\\SimObjects\\Rotorcraft\\Bell_206\\sim.cfg");
  // Bell_206 has reached .1 as well, although its sim.cfg never changed: creating a backup does
  // not depend on new content.
  EXPECT_EQ(r.output, Head() + "\n Mode: Restoring previous state backups\n\n Searching for backups of aircraft.cfg/sim.cfg files...\n " +
                          b737 + ".1 ...restored.\n " + bell + ".1 ...restored.\n\n Done.\n\n");
  m.Run("cfgvault", {"-r"}, "Work\\");
  EXPECT_EQ(m.Read(cfg), "v1");
  // A restore uses up its backup, so no numbered file is left.
  EXPECT_EQ(m.List("FSX\\SimObjects\\Airplanes\\B737_800"),
            (std::vector<std::string>{"Aircraft.cfg", "sim.cfg", "Texture"}));
  // Nothing left to restore: nothing printed for the file.
  const auto none = m.Run("cfgvault", {"-r"}, "Work\\");
  EXPECT_EQ(none.output.find("restored"), std::string::npos);
}

TEST_F(Cfgvault, DeleteStopsAtAGapAndAPatternSelectsFolders) {
  const std::string dir = "FSX\\SimObjects\\Airplanes\\B737_800\\";
  // Number 2 is missing. Deleting counts up from 0 and stops at the gap: .0 and .1 go, "#1" is
  // reported as the last one found, and .3 stays.
  for (const char* n : {"0", "1", "3"}) m.Write(dir + "Aircraft.cfg." + n, n);
  m.Write("FSX\\SimObjects\\Rotorcraft\\Bell_206\\sim.cfg.0", "b");
  m.Write("FSX\\fleetkit.ini", "");
  // The pattern matches a part of the folder name B737_800 whatever the case, and leaves Bell_206
  // alone.
  const auto r = m.Run("cfgvault", {"-d", "b737"}, "Work\\");
  EXPECT_EQ(r.output, Head() + "\n Mode: Deleting all backups\n\n Searching for backups of aircraft.cfg/sim.cfg files...\n"
                               " Search path pattern is b737\n " +
                          // A line started by the file name and completed by a message that
                          // begins with a blank: two blanks on the console.
                          Low(dir) + "Aircraft.cfg  ...last found backup #1\n\n Done.\n\n");
  EXPECT_EQ(m.List(dir), (std::vector<std::string>{"Aircraft.cfg", "Aircraft.cfg.3", "sim.cfg", "Texture"}));
  EXPECT_TRUE(m.Exists("FSX\\SimObjects\\Rotorcraft\\Bell_206\\sim.cfg.0"));
  // A pattern with a wildcard is ignored: every folder, and no pattern line.
  const auto all = m.Run("cfgvault", {"-d", "*bell*"}, "Work\\");
  EXPECT_EQ(all.output.find("pattern"), std::string::npos);
  // This backup survived the run with the pattern b737 and goes now that every folder is searched.
  EXPECT_FALSE(m.Exists("FSX\\SimObjects\\Rotorcraft\\Bell_206\\sim.cfg.0"));
}

TEST_F(Cfgvault, ReportFileWithItsBackup) {
  m.Write("Work\\fleetkit.ini", "[Main]\r\nOutputFile=Reports\\Vault.txt\r\n");
  // Leaves a report and a backup .0 behind, so that the second run has an older report to move
  // away.
  m.Run("cfgvault", {"-c"}, "Work\\");
  const auto r = m.Run("cfgvault", {"-c"}, "Work\\");
  // The report's folder does not exist: the report goes to the base folder.
  const std::string report = m.Path("Work\\Vault.txt");
  EXPECT_NE(r.output.find("\n Data written to \"" + report + "\" - done.\n\n"), std::string::npos) << r.output;
  const std::string b737 = Low("FSX\\SimObjects\\Airplanes\\B737_800\\") + "Aircraft.cfg";
  const std::string bell = Low("FSX\\SimObjects\\Rotorcraft\\Bell_206\\sim.cfg");
  // The report holds the second run alone, without the leading blanks and blank lines of the
  // console.
  EXPECT_EQ(m.Read("Work\\Vault.txt"), "Hjal's Cfgvault Keeper V1.0 - Report file\r\nMode: Creating backups of current state\r\n"
                                       "Searching for aircraft.cfg/sim.cfg files...\r\n" +
                                           b737 + " ...backup created.\r\n" + bell + " ...backup created.\r\n");
  EXPECT_NE(m.Read("Work\\Vault.~txt").find("Report file"), std::string::npos);
  // The second run makes number 1. The name on disk starts with a capital, so the lookup ignores
  // case.
  EXPECT_TRUE(m.Exists("FSX\\SimObjects\\Airplanes\\B737_800\\aircraft.cfg.1"));
}

TEST_F(Cfgvault, OwnSettingsFileWinsAndMissingFoldersStopTheRun) {
  m.Write("Work\\fleetkit.ini", "[SimObjects]\r\nPath.0=SimObjects\\Airplanes\r\n");
  // The tool's own file replaces the shared one as a whole: the good path in fleetkit.ini does not
  // rescue the run.
  m.Write("Work\\cfgvault.ini", "[SimObjects]\r\nPath.0=SimObjects\\Missing\r\n[Main]\r\nUseLastRun=1\r\n");
  const auto r = m.Run("cfgvault", {"-c"}, "Work\\");
  EXPECT_EQ(r.exit_code, 1);
  // The message names the settings file that was in use, here cfgvault.ini.
  EXPECT_EQ(r.output, Head() + " Error while determining FS application path and/or simobject/scenery paths!\n"
                               " Please check your \"cfgvault.ini\" settings and registry entries!\n\n");
  // The leading line end is needed, since "LastRun=" alone would be found inside "UseLastRun=1".
  EXPECT_EQ(m.Read("Work\\cfgvault.ini").find("\nLastRun="), std::string::npos);  // not after a path error
  // Without the tool's own file the shared one is read: only its folder is walked.
  ASSERT_TRUE(platform::RemoveFile(m.Path("Work\\cfgvault.ini")));
  const auto ok = m.Run("cfgvault", {"-c"}, "Work\\");
  EXPECT_EQ(ok.exit_code, 0);
  EXPECT_TRUE(m.Exists("FSX\\SimObjects\\Airplanes\\B737_800\\Aircraft.cfg.0"));
  EXPECT_FALSE(m.Exists("FSX\\SimObjects\\Rotorcraft\\Bell_206\\sim.cfg.0"));
}

TEST_F(Cfgvault, UsageAndLastRun) {
  m.Write("Work\\fleetkit.ini", "[Main]\r\nUseLastRun=1\r\n");
  // An unknown option ends with code 2, which keeps it apart from a path error with 1.
  const auto r = m.Run("cfgvault", {"-x"}, "Work\\");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.output.find(" Usage: cfgvault -c | -d | -r [folder pattern]\n"), std::string::npos);
  EXPECT_FALSE(m.Exists("FSX\\SimObjects\\Airplanes\\B737_800\\aircraft.cfg.0"));
  // Even that run completed: LastRun is stored for every tool.
  EXPECT_NE(m.Read("Work\\fleetkit.ini").find("LastRun=20"), std::string::npos);
}

// Stands outside the fixture because SetUp() there registers an FSX. There is no cfgvault.ini, so
// the message names the shared file.
TEST(CfgvaultMachine, NoSimulatorGivesThePathError) {
  FakeMachine m;
  const auto r = m.Run("cfgvault", {"-c"}, "Work\\");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.output.find(" Please check your \"fleetkit.ini\" settings and registry entries!\n"), std::string::npos);
}

// Where the tools look for the simulator on Linux.
std::string PrefixName(const ::testing::TestParamInfo<FakeMachine::PrefixBy>& info) {
  // Indexed by the number of the enum value: the order has to follow PrefixBy, and a new value
  // without a name here would read past the end. gtest accepts unique names of letters, digits and
  // underscores.
  static const char* const kNames[] = {"WinePrefix", "HomeWine", "SteamLibrary"};
  return kNames[static_cast<int>(info.param)];
}

// Holds no machine, because the way to the prefix is a constructor argument that the test takes
// from GetParam().
class CfgvaultPrefix : public ::testing::TestWithParam<FakeMachine::PrefixBy> {};

TEST_P(CfgvaultPrefix, FindsTheSimulator) {
  // On Windows each instance is reported as skipped instead of passing without a check.
  if (!platform::testing::UsesWinePrefix()) GTEST_SKIP() << "Windows reads its own registry";
  FakeMachine m(GetParam());
  // A path with blanks and several levels; the output has to show it as a drive C path in lower
  // case.
  m.RegisterFsx("Program Files\\Microsoft Games\\FSX\\");
  m.Write("Program Files\\Microsoft Games\\FSX\\SimObjects\\Airplanes\\A321\\aircraft.cfg", "x");
  const auto r = m.Run("cfgvault", {"-c"}, "Work\\");
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_NE(r.output.find("c:\\program files\\microsoft games\\fsx\\simobjects\\airplanes\\a321\\aircraft.cfg ...backup created."),
            std::string::npos)
      << r.output;
  EXPECT_TRUE(m.Exists("Program Files\\Microsoft Games\\FSX\\SimObjects\\Airplanes\\A321\\aircraft.cfg.0"));
}

// Gives one test per way, with names such as Linux/CfgvaultPrefix.FindsTheSimulator/HomeWine.
INSTANTIATE_TEST_SUITE_P(Linux, CfgvaultPrefix,
                         ::testing::Values(FakeMachine::PrefixBy::Environment, FakeMachine::PrefixBy::HomeWine,
                                           FakeMachine::PrefixBy::SteamLibrary),
                         PrefixName);

}  // namespace
}  // namespace fk
