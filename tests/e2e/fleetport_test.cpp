// Fleetport run against a fake machine, with a stand-in for the FSX SDK's
// traffic compiler (tests/helpers/fake_compiler.cpp) that leaves a record
// of its arguments and of the two files it was handed beside its output.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "common/file_names.h"
#include "common/text.h"
#include "platform/fs.h"
#include "tests/support/bgl_writer.h"
#include "tests/support/fake_machine.h"

namespace fk {
namespace {
namespace pt = platform::testing;
using test::FakeMachine;
using test::TrafficFileBuilder;
using test::TrafficTime;
using Lines = std::vector<std::string>;

// Head() puts this line in front of the folder line. The tests compare it character by character,
// so the leading blank and the closing line break matter.
constexpr const char* kBanner = " Hjal's Fleetport Translator V1.1 - Fleetkit, free tools for FS9 and FSX AI traffic\n";
constexpr const char* kCompiler = "SDK Tools\\TDBB\\TrafficDatabaseBuilder";
constexpr const char* kScenery = "FSX\\Scenery\\World\\scenery\\";

// Ends the last line with CR LF too, so {"a", "b"} becomes "a\r\nb\r\n". An expected file built
// this way must itself end in a line break.
std::string Crlf(const Lines& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Cuts at LF alone: a CR stays at the end of its line, and text after the last LF is dropped, so
// "a\r\nb" gives just "a\r". The aircraft record is therefore compared with a trailing "\r", while
// the argument record has plain LF lines.
Lines SplitLines(const std::string& text) {
  Lines out;
  std::size_t pos = 0;
  for (std::size_t end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1)
    out.push_back(text.substr(pos, end - pos));
  return out;
}

// The length test has to come first. For a text shorter than the tail the unsigned subtraction
// would wrap round, and compare() would throw for a position past the end. The text comes first
// here, whereas EndsText and StartsText take the part to look for first.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The stand-in compiler in the machine: on Linux a link to the built
// program (run directly, it is no .exe), on Windows a copy of the .exe.
std::string InstallCompiler(const FakeMachine& m, const std::string& rel) {
  const std::string source = pt::SelfFolder() + "fleetkit_fake_compiler" + pt::ExeSuffix();
  const std::string dest = m.Path(rel + pt::ExeSuffix());
  // The folder has to exist before the link or the copy can be placed in it.
  m.MakeDir(ExtractFilePath(rel));
  if (!pt::MakeHostSymlink(pt::WindowsToHost(source), pt::WindowsToHost(dest)))
    platform::CopyOneFile(source, dest, true);
  return dest;
}

// The temporary files a run left in the base folder.
int TempFiles(const FakeMachine& m) {
  // Both prefixes count: a run writes its aircraft list to a TAF file and its schedule to a TSF
  // file, so one conversion that stops early can leave 2.
  int n = 0;
  for (const std::string& name : m.List("Work"))
    if (EndsText(".tmp", name) && (StartsText("TAF", name) || StartsText("TSF", name))) ++n;
  return n;
}

// A jet with two liveries, one without a title, and a texture folder whose
// aircraft.cfg the walk never reaches.
const char* const kB737 =
    "[fltsim.0]\r\ntitle=Boeing 737-800 Paint1\r\natc_parking_types=GATE,RAMP\r\n"
    "[fltsim.1]\r\ntitle=Boeing 737-800 Paint2\r\natc_parking_types=gate, mil_cargo\r\n"
    "[fltsim.2]\r\nmodel=\r\n"
    "[General]\r\natc_type=BOEING\r\n[reference speeds]\r\ncruise_speed=450.0\r\n"
    "[weight_and_balance]\r\nmax_gross_weight=174200\r\n[airplane_geometry]\r\nwing_span=112.6\r\n"
    "[GeneralEngineData]\r\nengine_type=1\r\nengine.0=1,2,3\r\nengine.1=1,2,3\r\n";

class Fleetport : public ::testing::Test {
 protected:
  void SetUp() override {
    m.RegisterFsx("FSX\\");
    m.Write("FSX\\SimObjects\\Airplanes\\B737_800\\aircraft.cfg", kB737);
    m.Write("FSX\\SimObjects\\Airplanes\\B737_800\\texture\\aircraft.cfg", "[fltsim.0]\r\ntitle=Nested\r\n");
    // The title repeats Paint1 in lower case and carries another cruise speed. If this folder won
    // over B737_800, the converted aircraft line would show 300 instead of 450.
    m.Write("FSX\\SimObjects\\Airplanes\\B737_Copy\\aircraft.cfg",
            "[fltsim.0]\r\ntitle=boeing 737-800 paint1\r\n[reference speeds]\r\ncruise_speed=300\r\n");
    compiler = InstallCompiler(m, kCompiler);
  }
  // The extra lines follow TDBBPath, so they belong to [Main] until they open a section of their
  // own, as "[Traffic]" does in one of the tests below.
  void Settings(const std::string& extra) const {
    m.Write("Work\\fleetkit.ini", "[Main]\r\nTDBBPath=" + compiler + "\r\n" + extra);
  }
  std::string Head() const { return kBanner + std::string(" Current EXE path is ") + m.Path("Work\\") + "\n\n"; }
  // The report file lists the aircraft folders in lower case, while console messages and arguments
  // keep the spelling of the path.
  std::string Low(const std::string& rel) const { return LowerCase(m.Path(rel)); }
  FakeMachine m;
  std::string compiler;
};

// Takes one file through the whole conversion and compares the console, the report, both files
// handed to the compiler, its arguments and the folders afterwards. The input mixes aircraft with
// and without a matching aircraft.cfg, an airport to delete (KDEL), one to rename (KAAA) and a
// flight plan without legs.
TEST_F(Fleetport, ConvertsAnFs9TrafficFile) {
  Settings("AutoDisable=1\r\nOutputFile=report.txt\r\n");
  m.Write("Work\\ICAO_DC.lst", "[ICAODel]\r\nKDEL=\r\n[ICAOChg]\r\nKAAA=KBBB\r\n");
  m.Write(std::string(kScenery) + "traffic_abc.bgl",
          TrafficFileBuilder()
              .AddAircraft(0, 440, "BOEING 737-800 PAINT1")
              .AddAircraft(1, 250, "Unknown Jet")
              .AddAircraft(2, 440, "Boeing 737-800 Paint2")
              .AddAircraft(7, 120, "Nested")
              .AddFlightPlan(0, "N737BA", 100, 0x16,
                             {{TrafficTime(6, 480), 0, "KSEA", 350, 0, 0},
                              {TrafficTime(6, 600), TrafficTime(6, 690), "KDEL", 310, 0, 0x02},
                              {TrafficTime(6, 720), TrafficTime(6, 800), "KAAA", 330, 1234, 0x03}})
              .AddFlightPlan(1, "D-AIRB", 50, 0x07,
                             {{TrafficTime(7, 600), 0, "EDDF", 120, 4321, 0x01},
                              {TrafficTime(7, 5040), 0, "KAAA", 90, 0, 0}})
              .AddFlightPlan(7, "N1", 10, 0x15, {})
              .Fs9());
  const auto r = m.Run("fleetport", {}, "Work\\");
  EXPECT_EQ(r.exit_code, 0);
  // Each dot stands for one aircraft.cfg that was read. The first belongs to B737_800 with its
  // untitled [fltsim.2], the second to B737_Copy with the repeated title. The nested file in the
  // texture folder adds none.
  EXPECT_EQ(r.output, Head() + " Reading aircraft.cfg files...\n"
                               ".  Title entry in [fltsim.2] missing or sequence error!\n"
                               ".  Not unique aircraft identifier in [fltsim.0]!\n"
                               "\n Converting FS9 traffic BGL files...\n"
                               " traffic_abc.bgl  ...done.\n"
                               "\n Data written to \"" + m.Path("Work\\report.txt") + "\" - done.\n\n");
  // The report leaves out the two title warnings and has one blank before "...done." where the
  // console has two.
  EXPECT_EQ(m.Read("Work\\report.txt"),
            Crlf({"Hjal's Fleetport Translator V1.1 - Report file", "", "Reading aircraft.cfg files...",
                  Low("FSX\\SimObjects\\Airplanes\\B737_800\\"), Low("FSX\\SimObjects\\Airplanes\\B737_Copy\\"), "",
                  "BGL traffic file conversion...", "traffic_abc.bgl ...done."}));

  // Without TrafficDestPath the output goes to the base folder, named after the source with "_FSX"
  // before the extension.
  const std::string output = m.Path("Work\\traffic_abc_FSX.bgl");
  // The key is the aircraft's index plus one, so index 7 becomes AC#8. A title found in an
  // aircraft.cfg takes its values from there: cruise 450 instead of the 440 in the traffic file,
  // and GATE|CARGO from "gate, mil_cargo". Unknown Jet and Nested match nothing, so they keep the
  // speed of the traffic file (250 and 120) and get the default radius 1, RAMP and 95.
  EXPECT_EQ(m.Read("Work\\traffic_abc_FSX.bgl.aircraft"),
            Crlf({"# temporary aircraft data file for traffic conversion", "# created by Hjal's Fleetport Translator",
                  "#", "# FSX BGL file: " + output, "#",
                  "# typeKey,Title,Cruise,minAlt,maxAlt,minRange,maxRange,minRwyLen,runwayTypes,radius,parkingTypes,"
                  "IFR%,AutoRoute?,TouchAndGo?",
                  "#,,(KTAS),(FL),(FL),(nm),(nm),(ft),,(m),,,,",
                  // The first folder's configuration, its spelling of the title.
                  "AC#1,Boeing 737-800 Paint1,450,10,400,0,20000,10,HARD,19,GATE|RAMP,85,no,no",
                  "AC#2,Unknown Jet,250,10,400,0,20000,10,HARD,1,RAMP,95,no,no",
                  "AC#3,Boeing 737-800 Paint2,450,10,400,0,20000,10,HARD,19,GATE|CARGO,85,no,no",
                  "AC#8,Nested,120,10,400,0,20000,10,HARD,1,RAMP,95,no,no"}));
  // Times are minutes into the period: 480 gives 0800, and 720 to 800 gives 1200 and 1320. In a
  // weekly plan a day digit comes first: 600 is 10:00 on day 0, written 61000, and 5040 = 3 * 1440
  // + 720 is 12:00 on day 3, written 21200. The KDEL leg disappears and KAAA becomes KBBB. Flag
  // 0x01 goes with a written flight number, 0x03 with the number and the arrival time.
  EXPECT_EQ(m.Read("Work\\traffic_abc_FSX.bgl.schedule"),
            Crlf({"# temporary schedule data file for traffic conversion", "# created by Hjal's Fleetport Translator",
                  "#", "# FSX BGL file: " + output, "#",
                  "AC#1,N737BA,100,ONE_DAY,IFR", "{", "0800,KSEA,350", "1200,KBBB,330,1234,1320", "}",
                  "AC#2,D-AIRB,50,ONE_WEEK,VFR", "{", "61000,EDDF,120,4321", "21200,KBBB,90", "}",
                  "AC#8,N1,10,TWELVE_HOURS,IFR", "{", "}"}));

  const Lines args = SplitLines(m.Read("Work\\traffic_abc_FSX.bgl.args"));
  // An ASSERT, because the lines below index into the list and a shorter one would be read past
  // its end.
  ASSERT_EQ(args.size(), 8u);
  const std::string sdk = m.Path("SDK Tools\\TDBB\\");
  EXPECT_EQ(args[0], "/Output=" + output);
  EXPECT_EQ(args[1], "/Airports=" + sdk + "fs10.Airports.dat");
  // The rest of a temporary file's name differs from run to run, so the test can check just the
  // folder and the prefix.
  EXPECT_TRUE(StartsText("/AircraftTypes=" + m.Path("Work\\TAF"), args[2])) << args[2];
  EXPECT_EQ(args[3], "/Countries=" + sdk + "countries_regions.csv");
  EXPECT_TRUE(StartsText("/Schedules=" + m.Path("Work\\TSF"), args[4])) << args[4];
  EXPECT_EQ(Lines(args.begin() + 5, args.end()),
            (Lines{"/AutoSchedule=no", "/Log=" + m.Path("Work\\traffic_abc_FSX.log"), "/Quiet=Yes"}));

  // The temporary files are gone; the FS9 file is disabled.
  EXPECT_EQ(m.List("Work"), (Lines{"fleetkit.ini", "ICAO_DC.lst", "report.txt", "traffic_abc_FSX.bgl",
                                   "traffic_abc_FSX.bgl.aircraft", "traffic_abc_FSX.bgl.args",
                                   "traffic_abc_FSX.bgl.schedule"}));
  // AutoDisable=1 renames the source after a successful conversion. No RenameExtension is set, so
  // the default ".~bgl" applies.
  EXPECT_EQ(m.List(kScenery), Lines{"traffic_abc.~bgl"});
}

// What a traffic file that converts nothing leaves behind.
TEST(FleetportMachine, FilesThatAreNotConverted) {
  // The smallest input that would convert: one aircraft and one plan with one leg. Several cases
  // reuse it, so their failure comes from the compiler and not from the data.
  const std::string fs9 = TrafficFileBuilder()
                              .AddAircraft(0, 250, "A")
                              .AddFlightPlan(0, "N1", 100, 0x16, {{TrafficTime(6, 60), 0, "KSEA", 1, 0, 0}})
                              .Fs9();
  std::string no_section = fs9;
  test::PutU32(no_section, 0x2E, 0);  // the header announces no traffic section
  struct Case {
    const char* name;
    std::string file;         // traffic_x.bgl
    std::string no_output;    // FLEETKIT_FAKE_NO_OUTPUT
    bool broken_compiler;     // TDBBPath names a file that cannot be started
    bool earlier_output;      // traffic_x_FSX.bgl is there from before
    std::string line;         // the traffic pass on the console
    int temp_files;           // left in the base folder
  };
  // "failed" is for a file that was recognised as FS9 traffic but gave no output. "none" is for a
  // file that was passed over, which is not reported by name.
  const std::string failed = " traffic_x.bgl  ...failed.\n";
  const std::string none = " No FS9 traffic BGL files found.\n";
  // The last column follows how far a file got. Once the compiler has been started, both temporary
  // files are removed (0). If it could not be started, or the data lacked aircraft or flight
  // plans, both stay (2). A file that is not FS9 traffic never gets temporary files (0).
  const std::vector<Case> cases = {
      // A 32-bit compiler under a 64-bit-only Wine starts and ends without output.
      {"the compiler writes nothing", fs9, "traffic_x", false, false, failed, 0},
      {"the compiler leaves an earlier output alone", fs9, "traffic_x", false, true, failed, 0},
      {"the compiler cannot be started", fs9, "", true, false, failed, 2},
      {"no flight plans", TrafficFileBuilder().AddAircraft(0, 250, "A").Fs9(), "", false, false, failed, 2},
      {"no aircraft", TrafficFileBuilder().AddFlightPlan(0, "N1", 100, 0x16, {}).Fs9(), "", false, false, failed, 2},
      {"an FSX traffic file", TrafficFileBuilder().AddAircraft(0, 250, "A").Fsx(false), "", false, false, none, 0},
      {"no BGL file", "not a traffic file", "", false, false, none, 0},
      {"a BGL file without traffic section", no_section, "", false, false, none, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new machine for each case, so that temporary files and outputs of one case cannot be
    // counted in the next.
    FakeMachine machine;
    machine.RegisterFsx("FSX\\");
    // The aircraft folder exists but is empty, so the aircraft pass finds nothing and the result
    // depends on the traffic file and the compiler.
    machine.MakeDir("FSX\\SimObjects\\");
    std::string tdbb = InstallCompiler(machine, kCompiler);
    if (c.broken_compiler) {
      tdbb = machine.Path("SDK Tools\\broken" + pt::ExeSuffix());
      // The file has to exist, because a TDBBPath that names no file stops the run before any
      // conversion. With text inside, the failure comes when the program is started.
      machine.Write("SDK Tools\\broken" + pt::ExeSuffix(), "no program");
    }
    // AutoDisable is on so that the check of the scenery folder below means something: the source
    // would be renamed if a failed conversion counted as done. The quotes around the path also
    // have to be accepted.
    machine.Write("Work\\fleetkit.ini", "[Main]\r\nAutoDisable=1\r\nTDBBPath=\"" + tdbb + "\"\r\n");
    machine.Write(std::string(kScenery) + "traffic_x.bgl", c.file);
    if (c.earlier_output) {
      machine.Write("Work\\traffic_x_FSX.bgl", "earlier");
      // Dates the earlier output well before the run. Its mere presence must not count as success:
      // the case expects "...failed." although the file is there.
      pt::SetHostWriteTime(pt::WindowsToHost(machine.Path("Work\\traffic_x_FSX.bgl")), 1000000000);
    }
    if (!c.no_output.empty()) pt::SetEnvironment("FLEETKIT_FAKE_NO_OUTPUT", c.no_output);
    const auto r = machine.Run("fleetport", {}, "Work\\");
    // The variable belongs to the test process and would otherwise stay set for the cases and
    // tests that follow.
    pt::UnsetEnvironment("FLEETKIT_FAKE_NO_OUTPUT");
    EXPECT_TRUE(EndsWith(r.output, " Converting FS9 traffic BGL files...\n" + c.line + "\n Done.\n\n")) << r.output;
    // The FS9 file keeps its name.
    EXPECT_EQ(machine.List(kScenery), Lines{"traffic_x.bgl"});
    EXPECT_EQ(TempFiles(machine), c.temp_files);
    if (c.earlier_output) {
      // The old content must survive, so a failed run neither deletes nor empties an output that
      // was already there.
      EXPECT_EQ(machine.Read("Work\\traffic_x_FSX.bgl"), "earlier");
    }
  }
}

// An aircraft without flight plans stops the conversion between its two temporary files. The
// aircraft file is complete, with index 3 written as AC#4, while the schedule file does not even
// have its heading lines.
TEST_F(Fleetport, LeftoverFilesShowHowFarTheStepGot) {
  Settings("");
  m.Write(std::string(kScenery) + "traffic_x.bgl", TrafficFileBuilder().AddAircraft(3, 250, "Unknown").Fs9());
  m.Run("fleetport", {}, "Work\\");
  std::string aircraft, schedule;
  // The full names are not known in advance, so the files are found by their prefixes.
  for (const std::string& name : m.List("Work")) {
    if (StartsText("TAF", name)) aircraft = m.Read("Work\\" + name);
    if (StartsText("TSF", name)) schedule = m.Read("Work\\" + name);
  }
  EXPECT_TRUE(EndsWith(aircraft, "#,,(KTAS),(FL),(FL),(nm),(nm),(ft),,(m),,,,\r\n"
                                 "AC#4,Unknown,250,10,400,0,20000,10,HARD,1,RAMP,95,no,no\r\n"))
      << aircraft;
  EXPECT_EQ(schedule, "");
  EXPECT_FALSE(m.Exists("Work\\traffic_x_FSX.bgl.args"));  // the compiler was not started
}

// Paths in the settings resolve against different folders: destination and airport list against
// the base folder, the [Traffic] entry against the simulator's folder. The upper-case ".BGL" is
// matched as well, and the output gets a lower-case one.
TEST_F(Fleetport, SettingsShapeTheCommandLine) {
  // A relative extra airport list, a destination folder without its
  // backslash, a quoted template without %c, %f and %t.
  Settings("TrafficDestPath=Out Dir\r\nAddAirportList=extra airports.dat\r\n"
           "TDBBParams=\"/Output=%b /Airports=%a /Log=%l /Output=%b\"\r\n"
           "[Traffic]\r\nPath.0=Addon Scenery\\AI\r\n");
  m.Write("Work\\extra airports.dat", "");
  m.MakeDir("Work\\Out Dir\\");
  m.Write("FSX\\Addon Scenery\\AI\\Traffic North.BGL",
          TrafficFileBuilder().AddAircraft(0, 250, "A").AddFlightPlan(0, "N1", 100, 0x16, {}).Fs9());
  const auto r = m.Run("fleetport", {}, "Work\\");
  EXPECT_NE(r.output.find(" Traffic North.BGL  ...done.\n"), std::string::npos) << r.output;
  // One %a yields two /Airports arguments, the compiler's own list and then the extra one. Just
  // the first %b is replaced; the second stays as literal text. The log goes to the base folder,
  // not to Out Dir, and names with blanks arrive as one argument.
  EXPECT_EQ(SplitLines(m.Read("Work\\Out Dir\\Traffic North_FSX.bgl.args")),
            (Lines{"/Output=" + m.Path("Work\\Out Dir\\Traffic North_FSX.bgl"),
                   "/Airports=" + m.Path("SDK Tools\\TDBB\\fs10.Airports.dat"),
                   "/Airports=" + m.Path("Work\\extra airports.dat"),
                   "/Log=" + m.Path("Work\\Traffic North_FSX.log"), "/Output=%b"}));
  EXPECT_TRUE(m.Exists("Work\\Out Dir\\Traffic North_FSX.bgl"));
  EXPECT_TRUE(m.Exists("FSX\\Addon Scenery\\AI\\Traffic North.BGL"));  // AutoDisable off
}

// Three runs on one machine. The first has no stored time and converts both files, the second
// converts the file that is newer than the first run, and the third finds nothing new.
TEST_F(Fleetport, LastRunLimitsTheTrafficFilesNotTheAircraft) {
  Settings("UseLastRun=1\r\n");
  const std::string traffic = TrafficFileBuilder()
                                  .AddAircraft(0, 250, "Boeing 737-800 Paint2")
                                  .AddFlightPlan(0, "N1", 100, 0x16, {})
                                  .Fs9();
  m.Write(std::string(kScenery) + "traffic_a.bgl", traffic);
  m.Write(std::string(kScenery) + "traffic_b.bgl", traffic);
  const auto first = m.Run("fleetport", {}, "Work\\");
  EXPECT_NE(first.output.find(" traffic_a.bgl  ...done.\n traffic_b.bgl  ...done.\n"), std::string::npos)
      << first.output;
  // Removes the first run's record, so that the one read after the second run must have been
  // written by it.
  ASSERT_TRUE(platform::RemoveFile(m.Path("Work\\traffic_b_FSX.bgl.aircraft")));
  // Unchanged since: traffic_a and the aircraft; changed: traffic_b.
  const long long now = static_cast<long long>(std::time(nullptr));
  // A full day either way (86400 seconds) puts the times clearly before or after the first run,
  // however quickly the runs follow each other.
  for (const char* rel :
       {"FSX\\Scenery\\World\\scenery\\traffic_a.bgl", "FSX\\SimObjects\\Airplanes\\B737_800\\aircraft.cfg"})
    ASSERT_TRUE(pt::SetHostWriteTime(pt::WindowsToHost(m.Path(rel)), now - 86400));
  ASSERT_TRUE(pt::SetHostWriteTime(pt::WindowsToHost(m.Path(std::string(kScenery) + "traffic_b.bgl")), now + 86400));
  const auto second = m.Run("fleetport", {}, "Work\\");
  EXPECT_TRUE(EndsWith(second.output, " Converting FS9 traffic BGL files...\n traffic_b.bgl  ...done.\n\n Done.\n\n"))
      << second.output;
  const Lines aircraft = SplitLines(m.Read("Work\\traffic_b_FSX.bgl.aircraft"));
  ASSERT_FALSE(aircraft.empty());
  // Cruise 450 comes from the aircraft.cfg that was just dated back; the traffic file says 250.
  // Old aircraft files are thus still read when UseLastRun is on.
  EXPECT_EQ(aircraft.back(), "AC#1,Boeing 737-800 Paint2,450,10,400,0,20000,10,HARD,19,GATE|CARGO,85,no,no\r");
  // All files skipped by the filter.
  ASSERT_TRUE(pt::SetHostWriteTime(pt::WindowsToHost(m.Path(std::string(kScenery) + "traffic_b.bgl")), now - 86400));
  const auto third = m.Run("fleetport", {}, "Work\\");
  EXPECT_TRUE(
      EndsWith(third.output, " Converting FS9 traffic BGL files...\n No FS9 traffic BGL files found.\n\n Done.\n\n"))
      << third.output;
}

// Each case spoils a single setting. The complete output is compared, so the run must end before
// the "Reading aircraft.cfg files..." line, with the same message whichever setting is at fault.
TEST_F(Fleetport, SettingsThatStopTheRun) {
  struct Case {
    const char* name;
    std::string settings;
  };
  const std::vector<Case> cases = {
      {"no compiler", "[Main]\r\n"},
      {"a missing compiler", "[Main]\r\nTDBBPath=" + m.Path("SDK Tools\\missing.exe") + "\r\n"},
      {"a missing destination folder", "[Main]\r\nTDBBPath=" + compiler + "\r\nTrafficDestPath=Missing\\\r\n"},
      {"a missing extra airport list", "[Main]\r\nTDBBPath=" + compiler + "\r\nAddAirportList=missing.dat\r\n"},
      {"a missing traffic folder", "[Main]\r\nTDBBPath=" + compiler + "\r\n[Traffic]\r\nPath.0=Missing\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.Write("Work\\fleetkit.ini", c.settings);
    const auto r = m.Run("fleetport", {}, "Work\\");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.output, Head() + " Error while determining FS application path and/or simobject/scenery paths!\n"
                                 " Please check your \"fleetkit.ini\" settings and registry entries!\n\n");
  }
}

// Runs twice with the same settings and creates the traffic folder in between. This separates a
// missing folder, which is an error with exit code 1, from an empty one, which is a normal run
// that finds no files.
TEST(FleetportMachine, Fs9DefaultsAndNoTrafficFolder) {
  FakeMachine m;
  m.RegisterFs9("FS9\\");
  m.Write("FS9\\Aircraft\\C172\\aircraft.cfg", "[fltsim.0]\r\ntitle=C172\r\n");
  const std::string compiler = InstallCompiler(m, kCompiler);
  m.Write("Work\\fleetkit.ini", "[Main]\r\nTDBBPath=" + compiler + "\r\n");
  // The default traffic folder is missing: the path error.
  EXPECT_EQ(m.Run("fleetport", {}, "Work\\").exit_code, 1);
  m.MakeDir("FS9\\Scenery\\World\\scenery\\");
  const auto r = m.Run("fleetport", {}, "Work\\");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_TRUE(EndsWith(r.output, " Reading aircraft.cfg files...\n.\n Converting FS9 traffic BGL files...\n"
                                 " No FS9 traffic BGL files found.\n\n Done.\n\n"))
      << r.output;
}

}  // namespace
}  // namespace fk
