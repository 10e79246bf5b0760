/*
 * Checks how settings are read from fleetkit.ini and turned into values the programs use. The
 * tests write a small file into a temporary folder and open it with THjalsFSINIFile, for the
 * [Main] keys, the path sections and the stored time of the last run. The message table and the
 * search path list are tested on a program object whose Execute does nothing, so no run takes
 * place.
 */
#include <gtest/gtest.h>

#include "framework/hjals_fs_ini_file.h"
#include "framework/hjals_fs_prog_obj.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::TempDir;

// A missing ForceVersion reads as -1, and "0x9" is accepted as hexadecimal. The extension gets a
// leading dot if it has none, so an empty value becomes "." while a missing key gives ".~bgl".
// UseLastRun=yes does not switch the option on; 1 does.
TEST(Settings, MainKeys) {
  struct Case {
    const char* main;
    std::int32_t force;
    const char* rename;
    bool use_last_run;
  };
  const Case cases[] = {
      {"", -1, ".~bgl", false},
      {"ForceVersion=0x9\nRenameExtension=bak\nUseLastRun=yes", 9, ".bak", false},
      {"ForceVersion=10\nRenameExtension=.old\nUseLastRun=1", 10, ".old", true},
      {"RenameExtension=", -1, ".", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    TempDir t;
    t.Write("fleetkit.ini", std::string("[Main]\n") + c.main + "\n");
    THjalsFSINIFile ini(t.Win("fleetkit.ini"));
    ini.ReadMain();
    EXPECT_EQ(ini.ForceVersion, c.force);
    EXPECT_EQ(ini.RenameExtension, c.rename);
    EXPECT_EQ(ini.UseLastRun, c.use_last_run);
    EXPECT_FALSE(ini.WaitAtEnd);
    EXPECT_EQ(ini.LastRun, 0);
  }
}

TEST(Settings, PathSections) {
  TempDir t;
  t.Write("fleetkit.ini",
          "[SimObjects]\nPath.0=C:\\FS9\\Aircraft\n;Path.1=D:\\Old\nPath.2=..\\More\\\n#x=y\n/z=w\n"
          "[Traffic]\nPath.0=C:\\A\nPath.0=C:\\B\n");
  THjalsFSINIFile ini(t.Win("fleetkit.ini"));
  StringList list;
  // Lines starting with ";", "#" or "/" are skipped, and the gap at Path.1 does not end the list.
  // "..\More\" stays relative, as resolving is left to BuildSearchPathList.
  ReadPathSection(ini, "SimObjects", list);
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"C:\\FS9\\Aircraft\\", "..\\More\\"}));
  ReadPathSection(ini, "traffic", list);
  // Values are looked up by key name, so a repeated Path.0 yields the first value twice and "C:\B"
  // never appears.
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"C:\\A\\", "C:\\A\\"}));
  ReadPathSection(ini, "Missing", list);
  EXPECT_TRUE(list.Empty());
}

TEST(Settings, LastRunIsWrittenAndReadBack) {
  TempDir t;
  t.Write("fleetkit.ini", "[Main]\r\nUseLastRun=1\r\n");
  THjalsFSINIFile(t.Win("fleetkit.ini")).WriteLastRun();
  THjalsFSINIFile ini(t.Win("fleetkit.ini"));
  ini.ReadMain();
  EXPECT_GT(ini.LastRun, 40000);
  // The two existing lines take 8 + 14 characters and "LastRun=" another 8, which makes 30. The
  // new key is appended and the rest stays untouched.
  EXPECT_EQ(t.Read("fleetkit.ini").substr(0, 30), "[Main]\r\nUseLastRun=1\r\nLastRun=");
}

class NoWork : public THjalsFSProgObj {
 public:
  NoWork() : THjalsFSProgObj("tester") {}
  void Execute() override {}
};

TEST(Messages, TableAndFormatting) {
  NoWork p;
  p.SetMessages(QuotedCommaText({"Read %s aircraft.cfg files.", " ...done.", "say \"%s\""}));
  EXPECT_EQ(p.Messages.Count(), 3);
  EXPECT_EQ(p.FormatMsg(0, "x"), "Read x aircraft.cfg files.");
  EXPECT_EQ(p.FormatMsg(1, "x"), " ...done.");
  EXPECT_EQ(p.FormatMsg(2, "hi"), "say \"hi\"");
  // Index -1 means no table entry: the argument itself is returned, with any %s left in place.
  EXPECT_EQ(p.FormatMsg(-1, ""), "");
  EXPECT_EQ(p.FormatMsg(-1, "as is %s"), "as is %s");
  p.SetMessages("\"a, b\",\"\"\"quoted\"\"\"");
  EXPECT_EQ(p.Messages.ToVector(), (std::vector<std::string>{"a, b", "\"quoted\""}));
}

TEST(SearchPaths, ResolvedCheckedAndReduced) {
  TempDir t;
  for (const char* d : {"FSX\\SimObjects\\Airplanes", "FSX\\SimObjects\\Rotorcraft", "FSX\\Aircraft", "FSX\\SimObjectsX",
                        "AI"})
    t.MakeDir(d);
  NoWork p;
  p.FSPath = t.Win("FSX\\");
  p.FSVersion = 10;
  StringList list;
  for (const char* e : {"SimObjects\\Airplanes\\", "simobjects\\", "Aircraft\\", "SimObjectsX\\", "SIMOBJECTS\\",
                        "..\\AI\\", "SimObjects\\Rotorcraft\\"})
    list.Add(e);
  // Entries inside another entry's folder and repeats in other case are dropped, so seven become
  // three. SimObjectsX survives because the folder comparison includes the backslash.
  ASSERT_TRUE(p.BuildSearchPathList(p.FSPath, list));
  // FSX has no Aircraft folder of its own: that entry means SimObjects.
  // Sorted by upper-cased characters: "X" comes before the backslash.
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{t.Win("AI\\"), t.Win("FSX\\SimObjectsX\\"), t.Win("FSX\\simobjects\\")}));

  p.FSVersion = 9;
  StringList fs9;
  fs9.Add("SimObjects\\");
  fs9.Add("SimObjects\\Airplanes\\");
  ASSERT_TRUE(p.BuildSearchPathList(p.FSPath, fs9));
  EXPECT_EQ(fs9.ToVector(), (std::vector<std::string>{t.Win("FSX\\Aircraft\\"), t.Win("FSX\\SimObjects\\Airplanes\\")}));

  StringList missing;
  for (const char* e : {"SimObjects\\Rotorcraft\\", "Nowhere\\", "SimObjects\\Airplanes\\"}) missing.Add(e);
  EXPECT_FALSE(p.BuildSearchPathList(p.FSPath, missing));
  EXPECT_EQ(missing[1], t.Win("FSX\\Nowhere\\"));  // resolved, but neither sorted nor reduced
  EXPECT_EQ(missing[2], t.Win("FSX\\SimObjects\\Airplanes\\"));
}

}  // namespace
}  // namespace fk
