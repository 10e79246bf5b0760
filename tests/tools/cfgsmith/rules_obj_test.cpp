/*
 * Turns settings text into a prepared rule set and checks both halves of its use: what the lists
 * hold after reading, and what ApplyRules makes of a text with them. PreparedRules is the common
 * way in: it writes the text to a temporary file, reads it and then prepares the rules, in that
 * order. The first tests look at source lists, modes, patterns and sound folders. The later ones
 * hand the prepared lists to the static ApplyRules, which needs no aircraft, and compare both its
 * answer and the resulting text.
 */
#include "tools/cfgsmith/rules_obj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/cfgsmith/cfgsmith_sim_obj_cfg.h"

namespace fk {
namespace {
using test::TempDir;
using Lines = std::vector<std::string>;

// A rule set read from a settings text and prepared, as one run does it.
struct PreparedRules {
  explicit PreparedRules(const std::string& ini_text) {
    t.Write("fleetkit.ini", ini_text);
    ProfileIniFile ini(t.Win("fleetkit.ini"));
    rules.ReadSettings(ini);
    rules.Prepare();
  }
  // The patterns hang on the rule's entry as an object, so they keep to their rule when the list
  // is sorted. The index is therefore the position after sorting, not the one in the settings
  // text.
  Lines Patterns(const StringList& list, int i) const { return list.ObjectAs<TPatternList>(i)->ToVector(); }
  TempDir t;
  TRulesObj rules;
};

// Copies the whole array, including the -1 entries that fill it up, so a comparison also proves
// where the list ends.
std::vector<int> Sources(const TRulesObj& r, int list) {
  std::vector<int> out;
  for (int s : r.DetSources[list]) out.push_back(s);
  return out;
}

// An empty settings file has no det_ lines, so each list falls back to its default. The numbers
// are positions in SourceNames: panel is 1 and general is 8, as the next test shows.
TEST(RulesObj, DefaultsAndFixedLists) {
  PreparedRules p("");
  EXPECT_EQ(Sources(p.rules, kDetAI), (std::vector<int>{1, 7, 8, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Sources(p.rules, kDetManufacturer), (std::vector<int>{3, 4, 7, 8, 0, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Sources(p.rules, kDetType), (std::vector<int>{4, 7, 0, 8, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Sources(p.rules, kDetCreatedBy), (std::vector<int>{5, 3, 0, 7, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Sources(p.rules, kDetCategory), (std::vector<int>{9, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  // Mode 0 applies to no aircraft, so without settings no value is changed.
  for (int m : p.rules.Modes) EXPECT_EQ(m, 0);
  // The abbreviations keep this order and are not sorted as the rules are. Name and value are the
  // same, so a replacement would put back the abbreviation itself.
  EXPECT_EQ(p.rules.AIAbbreviations.ToVector(),
            (Lines{"WOAI=WOAI", "WOA=WOA", "FSP=FSP", "PAI=PAI", "EVAI=EVAI", "HTAI=HTAI", "JBAI=JBAI", "AIA=AIA",
                   "CDAI=CDAI", "TFS=TFS", "DWAI=DWAI", "EAI=EAI"}));
  // Eleven names give the source numbers 0 to 10, helicopter being 10.
  EXPECT_EQ(p.rules.SourceNames.Count(), 11);
  EXPECT_TRUE(p.rules.ManufacturerRules.Empty());
}

TEST(RulesObj, SourceLists) {
  struct Case {
    std::string text;
    std::vector<int> sources;
  };
  // A line with nothing behind "det_AI=" gives an empty list and not the defaults. Commas and
  // spaces both separate, a double space adds no entry, quotes are dropped and letter case does
  // not matter.
  const Case cases[] = {
      {"", {-1}},
      {"panel,foo,general", {1, -1, 8}},  // -1 ends the walk: "general" is never reached
      {"TITLE  Sim,\"ui_type\"", {0, 2, 4, -1}},
      {"helicopter,generalenginedata,ui_typerole,ui_createdby", {10, 9, 6, 5, -1}},
      // Twelve names: only ten count.
      {"title,sim,title,sim,title,sim,title,sim,title,sim,panel,panel", {0, 2, 0, 2, 0, 2, 0, 2, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PreparedRules p("[Rules]\r\ndet_AI=" + c.text + "\r\n");
    std::vector<int> expected = c.sources;
    // The cases give only the significant start of a list; the rest is filled with -1 up to the
    // ten places the rule set has.
    expected.resize(kMaxSources, -1);
    EXPECT_EQ(Sources(p.rules, kDetAI), expected);
  }
}

// One text covers the modes and all forms of a rule line: with and without "<", quoted and bare
// patterns, a repeated line and an empty replacement.
TEST(RulesObj, ModesAndRuleLines) {
  PreparedRules p(
      "[Rules]\r\nsound=5\r\npanel=1\r\nkb_checklists=2\r\nkb_reference=1\r\nui_manufacturer=3\r\n"
      "ui_type=2\r\nui_typerole=1\r\nui_createdby=2\r\ncategory=0x3\r\n"
      "[ui_manufacturer]\r\n"
      "Boeing=\"Boeing\"<\"BOEING CO\",\"B7\",\"Boeing\"\r\n"
      "Airbus=Airbus\r\n"
      "airbus=Airbus\r\n"  // the same line again, in other letters: dropped
      "Embraer=\"Embraer\"<\"ERJ\",EMB,\"Embraer, Brazil\"\r\n"
      "[ui_type]\r\nBoeing=\"\"<\"Boeing\"\r\n"
      "[ui_typerole]\r\n"
      "r01=\"Regional Jet\"<\"Sounds\\Regional\"\r\n"
      "r00=\"Airliner\"<\"Sounds\\Jet\\\"\r\n"
      "r02=Glider\r\n");
  const TRulesObj& r = p.rules;
  // The values stand in the order of the [Rules] lines above, from sound to category, and "0x3" is
  // read as hexadecimal.
  EXPECT_EQ(std::vector<int>(r.Modes.begin(), r.Modes.end()), (std::vector<int>{5, 1, 2, 1, 3, 2, 1, 2, 3}));
  // Ascending by the whole line as read; quotes gone; patterns shortest first.
  EXPECT_EQ(r.ManufacturerRules.ToVector(), (Lines{"Airbus=Airbus", "Boeing=Boeing", "Embraer=Embraer"}));
  // Without "<" the value serves as its own single pattern.
  EXPECT_EQ(p.Patterns(r.ManufacturerRules, 0), (Lines{"Airbus"}));
  // The lengths are 2, 6 and 9, the reverse of nothing in the text but the order in which they are
  // tried. The shortest one that matches is used, so this order decides what gets replaced.
  EXPECT_EQ(p.Patterns(r.ManufacturerRules, 1), (Lines{"B7", "Boeing", "BOEING CO"}));
  // ERJ and EMB are equally long and keep the order in which they were written. A comma inside
  // quotes belongs to the pattern, so "Embraer, Brazil" stays one.
  EXPECT_EQ(p.Patterns(r.ManufacturerRules, 2), (Lines{"ERJ", "EMB", "Embraer, Brazil"}));
  EXPECT_EQ(r.TypeRules.ToVector(), (Lines{"Boeing="}));
  EXPECT_EQ(p.Patterns(r.TypeRules, 0), (Lines{"Boeing"}));
  // Type role rules carry their sound folder, with a trailing backslash.
  EXPECT_EQ(r.TypeRoleRules.ToVector(), (Lines{"r00=Airliner", "r01=Regional Jet", "r02=Glider"}));
  // r00 is written second but sorts first, and the backslash it already has is not doubled. The
  // folder of r01 gets one added.
  EXPECT_EQ(r.SoundFolderOf(0), "Sounds\\Jet\\");
  EXPECT_EQ(r.SoundFolderOf(1), "Sounds\\Regional\\");
  // A rule without "<" has no folder, and an index past the last rule gives an empty text too, so
  // a caller needn't check the index against the count first.
  EXPECT_EQ(r.SoundFolderOf(2), "");
  EXPECT_EQ(r.SoundFolderOf(3), "");
}

// Mode 2 applies to all aircraft and mode 1 to AI aircraft only. The other values are tried with
// an AI aircraft, the case in which they would be most likely to apply.
TEST(RulesObj, ModeApplies) {
  EXPECT_TRUE(ModeApplies(2, false));
  EXPECT_TRUE(ModeApplies(2, true));
  EXPECT_TRUE(ModeApplies(1, true));
  EXPECT_FALSE(ModeApplies(1, false));
  for (int mode : {0, 3, 4, 5, -1}) EXPECT_FALSE(ModeApplies(mode, true)) << mode;
}

TEST(ApplyRules, Cases) {
  PreparedRules p(
      "[ui_manufacturer]\r\n"
      "Boeing=\"Boeing\"<\"B7\",\"Boeing\",\"BOEING CO\"\r\n"
      "Airbus=Airbus\r\n"
      "[ui_createdby]\r\n"
      "Alpha=\"Beta\"<\"Alpha\"\r\n"
      "Beta2=\"Gamma\"<\"Beta\"\r\n"
      "PAI=\"Project AI\"<\"PAI\"\r\n"
      "WOAI=\"World of AI\"<\"WOAI\"\r\n");
  const StringList& maker = p.rules.ManufacturerRules;  // Airbus, Boeing
  // Alpha yields "Beta", which is the pattern of the rule after it. This pair shows whether a rule
  // sees the result of an earlier one.
  const StringList& creator = p.rules.CreatedByRules;   // Alpha, Beta2, PAI, WOAI
  const StringList& ai = p.rules.AIAbbreviations;
  const StringList none(true, StringList::Dupes::Ignore);
  // The pattern must stand alone in the text, and on a match the rule's value takes the place of
  // the entire text: "Boeing 737-800" becomes "Boeing".
  const unsigned whole = kWordBoundary | kReplaceWhole;
  struct Case {
    std::string text;
    const StringList* rules;
    // Patterns shorter than this are passed over; 0 admits all lengths. With 3, "B7" is skipped
    // and the text stays as it is.
    int min_length;
    // -1 tries all rules, another value only the rule at that position. An index past the end,
    // such as 2 in a list of two, matches nothing.
    int index;
    unsigned how;
    bool matched;
    std::string result;
  };
  // Letter case never matters for a match. In "the boeing co, BOEING" the pattern "Boeing" is
  // reached before "BOEING CO", so only the names change and "co" remains.
  const Case cases[] = {
      {"Boeing 737-800", &maker, 0, -1, whole, true, "Boeing"},
      {"BoeingAI", &maker, 0, -1, whole, false, "BoeingAI"},
      {"B7 something", &maker, 0, -1, whole, true, "Boeing"},
      {"B7 something", &maker, 3, -1, whole, false, "B7 something"},  // too short a pattern
      {"flying the airbus", &maker, 0, -1, whole, true, "Airbus"},    // no "<": the value is the pattern
      // Both match: the later rule in the list decides.
      {"AIRBUS-boeing", &maker, 0, -1, whole, true, "Boeing"},
      // Only the first occurrence counts for the boundaries.
      {"XBoeing Boeing", &maker, 0, -1, whole, false, "XBoeing Boeing"},
      {"XBoeing Boeing", &maker, 0, -1, kReplaceWhole, true, "Boeing"},
      {"\"Boeing\"", &maker, 0, -1, whole, true, "Boeing"},
      {"x/Boeing\\y", &maker, 0, -1, whole, true, "Boeing"},
      {"Boeing&Co", &maker, 0, -1, whole, true, "Boeing"},
      {"a;Boeing!", &maker, 0, -1, whole, true, "Boeing"},
      {"a:Boeing?", &maker, 0, -1, whole, true, "Boeing"},
      {"a_Boeing.", &maker, 0, -1, whole, true, "Boeing"},
      {"a+Boeing", &maker, 0, -1, whole, false, "a+Boeing"},
      {"(Boeing)", &maker, 0, -1, whole, false, "(Boeing)"},
      // The shortest matching pattern is the one replaced, everywhere.
      {"the boeing co, BOEING", &maker, 0, -1, kReplacePart, true, "the Boeing co, Boeing"},
      // One rule only, by its index.
      {"Boeing 747", &maker, 0, 0, whole, false, "Boeing 747"},
      {"Boeing 747", &maker, 0, 1, whole, true, "Boeing"},
      {"Boeing 747", &maker, 0, 2, whole, false, "Boeing 747"},
      {"boeing", &maker, 0, -1, kWholeText | kReplaceWhole, true, "Boeing"},
      {"Boeing 747", &maker, 0, -1, kWholeText | kReplaceWhole, false, "Boeing 747"},
      {"Boeing 747", &none, 0, -1, whole, false, "Boeing 747"},
      // Every matching rule replaces in turn; patterns see the text given.
      {"PAI, WOAI", &creator, 0, -1, kWordBoundary | kReplacePart, true, "Project AI, World of AI"},
      {"Alpha", &creator, 0, -1, kReplacePart, true, "Beta"},
      // Abbreviations have no pattern lists: the value is the pattern.
      {"AI Traffic WOAI B737", &ai, 0, -1, kWordBoundary, true, "AI Traffic WOAI B737"},
      {"WOAIX", &ai, 0, -1, kWordBoundary, false, "WOAIX"},
      {"b737_woaiplane", &ai, 0, -1, kMatchOnly, true, "b737_woaiplane"},
      {"", &ai, 0, -1, kMatchOnly, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.index) + " / " + std::to_string(c.how));
    // A preset value shows that the result is written even without a match, when it must be the
    // unchanged text.
    std::string result = "stale";
    EXPECT_EQ(TCfgsmithSimObjCfg::ApplyRules(c.text, *c.rules, c.min_length, c.index, c.how, result), c.matched);
    EXPECT_EQ(result, c.result);
  }
}

// An empty text can be found in any other, so such a pattern would match every type. The test asks
// for no word boundaries, which leaves nothing else that could prevent the match.
TEST(ApplyRules, EmptyPatternsNeverMatch) {
  // A type rule "X=" has the empty replacement as its only pattern.
  PreparedRules p("[ui_type]\r\nX=\r\nY=\"\"<\"\",\"\"\r\n");
  std::string result;
  EXPECT_FALSE(TCfgsmithSimObjCfg::ApplyRules("737-800", p.rules.TypeRules, 0, -1, kReplacePart, result));
  EXPECT_EQ(result, "737-800");
}

}  // namespace
}  // namespace fk
