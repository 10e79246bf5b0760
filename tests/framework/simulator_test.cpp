// Simulator discovery in the registry of a fake machine, and the choice of
// the simulator by the settings.
#include <gtest/gtest.h>

#include "framework/fs_registry.h"
#include "framework/hjals_fs_prog_obj.h"
#include "tests/support/fake_machine.h"

namespace fk {
namespace {
using platform::Hive;
using test::FakeMachine;

// The registry keys under which each edition records its folder. The Steam edition has a key of
// its own beside that of the boxed FSX.
constexpr const char* kFs9 = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
constexpr const char* kFsx = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
constexpr const char* kFsxSteam = "Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0";

// TFSRegistry takes its values while it is constructed, so the machine has to be set up first. The
// folder is registered without a backslash and must come back with one.
TEST(Discovery, OnlyFs9) {
  FakeMachine m;
  m.RegisterFs9("FS9");
  const TFSRegistry reg;
  EXPECT_EQ(reg.InstalledVersions.count(), 1u);
  EXPECT_TRUE(reg.InstalledVersions.test(9));
  EXPECT_EQ(reg.DefaultVersion, 9);
  EXPECT_EQ(reg.DefaultPath, m.Path("FS9\\"));
  EXPECT_EQ(reg.FS9CfgFile, m.Path("AppData\\Microsoft\\FS9\\FS9.cfg"));
  EXPECT_EQ(reg.DefaultCfgFile, reg.FS9CfgFile);
}

// The per-user entry is missing here, so the path has to come from the machine-wide hive.
TEST(Discovery, Fs9MachineWide) {
  FakeMachine m;
  m.SetRegistry(Hive::LocalMachine, kFs9, "EXE Path", m.Path("Games\\FS2004"));
  const TFSRegistry reg;
  EXPECT_EQ(reg.FS9Path, m.Path("Games\\FS2004\\"));
  EXPECT_EQ(reg.DefaultVersion, 9);
}

// FSX becomes the default when both are present, but the FS9 values stay available.
TEST(Discovery, BothInstalled) {
  FakeMachine m;
  m.RegisterFs9("FS9\\");
  m.RegisterFsx("FSX\\");
  const TFSRegistry reg;
  EXPECT_TRUE(reg.InstalledVersions.test(9));
  EXPECT_TRUE(reg.InstalledVersions.test(10));
  EXPECT_EQ(reg.DefaultVersion, 10);
  EXPECT_EQ(reg.DefaultPath, m.Path("FSX\\"));
  EXPECT_EQ(reg.DefaultCfgFile, m.Path("AppData\\Microsoft\\FSX\\FSX.cfg"));
  EXPECT_EQ(reg.FS9CfgFile, m.Path("AppData\\Microsoft\\FS9\\FS9.cfg"));
}

// No simulator is not an error at this level: the version is 0 and the paths are empty.
TEST(Discovery, NeitherInstalled) {
  FakeMachine m;
  const TFSRegistry reg;
  EXPECT_TRUE(reg.InstalledVersions.none());
  EXPECT_EQ(reg.DefaultVersion, 0);
  EXPECT_EQ(reg.DefaultPath, "");
  EXPECT_EQ(reg.FSXPath, "");
}

// Each step constructs a new TFSRegistry, since an existing one would not notice the added file or
// key. The Steam configuration file is chosen once it exists; until then the boxed edition's name
// is given.
TEST(Discovery, SteamEditionStandsInForTheBoxedFsx) {
  FakeMachine m;
  m.SetRegistry(Hive::CurrentUser, kFsxSteam, "AppPath", m.Path("Steam\\steamapps\\common\\FSX"));
  m.RegisterFs9("FS9\\");  // also sets the application-data folder
  {
    const TFSRegistry reg;
    EXPECT_EQ(reg.FSXPath, m.Path("Steam\\steamapps\\common\\FSX\\"));
    EXPECT_EQ(reg.FSXCfgFile, m.Path("AppData\\Microsoft\\FSX\\FSX.cfg"));  // no fsx_se.cfg yet
  }
  m.Write("AppData\\Microsoft\\FSX-SE\\fsx_se.cfg", "");
  {
    const TFSRegistry reg;
    EXPECT_EQ(reg.FSXCfgFile, m.Path("AppData\\Microsoft\\FSX-SE\\fsx_se.cfg"));
  }
  // Where the boxed FSX is registered, it is used.
  m.SetRegistry(Hive::CurrentUser, kFsx, "AppPath", m.Path("Boxed\\"));
  const TFSRegistry reg;
  EXPECT_EQ(reg.FSXPath, m.Path("Boxed\\"));
  EXPECT_EQ(reg.FSXCfgFile, m.Path("AppData\\Microsoft\\FSX\\FSX.cfg"));
}

class NoWork : public THjalsFSProgObj {
 public:
  NoWork() : THjalsFSProgObj("tester") {}
  void Execute() override {}
};

// -1 leaves the choice to the registry and succeeds even with nothing installed, giving version 0.
// Another value must name an installed version. If it does not, as with 9 on an FSX machine, or 0,
// 300 and -2, the call fails but FSVersion still holds the default version.
TEST(FindSimulator, ForceVersion) {
  struct Case {
    bool fs9, fsx;
    int force;
    bool ok;
    int version;
  };
  const Case cases[] = {
      {false, true, 9, false, 10}, {true, true, 10, true, 10}, {true, true, -1, true, 10},
      {true, false, -1, true, 9},  {true, true, 9, true, 9},   {true, true, 300, false, 10},
      {true, true, -2, false, 10}, {false, false, -1, true, 0}, {true, false, 0, false, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fs9 << c.fsx << " force " << c.force);
    FakeMachine m;
    if (c.fs9) m.RegisterFs9("FS9\\");
    if (c.fsx) m.RegisterFsx("FSX\\");
    NoWork p;
    p.ForceVersion = c.force;
    EXPECT_EQ(p.FindSimulator(), c.ok);
    EXPECT_EQ(p.FSVersion, c.version);
    if (c.version == 9) {
      EXPECT_EQ(p.FSPath, m.Path("FS9\\"));
    }
  }
}

}  // namespace
}  // namespace fk
