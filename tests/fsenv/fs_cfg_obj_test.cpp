/*
 * Checks how a simulator configuration file yields the simulator version and the list of aircraft
 * folders. The version comes from the path alone and then decides how the folders are found: FSX
 * reads numbered keys in [Main], FS9 has one fixed folder, and an unknown simulator has none. Most
 * tests write a small file and compare the list after creating the object.
 */
#include "fsenv/fs_cfg_obj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/config_test_support.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::TempDir;
using Lines = std::vector<std::string>;

TEST(FSCfgObj, SimVersionFromThePath) {
  struct Case {
    const char* path;
    int version;
  };
  const std::vector<Case> cases = {
      {"C:\\Users\\ann\\AppData\\Roaming\\Microsoft\\FSX\\FSX.cfg", 10},
      {"C:\\Users\\ann\\AppData\\Roaming\\Microsoft\\FS9\\fs9.cfg", 9},
      {"C:\\fs9 backup\\FSX.cfg", 9},  // "FS9" is looked for first, anywhere in the path
      {"C:\\config\\fsx.CFG", 10},
      {"C:\\config\\sim.cfg", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(TFSCfgObj::SimVersionOf(c.path), c.version);
    // With "\missing" appended the path names no file, yet the version is the same, so it does not
    // depend on the file being there or on its name coming last.
    EXPECT_EQ(TComfortINIFile::Create<TFSCfgObj>(std::string(c.path) + "\\missing")->SimVersion, c.version);
  }
}

// The numbered keys are read from 0 until one is missing or empty, so with .0 and .2 just "a\" is
// found.
TEST(FSCfgObj, SimObjectFolders) {
  struct Case {
    const char* name;
    std::string file, text;
    Lines folders;
  };
  const std::vector<Case> cases = {
      {"relative folders get a trailing backslash", "FSX.cfg",
       "[Main]\r\nSimObjectPaths.0=SimObjects\\Airplanes\r\nSimObjectPaths.1=SimObjects\\Rotorcraft\\\r\n",
       {"SimObjects\\Airplanes\\", "SimObjects\\Rotorcraft\\"}},
      {"key and section names in another case", "fsx.cfg",
       "[MAIN]\nsimobjectpaths.0 = D:\\AI Traffic\\Aircraft\nSIMOBJECTPATHS.1=\"SimObjects\\Boats\"\n",
       {"D:\\AI Traffic\\Aircraft\\", "SimObjects\\Boats\\"}},
      {"a gap ends the list", "FSX.cfg", "[Main]\nSimObjectPaths.0=a\nSimObjectPaths.2=c\n", {"a\\"}},
      {"an empty value ends the list", "FSX.cfg", "[Main]\nSimObjectPaths.0=\nSimObjectPaths.1=b\n", {}},
      {"no Main section", "FSX.cfg", "[Display]\nSimObjectPaths.0=a\n", {}},
      {"the FS9 folder is fixed", "FS9.cfg", "[Main]\nSimObjectPaths.0=a\n", {"Aircraft\\"}},
      {"neither simulator", "other.cfg", "[Main]\nSimObjectPaths.0=a\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir t;
    t.Write(c.file, c.text);
    auto cfg = TComfortINIFile::Create<TFSCfgObj>(t.Win(c.file));
    EXPECT_EQ(cfg->SimObjectFolders.ToVector(), c.folders);
    // Reading, including the added backslashes, must not mark the object as changed.
    EXPECT_FALSE(cfg->Modified);
  }
}

// The fixed FS9 folder is given just when the file exists; the version alone is not enough.
TEST(FSCfgObj, MissingFileGivesNoFolders) {
  TempDir t;
  EXPECT_EQ(TComfortINIFile::Create<TFSCfgObj>(t.Win("FS9.cfg"))->SimObjectFolders.Count(), 0);
  EXPECT_EQ(TComfortINIFile::Create<TFSCfgObj>(t.Win("FSX.cfg"))->SimObjectFolders.Count(), 0);
}

TEST(FSCfgObj, RealFsxCfg) {
  const std::string folder = test::RealDataFolder();
  const std::string file = folder + "daleclack__Xe-Project\\fsx_config\\fsx.CFG";
  // Without the external data the test is skipped rather than failed.
  if (folder.empty() || !platform::FileExists(file)) GTEST_SKIP() << "no real FSX.cfg (set FLEETKIT_REALDATA)";
  auto cfg = TComfortINIFile::Create<TFSCfgObj>(file);
  EXPECT_EQ(cfg->SimVersion, 10);
  EXPECT_EQ(cfg->SimObjectFolders.ToVector(),
            (Lines{"SimObjects\\Airplanes\\", "SimObjects\\Rotorcraft\\", "SimObjects\\GroundVehicles\\",
                   "SimObjects\\Boats\\", "SimObjects\\Animals\\", "SimObjects\\Misc\\"}));
}

}  // namespace
}  // namespace fk
