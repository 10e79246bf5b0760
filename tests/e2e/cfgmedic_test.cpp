// Cfgmedic run against a fake machine: one aircraft per kind of fault, what
// the tool prints and reports for each, and what it leaves on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/fs.h"
#include "platform/testing.h"
#include "tests/support/fake_machine.h"

namespace fk {
namespace {
using test::FakeMachine;
using Names = std::vector<std::string>;

constexpr const char* kBanner = " Hjal's Cfgmedic Mender V1.0 - Fleetkit, free tools for FS9 and FSX AI traffic\n";
constexpr const char* kReading = "Reading and repairing sim object configuration files...";
constexpr const char* kGeneral = "[General]\natc_type=BOEING\n\n";

// The text with every LF made CR LF, as the configuration files are written.
std::string C(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

enum class Outcome { kNoLine, kNoChanges, kRepaired, kFailed };

struct Expect {
  Outcome outcome;
  std::string reason;   // behind " (" or " (due to "
  std::string written;  // the configuration afterwards; "" when it keeps its bytes
};

// Files of an aircraft folder besides its configuration; a name ending in a
// backslash is a folder.
using Files = std::map<std::string, std::string>;

struct Plane {
  std::string folder;
  std::string cfg_name;  // as spelled on disk
  std::string cfg;       // the bytes written
  Files files;
  Expect expect;
  Files changed = {};        // other files and their content afterwards
  bool block_save = false;  // the save of the configuration must fail
};

struct RunCase {
  std::string name;
  std::string folder;    // below SimObjects
  std::string settings;  // LF lines for the settings file
  std::vector<Plane> planes;
};

void PrintTo(const RunCase& run, std::ostream* os) { *os << run.name; }

Expect NoLine() { return {Outcome::kNoLine, "", ""}; }
Expect NoChanges() { return {Outcome::kNoChanges, "", ""}; }
Expect Repaired(const std::string& reason, const std::string& written) {
  return {Outcome::kRepaired, reason, C(written)};
}
Expect Failed(const std::string& reason) { return {Outcome::kFailed, reason, ""}; }

// A flight model file and a model folder whose model.cfg names its model.
Files Healthy(Files more = {}) {
  Files files = {{"B737.air", "air"}, {"model\\model.cfg", "[models]\r\nnormal=b737\r\n"}, {"model\\b737.mdl", "mdl"}};
  for (const auto& [name, data] : more) files[name] = data;
  return files;
}

// Every repair on; one aircraft per fault, a clean one, one without
// liveries, one that cannot be repaired and one that cannot be saved.
RunCase BasicRun() {
  const std::string lost_cfg =
      "[fltsim.0]\ntitle=Lost\nsim=B737\nmodel=\ntexture=\nui_manufacturer=Boeing\natc_parking_types=GATE\n\n";
  return {"Basic",
          "Basic",
          "[RepairSettings]\nRepairBrokenLinks=1\nRepairModelCfg=1\nRepairUndefinedEntries=1\nAddLostTextures=1\n",
          {
              {"a_sequence", "aircraft.cfg",
               C("[fltsim.0]\ntitle=Seq A\nsim=B737\n\n[fltsim.2]\ntitle=Seq B\nsim=B737\n\n[fltsim.5]\ntitle=Seq C\n"
                 "sim=B737\n\n" + std::string(kGeneral)),
               Healthy(),
               Repaired("fltsim.n sequence error)",
                        "[fltsim.0]\ntitle=Seq A\nsim=B737\n\n[fltsim.1]\ntitle=Seq B\nsim=B737\n\n[fltsim.2]\n"
                        "title=Seq C\nsim=B737\n\n" + std::string(kGeneral))},
              // Its sim.cfg and the configuration in its texture folder are never read.
              {"b_title", "Aircraft.cfg",
               C("[fltsim.0]\nsim=B737\ntexture=\nui_manufacturer=Boeing\nui_type=737-800\natc_airline=Delta\n"
                 "atc_id=N123\n\n" + std::string(kGeneral)),
               Healthy({{"sim.cfg", "[fltsim.3]\r\ntitle=x\r\n"}, {"texture\\aircraft.cfg", "[fltsim.1]\r\n"}}),
               Repaired("missing title)",
                        "[fltsim.0]\nsim=B737\ntexture=\nui_manufacturer=Boeing\nui_type=737-800\natc_airline=Delta\n"
                        "atc_id=N123\ntitle=Boeing_737-800_Delta_N123_0\n\n" + std::string(kGeneral))},
              {"c_sim", "aircraft.cfg", C("[fltsim.0]\ntitle=Sim\nsim=B737old\n\n" + std::string(kGeneral)), Healthy(),
               Repaired("broken link)", "[fltsim.0]\ntitle=Sim\nsim=B737\n\n" + std::string(kGeneral))},
              // Rewritten with the same text: the model.cfg was the fault.
              {"d_modelcfg", "aircraft.cfg", C("[fltsim.0]\ntitle=Model\nsim=B737\nmodel=\n\n" + std::string(kGeneral)),
               Healthy({{"model\\model.cfg", "[models]\r\nnormal=gone\r\n"}}),
               Repaired("model.cfg error)", "[fltsim.0]\ntitle=Model\nsim=B737\nmodel=\n\n" + std::string(kGeneral)),
               {{"model\\model.cfg", "[models]\r\nnormal=b737\r\n"}}},
              {"e_undefined", "aircraft.cfg",
               C("[fltsim.0]\ntitle=Undef\nsim=B737\natc_parking_code=RAMP\n\n" + std::string(kGeneral)), Healthy(),
               Repaired("undefined key)",
                        "[fltsim.0]\ntitle=Undef\nsim=B737\natc_parking_codes=RAMP\n\n" + std::string(kGeneral))},
              {"f_comments", "aircraft.cfg",
               C("[fltsim.0] // spare\ntitle=Comments\nsim=B737\n\n" + std::string(kGeneral)), Healthy(),
               Repaired("section comments)",
                        "[fltsim.0]\n// spare\ntitle=Comments\nsim=B737\n\n" + std::string(kGeneral))},
              {"g_lost", "sim.cfg", C(lost_cfg + kGeneral),
               Healthy({{"texture\\", ""}, {"texture.AAL\\", ""}, {"texture.common\\", ""}}),
               Repaired("lost texture path)",
                        lost_cfg +
                            "[fltsim.1]\nsim=B737\nmodel=\nui_manufacturer=Boeing\natc_parking_types=GATE\n"
                            "title=g_lost_AAL\nui_variation=AAL\nui_createdby=Lost texture found by Hjal's Cfgmedic\n"
                            "description=Please check all entries!\ntexture=AAL\n\n" + kGeneral)},
              {"h_two", "aircraft.cfg", C("[fltsim.1]\nsim=B737\nui_type=737\n\n" + std::string(kGeneral)), Healthy(),
               Repaired("unknown/multiple reasons)",
                        "[fltsim.0]\nsim=B737\nui_type=737\ntitle=_737__0\n\n" + std::string(kGeneral))},
              // Not in the written form, and still not rewritten.
              {"i_clean", "aircraft.cfg", "// my plane\n[fltsim.0]\ntitle = Clean\nsim = B737\n\n\n[General]\natc_type=BOEING",
               Healthy(), NoChanges()},
              {"j_nofltsim", "aircraft.cfg", C(kGeneral), Healthy(), NoLine()},
              // The missing title is not written either.
              {"k_failed", "aircraft.cfg", C("[fltsim.0]\nsim=gone\n\n" + std::string(kGeneral)),
               {{"model\\model.cfg", "[models]\r\nnormal=b737\r\n"}, {"model\\b737.mdl", "mdl"}},
               Failed("broken link)")},
              {"l_notsaved", "aircraft.cfg", C("[fltsim.0]\nsim=B737\n\n" + std::string(kGeneral)),
               Healthy({{"aircraft.cfg.1", "older"}}), Failed("file not saved)"), {}, true},
          }};
}

// Key order and livery position are applied to repaired files only.
RunCase SortedRun() {
  return {"Sorted",
          "Sorted",
          "[SortModes]\nSortFltSim=2\nFltSimPosition=1\n",
          {
              {"a_title", "aircraft.cfg",
               C(std::string(kGeneral) + "[fltsim.0]\nui_type=737\nsim=B737\ndescription=D\n\n[fltsim.1]\ntitle=Second\n"
                 "description=E\nsim=B737\n\n"),
               {},
               Repaired("missing title)",
                        std::string(kGeneral) + "[fltsim.0]\ntitle=_737__0\nsim=B737\nui_type=737\ndescription=D\n\n"
                                                "[fltsim.1]\ntitle=Second\nsim=B737\ndescription=E\n\n")},
              {"b_clean", "aircraft.cfg", C("[fltsim.0]\ndescription=D\ntitle=Clean\n\n" + std::string(kGeneral)), {},
               NoChanges()},
          }};
}

// The same faulty links in each RepairBrokenLinks mode. by_mode: the
// outcome in modes 1, 2 and 3; a text to write means repaired.
RunCase LinksRun(int mode) {
  const auto cfg = [](const std::string& title, const std::string& line) {
    return "[fltsim.0]\ntitle=" + title + "\n" + line + "\n\n" + kGeneral;
  };
  const Files base = {{"B737.air", "air"}, {"model\\", ""}};
  const auto with = [&base](Files more) {
    Files f = base;
    for (const auto& [name, data] : more) f[name] = data;
    return f;
  };
  const auto fixed = [&cfg](const std::string& title, const std::string& line) {
    const Expect e = Repaired("broken link)", cfg(title, line));
    return std::vector<Expect>{e, e, e};
  };
  const Expect fails = Failed("broken link)");
  const auto optional = [&](const std::string& title) {
    return std::vector<Expect>{fails, Repaired("broken link)", cfg(title, "sim=B737")), NoChanges()};
  };
  struct Row {
    std::string folder, title, line;
    Files files;
    std::vector<Expect> by_mode;
  };
  const std::vector<Row> rows = {
      {"a_sim", "A", "sim=old", base, fixed("A", "sim=B737")},
      {"b_sim_none", "B", "sim=old", {{"model\\", ""}}, {fails, fails, fails}},
      {"c_model", "C", "sim=B737\nmodel=old", {{"B737.air", "air"}, {"model.new\\", ""}},
       fixed("C", "sim=B737\nmodel=new")},
      // The plain model folder comes first and gives no value.
      {"d_model_none", "D", "sim=B737\nmodel=old", with({{"model.abc\\", ""}}), {fails, fails, fails}},
      {"e_panel", "E", "sim=B737\npanel=old", with({{"panel.new\\", ""}}), fixed("E", "sim=B737\npanel=new")},
      {"f_panel_none", "F", "sim=B737\npanel=old", base, optional("F")},
      {"g_sound", "G", "sim=B737\nsound=old", with({{"sound.new\\", ""}}), fixed("G", "sim=B737\nsound=new")},
      {"h_sound_none", "H", "sim=B737\nsound=old", base, optional("H")},
      {"i_soundai", "I", "sim=B737\nsoundai=old", with({{"soundai.ai\\", ""}}), fixed("I", "sim=B737\nsoundai=ai")},
      {"j_soundai_none", "J", "sim=B737\nsoundai=old", base, optional("J")},
  };
  RunCase run{"Links" + std::to_string(mode), "Links" + std::to_string(mode),
              "[RepairSettings]\nRepairBrokenLinks=" + std::to_string(mode) + "\n", {}};
  for (const Row& r : rows)
    run.planes.push_back({r.folder, "aircraft.cfg", C(cfg(r.title, r.line)), r.files, r.by_mode[mode - 1]});
  return run;
}

// The same undefined keys in each RepairUndefinedEntries mode; 5 counts as off.
RunCase UndefinedRun(int setting) {
  const auto cfg = [](const std::string& lines) { return "[fltsim.0]\n" + lines + "\n\n" + kGeneral; };
  const auto ok = [&cfg](const std::string& lines) { return Repaired("undefined key)", cfg(lines)); };
  const Expect fails = Failed("undefined key)");
  struct Row {
    std::string folder, lines;
    std::vector<Expect> by_setting;  // 1 to 4
  };
  const std::vector<Row> rows = {
      {"a_rename", "title=A\natc_parking_code=RAMP",
       {ok("title=A\natc_parking_codes=RAMP"), ok("title=A\natc_parking_codes=RAMP"),
        ok("title=A\natc_parking_codes=RAMP"), ok("title=A")}},
      {"b_empty", "title=B\nchecklist=", {fails, ok("title=B"), ok("title=B"), ok("title=B")}},
      {"c_unknown", "title=C\nfoo=bar", {fails, fails, ok("title=C"), ok("title=C")}},
      {"d_clash", "title=D\natc_parking_type=GATE\natc_parking_types=RAMP",
       {fails, fails, ok("title=D\natc_parking_types=RAMP"), ok("title=D\natc_parking_types=RAMP")}},
      {"e_case", "TITLE=E\nATC_Parking_Codes=RAMP", {NoChanges(), NoChanges(), NoChanges(), NoChanges()}},
  };
  RunCase run{"Undefined" + std::to_string(setting), "Undefined" + std::to_string(setting),
              "[RepairSettings]\nRepairUndefinedEntries=" + std::to_string(setting) + "\n", {}};
  for (const Row& r : rows)
    run.planes.push_back(
        {r.folder, "aircraft.cfg", C(cfg(r.lines)), {}, setting <= 4 ? r.by_setting[setting - 1] : NoChanges()});
  return run;
}

std::vector<RunCase> Runs() {
  std::vector<RunCase> runs = {BasicRun(), SortedRun()};
  for (int mode = 1; mode <= 3; ++mode) runs.push_back(LinksRun(mode));
  for (int setting = 1; setting <= 5; ++setting) runs.push_back(UndefinedRun(setting));
  return runs;
}

Names Sorted(Names names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  return names;
}

// Makes the save of a configuration fail: a broken link where the first
// backup goes, so nothing is written (Linux); or the file held open without
// leave to replace it, so only the backup copy is made (Windows).
class SaveBlocker {
 public:
  bool Block(const FakeMachine& m, const std::string& rel_cfg) {
    if (platform::testing::UsesWinePrefix()) {
      const std::string link = platform::testing::WindowsToHost(m.Path(rel_cfg + ".0"));
      return platform::testing::MakeHostSymlink(link + ".nowhere", link);
    }
    held_.push_back(std::make_unique<platform::File>());
    return held_.back()->Open(m.Path(rel_cfg), platform::File::Mode::Read);
  }
  void Release() { held_.clear(); }

 private:
  std::vector<std::unique_ptr<platform::File>> held_;
};

class CfgmedicRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CfgmedicRun, OutcomesReportAndFiles) {
  const RunCase& run = GetParam();
  FakeMachine m;
  m.RegisterFsx("FSX\\");
  const std::string base = "FSX\\SimObjects\\" + run.folder + "\\";
  for (const Plane& p : run.planes) {
    for (const auto& [name, data] : p.files) {
      if (!name.empty() && name.back() == '\\') m.MakeDir(base + p.folder + "\\" + name);
      else m.Write(base + p.folder + "\\" + name, data);
    }
    m.Write(base + p.folder + "\\" + p.cfg_name, p.cfg);
  }
  std::string settings = "[Main]\nOutputFile=Report.txt\n[SimObjects]\nPath.0=SimObjects\\" + run.folder + "\n" + run.settings;
  m.Write("Work\\fleetkit.ini", C(settings));
  SaveBlocker blocker;
  std::map<std::string, Names> before;
  for (const Plane& p : run.planes) {
    if (p.block_save) {
      ASSERT_TRUE(blocker.Block(m, base + p.folder + "\\" + p.cfg_name));
    }
    before[p.folder] = m.List(base + p.folder);
  }

  const auto r = m.Run("cfgmedic", {}, "Work\\");
  blocker.Release();

  std::string console = kBanner + std::string(" Current EXE path is ") + m.Path("Work\\") + "\n\n\n " + kReading + "\n\n";
  std::string report = "Hjal's Cfgmedic Mender V1.0 - Report file\r\n\r\n" + std::string(kReading) + "\r\n\r\n";
  for (const Plane& p : run.planes) {
    const std::string file = LowerCase(m.Path(base + p.folder + "\\" + p.cfg_name));
    const std::string start = "Sim object in " + file;
    switch (p.expect.outcome) {
      case Outcome::kNoLine: break;
      case Outcome::kNoChanges:
        console += " " + start + " ...no changes.\n";
        report += start + "...no changes.\r\n";
        break;
      case Outcome::kRepaired:
        console += " " + start + " ...repaired.\n  (" + p.expect.reason + "\n";
        report += start + "...repaired.\r\n (" + p.expect.reason + "\r\n";
        break;
      case Outcome::kFailed:
        console += " " + start + " ...repair failed!\n  (due to " + p.expect.reason + "\n";
        report += start + "...repair failed!\r\n (due to " + p.expect.reason + "\r\n";
        break;
    }
  }
  console += "\n Data written to \"" + m.Path("Work\\Report.txt") + "\" - done.\n\n";
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.output, console);
  EXPECT_EQ(m.Read("Work\\Report.txt"), report);

  for (const Plane& p : run.planes) {
    SCOPED_TRACE(p.folder);
    const std::string folder = base + p.folder + "\\";
    const bool repaired = p.expect.outcome == Outcome::kRepaired;
    EXPECT_EQ(m.Read(folder + p.cfg_name), repaired ? p.expect.written : p.cfg);
    // A repaired file leaves one backup of its old content beside it;
    // nothing else comes or goes. On Windows the held file fails the save
    // only at the replace, after its backup was made.
    Names expected = before[p.folder];
    if (repaired || (p.block_save && !platform::testing::UsesWinePrefix())) {
      const std::string backup = LowerCase(p.cfg_name) + ".0";
      expected.push_back(backup);
      EXPECT_EQ(m.Read(folder + backup), p.cfg);
    }
    EXPECT_EQ(Sorted(m.List(folder)), Sorted(expected));
    for (const auto& [name, data] : p.files) {
      if (name.empty() || name.back() == '\\') continue;
      const auto changed = p.changed.find(name);
      EXPECT_EQ(m.Read(folder + name), changed == p.changed.end() ? data : changed->second) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cfgmedic, CfgmedicRun, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// Changed-since-last-run, and the default sim-object folder of each
// simulator when the settings name none.
TEST(Cfgmedic, LastRunAndDefaultFolders) {
  const std::string untitled = C("[fltsim.0]\nsim=B737\n\n");
  {
  FakeMachine m;
  m.RegisterFs9("FS9\\");
  m.Write("FS9\\Aircraft\\B737\\aircraft.cfg", untitled);
  // Below an aircraft folder: never searched.
  m.Write("FS9\\Aircraft\\B737\\texture\\inner\\aircraft.cfg", untitled);
  m.Write("Work\\fleetkit.ini", C("[Main]\nUseLastRun=1\nLastRun=2999-01-01 00:00:00\n"));
  const std::string head = kBanner + std::string(" Current EXE path is ") + m.Path("Work\\") + "\n\n\n " + kReading + "\n\n";
  const auto skipped = m.Run("cfgmedic", {}, "Work\\");
  EXPECT_EQ(skipped.output, head + "\n Done.\n\n");
  EXPECT_EQ(m.Read("FS9\\Aircraft\\B737\\aircraft.cfg"), untitled);
  EXPECT_EQ(m.Read("FS9\\Aircraft\\B737\\texture\\inner\\aircraft.cfg"), untitled);
  // The run stored a new LastRun, older than the files written now.
  EXPECT_EQ(m.Read("Work\\fleetkit.ini").find("2999"), std::string::npos);
  m.Write("Work\\fleetkit.ini", C("[Main]\nUseLastRun=1\nLastRun=2000-01-01 00:00:00\n"));
  const auto changed = m.Run("cfgmedic", {}, "Work\\");
  EXPECT_EQ(changed.output, head + " Sim object in " + LowerCase(m.Path("FS9\\Aircraft\\B737\\")) +
                                "aircraft.cfg ...repaired.\n  (missing title)\n\n Done.\n\n");
  EXPECT_EQ(m.Read("FS9\\Aircraft\\B737\\texture\\inner\\aircraft.cfg"), untitled);
  }
  FakeMachine fsx;
  fsx.RegisterFsx("FSX\\");
  fsx.Write("FSX\\SimObjects\\Airplanes\\B737\\sim.cfg", untitled);
  fsx.Write("FSX\\Aircraft\\B737\\aircraft.cfg", untitled);
  const auto r = fsx.Run("cfgmedic", {}, "Work\\");
  EXPECT_NE(r.output.find(LowerCase(fsx.Path("FSX\\SimObjects\\Airplanes\\B737\\")) + "sim.cfg ...repaired."),
            std::string::npos)
      << r.output;
  EXPECT_EQ(fsx.Read("FSX\\Aircraft\\B737\\aircraft.cfg"), untitled);
  // A search folder that does not exist stops the run before any file.
  fsx.Write("Work\\fleetkit.ini", C("[SimObjects]\nPath.0=SimObjects\\Missing\nPath.1=SimObjects\n"));
  const auto stopped = fsx.Run("cfgmedic", {}, "Work\\");
  EXPECT_EQ(stopped.exit_code, 1);
  EXPECT_FALSE(fsx.Exists("FSX\\SimObjects\\Airplanes\\B737\\sim.cfg.1"));
}

}  // namespace
}  // namespace fk
