// The checker's settings: the old layout's conversion, its own keys and
// its search folders.
#include "tools/fleetaudit/fleetaudit_prog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::TempDir;
using Lines = std::vector<std::string>;

// A program object whose base folder is t.
struct Prog : TFleetauditProg {
  // Sets by hand the paths ConvertOldSettings starts from. IniPath names the tool's own file,
  // which need not exist; IniName is the shared file in the same folder that is used instead. The
  // base folder has to end in a backslash, as the file name is simply appended.
  explicit Prog(const TempDir& t) {
    ExePath = t.Win();
    IniName = "fleetkit.ini";
    IniPath = ExePath + "fleetaudit.ini";
  }
};

// Old values become numbered Path entries: the two aircraft paths go to Path.0 and Path.1 of
// [SimObjects], the traffic path to Path.0 of [Traffic]. The [Paths] section is then removed.
TEST(FleetauditProg, ConvertOldSettings) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  // In the second case Path.0 is replaced where it stands, Path.2 is kept and the new Path.1 goes
  // to the end of its section. When the old section has no aircraft paths, an existing
  // [SimObjects] is left alone, and standard folders are used only if that section is missing.
  const std::vector<Case> cases = {
      {"no settings file gets the three standard folders", "",
       "[SimObjects]\r\nPath.0=SimObjects\\\r\nPath.1=Aircraft\\\r\n\r\n[Traffic]\r\nPath.0=Scenery\\World\\scenery\\\r\n"},
      {"the old section moves over and goes, its values replacing new ones",
       "[Main]\r\nOutputFile=r.txt\r\n[Paths]\r\nStdFSXAircraftPath=D:\\FSX\\SimObjects\\\r\nStdFS9AircraftPath=D:\\FS9\\Aircraft\\\r\n"
       "StdTrafficPath=D:\\AI\\\r\n[SimObjects]\r\nPath.0=C:\\Old\\\r\nPath.2=E:\\More\\\r\n[Traffic]\r\nPath.0=C:\\T\\\r\n",
       "[Main]\r\nOutputFile=r.txt\r\n[SimObjects]\r\nPath.0=D:\\FSX\\SimObjects\\\r\nPath.2=E:\\More\\\r\nPath.1=D:\\FS9\\Aircraft\\\r\n"
       "[Traffic]\r\nPath.0=D:\\AI\\\r\n"},
      {"an old section without keys: defaults only where a section is missing",
       "[Paths]\r\nStdTrafficPath=Addon Scenery\\AI\\\r\n[SimObjects]\r\nPath.0=C:\\Mine\\\r\n",
       "[SimObjects]\r\nPath.0=C:\\Mine\\\r\n\r\n[Traffic]\r\nPath.0=Addon Scenery\\AI\\\r\n"},
      {"an empty Traffic section is filled, the sim-object folders are kept",
       "[SimObjects]\r\nPath.0=C:\\Mine\\\r\n[Traffic]\r\n",
       "[SimObjects]\r\nPath.0=C:\\Mine\\\r\n[Traffic]\r\nPath.0=Scenery\\World\\scenery\\\r\n"},
      {"the new layout stays as it is", "[SimObjects]\r\nPath.0=A\r\n[Traffic]\r\nPath.0=B\r\n",
       "[SimObjects]\r\nPath.0=A\r\n[Traffic]\r\nPath.0=B\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir t;
    // An empty text stands for no file at all, so the conversion has to create one.
    if (!c.before.empty()) t.Write("fleetkit.ini", c.before);
    Prog prog(t);
    prog.ConvertOldSettings();
    // With no file of its own the tool switches to the shared one, and later reads go there too.
    EXPECT_EQ(prog.IniPath, t.Win("fleetkit.ini"));
    EXPECT_EQ(t.Read("fleetkit.ini"), c.after);
  }
}

// When both files exist the tool's own has priority, and the shared one must stay byte for byte as
// it was, old section included.
TEST(FleetauditProg, TheToolsOwnSettingsFileIsConverted) {
  TempDir t;
  t.Write("fleetkit.ini", "[Paths]\r\nStdTrafficPath=X\\\r\n");
  t.Write("fleetaudit.ini", "[Paths]\r\nStdTrafficPath=Y\\\r\n");
  Prog prog(t);
  prog.ConvertOldSettings();
  EXPECT_EQ(prog.IniPath, t.Win("fleetaudit.ini"));
  // The old section named only a traffic path, so the simulator-object folders come from the
  // standard ones.
  EXPECT_EQ(t.Read("fleetaudit.ini"), "[SimObjects]\r\nPath.0=SimObjects\\\r\nPath.1=Aircraft\\\r\n\r\n[Traffic]\r\nPath.0=Y\\\r\n");
  EXPECT_EQ(t.Read("fleetkit.ini"), "[Paths]\r\nStdTrafficPath=X\\\r\n");
}

TEST(FleetauditProg, ReadToolSettings) {
  struct Case {
    const char* main;
    Lines ignore;
    int cfg_level, bgl_level;
    bool at_names, effects;
  };
  // The folder names are separated by a quote, a comma and a quote, so "old, base paint" is one
  // name. A missing line gives "common", but an empty one gives no names at all. Numbers may be
  // hexadecimal, and "yes" leaves the switch on.
  const std::vector<Case> cases = {
      {"", {"common"}, 1, 1, true, true},
      {"IgnoreTextureFolders=common\",\"shared\nReportCFGLevel=4\nReportBGLLevel=0x3\nReportATNames=0\nReportMissingEffects=yes",
       {"common", "shared"}, 4, 3, false, true},
      {"IgnoreTextureFolders=old, base paint\nReportMissingEffects=0", {"old, base paint"}, 1, 1, true, false},
      // An empty part would match every folder name.
      {"IgnoreTextureFolders=", {}, 1, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    TempDir t;
    // Some paths lack the trailing backslash on purpose; reading adds it, so "A" is expected as
    // "A\".
    t.Write("fleetkit.ini", std::string("[Main]\n") + c.main + "\n[SimObjects]\nPath.0=A\n[Traffic]\nPath.0=B\\\nPath.1=C\n");
    Prog prog(t);
    THjalsFSINIFile ini(t.Win("fleetkit.ini"));
    prog.ReadToolSettings(ini);
    EXPECT_EQ(prog.IgnoreTextureFolders.ToVector(), c.ignore);
    EXPECT_EQ(prog.ReportCFGLevel, c.cfg_level);
    EXPECT_EQ(prog.ReportBGLLevel, c.bgl_level);
    EXPECT_EQ(prog.ReportATNames, c.at_names);
    EXPECT_EQ(prog.ReportMissingEffects, c.effects);
    EXPECT_EQ(prog.SimObjectSearchPaths.ToVector(), Lines{"A\\"});
    EXPECT_EQ(prog.TrafficSearchPaths.ToVector(), (Lines{"B\\", "C\\"}));
  }
}

// Paths are resolved against FSPath, so "..\AI\" leads out of the simulator folder to the AI
// folder beside it. Of the two spellings of the scenery folder, which differ only in letter case,
// the first one added stays.
TEST(FleetauditProg, CheckSettingsKeepsTrafficFoldersInsideOthers) {
  TempDir t;
  for (const char* d : {"FSX\\SimObjects\\Airplanes", "FSX\\Scenery\\World\\scenery\\Extra", "AI"}) t.MakeDir(d);
  Prog prog(t);
  prog.FSPath = t.Win("FSX\\");
  prog.FSVersion = 10;
  // The traffic folders are read without their sub-folders: one inside
  // another is read on its own; the sim-object folders are walked whole.
  for (const char* p : {"Scenery\\World\\scenery\\Extra\\", "..\\AI\\", "scenery\\WORLD\\scenery\\", "Scenery\\World\\scenery\\"})
    prog.TrafficSearchPaths.Add(p);
  prog.SimObjectSearchPaths.Add("SimObjects\\Airplanes\\");
  // This folder does not exist, yet the check succeeds. The list ends up with the SimObjects
  // folder alone, which already covers the Airplanes folder inside it.
  prog.SimObjectSearchPaths.Add("Aircraft\\");
  ASSERT_TRUE(prog.CheckSettings());
  EXPECT_EQ(prog.TrafficSearchPaths.ToVector(),
            (Lines{t.Win("AI\\"), t.Win("FSX\\scenery\\WORLD\\scenery\\"), t.Win("FSX\\Scenery\\World\\scenery\\Extra\\")}));
  EXPECT_EQ(prog.SimObjectSearchPaths.ToVector(), Lines{t.Win("FSX\\SimObjects\\")});

  Prog missing(t);
  missing.FSPath = t.Win("FSX\\");
  missing.FSVersion = 10;
  // The only traffic folder is missing, and that makes the check fail; the standard folder does
  // not step in for it, although it exists.
  missing.TrafficSearchPaths.Add("Scenery\\Missing\\");
  EXPECT_FALSE(missing.CheckSettings());
  // Empty lists get the simulator's standard folders.
  Prog defaults(t);
  defaults.FSPath = t.Win("FSX\\");
  defaults.FSVersion = 10;
  ASSERT_TRUE(defaults.CheckSettings());
  // Only the standard folder itself is listed. Its Extra sub-folder is not added, as traffic
  // folders inside another are kept only when named.
  EXPECT_EQ(defaults.TrafficSearchPaths.ToVector(), Lines{t.Win("FSX\\Scenery\\World\\scenery\\")});
  EXPECT_EQ(defaults.SimObjectSearchPaths.ToVector(), Lines{t.Win("FSX\\SimObjects\\")});
}

}  // namespace
}  // namespace fk
