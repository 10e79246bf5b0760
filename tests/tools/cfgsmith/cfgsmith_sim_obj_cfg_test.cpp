// Writing, cleaning and sorting an aircraft.cfg.
#include "tools/cfgsmith/cfgsmith_sim_obj_cfg.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::TempDir;

// The saved form of a document: CR LF line ends, an empty line after each section.
std::string Saved(const std::string& lf_text) {
  std::string out;
  // Only the line ends are converted. The empty line after each section has to be written out in
  // the expected text.
  for (char c : lf_text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// An aircraft folder with its rules. Load can be called again on the same object: it overwrites
// the file and starts from modes that are all 0.
struct Aircraft {
  std::unique_ptr<TCfgsmithSimObjCfg> Load(const std::string& text, const std::map<ModeKey, int>& modes) {
    // Without this the modes of an earlier Load would still be on for keys that the new map does
    // not name.
    rules.Modes.fill(0);
    for (const auto& [key, mode] : modes) rules.Modes[key] = mode;
    t.Write("B737\\aircraft.cfg", text);
    return TComfortINIFile::Create<TCfgsmithSimObjCfg>(t.Win("B737\\"), rules);
  }
  TempDir t;
  TRulesObj rules;
};

TEST(CfgsmithSimObjCfg, CleanEntries) {
  // kb_checklists is empty in the first livery and filled in the second, which separates the mode
  // that removes every key from the one that removes only empty ones.
  const std::string two = "[fltsim.0]\ntitle=A\nsound=x\npanel=\nkb_checklists=\nkb_reference=ref\n"
                          "ui_typerole=R\nui_createdby=C\n[fltsim.1]\ntitle=B\nsoundai=y\nkb_checklists=chk1\n"
                          "[General]\ncategory=airplane\n";
  struct Case {
    const char* what;
    std::map<ModeKey, int> modes;
    bool ai;
    std::string input, output;  // output "" : unchanged
  };
  // Sound mode 1 adds an empty soundai where the key is missing, 2 sets it to the value of sound,
  // 3 removes sound and adds a missing soundai, and 4 only removes sound. These and mode 1 of the
  // other keys act on AI aircraft only, while modes 2 and 3 of the others act on any aircraft. The
  // category is removed from [General] even when the file has no livery at all.
  const Case cases[] = {
      {"all off", {}, true, two, ""},
      {"sound 1", {{kModeSound, 1}}, true, two,
       "[fltsim.0]\ntitle=A\nsound=x\npanel=\nkb_checklists=\nkb_reference=ref\nui_typerole=R\nui_createdby=C\n"
       "soundai=\n\n[fltsim.1]\ntitle=B\nsoundai=y\nkb_checklists=chk1\n\n[General]\ncategory=airplane\n\n"},
      {"sound 1, no AI aircraft", {{kModeSound, 1}, {kModePanel, 1}}, false, two, ""},
      {"sound 5", {{kModeSound, 5}}, true, "[fltsim.0]\ntitle=A\n", "[fltsim.0]\ntitle=A\nsoundai=\n\n"},
      {"sound 2 copies", {{kModeSound, 2}}, true, "[fltsim.0]\nsound=x\nsoundai=y\n[fltsim.1]\ntitle=B\n",
       "[fltsim.0]\nsound=x\nsoundai=x\n\n[fltsim.1]\ntitle=B\nsoundai=\n\n"},
      {"sound 2 already copied", {{kModeSound, 2}}, true, "[fltsim.0]\nsound=x\nsoundai=x\n", ""},
      {"sound 2, empty sound", {{kModeSound, 2}}, true, "[fltsim.0]\nsound=\n", "[fltsim.0]\nsound=\nsoundai=\n\n"},
      {"sound 3", {{kModeSound, 3}}, true, "[fltsim.0]\nsound=x\n[fltsim.1]\nsoundai=y\n",
       "[fltsim.0]\nsoundai=\n\n[fltsim.1]\nsoundai=y\n\n"},
      {"sound 4", {{kModeSound, 4}}, true, "[fltsim.0]\nsound=x\nsoundai=x\n", "[fltsim.0]\nsoundai=x\n\n"},
      {"panel 1", {{kModePanel, 1}}, true, "[fltsim.0]\npanel=vc\ntitle=A\n", "[fltsim.0]\ntitle=A\n\n"},
      {"kb_checklists 2: only the empty one", {{kModeKbChecklists, 2}}, false, two,
       "[fltsim.0]\ntitle=A\nsound=x\npanel=\nkb_reference=ref\nui_typerole=R\nui_createdby=C\n\n"
       "[fltsim.1]\ntitle=B\nsoundai=y\nkb_checklists=chk1\n\n[General]\ncategory=airplane\n\n"},
      {"kb_checklists 1: every one", {{kModeKbChecklists, 1}}, true, two,
       "[fltsim.0]\ntitle=A\nsound=x\npanel=\nkb_reference=ref\nui_typerole=R\nui_createdby=C\n\n"
       "[fltsim.1]\ntitle=B\nsoundai=y\n\n[General]\ncategory=airplane\n\n"},
      {"kb_checklists 1, no AI aircraft", {{kModeKbChecklists, 1}}, false, two, ""},
      {"kb_reference 2 keeps a value", {{kModeKbReference, 2}}, true, two, ""},
      {"kb_reference 1", {{kModeKbReference, 1}}, true, "[fltsim.0]\nkb_reference=ref\ntitle=A\n",
       "[fltsim.0]\ntitle=A\n\n"},
      {"type role, creator and category 3", {{kModeTypeRole, 3}, {kModeCreatedBy, 3}, {kModeCategory, 3}}, false, two,
       "[fltsim.0]\ntitle=A\nsound=x\npanel=\nkb_checklists=\nkb_reference=ref\n\n"
       "[fltsim.1]\ntitle=B\nsoundai=y\nkb_checklists=chk1\n\n[General]\n\n"},
      {"category 3 without category", {{kModeCategory, 3}}, true, "[fltsim.0]\ntitle=A\n[General]\natc_type=X\n", ""},
      {"category 3 without fltsim section", {{kModeCategory, 3}, {kModeSound, 1}}, true,
       "[General]\ncategory=airplane\n", "[General]\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Aircraft a;
    auto cfg = a.Load(c.input, c.modes);
    // Taken from the document because its output form already differs from the input by line ends
    // and empty lines.
    const std::string before = cfg->OutputText();
    // The return value tells whether anything changed, so a mode that is on but finds nothing to
    // do, such as a soundai already equal to sound, gives false.
    EXPECT_EQ(cfg->CleanEntries(c.ai), !c.output.empty());
    EXPECT_EQ(cfg->OutputText(), c.output.empty() ? before : Saved(c.output));
  }
}

TEST(CfgsmithSimObjCfg, WriteResults) {
  // The first livery has a manufacturer and a type and the second has neither, so one call shows
  // both replacing and adding.
  const std::string input = "[fltsim.0]\ntitle=A\nui_manufacturer=Old\nui_type=x\n[fltsim.1]\ntitle=B\n";
  TCfgsmithValues v;
  v.NewManufacturer = "Boeing";
  v.NewType = "";
  v.NewCategory = "airplane";
  // Type roles and creators are lists with one item per livery, matched by position. Manufacturer,
  // type and category hold one value for the whole aircraft.
  v.NewTypeRoles.Add("Airliner");
  v.NewTypeRoles.Add("");
  v.NewCreatedBy.Add("PAI");
  v.NewCreatedBy.Add("WOAI");
  v.IsAI = false;
  {
    Aircraft a;
    auto cfg = a.Load(input, {{kModeManufacturer, 2}, {kModeType, 2}, {kModeTypeRole, 2}, {kModeCreatedBy, 2},
                              {kModeCategory, 2}});
    // Mode 2 writes although IsAI is false. The empty type removes ui_type=x from the first livery
    // and leaves "ui_type=" in the second.
    cfg->WriteResults(v);
    // An empty value removes a found key and is written as "key=" where the key is missing.
    EXPECT_EQ(cfg->OutputText(),
              Saved("[fltsim.0]\ntitle=A\nui_manufacturer=Boeing\nui_typerole=Airliner\nui_createdby=PAI\n\n"
                    "[fltsim.1]\ntitle=B\nui_manufacturer=Boeing\nui_type=\nui_typerole=\nui_createdby=WOAI\n\n"
                    "[General]\ncategory=airplane\n\n"));
  }
  {
    // Mode 1 is for AI aircraft only.
    Aircraft a;
    auto cfg = a.Load(input, {{kModeManufacturer, 1}, {kModeType, 3}, {kModeCategory, 1}, {kModeCreatedBy, 2}});
    cfg->WriteResults(v);
    // Only the creators are written. Type mode 3 leaves ui_type as it was, and the second livery
    // does not get the key.
    EXPECT_EQ(cfg->OutputText(), Saved("[fltsim.0]\ntitle=A\nui_manufacturer=Old\nui_type=x\nui_createdby=PAI\n\n"
                                       "[fltsim.1]\ntitle=B\nui_createdby=WOAI\n\n"));
    v.IsAI = true;
    // The same folder is loaded again with an empty file, so [General] has to be created for the
    // category.
    auto ai = a.Load("", {{kModeManufacturer, 1}, {kModeCategory, 1}});
    ai->WriteResults(v);  // no fltsim section: only the category
    EXPECT_EQ(ai->OutputText(), Saved("[General]\ncategory=airplane\n\n"));
  }
}

TEST(CfgsmithSimObjCfg, ApplySortModes) {
  Aircraft a;
  const std::string unsorted = "[General]\natc_type=X\n[fltsim.0]\ndescription=d\ntitle=A\n";
  auto cfg = a.Load(unsorted, {});
  // With both modes at 0 nothing is sorted, and the document stays ready for the calls below.
  EXPECT_FALSE(cfg->ApplySortModes(0, 0));
  // The key order first; the sections stay where they are in that run.
  EXPECT_TRUE(cfg->ApplySortModes(1, 2));
  EXPECT_EQ(cfg->OutputText(), Saved("[fltsim.0]\ntitle=A\ndescription=d\n\n[General]\natc_type=X\n\n"));
  // The same call is needed a second time: the keys are in order by now, so this run can place the
  // sections, which puts [General] ahead of the livery.
  EXPECT_TRUE(cfg->ApplySortModes(1, 2));
  EXPECT_EQ(cfg->SaveToText(), Saved("[General]\natc_type=X\n\n[fltsim.0]\ntitle=A\ndescription=d\n\n"));
  // No fltsim section: nothing to place.
  auto none = a.Load("[General]\natc_type=X\n", {});
  // The modes are the same as above, so the result false comes from the missing livery alone.
  EXPECT_FALSE(none->ApplySortModes(1, 2));
}

}  // namespace
}  // namespace fk
