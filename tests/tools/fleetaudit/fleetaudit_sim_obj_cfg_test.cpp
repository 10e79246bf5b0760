// The checks of one aircraft folder: section faults, file faults and the
// effect check, each case a small folder on disk.
#include "tools/fleetaudit/fleetaudit_sim_obj_cfg.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::TempDir;

// A section without faults at any level, for an aircraft folder that holds
// everything it names.
const std::string kSection =
    "[fltsim.0]\ntitle=Sample 737\nsim=B737\nmodel=\npanel=\nsound=\nsoundai=\ntexture=X\n"
    "ui_createdby=Me\nui_typerole=Airliner\n";
// Appended to the sections so that a file is complete: from level 3 on, FileChecks reports
// kFaultNoCategory without the category line.
const std::string kGeneral = "[General]\ncategory=airplane\n";

// Each entry satisfies one lookup made for kSection: sim=B737 needs B737.air, an empty model=
// means the plain folder "model", and texture=X means "texture.X". A case drops an entry to
// provoke the matching fault.
const std::map<std::string, std::string> kCompleteFolder = {
    {"B737.air", "air"},
    {"model\\model.cfg", "[models]\nnormal=b737\n"},
    {"model\\b737.mdl", "mdl"},
    {"panel\\panel.cfg", "[fltsim]\n"},
    {"sound\\sound.cfg", "[fltsim]\n"},
    {"soundai\\soundai.cfg", "[fltsim]\n"},
    {"texture.X\\b737_t.bmp", "bmp"},
};

// kSection without the lines of these keys.
std::string Without(std::initializer_list<const char*> keys) {
  std::string out;
  std::size_t pos = 0;
  while (pos < kSection.size()) {
    // kSection has to end in a line break. Without one, find returns npos, npos + 1 wraps to 0,
    // and the loop would start over at the beginning for ever.
    const std::size_t end = kSection.find('\n', pos) + 1;
    const std::string line = kSection.substr(pos, end - pos);
    bool drop = false;
    // The "=" is part of the comparison, so dropping "sound" leaves the soundai line in place.
    // rfind with position 0 tests the beginning of the line and nothing else.
    for (const char* k : keys) drop = drop || line.rfind(std::string(k) + "=", 0) == 0;
    if (!drop) out += line;
    pos = end;
  }
  return out;
}

// An installation in a temporary folder: the simulator folder is the root,
// the aircraft is SimObjects\Airplanes\B737\. Files are named relative
// to the aircraft folder, or to the root with a leading "~\"; "{root}" in a
// file's text stands for the root folder.
class Installation {
 public:
  // The cfg file is written first, then the other files. The text "<dir>" is a marker for an empty
  // folder, which a map of file contents could not express otherwise.
  Installation(const std::string& cfg_text, const std::map<std::string, std::string>& files,
               const std::string& cfg_name = "aircraft.cfg") {
    t_.Write(Rel(cfg_name), cfg_text);
    for (const auto& [rel, text] : files) {
      if (text == "<dir>") {
        t_.MakeDir(Rel(rel));
      } else {
        std::string data = text;
        // Each pass replaces one "{root}" and searches again from the start until none is left.
        // The cases write "{root}SimObjects\..." without a separator, so Win() has to supply the
        // trailing backslash.
        for (std::size_t p; (p = data.find("{root}")) != std::string::npos;) data.replace(p, 6, t_.Win());
        // A leading "~\" is two characters long and is cut off, which leaves a path from the root.
        // Other names are put below the aircraft folder by Rel.
        t_.Write(rel.rfind("~\\", 0) == 0 ? rel.substr(2) : Rel(rel), data);
      }
    }
    // The two bases for relative aliases: "Other\model" is found below SimObjects\Airplanes,
    // "SimObjects\Airplanes\Other\panel" below the root. Without either one, the cases with that
    // kind of alias would report an alias fault.
    bases_.Add(t_.Win("SimObjects\\Airplanes\\"));
    bases_.Add(t_.Win());
  }
  // The references are evaluated for the given level before the configuration is handed out. The
  // tests then pass the same level to the checks, so that these find what they rely on.
  std::unique_ptr<TFleetauditSimObjCfg> Load(int level) {
    auto cfg = TComfortINIFile::Create<TFleetauditSimObjCfg>(t_.Win(Rel("")));
    cfg->EvaluateReferences(level, bases_);
    return cfg;
  }
  std::string Root() const { return t_.Win(); }

 private:
  static std::string Rel(const std::string& rel) { return "SimObjects\\Airplanes\\B737\\" + rel; }
  TempDir t_;
  StringList bases_;
};

std::map<std::string, std::string> Folder(std::set<std::string> drop,
                                          const std::map<std::string, std::string>& extra = {}) {
  std::map<std::string, std::string> files;
  for (const auto& [rel, text] : kCompleteFolder)
    if (!drop.count(rel)) files[rel] = text;
  for (const auto& [rel, text] : extra) files[rel] = text;
  return files;
}

// Fault values are combined bits, so a failed comparison reads better in hex: 0x5 shows two faults
// where 5 hides them. The longest result, "0x" with eight digits and the terminator, takes 11 of
// the 16 bytes.
std::string Hex(int flags) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(flags));
  return buf;
}

// Each case builds an aircraft folder, loads it at one level and compares the whole set of fault
// bits. A surplus fault therefore fails a case just as a missing one does.
TEST(FleetauditSimObjCfg, SectionFaults) {
  struct Case {
    const char* name;
    std::string section;
    std::map<std::string, std::string> files;
    int level;
    int expected;
    // The name of the configuration file matters to the checks: under "sim.cfg", neither a sim
    // line nor the ui_ entries are demanded. Cases that leave the field out get an aircraft.cfg.
    std::string cfg_name = "aircraft.cfg";
  };
  // No case creates Missing\folder, so this alias leads nowhere from either base.
  const std::string invalid_alias = "[fltsim]\nalias=Missing\\folder\n";
  // The levels build on each other. Level 0 looks at missing lines and the flight-model file, 1 at
  // the folders named, 2 at the cfg files in them, 3 at the FSX entries and unknown keys, 4 at mdl
  // files, aliases and texture fallbacks. Several faults are paired with the same folder one level
  // lower, where the result has to be 0. A new check needs both cases, or a check that runs too
  // early goes unnoticed.
  const std::vector<Case> cases = {
      {"a complete section", kSection, Folder({}), 4, 0},
      {"no sim line in an aircraft.cfg", Without({"sim"}), Folder({}), 0, kFaultSim},
      {"no flight-model file", kSection, Folder({"B737.air"}), 0, kFaultSim},
      {"a sim.cfg needs neither sim nor the FSX entries", Without({"sim", "ui_createdby", "ui_typerole"}), Folder({}), 4,
       0, "sim.cfg"},
      {"no title line", Without({"title"}), Folder({}), 0, kFaultTitle},
      {"an empty title is a title line", Without({"title"}) + "title=\n", Folder({}), 0, 0},
      {"no model and no texture line, at any level", Without({"model", "texture"}), Folder({}), 0,
       kFaultModel | kFaultTexture},
      {"missing folders at level 1",
       "[fltsim.0]\ntitle=A\nsim=B737\nmodel=Q400\npanel=P\nsound=S\nsoundai=AI\ntexture=Y\n", Folder({}), 1,
       kFaultModel | kFaultPanelPath | kFaultSoundPath | kFaultSoundAIPath | kFaultTexture},
      {"missing folders are not looked for at level 0",
       "[fltsim.0]\ntitle=A\nsim=B737\nmodel=Q400\npanel=P\nsound=S\nsoundai=AI\ntexture=Y\n", Folder({}), 0, 0},
      {"no panel, sound or soundai line is no fault", Without({"panel", "sound", "soundai"}), Folder({}), 4, 0},
      {"folder names without regard to case", Without({"texture", "model"}) + "texture=x\nmodel=\n",
       Folder({}), 4, 0},
      {"no cfg files at level 2", kSection,
       Folder({"model\\model.cfg", "panel\\panel.cfg", "sound\\sound.cfg", "soundai\\soundai.cfg"},
              {{"panel\\x.gau", "g"}, {"sound\\x.wav", "w"}, {"soundai\\x.wav", "w"}}),
       2, kFaultNoModelCfg | kFaultNoPanelCfg | kFaultNoSoundCfg | kFaultNoSoundAICfg},
      {"cfg files are not looked for at level 1", kSection,
       Folder({"model\\model.cfg", "panel\\panel.cfg", "sound\\sound.cfg", "soundai\\soundai.cfg"},
              {{"panel\\x.gau", "g"}, {"sound\\x.wav", "w"}, {"soundai\\x.wav", "w"}}),
       1, 0},
      {"FSX entries at level 3", Without({"ui_createdby", "ui_typerole"}), Folder({}), 3,
       kFaultNoCreatedBy | kFaultNoTypeRole},
      {"FSX entries are not looked for at level 2", Without({"ui_createdby", "ui_typerole"}), Folder({}), 2, 0},
      {"an unknown key at level 3", kSection + "colour=red\natc_model=B738\n", Folder({}), 3, kFaultUnknownKey},
      {"known keys in any letter case, comment lines", kSection + "ATC_Model=B738\nvisual_damage=1\n; repainted\n",
       Folder({}), 4, 0},
      {"no mdl file at level 4", kSection, Folder({"model\\b737.mdl"}), 4, kFaultNoMdl},
      {"no mdl file is not looked for at level 3", kSection, Folder({"model\\b737.mdl"}), 3, 0},
      {"no mdl file, but a visual_model_guid", kSection + "visual_model_guid={1234}\n", Folder({"model\\b737.mdl"}),
       4, 0},
      {"an invalid model alias hides the mdl check", kSection,
       Folder({"model\\b737.mdl"}, {{"model\\model.cfg", invalid_alias}}), 4, kFaultModelAlias},
      {"a valid alias below the parent of the sim-object folder, no mdl", kSection,
       Folder({"model\\b737.mdl"}, {{"model\\model.cfg", "[fltsim]\nalias=Other\\model\n"},
                                    {"~\\SimObjects\\Airplanes\\Other\\model\\x.mdl", "m"}}),
       4, kFaultNoMdl},
      {"the same with a visual_model_guid", kSection + "visual_model_guid={1234}\n",
       Folder({"model\\b737.mdl"}, {{"model\\model.cfg", "[fltsim]\nalias=Other\\model\n"},
                                    {"~\\SimObjects\\Airplanes\\Other\\model\\x.mdl", "m"}}),
       4, 0},
      {"aliases relative to the simulator folder and absolute ones", kSection,
       Folder({}, {{"panel\\panel.cfg", "[fltsim]\nalias=SimObjects\\Airplanes\\Other\\panel\n"},
                   {"sound\\sound.cfg", "[fltsim]\nalias={root}SimObjects\\Airplanes\\Other\\sound\n"},
                   {"~\\SimObjects\\Airplanes\\Other\\panel\\panel.cfg", "p"},
                   {"~\\SimObjects\\Airplanes\\Other\\sound\\sound.cfg", "s"}}),
       4, 0},
      {"invalid panel, sound and soundai aliases", kSection,
       Folder({}, {{"panel\\panel.cfg", invalid_alias},
                   {"sound\\sound.cfg", "[fltsim]\nalias={root}Missing\\sound\n"},
                   {"soundai\\soundai.cfg", invalid_alias}}),
       4, kFaultPanelAlias | kFaultSoundAlias | kFaultSoundAIAlias},
      {"aliases are not looked at below level 4", kSection,
       Folder({"model\\b737.mdl"}, {{"model\\model.cfg", invalid_alias}, {"panel\\panel.cfg", invalid_alias}}), 3, 0},
      {"an invalid fallback and no images", kSection,
       Folder({"texture.X\\b737_t.bmp"}, {{"texture.X\\texture.cfg", "[fltsim]\nfallback.1=..\\texture.Gone\n"}}), 4,
       kFaultTextureFallback | kFaultNoTextureFiles},
      {"an invalid fallback beside images", kSection,
       Folder({"texture.X\\b737_t.bmp"}, {{"texture.X\\texture.cfg", "[fltsim]\nfallback.1=..\\texture.Gone\n"},
                                          {"texture.X\\b737_t.dds", "dds"}}),
       4, kFaultTextureFallback},
      {"a valid fallback relative to the texture folder, no images", kSection,
       Folder({"texture.X\\b737_t.bmp"}, {{"texture.X\\texture.cfg", "[fltsim]\nfallback.1=..\\texture.Base\n"},
                                          {"texture.Base\\b737_t.bmp", "bmp"}}),
       4, 0},
      {"no fallback and no images: not looked for", kSection, Folder({"texture.X\\b737_t.bmp"}, {{"texture.X", "<dir>"}}),
       4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // kGeneral follows the section under test, so lines that a case appends to kSection still
    // belong to [fltsim.0] and not to [General].
    Installation inst(c.section + kGeneral, c.files, c.cfg_name);
    auto cfg = inst.Load(c.level);
    // An assertion, since the calls below rely on exactly one section: index 0 exists and index 1
    // is the first beyond the end.
    ASSERT_EQ(cfg->LastFltSimIndex, 0);
    EXPECT_EQ(Hex(cfg->FltSimChecks(0, c.level)), Hex(c.expected));
    // An index without a section gives -1. It must differ from 0, which means a section without
    // faults.
    EXPECT_EQ(cfg->FltSimChecks(1, c.level), -1);
  }
}

// The faults of the file as a whole, apart from those of single sections. The folder is complete
// here, so the bits come from the text of the file or from the extra folders of a case.
TEST(FleetauditSimObjCfg, FileFaults) {
  struct Case {
    const char* name;
    std::string text;
    std::map<std::string, std::string> extra;
    int level;
    int expected;
    // Parts of folder names that the check for unused textures passes over. With "common",
    // texture.common_x is ignored; the case with "shared" shows that the list can be longer and
    // that letter case does not count.
    std::vector<std::string> ignore = {"common"};
  };
  // Numbering gaps and header comments are looked for at level 0, empty sections at 2, the
  // category at 3 and unused texture folders at 4. substr(11) cuts the header "[fltsim.0]" and its
  // line break, 10 + 1 characters, so that the case can write its own header line. If the first
  // line of kSection changes length, this number has to change with it.
  const std::vector<Case> cases = {
      {"a complete file", kSection + kGeneral, {}, 4, 0},
      {"a numbering gap", kSection + "[fltsim.2]\ntitle=B\nsim=B737\nmodel=\ntexture=X\n" + kGeneral, {}, 0,
       kFaultSequence},
      {"a comment behind a section header", "[fltsim.0] // first livery\n" + kSection.substr(11) + kGeneral, {}, 0,
       kFaultHeaderComment},
      {"empty sections at level 2", kSection + "[Empty]\n[Also empty]\n" + kGeneral, {}, 2, kFaultEmptySections},
      {"empty sections are not looked for at level 1", kSection + "[Empty]\n" + kGeneral, {}, 1, 0},
      {"a section of comment lines is not empty", kSection + "[Notes]\n; nothing yet\n" + kGeneral, {}, 4, 0},
      {"no category at level 3", kSection + "[General]\natc_type=BOEING\n", {}, 3, kFaultNoCategory},
      {"no General section at level 3", kSection, {}, 3, kFaultNoCategory},
      {"no category is not looked for at level 2", kSection, {}, 2, 0},
      {"an unused texture folder at level 4", kSection + kGeneral, {{"texture.Old", "<dir>"}}, 4, kFaultUnusedTextures},
      {"an unused texture folder is not looked for at level 3", kSection + kGeneral, {{"texture.Old", "<dir>"}}, 3, 0},
      {"an unused plain texture folder", kSection + kGeneral, {{"texture", "<dir>"}}, 4, kFaultUnusedTextures},
      {"the default ignores texture.common_x", kSection + kGeneral, {{"texture.common_x", "<dir>"}}, 4, 0},
      {"ignored parts without regard to case", kSection + kGeneral,
       {{"texture.COMMON", "<dir>"}, {"texture.Shared_1", "<dir>"}}, 4, 0, {"common", "shared"}},
      {"files named like texture folders", kSection + kGeneral, {{"texture.txt", "notes"}}, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Installation inst(c.text, Folder({}, c.extra));
    auto cfg = inst.Load(c.level);
    StringList ignore;
    // The parts are passed as a list of their own, separate from the configuration, so one file
    // can be checked against different lists.
    for (const std::string& part : c.ignore) ignore.Add(part);
    EXPECT_EQ(Hex(cfg->FileChecks(c.level, ignore)), Hex(c.expected));
  }
}

// EffectCheck keeps its findings in a list that the caller owns and passes on from one aircraft to
// the next. Entries have the form "name.fx=1" for present and "name.fx=0" for missing, and the
// cases compare the list as well as the result.
TEST(FleetauditSimObjCfg, EffectCheckLooksUpEachNameOnceAndStopsAtTheFirstMissing) {
  struct Case {
    const char* name;
    std::string effects;
    // Entries left by files checked earlier, in the form in which EffectCheck writes them.
    std::vector<std::string> known_before;
    int expected;
    std::vector<std::string> known_after;
  };
  // "FX_Spray.old" becomes "FX_Spray.fx" and "fx_tchdwn, 1" is cut at the comma. In the second
  // case fx_spray is on disk but absent from the list afterwards, because the check ended at
  // fx_tchdrt. fx_gone has no file and still passes, which shows that a recorded 1 is believed
  // without a look at the disk.
  const std::vector<Case> cases = {
      {"all present, parameters after the comma, other extensions",
       "wake=fx_wake\ntouchdown=fx_tchdwn, 1\nspray=FX_Spray.old\n=\ncomment=\n",
       {},
       0,
       {"FX_Spray.fx=1", "fx_tchdwn.fx=1", "fx_wake.fx=1"}},
      {"stops at the first missing file", "wake=fx_wake\ndirt=fx_tchdrt\nspray=fx_spray\n", {}, kFaultMissingEffects,
       {"fx_tchdrt.fx=0", "fx_wake.fx=1"}},
      {"a name recorded as missing by an earlier file", "dirt=FX_TCHDRT\n", {"fx_tchdrt.fx=0"}, kFaultMissingEffects,
       {"fx_tchdrt.fx=0"}},
      {"a name recorded as present is not looked up again", "gone=fx_gone\n", {"fx_gone.fx=1"}, 0, {"fx_gone.fx=1"}},
      {"blanks stay part of the name", "wake=fx_wake ,1\n", {}, kFaultMissingEffects, {"fx_wake .fx=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same three effect files exist in each case, so the differences come from the [Effects]
    // lines and from what is already known.
    Installation inst(kSection + kGeneral + "[Effects]\n" + c.effects,
                      Folder({}, {{"~\\Effects\\fx_wake.fx", "fx"}, {"~\\Effects\\fx_tchdwn.fx", "fx"},
                                  {"~\\Effects\\fx_spray.fx", "fx"}}));
    // The effect files live in the simulator folder, the root here.
    auto cfg = inst.Load(1);
    // The order of the list is not that of the file: the first case names wake first and spray
    // last, yet known_after begins with FX_Spray.
    StringList known(true, StringList::Dupes::Ignore);
    for (const std::string& k : c.known_before) known.Add(k);
    // The second argument is the simulator folder; the files are looked for in Effects below it,
    // not in the aircraft folder.
    EXPECT_EQ(Hex(cfg->EffectCheck(known, inst.Root())), Hex(c.expected));
    EXPECT_EQ(known.ToVector(), c.known_after);
  }
  // A configuration without an [Effects] section has no fault and adds nothing to the list.
  Installation none(kSection + kGeneral, Folder({}));
  StringList known(true, StringList::Dupes::Ignore);
  EXPECT_EQ(none.Load(1)->EffectCheck(known, none.Root()), 0);
  EXPECT_TRUE(known.Empty());
}

}  // namespace
}  // namespace fk
