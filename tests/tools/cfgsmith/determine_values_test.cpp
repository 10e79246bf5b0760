// What Cfgsmith determines for an aircraft.cfg: AI or not, manufacturer,
// type, type roles, creators, category.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/cfgsmith/cfgsmith_sim_obj_cfg.h"

namespace fk {
namespace {
using test::TempDir;
using Lines = std::vector<std::string>;

// Type role rules r00 to r33 whose texts name their position.
std::string TypeRoleSection(int count) {
  // The number goes into both key and text, so item 7 becomes "r07=Role07". A test can then tell
  // from a role's text which rule was picked.
  std::string s = "[ui_typerole]\r\n";
  for (int i = 0; i < count; ++i) {
    // The leading zero keeps number order and text order the same. Rule lists are sorted by their
    // lines, so without it "r10" would come before "r2" and a role index would no longer match the
    // number in its text.
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    s += "r" + n + "=Role" + n + "\r\n";
  }
  return s;
}

// In each line the replacement stands left of "<" and the patterns right of it. The type rules
// replace with nothing, which is how a manufacturer's name is cut out of a type: "Boeing 737-800"
// becomes "737-800". The 34 roles cover the indexes 0 to 33.
const std::string kRuleSections =
    "[ui_manufacturer]\r\n"
    "Airbus=\"Airbus\"<\"Airbus\",\"A3\"\r\n"
    "Boeing=\"Boeing\"<\"B7\",\"Boeing\"\r\n"
    "[ui_type]\r\n"
    "Airbus=\"\"<\"Airbus\"\r\n"
    "Boeing=\"\"<\"Boeing\"\r\n"
    "[ui_createdby]\r\n"
    "PAI=\"Project AI\"<\"PAI\",\"Project AI\"\r\n"
    "WOAI=\"World of AI\"<\"WOAI\",\"World of AI\"\r\n" +
    TypeRoleSection(34);

// SetRules has to come before Load or Run, because both dereference the rules pointer, which is
// null until then. The temporary folder lasts for the whole test, so a folder made in it still
// counts in later runs of that test.
class Determine : public ::testing::Test {
 protected:
  // Rules: the [Rules] lines (modes, source lists) and the rule sections.
  void SetRules(const std::string& rules_lines, const std::string& sections = kRuleSections) {
    // The mode and source lines come directly after the [Rules] header, since a line placed behind
    // the other sections would belong to the last of those.
    t.Write("fleetkit.ini", "[Rules]\r\n" + rules_lines + sections);
    ProfileIniFile ini(t.Win("fleetkit.ini"));
    // A new object for each call, so no list entry or mode from an earlier case carries over into
    // the next one.
    rules = std::make_unique<TRulesObj>();
    rules->ReadSettings(ini);
    rules->Prepare();
  }
  // The cfg is created from its folder, with a trailing backslash, and not from the file's own
  // path. The same folder is where the panel folders are looked for.
  std::unique_ptr<TCfgsmithSimObjCfg> Load(const std::string& cfg_text) {
    t.Write("B737\\aircraft.cfg", cfg_text);
    return TComfortINIFile::Create<TCfgsmithSimObjCfg>(t.Win("B737\\"), *rules);
  }
  // Returns what DetermineValues reports: true when a determined value differs from the one found.
  // The cfg object is gone on return, so the checks read the values member, which is reset first
  // to keep one case's results out of the next.
  bool Run(const std::string& cfg_text) {
    values = TCfgsmithValues();
    auto cfg = Load(cfg_text);
    return cfg->DetermineValues(values);
  }
  TempDir t;
  std::unique_ptr<TRulesObj> rules;
  TCfgsmithValues values;
};

// The sources are alternatives: one that finds a sign of AI is enough. With a panel folder
// present, "performance=WOAI v2" still makes the aircraft AI. With an empty source list the answer
// is no.
TEST_F(Determine, AIAircraft) {
  struct Case {
    const char* what;
    // Goes into the [Rules] section as a whole line. "det_AI=" with nothing behind it is not the
    // same as no line: it switches all sources off.
    std::string det_ai;  // empty: the default
    std::string cfg;
    std::string folder;  // a folder to create in the aircraft folder
    bool ai;
  };
  // Titles are searched in later fltsim sections too, as FSP stands in fltsim.1 only. In a title
  // the abbreviation must stand alone, so "FSPB737" fails, while in a sim name it may sit anywhere
  // and in any letter case, as in "b737woai".
  const Case cases[] = {
      {"no panel folder", "", "[fltsim.0]\ntitle=A\n", "", true},
      {"panel folder", "", "[fltsim.0]\ntitle=A\n", "panel", false},
      {"panel.vc missing", "", "[fltsim.0]\ntitle=A\npanel=vc\n", "panel", true},
      {"panel.vc there", "", "[fltsim.0]\ntitle=A\npanel=vc\n", "panel.vc", false},
      {"AI package in performance", "", "[fltsim.0]\ntitle=A\n[General]\nperformance=WOAI v2\n", "panel", true},
      {"no source", "det_AI=\r\n", "[fltsim.0]\ntitle=A\n", "", false},
      {"unknown source ends the list", "det_AI=panel,foo,general\r\n",
       "[fltsim.0]\ntitle=A\n[General]\nperformance=WOAI v2\n", "panel", false},
      {"title abbreviation", "det_AI=title\r\n", "[fltsim.0]\ntitle=X\n[fltsim.1]\ntitle=FSP B737\n", "", true},
      {"title glued", "det_AI=title\r\n", "[fltsim.0]\ntitle=FSPB737\n", "", false},
      {"sim name inside", "det_AI=sim\r\n", "[fltsim.0]\ntitle=A\nsim=b737woai\n", "", true},
      {"description is no AI source", "det_AI=description,title\r\n", "[fltsim.0]\ntitle=A\ndescription=WOAI\n", "",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own folder. A "panel" folder left from one case would turn the following
    // "no panel folder" situations into aircraft that are not AI.
    TempDir fresh;
    fresh.Write("B737\\aircraft.cfg", c.cfg);
    if (!c.folder.empty()) fresh.MakeDir("B737\\" + c.folder);
    SetRules(c.det_ai);
    // Load is of no use here, because it writes to and reads from the fixture's folder and not
    // from this case's.
    auto cfg = TComfortINIFile::Create<TCfgsmithSimObjCfg>(fresh.Win("B737\\"), *rules);
    values = TCfgsmithValues();
    cfg->DetermineValues(values);
    EXPECT_EQ(values.IsAI, c.ai);
  }
}

// Each source is tried against the manufacturer rules, and the value found stays when none of them
// matches, as with "Fokker".
TEST_F(Determine, Manufacturer) {
  struct Case {
    const char* what;
    std::string det;  // empty: the default list
    std::string fltsim;
    std::string general;
    // Can hold several names, joined by a comma, when the sources disagree.
    std::string manufacturer;
  };
  // In the second case the type settles the matter and the Boeing in the description adds nothing,
  // whereas with ui_manufacturer=Airbus the same word adds a second candidate. "B7_800" would
  // match the pattern "B7", since an underscore is a word boundary, but a two-letter pattern is
  // too short for sim names, so "x" stays.
  const Case cases[] = {
      {"from ui_manufacturer", "", "ui_manufacturer=The Boeing Company\n", "", "Boeing"},
      // "A3" does not stand alone in A320-200; its model number names Airbus.
      {"from the type's number", "", "ui_manufacturer=x\nui_type=A320-200\ndescription=Boeing\n", "", "Airbus"},
      {"two candidates", "", "ui_manufacturer=Airbus\ndescription=a Boeing 737\n", "", "Airbus,Boeing"},
      {"atc_type", "", "ui_manufacturer=x\n", "atc_type=BOEING\n", "Boeing"},
      {"performance when atc_type fails", "", "ui_manufacturer=x\n", "atc_type=Jet\nperformance=Airbus data\n",
       "Airbus"},
      {"nothing matches", "", "ui_manufacturer=Fokker\nui_type=100\n", "", "Fokker"},
      {"sim names need three letters", "det_manufacturer=sim\r\n", "ui_manufacturer=x\nsim=B7_800\n", "", "x"},
      {"sim name", "det_manufacturer=sim\r\n", "ui_manufacturer=x\nsim=Boeing_737\n", "", "Boeing"},
      {"title", "det_manufacturer=title\r\n", "title=Airbus A321 Lufthansa\nui_manufacturer=x\n", "", "Airbus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Mode 2 applies to every aircraft, so these cases don't depend on whether the aircraft counts
    // as AI.
    SetRules("ui_manufacturer=2\r\n" + c.det);
    Run("[fltsim.0]\n" + c.fltsim + "[General]\n" + c.general);
    EXPECT_EQ(values.NewManufacturer, c.manufacturer);
  }
}

// The type rule of the manufacturer named by a source removes that name from the type. "A320-200"
// points to Airbus by its number, but "737-800" lacks the B of the pattern "B7", so by default
// "Boeing 737-800" stays whole. A title with "B757" supplies what the type lacks.
TEST_F(Determine, Type) {
  struct Case {
    const char* what;
    std::string det;
    std::string fltsim;
    std::string type;
  };
  const Case cases[] = {
      {"manufacturer by number", "", "ui_type=Airbus A320-200\n", "A320-200"},
      {"number names no manufacturer", "", "ui_type=Boeing 737-800\n", "Boeing 737-800"},
      {"by the determined manufacturer", "det_type=ui_manufacturer\r\n",
       "ui_manufacturer=Boeing\nui_type=Boeing 737-800\n", "737-800"},
      {"by a title's number", "det_type=title\r\n", "title=B757 x\nui_type=Boeing 757-200\n", "757-200"},
      {"manufacturer without type rule", "det_type=ui_manufacturer\r\n", "ui_manufacturer=Fokker\nui_type=Fokker 100\n",
       "Fokker 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both modes are on because the source ui_manufacturer uses the manufacturer determined for
    // the same aircraft.
    SetRules("ui_manufacturer=2\r\nui_type=2\r\n" + c.det);
    Run("[fltsim.0]\n" + c.fltsim);
    EXPECT_EQ(values.NewType, c.type);
  }
}

// The role follows from engine type, number of engines, weight, speed, airline and parking types.
// The airline "Silent" counts as none. MIL_COMBAT is found inside a list and in any letter case,
// and max_mach then separates Role12 at 2.0 from Role08 at 0.9.
TEST_F(Determine, TypeRoles) {
  const std::string twin_jet = "[generalenginedata]\nengine_type=1\nengine.0=1\nengine.1=1\n"
                               "[weight_and_balance]\nmax_gross_weight=154324\n";  // 70000 kg
  // Ends inside the weight section, so a case can append its [reference speeds] section directly.
  // 30000 pounds are about 13608 kg.
  const std::string fighter = "[generalenginedata]\nengine_type=1\nengine.0=1\n"
                              "[weight_and_balance]\nmax_gross_weight=30000\n";
  struct Case {
    const char* what;
    std::string fltsim;  // keys of fltsim.0
    std::string aircraft;
    std::string role;
  };
  // Engines are counted by their engine.N entries, six of them giving Role31. A [helicopter]
  // section outweighs engine_type=1. 132300 pounds are about 60010 kg, and a weight that is no
  // number still leads to a role instead of a failure.
  const Case cases[] = {
      {"twin jet", "", twin_jet, "Role27"},
      {"twin jet, silent", "atc_airline=Silent\n", twin_jet, "Role27"},
      {"twin jet, airline", "atc_airline=Lufthansa\n", twin_jet, "Role02"},
      {"supersonic fighter", "atc_parking_types=ramp,mil_combat\n", fighter + "[reference speeds]\nmax_mach=2.0\n",
       "Role12"},
      {"subsonic military jet", "atc_parking_types=MIL_COMBAT\n", fighter + "[reference speeds]\nmax_mach=0.9\n",
       "Role08"},
      {"six engines", "",
       "[generalenginedata]\nengine_type=1\nengine.0=1\nengine.1=1\nengine.2=1\nengine.3=1\nengine.4=1\n"
       "engine.5=1\n",
       "Role31"},
      {"helicopter", "", "[helicopter]\nx=1\n[generalenginedata]\nengine_type=1\n", "Role18"},
      {"light single", "", "[generalenginedata]\nengine_type=0\nengine.0=1\n[weight_and_balance]\nmax_gross_weight=1000\n",
       "Role30"},
      {"heavy twin turboprop, airline", "atc_airline=KLM\n",
       "[generalenginedata]\nengine_type=5\nengine.0=1\nengine.1=1\n[weight_and_balance]\nmax_gross_weight=132300\n",
       "Role04"},
      {"weight is no number", "", "[generalenginedata]\nengine_type=0\nengine.0=1\nengine.1=1\n"
       "[weight_and_balance]\nmax_gross_weight=heavy\n", "Role28"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetRules("ui_typerole=2\r\n");
    // The case's keys must follow directly on fltsim.0's own, before the next header, or they
    // would count for fltsim.1. The result is true because "Old" is replaced.
    EXPECT_TRUE(Run("[fltsim.0]\ntitle=A\nui_typerole=Old\n" + c.fltsim + "[fltsim.1]\ntitle=B\n" + c.aircraft));
    // One role for each fltsim section. The assertion stops the test here on a wrong count, before
    // the list is indexed.
    ASSERT_EQ(values.NewTypeRoles.Count(), 2);
    EXPECT_EQ(values.NewTypeRoles[0], c.role);
    // The index is padded the same way as in TypeRoleSection, so index 2 gives "Role02". It
    // belongs to the role of section 0.
    EXPECT_EQ("Role" + std::string(values.TypeRoleIndex < 10 ? "0" : "") + std::to_string(values.TypeRoleIndex), c.role);
    // A section without ui_typerole contributes an empty entry, which keeps the list in step with
    // the sections.
    EXPECT_EQ(values.OrigTypeRoles.ToVector(), (Lines{"Old", ""}));
  }
}

TEST_F(Determine, TypeRoleModes) {
  const std::string twin_jet = "[generalenginedata]\nengine_type=1\nengine.0=1\nengine.1=1\n"
                               "[weight_and_balance]\nmax_gross_weight=154324\n";
  // Mode 1: AI aircraft get role 0 (1 for helicopters), others keep theirs.
  SetRules("ui_typerole=1\r\n");
  // There is no panel folder yet, so the aircraft is AI. Mode 1 then ignores the airline and the
  // engines, and both sections get role 0 where mode 2 would give Role02 to the first.
  EXPECT_TRUE(Run("[fltsim.0]\ntitle=A\natc_airline=KLM\n[fltsim.1]\ntitle=B\n" + twin_jet));
  EXPECT_EQ(values.NewTypeRoles.ToVector(), (Lines{"Role00", "Role00"}));
  EXPECT_EQ(values.TypeRoleIndex, 0);
  Run("[fltsim.0]\ntitle=A\n[helicopter]\nx=1\n");
  EXPECT_EQ(values.NewTypeRoles.ToVector(), (Lines{"Role01"}));
  // From here on the aircraft is not AI, for the remaining runs of this test as well.
  t.MakeDir("B737\\panel");
  EXPECT_FALSE(Run("[fltsim.0]\ntitle=A\nui_typerole=Mine\natc_airline=KLM\n" + twin_jet));
  EXPECT_EQ(values.NewTypeRoles.ToVector(), (Lines{"Mine"}));
  EXPECT_EQ(values.TypeRoleIndex, 2);  // still the role index of section 0, for the sound alias
  // Fewer [ui_typerole] entries than the role index: the found value stays.
  SetRules("ui_typerole=2\r\n", TypeRoleSection(20));
  // Twenty rules end at index 19, so role 27 has no text to put in place of "Mine", and nothing
  // differs.
  EXPECT_FALSE(Run("[fltsim.0]\ntitle=A\nui_typerole=Mine\n" + twin_jet));
  EXPECT_EQ(values.NewTypeRoles.ToVector(), (Lines{"Mine"}));
  // The index is reported although no rule exists for it, so code that uses it to look up a rule
  // has to allow for one past the end.
  EXPECT_EQ(values.TypeRoleIndex, 27);
}

// Names found are expanded by the rules, sorted and joined by a comma without a space: "WOAI, PAI"
// becomes "Project AI,World of AI".
TEST_F(Determine, CreatedBy) {
  struct Case {
    const char* what;
    std::string cfg;
    Lines creators;
  };
  // In "Boeing : PAI" both parts count as names, though only PAI is matched by a creator rule. A
  // creator recognised in one title serves all sections that have none, but an unrecognised
  // "Someone" is not passed on to its sibling.
  const Case cases[] = {
      {"abbreviation expanded", "[fltsim.0]\ntitle=A\nui_createdby=WOAI\n", {"World of AI"}},
      {"two creators, sorted", "[fltsim.0]\ntitle=A\nui_createdby=WOAI, PAI\n", {"Project AI,World of AI"}},
      {"from ui_manufacturer", "[fltsim.0]\ntitle=A\nui_manufacturer=Boeing : PAI\n", {"Boeing,Project AI"}},
      {"title and description", "[fltsim.0]\ntitle=PAI 737\ndescription=by World of AI\n",
       {"Project AI,World of AI"}},
      {"borrowed from a sibling's title", "[fltsim.0]\ntitle=A\n[fltsim.1]\ntitle=X\n[fltsim.2]\ntitle=WOAI B\n",
       {"World of AI", "World of AI", "World of AI"}},
      {"nothing found", "[fltsim.0]\ntitle=A\nui_createdby=Someone\n[fltsim.1]\ntitle=B\n", {"Someone", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetRules("ui_createdby=2\r\n");
    Run(c.cfg);
    EXPECT_EQ(values.NewCreatedBy.ToVector(), c.creators);
  }
}

// "airplane" is the fallback whenever no source finds a helicopter, even against a found
// "helicopter" when the source list is empty. A missing category also differs from the determined
// one, so those cases return true.
TEST_F(Determine, CategoryAndResult) {
  struct Case {
    const char* what;
    std::string det;
    std::string cfg;
    std::string category;
    bool differs;
  };
  const Case cases[] = {
      {"airplane found", "", "[General]\ncategory=Airplane\n[generalenginedata]\nengine_type=1\n", "airplane", false},
      {"turbine helicopter", "", "[General]\ncategory=airplane\n[generalenginedata]\nengine_type=3\n", "helicopter",
       true},
      {"helicopter section only counts for its source", "", "[helicopter]\nx=1\n", "airplane", true},
      {"helicopter source", "det_category=helicopter\r\n", "[helicopter]\nx=1\n", "helicopter", true},
      {"no source", "det_category=\r\n", "[General]\ncategory=helicopter\n", "airplane", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetRules("category=2\r\n" + c.det);
    EXPECT_EQ(Run(c.cfg), c.differs);
    EXPECT_EQ(values.NewCategory, c.category);
    EXPECT_TRUE(values.NewTypeRoles.Empty());  // no fltsim section
  }
}

TEST_F(Determine, FoundValuesAndVaries) {
  // Mode 3 reads the values without replacing them, so the new values equal the found ones and the
  // run returns false.
  SetRules("ui_manufacturer=3\r\nui_type=3\r\nui_createdby=1\r\n");
  t.MakeDir("B737\\panel");  // no AI aircraft: mode 1 does not apply
  EXPECT_FALSE(Run("[fltsim.0]\ntitle=A\npanel=\nsim=a\nui_manufacturer=Boeing\nui_type=737\nui_createdby=PAI\n"
                   "[fltsim.1]\ntitle=B\npanel=x\nsim=b\nui_manufacturer=BOEING\nui_type=737\n"
                   "[General]\ncategory=AIRPLANE\n"));
  // The spelling of the first section wins over the BOEING of the second.
  EXPECT_EQ(values.OrigManufacturer, "Boeing");
  EXPECT_EQ(values.NewManufacturer, "Boeing");
  // Comes back in lower case although the file says AIRPLANE, and although no mode is set for the
  // category.
  EXPECT_EQ(values.OrigCategory, "airplane");
  EXPECT_FALSE(values.Varies);  // panel and sim differ, the manufacturer only in letter case
  // A mode that does not apply leaves the new list empty, while the found creators are still
  // listed for each section.
  EXPECT_TRUE(values.NewCreatedBy.Empty());
  EXPECT_EQ(values.OrigCreatedBy.ToVector(), (Lines{"PAI", ""}));
  // Mode 3 is still in force, and 737 against 747 is a real difference between the sections.
  Run("[fltsim.0]\ntitle=A\nui_type=737\n[fltsim.1]\ntitle=B\nui_type=747\n");
  EXPECT_TRUE(values.Varies);
  // With the modes off nothing is read, so nothing varies.
  SetRules("");
  EXPECT_FALSE(Run("[fltsim.0]\ntitle=A\nui_type=737\n[fltsim.1]\ntitle=B\nui_type=747\n"));
  EXPECT_FALSE(values.Varies);
  EXPECT_EQ(values.OrigType, "");
}

}  // namespace
}  // namespace fk
