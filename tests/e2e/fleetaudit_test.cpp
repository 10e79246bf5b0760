// Fleetaudit run against a fake machine: what it prints and what it reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "platform/testing.h"
#include "tests/support/bgl_writer.h"
#include "tests/support/fake_machine.h"

namespace fk {
namespace {
using test::FakeMachine;
using test::TrafficFileBuilder;
using Lines = std::vector<std::string>;

// Has no line end, because ConsoleText() adds one to each line.
constexpr const char* kBanner = " Hjal's Fleetaudit Inspector V3.0 - Fleetkit, free tools for FS9 and FSX AI traffic";
// The report heading lacks the leading blank of the console banner and says "Report file" instead
// of naming the tool set.
constexpr const char* kReportHeader = "Hjal's Fleetaudit Inspector V3.0 - Report file";

// Console lines as a UTF-8 terminal shows them (the tool writes Windows-1252).
std::string ConsoleText(const Lines& lines) {
  // An empty entry becomes a blank line, which is how the expected lists show spacing. The
  // conversion changes accented letters such as \xE9 and leaves ASCII text as it is.
  std::string out;
  for (const std::string& l : lines) out += FakeMachine::Console(l) + "\n";
  return out;
}

// Report lines: Windows-1252, CR LF.
std::string ReportText(const Lines& lines) {
  // The bytes pass unchanged, so \xE9 stays one byte here. The last line gets its CR LF too, which
  // a report therefore has to end with.
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

Lines Join(std::initializer_list<Lines> parts) {
  // Keeps the order of the parts, so a test can mix fixed lines with lists that serve for both the
  // console and the report.
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::string Traffic(const Lines& titles, bool fs9) {
  TrafficFileBuilder b;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // Every title gets an aircraft entry and one flight plan under the same number i, so none is
    // left without a plan. Equal titles stay separate entries: the first has the plan N100, the
    // second N101.
    b.AddAircraft(static_cast<std::uint32_t>(i), 250, titles[i]);
    b.AddFlightPlan(static_cast<std::uint32_t>(i), "N" + IntToStr(static_cast<long long>(100 + i)), 100, 0x16,
                    {{test::TrafficTime(6, 600), test::TrafficTime(6, 700), "KSEA", 100, 350, 0x03}});
  }
  // The same entries go into either format, so a difference between two results comes from the
  // format alone.
  return fs9 ? b.Fs9() : b.Fsx(false);
}

// One livery with everything the checks look for.
std::string Livery(int n, const std::string& title, const std::string& sim, const std::string& texture,
                   const std::string& more = "") {
  // Empty model, panel and sound stand for the plain folders of those names; the texture "Air"
  // means texture.Air, an empty one the folder texture. The sim value has to name an .air file in
  // the aircraft's folder. The text in "more" belongs to this section and brings its own line
  // ends; the blank line behind it closes the section.
  return "[fltsim." + IntToStr(n) + "]\r\ntitle=" + title + "\r\nsim=" + sim + "\r\nmodel=\r\npanel=\r\nsound=\r\ntexture=" +
         texture + "\r\nui_createdby=Fleetkit\r\nui_typerole=Commercial Airliner\r\n" + more + "\r\n";
}

// An FSX installation with faults of every kind: a clean 737, a folder
// with faults at each check level, a Dash 8 whose titles AutoThumbnail
// cannot handle, a folder without liveries, a helicopter outside the
// search folders; FS9 and FSX traffic files, a file that is no BGL, a
// traffic file in a sub-folder; an FSX.cfg naming missing and unchecked
// folders.
class FleetauditFsx : public ::testing::Test {
 protected:
  // Prepares everything but the settings, which a test writes through Settings(). The expected
  // findings depend on the walk order B737, Broken, Dash, Empty, since a title used twice is
  // charged to the folder read later.
  void SetUp() override {
    m.RegisterFsx("FSX\\");
    const std::string air = "FSX\\SimObjects\\Airplanes\\";
    // The clean case: no finding for this folder is expected at any level. In "fx_tchdwn, 1" the
    // part before the comma names the effect, which is looked up as Effects\fx_tchdwn.fx.
    m.Write(air + "B737\\aircraft.cfg", Livery(0, "Fleet 737 Air", "B737", "Air") + Livery(1, "Fleet 737 Cargo", "B737", "Cargo") +
                                            "[General]\r\ncategory=airplane\r\n\r\n"
                                            "[effects]\r\nwake=fx_wake\r\ntouchdown=fx_tchdwn, 1\r\n");
    // Only the aircraft.cfg of a folder holding both files is read.
    m.Write(air + "B737\\sim.cfg", "[fltsim.0]\r\ntitle=Never Read\r\n");
    // No livery names texture.common, yet it must not be reported as unused. One livery has a bmp
    // file and the other a dds file; either satisfies the texture check.
    for (const char* f : {"B737.air", "model\\b737.mdl", "panel\\panel.cfg", "sound\\sound.cfg", "texture.Air\\b737_t.bmp",
                          "texture.Cargo\\b737_t.dds", "texture.common\\b737_c.bmp"})
      m.Write(air + "B737\\" + f, "x");
    // The entry gives the model's name without its extension: b737 stands for the b737.mdl written
    // above.
    m.Write(air + "B737\\model\\model.cfg", "[models]\r\nnormal=b737\r\n");
    // The file fx_gone.fx, which Broken asks for, is left out.
    for (const char* fx : {"fx_wake.fx", "fx_tchdwn.fx"}) m.Write("FSX\\Effects\\" + std::string(fx), "fx");

    // Nearly every oddity here gives a finding: the comment behind a header, the jump from 0 to 2,
    // a title equal to one of the 737's but for case, no ui_typerole in [fltsim.0], no sim in
    // [fltsim.2], the unknown key ui_colour, folders that do not exist, an empty section,
    // [General] without category and the effect fx_gone. The effect fx_wake exists and adds
    // nothing.
    m.Write(air + "Broken\\aircraft.cfg",
            "[fltsim.0] ; repainted\r\ntitle=Fleet Broken One\r\nsim=Broken\r\nmodel=\r\nsound=Gone\r\npanel=\r\ntexture=One\r\n"
            "ui_createdby=Someone\r\nui_colour=red\r\n\r\n"
            "[fltsim.2]\r\ntitle=fleet 737 air\r\nmodel=NoSuch\r\ntexture=Two\r\nui_createdby=Someone\r\nui_typerole=Airliner\r\n\r\n"
            "[Empty]\r\n\r\n[General]\r\natc_type=X\r\n\r\n[effects]\r\ndirt=fx_gone, 1\r\nwake=fx_wake\r\n");
    // Matches sim=Broken, so the air-file finding is left to [fltsim.2], which has no sim entry.
    m.Write(air + "Broken\\Broken.air", "x");
    // Names a broken.mdl that is not written, which gives the finding about the mdl-file.
    m.Write(air + "Broken\\model\\model.cfg", "[models]\r\nnormal=broken\r\n");
    // The folder exists but is empty, so the finding is about panel.cfg and not about the panel
    // path.
    m.MakeDir(air + "Broken\\panel");
    // The sole file in texture.One causes two findings: there is no bmp or dds beside it, and its
    // fallback leads to a folder that does not exist.
    m.Write(air + "Broken\\texture.One\\texture.cfg", "[fltsim]\r\nfallback.1=..\\texture.Gone\r\n");
    // No livery names this folder, and unlike texture.common it is reported as unused.
    m.MakeDir(air + "Broken\\texture.Unused");

    // Accented letters and commas: Windows-1252 in the files.
    m.Write(air + "Dash\\aircraft.cfg",
            Livery(0, "Fleet Dash Caf\xE9", "Dash", "", "visual_model_guid={D8}\r\n") +
                Livery(1, "Fleet Dash, Special", "Dash", "", "visual_model_guid={D8}\r\n") +
                "[General]\r\ncategory=airplane\r\n");
    m.Write(air + "Dash\\Dash.air", "x");
    // The model comes from the 737 through a valid alias; no mdl file here.
    m.Write(air + "Dash\\model\\model.cfg", "[fltsim]\r\nalias=B737\\model\r\n");
    // The liveries have an empty texture entry and so use the plain texture folder. Dash has no
    // finding of its own and appears in the closing lists alone, because of its titles.
    for (const char* f : {"panel\\panel.cfg", "sound\\sound.cfg", "texture\\dash_t.dds"}) m.Write(air + "Dash\\" + f, "x");

    // Has no [fltsim.n] section. The expected output shows neither a finding nor a dot for it:
    // three dots for four folders.
    m.Write(air + "Empty\\aircraft.cfg", "[General]\r\ncategory=airplane\r\n");
    // The walk does not go below a folder that holds a sim object, so this title appears in no
    // list.
    m.Write(air + "Empty\\Sub\\aircraft.cfg", "[fltsim.0]\r\ntitle=Below A Sim Object\r\n");
    // Lies on disk but outside Path.0, so the flight plans' "Fleet Bell" counts as missing.
    m.Write("FSX\\SimObjects\\Rotorcraft\\Bell\\sim.cfg", "[fltsim.0]\r\ntitle=Fleet Bell\r\n");

    const std::string scenery = "FSX\\Scenery\\World\\scenery\\";
    // The second title differs from the 737's in case alone and is found. The fourth has a
    // trailing blank, which does count, so it is listed as missing.
    m.Write(scenery + "traffic_fs9.bgl",
            Traffic({"Fleet 737 Air", "fleet 737 CARGO", "Fleet Missing Jet", "Fleet 737 Air ", "Fleet Bell"}, true));
    // Repeats two titles of the first file. Each file lists its own titles, but the missing list
    // names Fleet Missing Jet once.
    m.Write(scenery + "traffic_fsx.bgl", Traffic({"Fleet Dash Caf\xE9", "Fleet Missing Jet", "Fleet 737 Air"}, false));
    // Named like a traffic file, but its content is plain text; the tool passes over it without a
    // message.
    m.Write(scenery + "traffic_notes.bgl", "These are no flight plans.\r\n");
    // Sub-folders of a traffic folder are not searched: this title must not turn up among the
    // missing ones.
    m.Write(scenery + "Old\\traffic_old.bgl", Traffic({"Fleet In A Subfolder"}, true));

    // Numbers 0 and 3 lie within the searched folder, whatever their case, and give no message.
    // Number 1 exists but is not searched, and number 2 does not exist. There is no number 4,
    // which ends the reading: Boats would otherwise have a message too.
    m.Write("AppData\\Microsoft\\FSX\\FSX.cfg",
            "[Main]\r\nSimObjectPaths.0=SimObjects\\Airplanes\r\nSimObjectPaths.1=SimObjects\\Rotorcraft\r\n"
            "SimObjectPaths.2=" + m.Path("Addons\\Missing") + "\r\nsimobjectpaths.3=simobjects\\airplanes\\Dash\r\n"
            "SimObjectPaths.5=SimObjects\\Boats\r\n");
  }
  // The argument continues [Main] and needs its own line ends. Airplanes is the one folder
  // searched, which puts Rotorcraft outside.
  void Settings(const std::string& main) {
    m.Write("Work\\fleetkit.ini", "[Main]\r\nOutputFile=Report.txt\r\n" + main +
                                      "[SimObjects]\r\nPath.0=SimObjects\\Airplanes\\\r\n[Traffic]\r\nPath.0=Scenery\\World\\scenery\\\r\n");
  }
  // Returns lines and not text so that Join() can take it; the last, empty entry is the blank line
  // below the path.
  Lines Head() const { return {kBanner, " Current EXE path is " + m.Path("Work\\"), ""}; }
  // A folder as the walk prints it: in lower case.
  std::string Low(const std::string& rel) const { return LowerCase(m.Path(rel)); }
  // Ends with a backslash: the findings add the file name, the closing lists print it as it is.
  std::string Plane(const std::string& name) const { return Low("FSX\\SimObjects\\Airplanes\\" + name + "\\"); }
  FakeMachine m;
};

// ReportATNames and ReportMissingEffects are not set. The report shows both as -1 and both lists
// come out, so they are on by default.
TEST_F(FleetauditFsx, DeepestChecks) {
  Settings("ReportCFGLevel=4\r\nReportBGLLevel=3\r\n");
  const auto r = m.Run("fleetaudit", {}, "Work\\");
  EXPECT_EQ(r.exit_code, 0);
  // The messages follow the order of the numbers in FSX.cfg and close each folder with a
  // backslash, although the entries there have none.
  const Lines validation = {"Validating SimObjectPaths in FSX.cfg...",
                            m.Path("FSX\\SimObjects\\Rotorcraft\\") + " ...will not be checked!",
                            m.Path("Addons\\Missing\\") + " ...does not exist!"};
  // The first five titles come from the FS9 file, the other three from the FSX file, which is why
  // the report below splits the list at 5. Repeated titles stay in.
  const Lines traffic = {"Fleet 737 Air", "fleet 737 CARGO", "Fleet Missing Jet", "Fleet 737 Air ", "Fleet Bell",
                         "Fleet Dash Caf\xE9", "Fleet Missing Jet", "Fleet 737 Air"};
  // Findings about the file as a whole come first, then those of each livery under its section
  // name. The duplicate title is quoted as this file spells it, though it collides with "Fleet 737
  // Air" of the B737 folder.
  const Lines broken = {"Sim object in " + Plane("broken") + "aircraft.cfg...",
                        "  fltsim.n sequence error!",
                        "  section header with comment found!",
                        "  empty sections found!",
                        "  FSX \"category\" entry missing!",
                        "  unused texture paths found!",
                        "  one ore more effects not found!",
                        "[fltsim.0]",
                        "  sound path not found!",
                        "  no panel.cfg found!",
                        "  no mdl-file found. alias definition?",
                        "  no texture files (dds, bmp) found!",
                        "  FSX \"ui_typerole\" entry missing!",
                        "  texture fallback.1 path not valid!",
                        "  unknown fltsim entry found!",
                        "[fltsim.2]",
                        "  sim entry not specified or air-file not found!",
                        "  fleet 737 air is not a unique sim object identifier!",
                        "  model entry not specified or model path not found!",
                        "  texture entry not specified or texture path not found!"};
  // Missing titles are sorted and named once. "Fleet 737 Cargo" is not among the unreferenced ones
  // because the match ignores case, and Broken's "fleet 737 air" is not because a flight plan uses
  // that title. Both the accented letter and the comma count as forbidden, and the effect's name
  // gets its extension.
  const Lines lists = {"Fleet 737 Air ",
                       "Fleet Bell",
                       "Fleet Missing Jet",
                       "",
                       "Sim objects not referenced by any flight plan (possibly flyables!):",
                       "Fleet Broken One=" + Plane("broken"),
                       "Fleet Dash, Special=" + Plane("dash"),
                       "",
                       "Sim object titles with \"forbidden\" characters (for AutoThumbnail):",
                       "Fleet Dash Caf\xE9=" + Plane("dash"),
                       "Fleet Dash, Special=" + Plane("dash"),
                       "",
                       "Missing effect files:",
                       "fx_gone.fx"};
  // The console puts a blank before each line that has text, the report does not; this lets one
  // list serve for both.
  auto console = [](const Lines& lines) {
    Lines out;
    for (const std::string& l : lines) out.push_back(l.empty() ? l : " " + l);
    return out;
  };
  // Here the FS9 note comes before all the titles, which follow without a line per file. Two dots,
  // for B737 and Broken, precede Broken's findings; the third belongs to Dash.
  EXPECT_EQ(r.output, ConsoleText(Join({Head(), console(validation), {"", " Reading traffic BGL files...",
                                                                       " traffic_fs9.bgl is a FS9 traffic file!"},
                                        console(traffic), {"", " Reading aircraft.cfg and sim.cfg files...", ".."},
                                        console(broken), {".", " Determining missing sim objects - please wait..."},
                                        console(lists),
                                        {"", " Data written to \"" + m.Path("Work\\Report.txt") + "\" - done.", ""}})));
  const std::string scenery = Low("FSX\\Scenery\\World\\scenery\\");
  // Unlike the console, the report records the levels in use and puts the full path above each
  // file's titles, with " - FS9" behind it for that format.
  EXPECT_EQ(m.Read("Work\\Report.txt"),
            ReportText(Join({{kReportHeader, "- Report settings from INI file -", "Report CFG level: 4",
                              "Report BGL level: 3", "Report AT names: -1", "Report Missing effects: -1", ""},
                             validation,
                             {"", scenery + "traffic_fs9.bgl - FS9"},
                             Lines(traffic.begin(), traffic.begin() + 5),
                             {scenery + "traffic_fsx.bgl"},
                             Lines(traffic.begin() + 5, traffic.end()),
                             {"", "Checking aircraft.cfg and sim.cfg files...", ""},
                             broken,
                             {"", "Missing sim objects:"},
                             lists})));
  // Nothing but the report was written.
  EXPECT_EQ(m.List("FSX\\SimObjects\\Airplanes\\Broken"),
            (Lines{"aircraft.cfg", "Broken.air", "model", "panel", "texture.One", "texture.Unused"}));
  // Only level 3 marks the FS9 traffic files.
  Settings("ReportCFGLevel=4\r\nReportBGLLevel=4\r\n");
  const auto level4 = m.Run("fleetaudit", {}, "Work\\");
  EXPECT_EQ(level4.output.find("is a FS9 traffic file!"), std::string::npos) << level4.output;
  // The list of unreferenced sim objects still comes out at level 4.
  EXPECT_NE(level4.output.find("\n Sim objects not referenced by any flight plan"), std::string::npos);
  const std::string report = m.Read("Work\\Report.txt");
  // The path line ends without " - FS9" here, and the titles follow as before.
  EXPECT_NE(report.find("\r\n" + scenery + "traffic_fs9.bgl\r\nFleet 737 Air\r\n"), std::string::npos) << report;
}

// Both levels are 0 and both optional lists are off, on the same files as in the deepest check, so
// the difference between the two tests is what the settings add.
TEST_F(FleetauditFsx, LevelZeroReportsOnlyWhatNeedsNoLook) {
  Settings("ReportCFGLevel=0\r\nReportBGLLevel=0\r\nReportATNames=0\r\nReportMissingEffects=0\r\n");
  const auto r = m.Run("fleetaudit", {}, "Work\\");
  EXPECT_EQ(r.exit_code, 0);
  // [fltsim.0] is gone because its sound, panel, model, texture, role and unknown entry findings
  // all need a higher level. The number sequence, the header comment, the sim entry and the title
  // are still checked.
  const Lines broken = {"Sim object in " + Plane("broken") + "aircraft.cfg...", "  fltsim.n sequence error!",
                        "  section header with comment found!", "[fltsim.2]",
                        "  sim entry not specified or air-file not found!",
                        "  fleet 737 air is not a unique sim object identifier!"};
  Lines console_broken;
  for (const std::string& l : broken) console_broken.push_back(" " + l);
  // The titles are no longer listed under the traffic heading, yet the files are read, since the
  // missing sim objects are still worked out from them.
  EXPECT_EQ(r.output,
            ConsoleText(Join({Head(),
                              {" Validating SimObjectPaths in FSX.cfg...",
                               " " + m.Path("FSX\\SimObjects\\Rotorcraft\\") + " ...will not be checked!",
                               " " + m.Path("Addons\\Missing\\") + " ...does not exist!", "",
                               " Reading traffic BGL files...", "", " Reading aircraft.cfg and sim.cfg files...", ".."},
                              console_broken,
                              {".", " Determining missing sim objects - please wait...", " Fleet 737 Air ", " Fleet Bell",
                               " Fleet Missing Jet", "", " Data written to \"" + m.Path("Work\\Report.txt") + "\" - done.",
                               ""}})));
  // No traffic file or title is listed, so the blank line behind the validation and the one before
  // the next heading meet.
  EXPECT_EQ(m.Read("Work\\Report.txt"),
            ReportText(Join({{kReportHeader, "- Report settings from INI file -", "Report CFG level: 0",
                              "Report BGL level: 0", "Report AT names: 0", "Report Missing effects: 0", "",
                              "Validating SimObjectPaths in FSX.cfg...",
                              m.Path("FSX\\SimObjects\\Rotorcraft\\") + " ...will not be checked!",
                              m.Path("Addons\\Missing\\") + " ...does not exist!", "", "",
                              "Checking aircraft.cfg and sim.cfg files...", ""},
                             broken,
                             {"", "Missing sim objects:", "Fleet 737 Air ", "Fleet Bell", "Fleet Missing Jet"}})));
}

// Two aircraft sharing a title and an FSX traffic file, checked in the
// changed-since-last-run mode.
TEST(FleetauditLastRun, UnchangedFilesGiveTheirTitlesOnly) {
  FakeMachine m;
  m.RegisterFsx("FSX\\");
  // Both folders get this same text, so each of them needs an A.air for sim=A, and the title
  // exists twice.
  const std::string cfg = "[fltsim.0]\r\ntitle=Fleet Twin\r\nsim=A\r\nmodel=\r\ntexture=\r\n\r\n[General]\r\ncategory=airplane\r\n";
  for (const char* plane : {"A", "B"}) {
    const std::string dir = "FSX\\SimObjects\\Airplanes\\" + std::string(plane) + "\\";
    m.Write(dir + "aircraft.cfg", cfg);
    for (const char* f : {"A.air", "model\\a.mdl", "texture\\a.bmp"}) m.Write(dir + f, "x");
  }
  m.Write("FSX\\Scenery\\World\\scenery\\traffic_fsx.bgl", Traffic({"Fleet Twin"}, false));
  // The stored date lies far ahead, so the files just written count as unchanged. Path.0 is one
  // level above Airplanes, and the aircraft are found below it.
  m.Write("Work\\fleetkit.ini", "[Main]\r\nOutputFile=Report.txt\r\nUseLastRun=1\r\nLastRun=2099-01-01 00:00:00\r\n"
                                "ReportATNames=0\r\nReportMissingEffects=0\r\n"
                                "[SimObjects]\r\nPath.0=SimObjects\\\r\n[Traffic]\r\nPath.0=Scenery\\World\\scenery\\\r\n");
  // Shared by both runs: the traffic file is read each time, although it has not changed since
  // LastRun either.
  const Lines head = {kBanner, " Current EXE path is " + m.Path("Work\\"), "", " Validating SimObjectPaths in FSX.cfg...",
                      " All SimObjectPaths in FSX.cfg existing and will be checked.", "", " Reading traffic BGL files...",
                      " Fleet Twin", "", " Reading aircraft.cfg and sim.cfg files..."};
  const std::string done = " Data written to \"" + m.Path("Work\\Report.txt") + "\" - done.";
  const auto first = m.Run("fleetaudit", {}, "Work\\");
  // Titles are collected from unchanged files as well. Without them Fleet Twin would be listed as
  // missing and the duplicate would go unnoticed. As no folder is checked, the duplicate's line
  // stands alone, without a file or livery line above it.
  EXPECT_EQ(first.output, ConsoleText(Join({head,
                                            {"..", " Fleet Twin is not a unique sim object identifier!", "",
                                             " No sim object changed since last run. Nothing checked.", "",
                                             " Determining missing sim objects - please wait...",
                                             " No missing sim objects.", "", done, ""}})));
  // The levels are not set in this test and appear as 1.
  const std::string report_head = ReportText({kReportHeader, "- Report settings from INI file -", "Report CFG level: 1",
                                              "Report BGL level: 1", "Report AT names: 0", "Report Missing effects: 0", "",
                                              "Validating SimObjectPaths in FSX.cfg...",
                                              "All SimObjectPaths in FSX.cfg existing and will be checked.", "",
                                              LowerCase(m.Path("FSX\\Scenery\\World\\scenery\\traffic_fsx.bgl")),
                                              "Fleet Twin", "", "No FS9 traffic files found.", "",
                                              "Checking aircraft.cfg and sim.cfg files...", ""});
  EXPECT_EQ(m.Read("Work\\Report.txt"),
            report_head + ReportText({"Fleet Twin is not a unique sim object identifier!",
                                      "No sim object changed since last run. Nothing checked.", "", "Missing sim objects:",
                                      "No missing sim objects."}));
  const std::string ini = m.Read("Work\\fleetkit.ini");
  EXPECT_EQ(ini.find("2099"), std::string::npos) << ini;  // the run's own time now

  // The second folder changes: it alone is checked, and its title is the duplicate.
  ASSERT_TRUE(platform::testing::SetHostWriteTime(
      platform::testing::WindowsToHost(m.Path("FSX\\SimObjects\\Airplanes\\B\\aircraft.cfg")), 4102444800LL));
  // Folder A is still unchanged and not checked, but its title was collected first, so the
  // duplicate is charged to B.
  const auto second = m.Run("fleetaudit", {}, "Work\\");
  const std::string b = LowerCase(m.Path("FSX\\SimObjects\\Airplanes\\B\\aircraft.cfg"));
  // The finding now has its file and livery lines above it, and the "Nothing checked" line is
  // gone.
  EXPECT_EQ(second.output, ConsoleText(Join({head,
                                             {"..", " Sim object in " + b + "...", " [fltsim.0]",
                                              "   Fleet Twin is not a unique sim object identifier!", "",
                                              " Determining missing sim objects - please wait...",
                                              " No missing sim objects.", "", done, ""}})));
  EXPECT_EQ(m.Read("Work\\Report.txt"),
            report_head + ReportText({"Sim object in " + b + "...", "[fltsim.0]",
                                      "  Fleet Twin is not a unique sim object identifier!", "", "Missing sim objects:",
                                      "No missing sim objects."}));
}

// FS9 with no settings file at all: the standard folders are written to a
// new settings file, the sim objects come from Aircraft\, no FSX.cfg.
TEST(FleetauditFs9, StandardFoldersAndNoReport) {
  FakeMachine m;
  m.RegisterFs9("FS9\\");
  // The second livery names texture.Spare, which is not made. That is the one finding expected;
  // its title, unused by the flight plans, is not listed.
  m.Write("FS9\\Aircraft\\b737_800\\aircraft.cfg",
          "[fltsim.0]\r\ntitle=Fleet Nine 737\r\nsim=b737_800\r\nmodel=\r\ntexture=\r\n\r\n[fltsim.1]\r\n"
          "title=Fleet Nine Spare\r\nsim=b737_800\r\nmodel=\r\ntexture=Spare\r\n");
  // Completes the first livery: air file, model and texture are found, so [fltsim.0] has no line
  // in the output.
  for (const char* f : {"b737_800.air", "model\\b737.mdl", "texture\\b737_t.bmp"}) m.Write("FS9\\Aircraft\\b737_800\\" + std::string(f), "x");
  // The first title exists in the aircraft folder, while the second becomes the one missing sim
  // object.
  m.Write("FS9\\Scenery\\World\\scenery\\traffic_nine.bgl", Traffic({"Fleet Nine 737", "Fleet Nine Jumbo"}, true));
  m.MakeDir("Work");
  const auto r = m.Run("fleetaudit", {}, "Work\\");
  EXPECT_EQ(r.exit_code, 0);
  // The conversion line comes even before the banner. Nothing about SimObjectPaths is printed for
  // FS9. Without an OutputFile the run ends with "Done." instead of naming a report, and the two
  // optional lists, on by default, say so when they are empty.
  EXPECT_EQ(r.output, ConsoleText({" Converting old INI file...", kBanner, " Current EXE path is " + m.Path("Work\\"), "", "",
                                   " Reading traffic BGL files...", " Fleet Nine 737", " Fleet Nine Jumbo", "",
                                   " Reading aircraft.cfg and sim.cfg files...", ".",
                                   " Sim object in " + LowerCase(m.Path("FS9\\Aircraft\\b737_800\\aircraft.cfg")) + "...",
                                   " [fltsim.1]", "   texture entry not specified or texture path not found!", "",
                                   " Determining missing sim objects - please wait...", " Fleet Nine Jumbo", "",
                                   " Sim object titles with \"forbidden\" characters (for AutoThumbnail):",
                                   " No sim object titles with forbidden characters found.", "", " Missing effect files:",
                                   " No missing effect files.", "", " Done.", ""}));
  // [Traffic] is the last section, which the next step relies on: the Path.1 line added to the end
  // of the file becomes a second traffic folder.
  EXPECT_EQ(m.Read("Work\\fleetkit.ini"),
            "[SimObjects]\r\nPath.0=SimObjects\\\r\nPath.1=Aircraft\\\r\n\r\n[Traffic]\r\nPath.0=Scenery\\World\\scenery\\\r\n");

  // A traffic folder that does not exist stops the run before any work.
  m.Write("Work\\fleetkit.ini", m.Read("Work\\fleetkit.ini") + "Path.1=Scenery\\Missing\\\r\n");
  // The settings file exists now, so the conversion line is absent, and the output ends with the
  // error before anything is read.
  const auto stopped = m.Run("fleetaudit", {}, "Work\\");
  EXPECT_EQ(stopped.exit_code, 1);
  EXPECT_EQ(stopped.output, ConsoleText({kBanner, " Current EXE path is " + m.Path("Work\\"), "",
                                         " Error while determining FS application path and/or simobject/scenery paths!",
                                         " Please check your \"fleetkit.ini\" settings and registry entries!", ""}));
}

}  // namespace
}  // namespace fk
