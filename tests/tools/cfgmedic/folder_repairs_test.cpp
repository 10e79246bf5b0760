/*
 * Runs the repairs that compare an aircraft.cfg with its folder: broken links, model.cfg files and
 * texture folders no livery uses. A case writes the folder first and loads the configuration
 * afterwards, then calls one repair and checks its result word, the document text and the Modified
 * flag. Link and texture repairs change only the loaded document, while the model.cfg repair
 * writes straight to disk, so its tests read files back. The last test runs the steps through the
 * whole chain, where the names set by one step are the input of the next.
 */
#include "tools/cfgmedic/folder_repairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs.h"
#include "tests/tools/cfgmedic/cfgmedic_test_support.h"
#include "tools/cfgmedic/repair_chain.h"

namespace fk {
namespace {
using test::AircraftFolder;
using test::Crlf;
using test::Lines;

// What a case puts into the aircraft folder besides its aircraft.cfg.
struct Disk {
  // Paths are relative to the aircraft folder. The files get a dummy content, since these cases
  // depend on which names exist.
  Lines dirs;
  Lines files;
  void Make(const AircraftFolder& a) const {
    for (const std::string& d : dirs) a.Dir(d);
    for (const std::string& f : files) a.File(f);
  }
};

// Mode 1 replaces or fails, mode 2 may also remove a broken panel or sound key, and mode 3 accepts
// such a key as it is. Sim and model have no such way out: without a replacement they fail in mode
// 3 too.
TEST(CfgmedicLinks, RepairsByKindAndMode) {
  const RepairWord failed = rrFailed | rrLink;
  struct Case {
    const char* name;
    Disk disk;
    std::string cfg;
    RepairWord mode;
    RepairWord result;
    std::string written;  // "" when the text stays as loaded (and unmodified)
  };
  // The third section has no panel key, so mode 2 must remove two lines and leave that section
  // alone.
  const std::string two_panels = "[fltsim.0]\npanel=old\n[fltsim.1]\npanel=old\n[fltsim.2]\ntitle=C\n";
  const std::string one_sound = "[fltsim.0]\nsound=old\n[fltsim.1]\ntitle=B\n";
  // The replacement is the part of the found name that the key stores: B737.air gives B737, and
  // model.v2.0 gives v2.0, cut at the first dot and not at the last. A plain "model" folder yields
  // an empty value, which is no usable replacement even when model.abc stands beside it. A missing
  // sim, model, sound or soundai key is added when another section or an empty folder match makes
  // the step act, but a missing panel key is not.
  const std::vector<Case> cases = {
      {"sim: sections with the broken value and sections without the key",
       {{"model"}, {"B737.air"}},
       "[fltsim.0]\nsim=old\n[fltsim.1]\nsim=old ;c\n[fltsim.2]\ntitle=C\n", 1, rrLink,
       "[fltsim.0]\nsim=B737\n\n[fltsim.1]\nsim=B737\t\t\t;c\n\n[fltsim.2]\ntitle=C\nsim=B737\n\n"},
      {"sim: values in other letter case name the same file",
       {{"model"}, {"x.air"}}, "[fltsim.0]\nsim=Old\n[fltsim.1]\nSim=old\n", 1, rrLink,
       "[fltsim.0]\nsim=x\n\n[fltsim.1]\nSim=x\n\n"},
      {"sim without replacement fails in every mode", {{"model"}, {}}, "[fltsim.0]\nsim=old\n", 3, failed, ""},
      {"model: the plain folder is the first match and has no value",
       {{"model", "model.abc"}, {}}, "[fltsim.0]\nmodel=xyz\n", 1, failed, ""},
      {"model: a section without the key and one with an empty value",
       {{"model.abc"}, {}}, "[fltsim.0]\ntitle=A\n[fltsim.1]\nmodel=\n", 1, rrLink,
       "[fltsim.0]\ntitle=A\nmodel=abc\n\n[fltsim.1]\nmodel=abc\n\n"},
      {"model: values with dots", {{"model.v2.0"}, {}}, "[fltsim.0]\nmodel=v1.5\n", 1, rrLink,
       "[fltsim.0]\nmodel=v2.0\n\n"},
      {"model without replacement fails in every mode", {{}, {}}, "[fltsim.0]\ntitle=A\n", 3, failed, ""},
      {"panel without replacement, mode 1", {{"model"}, {}}, two_panels, 1, failed, ""},
      {"panel without replacement, mode 2: removed where it is broken", {{"model"}, {}}, two_panels, 2, rrLink,
       "[fltsim.0]\n\n[fltsim.1]\n\n[fltsim.2]\ntitle=C\n\n"},
      {"panel without replacement, mode 3: left alone", {{"model"}, {}}, two_panels, 3, 0, ""},
      {"panel: a section without the key gets none", {{"model", "panel.new"}, {}},
       "[fltsim.0]\npanel=old\n[fltsim.1]\ntitle=B\n", 1, rrLink,
       "[fltsim.0]\npanel=new\n\n[fltsim.1]\ntitle=B\n\n"},
      {"sound and soundai: replaced, and added where missing", {{"model", "sound.new", "soundai.ai"}, {}},
       "[fltsim.0]\nsound=old\nsoundai=old\n[fltsim.1]\ntitle=B\n", 1, rrLink,
       "[fltsim.0]\nsound=new\nsoundai=ai\n\n[fltsim.1]\ntitle=B\nsound=new\nsoundai=ai\n\n"},
      {"sound without replacement, mode 1", {{"model"}, {}}, one_sound, 1, failed, ""},
      {"sound without replacement, mode 2", {{"model"}, {}}, one_sound, 2, rrLink,
       "[fltsim.0]\n\n[fltsim.1]\ntitle=B\n\n"},
      {"soundai without replacement, mode 3", {{"model"}, {}}, "[fltsim.0]\nsoundai=old\n", 3, 0, ""},
      {"a failure does not end the step", {{"model", "panel.new"}, {}}, "[fltsim.0]\nsim=gone\npanel=old\n", 1,
       failed, "[fltsim.0]\nsim=gone\npanel=new\n\n"},
      {"every link found", {{"model", "panel.p", "sound", "soundai.x"}, {"a.air"}},
       "[fltsim.0]\nsim=a\nmodel=\npanel=p\nsound=\nsoundai=x\n", 1, 0, ""},
      {"off", {{}, {}}, "[fltsim.0]\nsim=gone\n", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AircraftFolder a(c.cfg);
    c.disk.Make(a);
    auto cfg = a.Load();
    // The output form adds an empty line after each section and CR LF line ends, so an unchanged
    // document has to be compared with its own earlier output and not with the text of the case.
    const std::string loaded = cfg->OutputText();
    EXPECT_EQ(FixBrokenLinks(*cfg, c.mode), c.result);
    EXPECT_EQ(cfg->OutputText(), c.written.empty() ? loaded : Crlf(c.written));
    // Modified follows the text and not the result. With sim=gone and panel=old the step reports a
    // failure, yet the new panel value is in the document and Modified is set.
    EXPECT_EQ(cfg->Modified, !c.written.empty());
  }
}

// The entry checked is "normal" in [models], which has to name an existing .mdl file of the same
// model folder. If it does not, the first .mdl file in listing order is taken, so a.mdl wins over
// b.mdl although b.mdl was created first.
TEST(CfgmedicModelCfg, RepairsAndFailures) {
  const RepairWord failed = rrFailed | rrModelCfg;
  struct Case {
    const char* name;
    Disk disk;
    std::string model_cfg;  // written to model\model.cfg when not empty
    std::string cfg;
    RepairWord result;
    std::string expected;  // model\model.cfg afterwards; "" when it must not exist
  };
  // The comment line and the interior entry are there to show that a repair changes the one value
  // and keeps the rest of the file.
  const std::string broken = "; head\r\n[models]\r\nnormal=gone\r\ninterior=x\r\n";
  // A filled alias ends the check with result 0 even though normal=gone is broken, while an empty
  // alias lets the repair go on. A failing case must leave the disk as it was: the broken file
  // keeps its text, and no file appears where there was none.
  const std::vector<Case> cases = {
      {"an alias is never changed", {{"model"}, {}}, "[fltsim]\r\nalias=other\\model\r\n[models]\r\nnormal=gone\r\n",
       "[fltsim.0]\ntitle=A\n", 0, "[fltsim]\r\nalias=other\\model\r\n[models]\r\nnormal=gone\r\n"},
      {"a missing .mdl file: the first one of the folder", {{"model"}, {"model\\b.mdl", "model\\a.mdl"}}, broken,
       "[fltsim.0]\ntitle=A\n", rrModelCfg, "; head\r\n[models]\r\nnormal=a\r\ninterior=x\r\n"},
      {"an empty alias counts as none", {{"model"}, {"model\\a.mdl"}}, "[fltsim]\nalias=\n[models]\nnormal=gone\n",
       "[fltsim.0]\ntitle=A\n", rrModelCfg, "[fltsim]\nalias=\n[models]\nnormal=a\n"},
      {"a valid entry", {{"model"}, {"model\\a.mdl"}}, "[models]\nnormal=a\n", "[fltsim.0]\ntitle=A\n", 0,
       "[models]\nnormal=a\n"},
      {"no model.cfg: created", {{"model"}, {"model\\x.mdl"}}, "", "[fltsim.0]\ntitle=A\n", rrModelCfg,
       "[models]\r\nnormal=x\r\n"},
      {"no .mdl file", {{"model"}, {"model\\x.txt"}}, broken, "[fltsim.0]\ntitle=A\n", failed, broken},
      {"no model folder", {{}, {}}, "", "[fltsim.0]\ntitle=A\n", failed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AircraftFolder a(c.cfg);
    c.disk.Make(a);
    if (!c.model_cfg.empty()) a.File("model\\model.cfg", c.model_cfg);
    auto cfg = a.Load();
    EXPECT_EQ(FixModelCfgFiles(*cfg, kModelCfgMask), c.result);
    // The configuration is rewritten after a repair, although its text is the same.
    EXPECT_EQ(cfg->Modified, c.result == rrModelCfg);
    // Existence is checked before the content, so that a file created by a failing repair is
    // noticed even when no text is expected.
    EXPECT_EQ(a.Exists("model\\model.cfg"), !c.expected.empty());
    if (!c.expected.empty()) {
      EXPECT_EQ(a.Read("model\\model.cfg"), c.expected);
    }
    // With its mask bit off the step returns 0 for every row, also for the folders that have just
    // failed.
    EXPECT_EQ(FixModelCfgFiles(*cfg, 0), 0u);
  }
}

// The files are written one by one while the liveries are walked, so a later failure does not take
// back an earlier repair.
TEST(CfgmedicModelCfg, EarlierFoldersStayWrittenAndNothingOutsideTheAircraft) {
  AircraftFolder a("[fltsim.0]\nmodel=a\n[fltsim.1]\nmodel=b\n");
  a.File("model.a\\a.mdl");
  a.Dir("model.b");
  auto cfg = a.Load();
  // The folder model.a can be repaired and model.b has no .mdl file. One failing folder is enough
  // to make the whole result a failure.
  EXPECT_EQ(FixModelCfgFiles(*cfg, kModelCfgMask), rrFailed | rrModelCfg);
  EXPECT_EQ(a.Read("model.a\\model.cfg"), "[models]\r\nnormal=a\r\n");
  EXPECT_FALSE(a.Exists("model.b\\model.cfg"));

  // A model value that climbs out of the aircraft folder to another model.
  AircraftFolder b("[fltsim.0]\nmodel=\\..\\..\\other\n");
  // The value is joined to the name "model." inside b737, so the two steps up end in the temporary
  // folder and the path leads to "other". The .mdl file there would make a repair possible, which
  // means that only the check on the location can stop it.
  b.t.Write("other\\x.mdl", "x");
  auto out = b.Load();
  EXPECT_EQ(FixModelCfgFiles(*out, kModelCfgMask), rrFailed | rrModelCfg);
  EXPECT_FALSE(b.t.Exists("other\\model.cfg"));
}

// A texture folder is lost when no livery names it, in any letter case, and no ignore item is part
// of its name. Each lost folder gets a new section behind the last livery and ahead of [General].
TEST(CfgmedicLostTextures, SectionsForUnusedTextureFolders) {
  struct Case {
    const char* name;
    Disk disk;
    std::string cfg;
    Lines ignore;
    RepairWord result;
    std::string written;  // "" when the text stays as loaded
  };
  // In the first case texture.AAL becomes fltsim.1, titled with the aircraft folder and the
  // suffix: b737_AAL. The keys taken from the first livery come in a fixed order, not in the order
  // of that livery. Of its two sim keys the first one counts, and the comment behind ui_typerole
  // is not copied. For the plain texture folder the suffix is empty, which gives the title
  // "b737_".
  const std::vector<Case> cases = {
      {"texture.AAL added with the first livery's keys; texture.common ignored",
       {{"texture", "texture.common", "texture.AAL"}, {}},
       "[fltsim.0]\ntitle=A\nsim=B737\nmodel=\ntexture=\nui_typerole=Airliner ;role\natc_parking_types=GATE\n"
       "ui_manufacturer=Boeing\nui_type=737\nsoundai=x\nsim=second\n[General]\natc_type=B\n",
       {"common"}, rrLostTexture,
       "[fltsim.0]\ntitle=A\nsim=B737\nmodel=\ntexture=\nui_typerole=Airliner\t\t\t;role\natc_parking_types=GATE\n"
       "ui_manufacturer=Boeing\nui_type=737\nsoundai=x\nsim=second\n\n"
       "[fltsim.1]\nsim=B737\nmodel=\nsoundai=x\nui_manufacturer=Boeing\nui_type=737\nui_typerole=Airliner\n"
       "atc_parking_types=GATE\ntitle=b737_AAL\nui_variation=AAL\nui_createdby=Lost texture found by Hjal's Cfgmedic\n"
       "description=Please check all entries!\ntexture=AAL\n\n[General]\natc_type=B\n\n"},
      {"the plain texture folder, used by no empty texture value", {{"texture", "texture.x"}, {}},
       "[fltsim.0]\ntitle=A\ntexture=x\n", {"common"}, rrLostTexture,
       "[fltsim.0]\ntitle=A\ntexture=x\n\n[fltsim.1]\ntitle=b737_\nui_variation=\n"
       "ui_createdby=Lost texture found by Hjal's Cfgmedic\ndescription=Please check all entries!\ntexture=\n\n"},
      {"an empty ignore item ignores nothing", {{"texture", "texture.common"}, {}}, "[fltsim.0]\ntexture=\n", {""},
       rrLostTexture,
       "[fltsim.0]\ntexture=\n\n[fltsim.1]\ntitle=b737_common\nui_variation=common\n"
       "ui_createdby=Lost texture found by Hjal's Cfgmedic\ndescription=Please check all entries!\ntexture=common\n\n"},
      {"two lost folders in listing order", {{"texture.b", "texture.A"}, {}}, "[fltsim.0]\ntitle=A\n", {"common"},
       rrLostTexture,
       "[fltsim.0]\ntitle=A\n\n[fltsim.1]\ntitle=b737_A\nui_variation=A\n"
       "ui_createdby=Lost texture found by Hjal's Cfgmedic\ndescription=Please check all entries!\ntexture=A\n\n"
       "[fltsim.2]\ntitle=b737_b\nui_variation=b\n"
       "ui_createdby=Lost texture found by Hjal's Cfgmedic\ndescription=Please check all entries!\ntexture=b\n\n"},
      {"used in other letter case; a file is no texture folder", {{"texture.AAL"}, {"texture.zip"}},
       "[fltsim.0]\ntexture=aal\n", {"common"}, 0, ""},
      {"an ignore item anywhere in the name, in any letter case", {{"texture.Common2"}, {}},
       "[fltsim.0]\ntitle=A\n", {"x", "COMM"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AircraftFolder a(c.cfg);
    c.disk.Make(a);
    StringList ignore;
    // An empty item is passed on as it is. It is contained in every name, so the step has to skip
    // it or no folder would ever count as lost.
    for (const std::string& item : c.ignore) ignore.Add(item);
    auto cfg = a.Load();
    const std::string loaded = cfg->OutputText();
    // The call with the mask off comes first on the same document, so anything it added would show
    // up in the text compared below.
    EXPECT_EQ(AddLostTextureSections(*cfg, 0, ignore), 0u);
    EXPECT_EQ(AddLostTextureSections(*cfg, kLostTextureMask, ignore), c.result);
    EXPECT_EQ(cfg->OutputText(), c.written.empty() ? loaded : Crlf(c.written));
    EXPECT_EQ(cfg->Modified, c.result != 0);
  }
  AircraftFolder a("[fltsim.0]\ntitle=A\n");
  a.Dir("texture.AAL");
  auto cfg = a.Load();
  AddLostTextureSections(*cfg, kLostTextureMask, StringList());
  // The new section has to be known to the index as well as to the text, because callers reach
  // liveries by number up to LastFltSimIndex.
  EXPECT_EQ(cfg->LastFltSimIndex, 1);
  EXPECT_EQ(cfg->GetTitle(1), "b737_AAL");
}

// The folder repairs inside the chain: the model.cfg step reads the model
// folders under the names the link step gave them, and a failing step ends
// the chain before the steps behind it.
TEST(CfgmedicChain, FolderStepsInOrder) {
  // Link mode 1 with the model.cfg and lost texture steps on; undefined keys are left out.
  const RepairWord all = 1 | kModelCfgMask | kLostTextureMask;
  AircraftFolder repaired("[fltsim.0]\ntitle=A\nmodel=old\ntexture=\n");
  repaired.File("model.new\\n.mdl");
  repaired.Dir("texture");
  // Neither texture folder is lost: the plain one is used by the empty texture value and this one
  // is ignored. The chain result therefore has no rrLostTexture bit.
  repaired.Dir("texture.common");
  StringList ignore;
  ignore.Add("common");
  auto cfg = repaired.Load();
  // The results of successful steps are joined into one word.
  EXPECT_EQ(RepairSimObjCfg(*cfg, all, ignore), rrLink | rrModelCfg);
  EXPECT_EQ(cfg->ReadFltSimValue(0, "model"), "new");
  // Had the model.cfg step run first, it would have looked for model.old, which does not exist,
  // and failed.
  EXPECT_EQ(repaired.Read("model.new\\model.cfg"), "[models]\r\nnormal=n\r\n");

  // The section starts as number 1, so it is renumbered before the link step fails on a sim value
  // without any .air file.
  AircraftFolder failing("[fltsim.1]\ntitle=A\nsim=gone\n");
  failing.File("model\\x.mdl");
  failing.Dir("texture.lost");
  auto stopped = failing.Load();
  // The failure replaces what was collected so far: the renumbering has happened, but rrSequence
  // is not in the result.
  EXPECT_EQ(RepairSimObjCfg(*stopped, all, ignore), rrFailed | rrLink);
  // The folder has an .mdl file, so the repair would have worked had the chain reached that step.
  EXPECT_FALSE(failing.Exists("model\\model.cfg"));
  EXPECT_EQ(stopped->LastFltSimIndex, 0);  // no section for the lost texture
}

}  // namespace
}  // namespace fk
