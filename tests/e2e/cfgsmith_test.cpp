// Cfgsmith run against a fake machine: what it prints, reports and writes,
// with the confirmation dialogue answered through standard input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console_input.h"
#include "common/text.h"
#include "platform/console.h"
#include "platform/fs.h"
#include "tests/support/fake_machine.h"

namespace fk {
namespace {
using test::FakeMachine;
using Names = std::vector<std::string>;

// Compared with the console output as a whole, so the leading blank and the line end count. The
// report starts with a heading of its own, spelled out in Report().
constexpr const char* kBanner =
    " Hjal's Cfgsmith Livery Editor V2.0 - Fleetkit, free tools for FS9 and FSX AI traffic\n";
// Relative to the root of the fake machine and closed by a backslash, so that an aircraft name can
// follow directly.
constexpr const char* kAirplanes = "FSX\\SimObjects\\Airplanes\\";

// The file form: CR LF line ends.
std::string Crlf(const std::string& lf_text) {
  // Turns "a\nb" into "a\r\nb". Text that already has CR LF would come out as CR CR LF, so callers
  // pass text with plain LF.
  std::string out;
  for (char c : lf_text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// Type roles r00 to r33 whose texts name their position; r02 names a sound folder.
std::string TypeRoles() {
  // Each text carries its own position, so an expected "Role27" shows that entry 27 was chosen. i
  // = 7 gives r07=Role07; i = 2 gives r02="Role02"<"Sounds\Role02", the one entry with a sound
  // folder.
  std::string s = "[ui_typerole]\n";
  for (int i = 0; i < 34; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    s += "r" + n + (i == 2 ? "=\"Role02\"<\"Sounds\\Role02\"\n" : "=Role" + n + "\n");
  }
  return s;
}

// The text in "more" lands in [Main], right behind OutputFile, unless it opens a section itself,
// as the [SortModes] text does. Both arguments need a closing line end: without it the next
// section header would be glued to their last line.
std::string Settings(const std::string& rules_lines, const std::string& more = "") {
  return Crlf("[Main]\nOutputFile=report.txt\n" + more + "[Rules]\n" + rules_lines +
              "[ui_manufacturer]\nBoeing=\"Boeing\"<\"B7\",\"Boeing\"\nAirbus=\"Airbus\"<\"Airbus\"\n"
              "[ui_type]\nBoeing=\"\"<\"Boeing\"\n"
              "[ui_createdby]\nWOAI=\"World of AI\"<\"WOAI\"\nPAI=\"Project AI\"<\"PAI\"\n" +
              TypeRoles());
}

// An AI twin jet of 70000 kg (no panel folder), two liveries.
const std::string kAiB737 = Crlf(
    "[fltsim.0]\ntitle=WOAI Boeing 737-800 KLM\nsim=B737-800\nmodel=\npanel=\nsound=\ntexture=KLM\n"
    "kb_checklists=\nkb_reference=B737_ref\natc_airline=KLM\nui_manufacturer=Boeing Co\nui_type=Boeing 737-800\n\n"
    "[fltsim.1]\ntitle=WOAI Boeing 737-800 Demo\nsim=B737-800\nmodel=\ntexture=Demo\nui_manufacturer=Boeing Co\n"
    "ui_type=Boeing 737-800\n\n"
    "[General]\natc_type=BOEING\ncategory=Airplane\n\n"
    "[generalenginedata]\nengine_type=1\nengine.0=-2.0, -16.0, 0.0\nengine.1=-2.0, 16.0, 0.0\n\n"
    "[weight_and_balance]\nmax_gross_weight=154324\n\n");

// A flyable single piston of 1157 kg (it has its panel folder).
const std::string kC172 = Crlf(
    "[fltsim.0]\ntitle=Cessna Skyhawk 172SP\nsim=c172\npanel=\nkb_checklists=C172_check\nui_manufacturer=Cessna\n"
    "ui_type=172 Skyhawk\nui_createdby=Microsoft\n\n"
    "[generalenginedata]\nengine_type=0\nengine.0=0,0,0\n\n"
    "[weight_and_balance]\nmax_gross_weight=2550\n\n");

// A twin turboprop of 29000 kg whose liveries name different manufacturers.
const std::string kDash8 = Crlf(
    "[fltsim.0]\ntitle=Dash 8 Q400 Horizon\nui_manufacturer=Bombardier\nui_type=Dash 8 Q400\n\n"
    "[fltsim.1]\ntitle=Dash 8 Q400 Demo\nui_manufacturer=de Havilland Canada\nui_type=Dash 8 Q400\n\n"
    "[General]\ncategory=airplane\n\n"
    "[generalenginedata]\nengine_type=5\nengine.0=0,0,0\nengine.1=0,0,0\n\n"
    "[weight_and_balance]\nmax_gross_weight=64500\n\n");

// AskBeforeChange=0 keeps the dialogue out. The numbers differ in reach: in the expected files the
// mode 1 edits for panel, kb_reference and ui_createdby show on AI_B737 alone, while mode 2 keys
// such as ui_typerole and category are also filled in on C172, which has a panel folder.
constexpr const char* kAllModes =
    "AskBeforeChange=0\nsound=1\npanel=1\nkb_checklists=2\nkb_reference=1\nui_manufacturer=2\nui_type=2\n"
    "ui_typerole=2\nui_createdby=1\ncategory=2\ndet_type=ui_manufacturer\n";

// gtest builds a new fixture for each test, so files, backups and settings of one test cannot
// reach another. SetUp() leaves out the settings file: a test writes Work\fleetkit.ini before it
// calls Run(), then compares the console text, the report or the files left behind.
class Cfgsmith : public ::testing::Test {
 protected:
  // The walk meets the folders as AI_B737, C172, Dash8, and the expected reports depend on that
  // order. The nested aircraft.cfg and the Rotorcraft sim.cfg have to be passed over: picking
  // either up would add a progress dot and break "Read 3 aircraft.cfg files."
  void SetUp() override {
    m.RegisterFsx("FSX\\");
    m.Write(Cfg("AI_B737"), kAiB737);
    m.Write(std::string(kAirplanes) + "AI_B737\\texture.KLM\\aircraft.cfg", "nested");
    m.Write(Cfg("C172"), kC172);
    m.MakeDir(std::string(kAirplanes) + "C172\\panel");
    m.Write(Cfg("Dash8"), kDash8);
    m.MakeDir(std::string(kAirplanes) + "Dash8\\panel");
    m.Write("FSX\\SimObjects\\Rotorcraft\\Bell\\sim.cfg", "[fltsim.0]\r\ntitle=Bell\r\n");
  }
  static std::string Cfg(const std::string& aircraft) { return std::string(kAirplanes) + aircraft + "\\aircraft.cfg"; }
  // One operand has to be a std::string, since two character pointers cannot be added.
  std::string Head() const { return kBanner + std::string(" Current EXE path is ") + m.Path("Work\\") + "\n\n"; }
  // An aircraft folder as the walk reports it: in lower case.
  std::string Low(const std::string& aircraft) const { return LowerCase(m.Path(kAirplanes + aircraft + "\\")); }
  // Fits settings with OutputFile=report.txt: the relative name ends up in the folder the tool
  // runs in, Work\.
  std::string Done() const { return "\n Data written to \"" + m.Path("Work\\report.txt") + "\" - done.\n\n"; }
  // Takes LF text for the part behind the fixed heading. The whole goes through Crlf(), so a
  // comparison covers every byte of the report, line ends included.
  std::string Report(const std::string& lines) const {
    return Crlf("Hjal's Cfgsmith Livery Editor V2.0 - Report file\nEvaluating rules...\n\nReading aircraft.cfg files...\n" +
                lines);
  }
  // The empty default is enough because the settings used with this fixture all have
  // AskBeforeChange=0, so no answer is read.
  platform::testing::RunResult Run(const std::string& stdin_data = "") const {
    return m.Run("cfgsmith", {}, "Work\\", stdin_data);
  }
  FakeMachine m;
};

// One run over all three aircraft, compared file by file in full, so that an unwanted edit shows
// up as well as a missing one. The second run then checks that the result is stable.
TEST_F(Cfgsmith, RewritesEveryAircraftWithoutQuestions) {
  m.Write("Work\\fleetkit.ini", Settings(kAllModes));
  const auto r = Run();
  EXPECT_EQ(r.exit_code, 0);
  // One progress dot per aircraft.cfg, nothing else during the walk.
  EXPECT_EQ(r.output, Head() + " Evaluating rules...\n\n Reading aircraft.cfg files...\n..." + Done());
  // Dash8 gets the "continuity!" remark because its two liveries name Bombardier and de Havilland
  // Canada; the liveries of AI_B737 agree, and C172 has just one.
  EXPECT_EQ(m.Read("Work\\report.txt"), Report(Low("AI_B737") + " ...changed\n" + Low("C172") + " ...changed\n" +
                                               Low("Dash8") + " ...changed - continuity!\n\nRead 3 aircraft.cfg files.\n"));

  // "Boeing Co" becomes "Boeing" through the [ui_manufacturer] rule, "Boeing 737-800" loses its
  // first word through the [ui_type] rule with the empty text, and WOAI in the title gives "World
  // of AI". The empty panel and kb_checklists lines go, kb_reference goes although it has a value,
  // and new keys join the end of the section. The livery with an atc_airline gets Role02, the one
  // without gets Role27.
  EXPECT_EQ(m.Read(Cfg("AI_B737")),
            Crlf("[fltsim.0]\ntitle=WOAI Boeing 737-800 KLM\nsim=B737-800\nmodel=\nsound=\ntexture=KLM\n"
                 "atc_airline=KLM\nui_manufacturer=Boeing\nui_type=737-800\nsoundai=\nui_typerole=Role02\n"
                 "ui_createdby=World of AI\n\n"
                 "[fltsim.1]\ntitle=WOAI Boeing 737-800 Demo\nsim=B737-800\nmodel=\ntexture=Demo\n"
                 "ui_manufacturer=Boeing\nui_type=737-800\nsoundai=\nui_typerole=Role27\nui_createdby=World of AI\n\n"
                 "[General]\natc_type=BOEING\ncategory=airplane\n\n"
                 "[generalenginedata]\nengine_type=1\nengine.0=-2.0, -16.0, 0.0\nengine.1=-2.0, 16.0, 0.0\n\n"
                 "[weight_and_balance]\nmax_gross_weight=154324\n\n"));
  // Backup numbers start at 0, and the copy has to equal the file as it was before the run, byte
  // for byte.
  EXPECT_EQ(m.Read(Cfg("AI_B737") + ".0"), kAiB737);
  // The sound alias of the first livery's type role, relative to the aircraft's parent folder.
  EXPECT_EQ(m.Read(std::string(kAirplanes) + "AI_B737\\soundai\\soundai.cfg"),
            "[fltsim]\r\nalias=..\\Sounds\\Role02\\soundai\r\n");
  // Another text here would mean that the walk had gone on below an aircraft folder.
  EXPECT_EQ(m.Read(std::string(kAirplanes) + "AI_B737\\texture.KLM\\aircraft.cfg"), "nested");

  // Not an AI aircraft: only the modes for every aircraft apply.
  EXPECT_EQ(m.Read(Cfg("C172")),
            Crlf("[fltsim.0]\ntitle=Cessna Skyhawk 172SP\nsim=c172\npanel=\nkb_checklists=C172_check\n"
                 "ui_manufacturer=Cessna\nui_type=172 Skyhawk\nui_createdby=Microsoft\nui_typerole=Role21\n\n"
                 "[generalenginedata]\nengine_type=0\nengine.0=0,0,0\n\n"
                 "[weight_and_balance]\nmax_gross_weight=2550\n\n[General]\ncategory=airplane\n\n"));
  // A role without a sound folder points at SimObjects\soundai.
  EXPECT_EQ(m.Read(std::string(kAirplanes) + "C172\\soundai\\soundai.cfg"), "[fltsim]\r\nalias=..\\soundai\r\n");

  // The manufacturer of the first livery goes to all of them.
  EXPECT_EQ(m.Read(Cfg("Dash8")),
            Crlf("[fltsim.0]\ntitle=Dash 8 Q400 Horizon\nui_manufacturer=Bombardier\nui_type=Dash 8 Q400\n"
                 "ui_typerole=Role29\n\n"
                 "[fltsim.1]\ntitle=Dash 8 Q400 Demo\nui_manufacturer=Bombardier\nui_type=Dash 8 Q400\n"
                 "ui_typerole=Role29\n\n"
                 "[General]\ncategory=airplane\n\n"
                 "[generalenginedata]\nengine_type=5\nengine.0=0,0,0\nengine.1=0,0,0\n\n"
                 "[weight_and_balance]\nmax_gross_weight=64500\n\n"));
  EXPECT_FALSE(m.Exists("FSX\\SimObjects\\Rotorcraft\\Bell\\soundai"));  // sim.cfg is not processed

  // A second run finds every value in place: nothing is saved.
  Run();
  // No "...changed" follows a folder now. Dash8 also loses its continuity remark, since the first
  // run gave both of its liveries the manufacturer Bombardier.
  EXPECT_EQ(m.Read("Work\\report.txt"), Report(Low("AI_B737") + "\n" + Low("C172") + "\n" + Low("Dash8") +
                                               "\n\nRead 3 aircraft.cfg files.\n"));
  // A second backup would give away a save without a change.
  EXPECT_FALSE(m.Exists(Cfg("AI_B737") + ".1"));
  // When the second run wrote its report, the first one's report.txt was already there; this name
  // then has to exist.
  EXPECT_TRUE(m.Exists("Work\\report.~txt"));
}

// Keys missing from [Rules] count as off. The aircraft are still walked and counted, but the run
// changes none of them.
TEST_F(Cfgsmith, AllModesOffLoadsAndWritesNothing) {
  m.Write("Work\\fleetkit.ini", Crlf("[Main]\nOutputFile=report.txt\n[Rules]\nAskBeforeChange=0\n"));
  Run();
  EXPECT_EQ(m.Read("Work\\report.txt"),
            Report(Low("AI_B737") + "\n" + Low("C172") + "\n" + Low("Dash8") + "\n\nRead 3 aircraft.cfg files.\n"));
  // The file has an empty panel line and "category=Airplane", both of which kAllModes would
  // change, so equality shows that no edit was made.
  EXPECT_EQ(m.Read(Cfg("AI_B737")), kAiB737);
  // The exact listings also rule out a backup and a soundai folder.
  EXPECT_EQ(m.List(std::string(kAirplanes) + "AI_B737"), (Names{"aircraft.cfg", "texture.KLM"}));
  EXPECT_EQ(m.List(std::string(kAirplanes) + "C172"), (Names{"aircraft.cfg", "panel"}));
}

// One failed save must neither end the walk nor damage the file: C172, second in order, fails, and
// Dash8 behind it is still changed.
TEST_F(Cfgsmith, SavesThatFailAreReported) {
  m.Write("Work\\fleetkit.ini", Settings(kAllModes));
  // Declared outside the branches so that the open handle lasts until Run() has returned.
  platform::File hold;
  // A save can fail at the backup copy or at the replacement of the file. Each branch blocks one
  // of the two, and the texts expected below are the same for both.
  if (platform::testing::UsesWinePrefix()) {
    // The backup name is a dangling link: the backup copy fails.
    ASSERT_TRUE(platform::testing::MakeHostSymlink("missing", platform::testing::WindowsToHost(m.Path(Cfg("C172") + ".0"))));
  } else {
    // A handle that does not share deletion keeps the file from being replaced.
    ASSERT_TRUE(hold.Open(m.Path(Cfg("C172")), platform::File::Mode::Read));
  }
  const auto r = Run();
  // Released before the file is read back at the end of the test.
  hold.Close();
  // AI_B737 and C172 give the first two dots. The failure then gets a line of its own, and the dot
  // of Dash8 follows on the next one.
  EXPECT_EQ(r.output, Head() + " Evaluating rules...\n\n Reading aircraft.cfg files...\n..\n " + Low("C172") +
                          " ...save failed!\n." + Done());
  EXPECT_EQ(m.Read("Work\\report.txt"), Report(Low("AI_B737") + " ...changed\n" + Low("C172") + " ...save failed!\n" +
                                               Low("Dash8") + " ...changed - continuity!\n\nRead 3 aircraft.cfg files.\n"));
  // A failed save leaves the original content in place, not a half-written file.
  EXPECT_EQ(m.Read(Cfg("C172")), kC172);
}

// The first run finds no LastRun and handles all three aircraft. The time it stores must not be
// earlier than the files it has saved itself; otherwise the second run would take the tool's own
// changes for new ones.
TEST_F(Cfgsmith, LastRunSkipsUnchangedFiles) {
  m.Write("Work\\fleetkit.ini", Settings(kAllModes, "UseLastRun=1\n"));
  Run();
  // Just the start of the year is compared, as the time differs from run to run. The leading line
  // end asks for a key of exactly this name, not the tail of UseLastRun.
  EXPECT_NE(m.Read("Work\\fleetkit.ini").find("\r\nLastRun=20"), std::string::npos);
  const auto r = Run();
  // The dots still count every file found.
  EXPECT_EQ(r.output, Head() + " Evaluating rules...\n\n Reading aircraft.cfg files...\n..." + Done());
  // The message stands in place of the aircraft list and of the "Read 3" line.
  EXPECT_EQ(m.Read("Work\\report.txt"), Report("\nNo changed aircraft.cfg files since last run.\n"));
}

// Runs the same settings twice. The first run puts title before ui_type and [fltsim.0] before
// [General]; the second finds the keys in order and moves [General] to the front again. Both runs
// save, which is why two numbered backups exist at the end.
TEST_F(Cfgsmith, KeyOrderFirstThenTheSectionsMove) {
  m.Write("Work\\fleetkit.ini", Settings("AskBeforeChange=0\n", "[SortModes]\nSortFltSim=2\nFltSimPosition=1\n"));
  m.Write(Cfg("C172"), Crlf("[General]\natc_type=Cessna\n\n[fltsim.0]\nui_type=172\ntitle=Cessna\n\n"));
  Run();
  EXPECT_EQ(m.Read(Cfg("C172")), Crlf("[fltsim.0]\ntitle=Cessna\nui_type=172\n\n[General]\natc_type=Cessna\n\n"));
  Run();
  EXPECT_EQ(m.Read(Cfg("C172")), Crlf("[General]\natc_type=Cessna\n\n[fltsim.0]\ntitle=Cessna\nui_type=172\n\n"));
  EXPECT_EQ(m.List(std::string(kAirplanes) + "C172"), (Names{"aircraft.cfg", "aircraft.cfg.0", "aircraft.cfg.1", "panel"}));
}

// Three runs on one machine, each with other settings. Their order matters: the alias written by
// hand has to survive the first two before mode 3 replaces it.
TEST_F(Cfgsmith, SoundAliasModes) {
  const std::string alias = std::string(kAirplanes) + "C172\\soundai\\soundai.cfg";
  m.Write(alias, "[fltsim]\r\nalias=Mine\\soundai\r\n");
  // A role index beyond the [ui_typerole] entries gives no alias (and no folder).
  m.Write("Work\\fleetkit.ini", Crlf("[Rules]\nAskBeforeChange=0\nsound=1\n[ui_typerole]\nr=Role\n"));
  Run();
  EXPECT_EQ(m.Read(alias), "[fltsim]\r\nalias=Mine\\soundai\r\n");
  // Dash8 gets the role at position 29 when all the roles exist, far beyond the single entry given
  // here.
  EXPECT_FALSE(m.Exists(std::string(kAirplanes) + "Dash8\\soundai"));
  // Mode 5 keeps an alias that is there.
  m.Write("Work\\fleetkit.ini", Settings("AskBeforeChange=0\nsound=5\n"));
  Run();
  EXPECT_EQ(m.Read(alias), "[fltsim]\r\nalias=Mine\\soundai\r\n");
  // Dash8 had no alias, so mode 5 writes one; its role has no sound folder, which leads to the
  // general target.
  EXPECT_EQ(m.Read(std::string(kAirplanes) + "Dash8\\soundai\\soundai.cfg"), "[fltsim]\r\nalias=..\\soundai\r\n");
  // Unlike mode 5, mode 3 also replaces an alias that is there.
  m.Write("Work\\fleetkit.ini", Settings("AskBeforeChange=0\nsound=3\n"));
  Run();
  EXPECT_EQ(m.Read(alias), "[fltsim]\r\nalias=..\\soundai\r\n");
}

// The dialogue, on one AI aircraft whose manufacturer holds accented letters.
class CfgsmithDialogue : public ::testing::Test {
 protected:
  // No panel folder is made, so the aircraft counts as AI. The settings are left to Ask(), which
  // has to be called before Run().
  void SetUp() override {
    m.RegisterFsx("FSX\\");
    m.Write(kCfg, kFound);
  }
  // The number selects the dialogue: 1 offers accept and discard, 2 adds edit, 3 applies the
  // changes without a question. There is no sound mode among the rules, which is why Accepted()
  // has no soundai line.
  void Ask(int ask) {
    m.Write("Work\\fleetkit.ini", Settings("AskBeforeChange=" + std::to_string(ask) +
                                           "\nkb_checklists=2\nui_manufacturer=2\nui_type=2\nui_typerole=2\n"
                                           "ui_createdby=2\ncategory=2\ndet_type=ui_manufacturer\n"));
  }
  // Has no default, so each call states its input; an empty text means end of input at the first
  // question.
  platform::testing::RunResult Run(const std::string& stdin_data) const {
    return m.Run("cfgsmith", {}, "Work\\", stdin_data);
  }
  // A console line with values that the console shows in its own code page.
  static std::string Converted(const std::string& text) {
    // An accented letter such as \xE9 has different bytes in the two forms, while ASCII text is
    // the same in both. That lets Display() leave its other lines unconverted.
    return platform::ConsoleUsesOemCodePage() ? ToOemText(text) : FakeMachine::Console(text);
  }
  // Values for the whole file come first, then one block per livery. The text before the arrow is
  // what the file holds and may be empty, as for the roles here. Category is shown although both
  // sides are equal, and "varies" is "no" because both liveries name the same manufacturer and
  // type.
  std::string Display() const {
    return "\n " + LowerCase(m.Path("FSX\\SimObjects\\Airplanes\\AI_B737\\")) + "\n" +
           Converted("   ui_manufacturer:  Boeing Soci\xE9t\xE9 -> Boeing\n"
                     "   ui_type:          Boeing 737-800 -> 737-800\n") +
           "   category:         airplane -> airplane\n"
           "   manufacturer/type data varies over fltsim-sections:  no\n"
           "  [fltsim.0]    title:   WOAI Boeing 737-800 KLM\n"
           "    ui_typerole:       -> Role02\n"
           "    ui_createdby:      -> World of AI\n"
           "  [fltsim.1]    title:   WOAI Boeing 737-800 Demo\n"
           "    ui_typerole:       -> Role27\n"
           "    ui_createdby:      -> World of AI\n";
  }
  static constexpr const char* kCfg = "FSX\\SimObjects\\Airplanes\\AI_B737\\aircraft.cfg";
  const std::string kFound = Crlf(
      "[fltsim.0]\ntitle=WOAI Boeing 737-800 KLM\nkb_checklists=\natc_airline=KLM\n"
      "ui_manufacturer=Boeing Soci\xE9t\xE9\nui_type=Boeing 737-800\n\n"
      "[fltsim.1]\ntitle=WOAI Boeing 737-800 Demo\nui_manufacturer=Boeing Soci\xE9t\xE9\nui_type=Boeing 737-800\n\n"
      "[General]\ncategory=airplane\n\n"
      "[generalenginedata]\nengine_type=1\nengine.0=0,0,0\nengine.1=0,0,0\n\n"
      "[weight_and_balance]\nmax_gross_weight=154324\n\n");
  // The found values with the empty "kb_checklists" cleaned away: what a discard leaves.
  const std::string kDiscarded = Crlf(
      "[fltsim.0]\ntitle=WOAI Boeing 737-800 KLM\natc_airline=KLM\n"
      "ui_manufacturer=Boeing Soci\xE9t\xE9\nui_type=Boeing 737-800\n\n"
      "[fltsim.1]\ntitle=WOAI Boeing 737-800 Demo\nui_manufacturer=Boeing Soci\xE9t\xE9\nui_type=Boeing 737-800\n\n"
      "[General]\ncategory=airplane\n\n"
      "[generalenginedata]\nengine_type=1\nengine.0=0,0,0\nengine.1=0,0,0\n\n"
      "[weight_and_balance]\nmax_gross_weight=154324\n\n");
  // The parameters follow the prompts: the manufacturer is asked once and goes into both liveries,
  // while creator and role are asked per livery. So creator0 reaches [fltsim.0] alone and role1
  // [fltsim.1] alone.
  static std::string Accepted(const std::string& maker0, const std::string& creator0, const std::string& role1) {
    return Crlf("[fltsim.0]\ntitle=WOAI Boeing 737-800 KLM\natc_airline=KLM\nui_manufacturer=" + maker0 +
                "\nui_type=737-800\nui_typerole=Role02\nui_createdby=" + creator0 + "\n\n"
                "[fltsim.1]\ntitle=WOAI Boeing 737-800 Demo\nui_manufacturer=" + maker0 +
                "\nui_type=737-800\nui_typerole=" + role1 + "\nui_createdby=World of AI\n\n"
                "[General]\ncategory=airplane\n\n"
                "[generalenginedata]\nengine_type=1\nengine.0=0,0,0\nengine.1=0,0,0\n\n"
                "[weight_and_balance]\nmax_gross_weight=154324\n\n");
  }
  FakeMachine m;
};

TEST_F(CfgsmithDialogue, AnswersFromStandardInput) {
  const std::string accepted = Accepted("Boeing", "World of AI", "Role27");
  struct Case {
    const char* what;
    // Passed to Ask(); it decides whether the key 3 starts an edit or is ignored.
    int ask;
    std::string input;
    std::string file;
  };
  // The answer is one key; the typed lines of the edit prompts follow it.
  const Case cases[] = {
      {"accept", 1, "1", accepted},
      {"discard", 1, "2", kDiscarded},
      {"other keys are ignored", 1, "x3\n1", accepted},
      {"end of input discards", 1, "", kDiscarded},
      {"discard, edit offered", 2, "2", kDiscarded},
      {"Enter at every prompt", 2, "3\n\n\n\n\n\n\n", accepted},
      {"typed values", 2, "3" + FakeMachine::Console("B\xF6lkow") + "\n\n\nPAI\n\n\nCustom Role\n",
       Accepted("B\xF6lkow", "PAI", "Custom Role")},
      {"input ends while editing", 2, "3Airbus\n", Accepted("Airbus", "World of AI", "Role27")},
      {"no question", 3, "", accepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The run of the row before has saved the file, so each row puts the starting content back.
    m.Write(kCfg, kFound);
    Ask(c.ask);
    const auto r = Run(c.input);
    // Discarding and running out of input are normal ends too.
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(m.Read(kCfg), c.file);
    // The cleaning applies whatever the answer: every run saves.
    EXPECT_NE(m.Read("Work\\report.txt").find("ai_b737\\ ...changed\r\n"), std::string::npos);
  }
}

TEST_F(CfgsmithDialogue, ShowsTheValuesAndTheQuestion) {
  Ask(1);
  // No progress dot is expected for this aircraft: its dialogue follows the heading directly.
  const std::string head = kBanner + std::string(" Current EXE path is ") + m.Path("Work\\") +
                           "\n\n Evaluating rules...\n\n Reading aircraft.cfg files...\n";
  const std::string done = "\n Data written to \"" + m.Path("Work\\report.txt") + "\" - done.\n\n";
  // The tool echoes the accepted key and ends the line itself.
  EXPECT_EQ(Run("1").output, head + Display() + " accept=1/discard=2 ? 1\n" + done);
  m.Write(kCfg, kFound);
  // Without input there is no key to echo, just the line end, and the run still goes on to write
  // its report.
  EXPECT_EQ(Run("").output, head + Display() + " accept=1/discard=2 ? \n" + done);

  // Editing: creator before type role; the typed text is not echoed.
  m.Write(kCfg, kFound);
  Ask(2);
  // Has no line end, and typed text is not echoed, so the next value continues on the same console
  // line.
  const std::string prompt = "   Enter value (RET=accept): ";
  // One line is typed for seven prompts. The other six are still printed at the end of input, each
  // with its proposed value.
  EXPECT_EQ(Run("3Boeing\n").output,
            head + Display() + " accept=1/discard=2/3=edit ? 3\n" +
                Converted("   ui_manufacturer:  Boeing Soci\xE9t\xE9 -> Boeing\n") + prompt +
                Converted("   ui_type:          Boeing 737-800 -> 737-800\n") + prompt +
                "   category:         airplane -> airplane\n" + prompt +
                "  [fltsim.0] - title:   WOAI Boeing 737-800 KLM\n"
                "   ui_createdby:      -> World of AI\n" + prompt +
                "   ui_typerole:       -> Role02\n" + prompt +
                "  [fltsim.1] - title:   WOAI Boeing 737-800 Demo\n"
                "   ui_createdby:      -> World of AI\n" + prompt +
                "   ui_typerole:       -> Role27\n" + prompt + "\n" + done);
}

// The file already holds each proposed value. With empty input a question would still be printed
// and then count as discard, so the missing "accept=" shows that none was asked.
TEST_F(CfgsmithDialogue, NoQuestionWithoutADifference) {
  Ask(1);
  m.Write(kCfg, Accepted("Boeing", "World of AI", "Role27"));
  const auto r = Run("");
  EXPECT_EQ(r.output.find("accept="), std::string::npos);
  EXPECT_EQ(m.Read("Work\\report.txt").find("...changed"), std::string::npos);
}

}  // namespace
}  // namespace fk
