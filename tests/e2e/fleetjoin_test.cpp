// Fleetjoin run against a fake machine: a package with liveries for an
// installed aircraft, a new aircraft and traffic files; what it asks and
// prints, the report, and what it leaves in the simulator.
#include <gtest/gtest.h>

#include "common/text.h"
#include "platform/fs.h"
#include "platform/testing.h"
#include "tests/support/fake_machine.h"

namespace fk {
namespace {
namespace pt = platform::testing;
using test::FakeMachine;

constexpr const char* kBanner = " Hjal's Fleetjoin Installer V2.0 - Fleetkit, free tools for FS9 and FSX AI traffic\n";
constexpr const char* kPkg = "Downloads\\My Package\\";
constexpr const char* kB737 = "FSX\\SimObjects\\Airplanes\\B737\\";
constexpr const char* kScenery = "FSX\\Scenery\\World\\scenery\\";
constexpr long long kOlder = 1500000000;  // 2017
constexpr long long kNewer = 1600000000;  // 2020

void SetTime(const FakeMachine& m, const std::string& rel, long long unix_seconds) {
  ASSERT_TRUE(pt::SetHostWriteTime(pt::WindowsToHost(m.Path(rel)), unix_seconds)) << rel;
}

// FSX with a B737 holding two liveries, a second folder that repeats one of
// its titles and lacks another, and an empty one; one traffic file.
void InstallSimulator(FakeMachine& m) {
  m.RegisterFsx("FSX\\");
  m.Write(std::string(kB737) + "aircraft.cfg",
          "[fltsim.0]\r\ntitle=B737 Old\r\ntexture=Old\r\n\r\n[fltsim.1]\r\ntitle=B737 Keep\r\ntexture=Keep\r\n\r\n"
          "[General]\r\natc_type=BOEING\r\n");
  m.Write(std::string(kB737) + "Texture.Old\\t.bmp", "installed texture");
  m.Write(std::string(kB737) + "Texture.Old\\thumb.jpg", "installed thumb");
  SetTime(m, std::string(kB737) + "Texture.Old\\t.bmp", kNewer);
  SetTime(m, std::string(kB737) + "Texture.Old\\thumb.jpg", kOlder);
  m.Write("FSX\\SimObjects\\Airplanes\\Dup\\aircraft.cfg",
          "[fltsim.0]\r\ntitle=B737 Old\r\n[fltsim.1]\r\ntexture=x\r\n");
  m.Write("FSX\\SimObjects\\Airplanes\\Empty\\aircraft.cfg", "");
  m.Write(std::string(kScenery) + "traffic_existing.bgl", "installed traffic");
}

constexpr const char* kA320SimCfg = "[fltsim.0]\r\ntitle=A320 Base\r\ntexture=\r\n[General]\r\natc_type=AIRBUS\r\n";

// The package: liveries for the B737 (one new, two that exist), a new A320
// with its own sim.cfg and a livery of its own, documents, traffic files.
void WritePackage(const FakeMachine& m, const std::string& pkg = kPkg) {
  m.Write(pkg + "B737\\texture.New\\t.bmp", "new texture");
  m.Write(pkg + "B737\\texture.Old\\t.bmp", "package texture");
  m.Write(pkg + "B737\\texture.Old\\thumb.jpg", "package thumb");
  SetTime(m, pkg + "B737\\texture.Old\\t.bmp", kOlder);
  SetTime(m, pkg + "B737\\texture.Old\\thumb.jpg", kNewer);
  m.Write(pkg + "B737\\aircraft_add.cfg",
          "; liveries for the B737\r\n[fltsim.0]\r\ntitle=B737 New   ; the new one\r\ntexture=New\r\n"
          "[fltsim.1]\r\ntitle=B737 Old\r\ntexture=Old2\r\n[fltsim.2]\r\ntitle=b737 keep\r\ntexture=Keep2\r\n");
  m.Write(pkg + "B737\\notes.cfg", "[General]\r\nnote=1\r\n");
  m.Write(pkg + "A320\\sim.cfg", kA320SimCfg);
  m.Write(pkg + "A320\\texture\\t.bmp", "a320 texture");
  m.Write(pkg + "A320\\fltsim_a320.txt", "[fltsim.0]\r\ntitle=A320 Extra\r\ntexture=X\r\n");
  m.Write(pkg + "Docs\\readme.txt", "read me");
  m.Write(pkg + "Scenery\\traffic_pkg.bgl", "package traffic");
  m.Write(pkg + "Scenery\\traffic_existing.bgl", "package copy of the installed traffic");
  m.Write(pkg + "Scenery\\other.bgl", "no traffic file");
}

// Fragments are *.cfg and fltsim*.* files; aircraft_add.cfg matches two masks.
constexpr const char* kSettings =
    "[Main]\r\nOutputFile=Report.txt\r\n[CfgFiles]\r\nPath.0=*.cfg\r\nPath.1=fltsim*.*\r\nPath.2=aircraft_add.*\r\n";

class Fleetjoin : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSimulator(m);
    WritePackage(m);
    m.Write("Work\\fleetkit.ini", kSettings);
  }
  std::string Head() const { return kBanner + std::string(" Current EXE path is ") + m.Path("Work\\") + "\n\n"; }
  // A path as the walk prints it: in lower case.
  std::string Low(const std::string& rel) const { return LowerCase(m.Path(rel)); }
  // A symbolic link in folder_rel; its name keeps its case even where
  // another entry has the same name in other case.
  void Link(const std::string& target_rel, const std::string& folder_rel, const std::string& name) const {
    ASSERT_TRUE(pt::MakeHostSymlink(pt::WindowsToHost(m.Path(target_rel)),
                                    pt::WindowsToHost(m.Path(folder_rel)) + "/" + name))
        << name;
  }

  // The run of the package with the answers "y" and "n".
  std::string ExpectedConsole() const {
    const std::string dup = Low("FSX\\SimObjects\\Airplanes\\Dup\\");
    return Head() + " Current source path is " + m.Path(kPkg) +
           "\n"
           "\n Reading installed aircraft.cfg and sim.cfg files...\n"
           "..\n " + dup + "\n B737 Old is not a unique sim object identifier!\n"
           "\n " + dup + "\n Missing title entry in [fltsim.1] or sequence error!\n"
           ".\n"
           "\n Installing new aircraft.cfg/sim.cfg data...\n"
           "..\n Sim object title B737 Old already exists. Overwrite cfg-file data? (y/n) \n"
           "\n Sim object title b737 keep already exists. Overwrite cfg-file data? (y/n) \n"
           ".\n Copying traffic BGL files...\n"
           "\n Data written to \"" + m.Path("Work\\Report.txt") + "\" - done.\n\n";
  }
  std::string ExpectedReport() const {
    const std::string pkg = Low(kPkg);
    return "Hjal's Fleetjoin Installer V2.0 - Report file\r\n"
           "\r\nReading installed aircraft.cfg and sim.cfg files...\r\n" +
           Low(kB737) + "\r\n" + Low("FSX\\SimObjects\\Airplanes\\Dup\\") +
           "\r\nB737 Old is not a unique sim object identifier!\r\n"
           "Missing title entry in [fltsim.1] or sequence error!\r\n" +
           Low("FSX\\SimObjects\\Airplanes\\Empty\\") +
           "\r\n"
           "\r\nInstalling new aircraft.cfg/sim.cfg data...\r\n" +
           pkg + "a320\\fltsim_a320.txt -> " + m.Path("FSX\\SimObjects\\") + "a320\\\r\n  A320 Extra\r\n" + pkg +
           "b737\\aircraft_add.cfg -> " + Low(kB737) + "\r\n  B737 New\r\n  B737 Old\r\n" + pkg +
           "b737\\notes.cfg -> ...contains no valid fltsim data!\r\n"
           "\r\nCopying traffic BGL files...\r\n" +
           pkg + "scenery\\traffic_existing.bgl - copy to " + m.Path(kScenery) + " failed!\r\n\r\n" + pkg +
           "scenery\\traffic_pkg.bgl\r\n";
  }
  void ExpectInstalled() const {
    // The B737: one livery replaced, one kept, one appended, comments of the
    // fragment dropped; the old file kept as the first backup.
    const std::string b737 = kB737;
    EXPECT_EQ(m.Read(b737 + "aircraft.cfg"),
              "[fltsim.0]\r\ntitle=B737 Old\r\ntexture=Old2\r\n\r\n[fltsim.1]\r\ntitle=B737 Keep\r\ntexture=Keep\r\n\r\n"
              "[fltsim.2]\r\ntitle=B737 New\r\ntexture=New\r\n\r\n[General]\r\natc_type=BOEING\r\n\r\n");
    EXPECT_NE(m.Read(b737 + "aircraft.cfg.0").find("texture=Old\r\n"), std::string::npos);
    EXPECT_EQ(m.List(b737), (std::vector<std::string>{"aircraft.cfg", "aircraft.cfg.0", "aircraft_add.cfg",
                                                      "notes.cfg", "texture.New", "Texture.Old"}));
    EXPECT_EQ(m.List(b737 + "texture.New"), (std::vector<std::string>{"t.bmp"}));
    EXPECT_EQ(m.Read(b737 + "Texture.Old\\t.bmp"), "installed texture");  // the package's is older
    EXPECT_EQ(m.Read(b737 + "Texture.Old\\thumb.jpg"), "package thumb");  // the package's is newer

    // The A320: a new folder with the package's sim.cfg and its livery.
    EXPECT_EQ(m.List("FSX\\SimObjects\\a320"),
              (std::vector<std::string>{"fltsim_a320.txt", "sim.cfg", "sim.cfg.0", "texture"}));
    EXPECT_EQ(m.Read("FSX\\SimObjects\\a320\\sim.cfg"),
              "[fltsim.0]\r\ntitle=A320 Base\r\ntexture=\r\n\r\n[fltsim.1]\r\ntitle=A320 Extra\r\ntexture=X\r\n\r\n"
              "[General]\r\natc_type=AIRBUS\r\n\r\n");
    EXPECT_EQ(m.Read("FSX\\SimObjects\\a320\\sim.cfg.0"), kA320SimCfg);
    EXPECT_EQ(m.List("FSX\\SimObjects\\a320\\texture"), (std::vector<std::string>{"t.bmp"}));

    // Folders without a texture folder are no aircraft; existing traffic files stay.
    EXPECT_EQ(m.List("FSX\\SimObjects"), (std::vector<std::string>{"a320", "Airplanes"}));
    EXPECT_EQ(m.List(kScenery), (std::vector<std::string>{"traffic_existing.bgl", "traffic_pkg.bgl"}));
    EXPECT_EQ(m.Read(std::string(kScenery) + "traffic_existing.bgl"), "installed traffic");
    EXPECT_EQ(m.Read(std::string(kScenery) + "traffic_pkg.bgl"), "package traffic");
  }

  FakeMachine m;
};

TEST_F(Fleetjoin, InstallsLiveriesNewAircraftAndTrafficFiles) {
  // Replace "B737 Old", keep "B737 Keep".
  const auto r = m.Run("fleetjoin", {m.Path(kPkg)}, "Work\\", "yn");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.output, ExpectedConsole());
  EXPECT_EQ(m.Read("Work\\Report.txt"), ExpectedReport());
  ExpectInstalled();
}

// A package is downloaded content: its links may point anywhere. They are
// left out as if they were not there, and so is a folder whose name differs
// from a link's in case only (the walk would reach the link through it).
TEST_F(Fleetjoin, LinksInThePackageAreNotFollowed) {
  if (!pt::UsesWinePrefix()) GTEST_SKIP() << "the tests make symbolic links on Linux only";
  m.Write("Outside\\Tex\\secret.bmp", "secret");
  m.Write("Outside\\evil.cfg", "[fltsim.0]\r\ntitle=Evil\r\n");
  m.Write("Outside\\traffic_secret.bgl", "secret traffic");
  m.Write("Outside\\Plane\\texture.x\\t.bmp", "outside texture");
  m.Write("Outside\\Plane\\fltsim_plane.cfg", "[fltsim.0]\r\ntitle=Outside Plane\r\n");
  const std::string pkg = kPkg;
  Link("Outside\\Tex", pkg + "B737", "texture.Link");
  Link("Outside\\Tex", pkg + "B737\\texture.New", "more");
  Link("Outside\\evil.cfg", pkg + "B737", "linked.cfg");
  Link("Outside\\traffic_secret.bgl", pkg + "Scenery", "traffic_link.bgl");
  Link("Outside\\Plane", pkg, "Plane");
  m.Write(pkg + "CASE\\texture.a\\x.bmp", "x");
  m.Write(pkg + "CASE\\fltsim_case.cfg", "[fltsim.0]\r\ntitle=Case\r\n");
  Link("Outside\\Plane", pkg, "case");

  const auto r = m.Run("fleetjoin", {m.Path(kPkg)}, "Work\\", "yn");
  EXPECT_EQ(r.output, ExpectedConsole());
  EXPECT_EQ(m.Read("Work\\Report.txt"), ExpectedReport());
  ExpectInstalled();
}

// Matched by folder name: the first title in alphabetical order decides
// between two installed folders of the same name. The sort modes apply to
// every saved file; a folder whose "texture.*" is a file is no aircraft.
TEST_F(Fleetjoin, SameNamedFoldersAndSortModes) {
  m.Write("FSX\\SimObjects\\Helicopters\\B737\\aircraft.cfg",
          "[General]\r\natc_type=HELI\r\n[fltsim.0]\r\ndescription=Heli\r\ntitle=AAA Heli\r\n");
  m.Write(std::string(kPkg) + "Fake\\texture.txt", "a file");
  m.Write(std::string(kPkg) + "Fake\\fltsim_fake.cfg", "[fltsim.0]\r\ntitle=Fake\r\n");
  m.Write("Work\\fleetkit.ini", std::string(kSettings) + "[SortModes]\r\nFltSimPosition=1\r\nSortFltSim=2\r\n");

  // Every title is known, but none in this folder: no question, all appended.
  const auto r = m.Run("fleetjoin", {m.Path(kPkg)}, "Work\\");
  EXPECT_EQ(r.output.find("(y/n)"), std::string::npos) << r.output;
  EXPECT_NE(m.Read("Work\\Report.txt").find(Low(kPkg) + "b737\\aircraft_add.cfg -> " +
                                            Low("FSX\\SimObjects\\Helicopters\\B737\\") +
                                            "\r\n  B737 New\r\n  B737 Old\r\n  b737 keep\r\n"),
            std::string::npos);
  EXPECT_EQ(m.Read("FSX\\SimObjects\\Helicopters\\B737\\aircraft.cfg"),
            "[General]\r\natc_type=HELI\r\n\r\n[fltsim.0]\r\ntitle=AAA Heli\r\ndescription=Heli\r\n\r\n"
            "[fltsim.1]\r\ntitle=B737 New\r\ntexture=New\r\n\r\n[fltsim.2]\r\ntitle=B737 Old\r\ntexture=Old2\r\n\r\n"
            "[fltsim.3]\r\ntitle=b737 keep\r\ntexture=Keep2\r\n\r\n");
  EXPECT_TRUE(m.Exists("FSX\\SimObjects\\Helicopters\\B737\\texture.New\\t.bmp"));
  EXPECT_FALSE(m.Exists(std::string(kB737) + "aircraft.cfg.0"));
  EXPECT_FALSE(m.Exists(std::string(kB737) + "texture.New"));
  EXPECT_EQ(m.Read("FSX\\SimObjects\\a320\\sim.cfg"),
            "[General]\r\natc_type=AIRBUS\r\n\r\n[fltsim.0]\r\ntitle=A320 Base\r\ntexture=\r\n\r\n"
            "[fltsim.1]\r\ntitle=A320 Extra\r\ntexture=X\r\n\r\n");
  EXPECT_FALSE(m.Exists("FSX\\SimObjects\\fake"));
}

// Without fragment masks only aircraft that bring their own configuration
// are installed, and no livery counts as installed.
TEST_F(Fleetjoin, WithoutFragmentMasksOnlyNewAircraft) {
  m.Write("Work\\fleetkit.ini", "[Main]\r\nOutputFile=Report.txt\r\n");
  const auto r = m.Run("fleetjoin", {m.Path(kPkg)}, "Work\\");
  EXPECT_NE(r.output.find("\n Installing new aircraft.cfg/sim.cfg data...\n No new sim objects installed!?\n\n"
                          " Copying traffic BGL files...\n\n Data written"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(m.List("FSX\\SimObjects\\a320"), (std::vector<std::string>{"fltsim_a320.txt", "sim.cfg", "texture"}));
  EXPECT_EQ(m.Read("FSX\\SimObjects\\a320\\sim.cfg"), kA320SimCfg);
  EXPECT_FALSE(m.Exists(std::string(kB737) + "aircraft.cfg.0"));
  EXPECT_FALSE(m.Exists(std::string(kB737) + "texture.New"));
}

// The configuration that takes the liveries stays the one the aircraft
// uses: a package's own aircraft.cfg is not put beside an installed
// sim.cfg, where it would hide it.
TEST_F(Fleetjoin, InstalledConfigurationIsNeverShadowed) {
  const std::string b737 = kB737;
  const std::string cfg = m.Read(b737 + "aircraft.cfg");
  ASSERT_TRUE(platform::RemoveFile(m.Path(b737 + "aircraft.cfg")));
  m.Write(b737 + "sim.cfg", cfg);
  m.Write(std::string(kPkg) + "B737\\aircraft.cfg", "[fltsim.0]\r\ntitle=Package Only\r\n");
  // An A320 folder outside the sim-object paths, so not matched by name.
  m.Write("FSX\\SimObjects\\A320\\sim.cfg", "[fltsim.0]\r\ntitle=A320 Installed\r\n");
  m.Write("Work\\fleetkit.ini", std::string(kSettings) + "[SimObjects]\r\nPath.0=SimObjects\\Airplanes\r\n");

  m.Run("fleetjoin", {m.Path(kPkg)}, "Work\\", "yn");
  EXPECT_EQ(m.List(b737), (std::vector<std::string>{"aircraft_add.cfg", "notes.cfg", "sim.cfg", "sim.cfg.0",
                                                    "texture.New", "Texture.Old"}));
  EXPECT_NE(m.Read(b737 + "sim.cfg").find("[fltsim.2]\r\ntitle=B737 New\r\n"), std::string::npos);
  EXPECT_EQ(m.List("FSX\\SimObjects\\A320"),
            (std::vector<std::string>{"fltsim_a320.txt", "sim.cfg", "sim.cfg.0", "texture"}));
  EXPECT_EQ(m.Read("FSX\\SimObjects\\A320\\sim.cfg"),
            "[fltsim.0]\r\ntitle=A320 Installed\r\n\r\n[fltsim.1]\r\ntitle=A320 Extra\r\ntexture=X\r\n\r\n");
}

TEST_F(Fleetjoin, FailuresAreReported) {
  // The new C172 folder holds a folder where its aircraft.cfg would go.
  m.Write(std::string(kPkg) + "C172\\texture\\t.bmp", "c172 texture");
  m.Write(std::string(kPkg) + "C172\\fltsim_c172.cfg", "[fltsim.0]\r\ntitle=C172\r\n");
  m.MakeDir("FSX\\SimObjects\\C172\\aircraft.cfg");
  const auto r = m.Run("fleetjoin", {m.Path(kPkg)}, "Work\\", "yn");
  const std::string failed = m.Path("FSX\\SimObjects\\") + "c172\\aircraft.cfg could not be saved!";
  EXPECT_NE(r.output.find(".\n " + failed + "\n"), std::string::npos) << r.output;
  EXPECT_NE(m.Read("Work\\Report.txt").find("  C172\r\n" + failed + "\r\n"), std::string::npos);
  EXPECT_EQ(m.List("FSX\\SimObjects\\C172"), (std::vector<std::string>{"aircraft.cfg"}));
  EXPECT_TRUE(m.Exists("FSX\\SimObjects\\a320\\texture\\t.bmp"));  // the rest is installed

  // A source folder that does not exist holds nothing to install.
  const auto missing = m.Run("fleetjoin", {m.Path("Downloads\\Missing")}, "Work\\");
  EXPECT_EQ(missing.exit_code, 0);
  EXPECT_NE(missing.output.find("\n Installing new aircraft.cfg/sim.cfg data...\n No new sim objects installed!?\n\n"
                                " Copying traffic BGL files...\n Source path contains no traffic BGL files!?\n"),
            std::string::npos)
      << missing.output;
}

// The source folder as a user gives it; every form installs the same package.
TEST(FleetjoinSource, FolderFormsOfTheCommandLine) {
  struct Case {
    const char* name;
    bool linux_only;
    std::vector<std::string> (*args)(const FakeMachine& m);
    const char* cwd;
  };
  const std::vector<Case> cases = {
      {"windows path", false, [](const FakeMachine& m) { return std::vector<std::string>{m.Path(kPkg)}; }, "Work\\"},
      {"without backslash, quoted", false,
       [](const FakeMachine& m) { return std::vector<std::string>{"\"" + m.Path("Downloads\\My Package") + "\""}; },
       "Work\\"},
      // What Windows makes of "C:\My Package\": the backslash keeps the quote.
      {"trailing quote", false,
       [](const FakeMachine& m) { return std::vector<std::string>{m.Path("Downloads\\My Package\\\"")}; }, "Work\\"},
      {"no argument: the base folder", false, [](const FakeMachine&) { return std::vector<std::string>{}; }, kPkg},
      {"absolute host path", true,
       [](const FakeMachine& m) { return std::vector<std::string>{pt::WindowsToHost(m.Path("Downloads\\My Package"))}; },
       "Work\\"},
      {"relative host path", true, [](const FakeMachine&) { return std::vector<std::string>{"../Downloads/My Package/"}; },
       "Work\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.linux_only && !pt::UsesWinePrefix()) continue;
    FakeMachine m;
    InstallSimulator(m);
    WritePackage(m);
    m.Write(std::string(c.cwd) + "fleetkit.ini", kSettings);
    const auto r = m.Run("fleetjoin", c.args(m), c.cwd);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_NE(r.output.find("\n Current source path is " + m.Path(kPkg) + "\n\n Reading"), std::string::npos)
        << r.output;
    EXPECT_TRUE(m.Exists("FSX\\SimObjects\\a320\\texture\\t.bmp"));
    EXPECT_TRUE(m.Exists(std::string(kScenery) + "traffic_pkg.bgl"));
  }
}

TEST(FleetjoinSource, UnusableCommandLines) {
  FakeMachine m;
  InstallSimulator(m);
  WritePackage(m);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{m.Path("Downloads\\My"), "Package"}, std::vector<std::string>{""}}) {
    SCOPED_TRACE(args.size());
    const auto r = m.Run("fleetjoin", args, "Work\\");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find(" Usage: fleetjoin [source folder]\n"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Reading installed"), std::string::npos);
  }
  EXPECT_FALSE(m.Exists("FSX\\SimObjects\\a320"));
}

}  // namespace
}  // namespace fk
