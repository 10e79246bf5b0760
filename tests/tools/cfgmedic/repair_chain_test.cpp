/*
 * Runs the repairs that need only the text of an aircraft.cfg: numbering, titles, text behind
 * headers and undefined keys. The documents are loaded from strings and belong to no folder, so
 * the folder steps stay off. Most checks go through the chain, which renumbers before it builds
 * titles; the undefined-key step is also called directly, because its result and its effect differ
 * by mode. A result word joins reason bits with the number of the first section concerned in its
 * low bits, and a failure replaces the reasons gathered before it.
 */
#include "tools/cfgmedic/repair_chain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs.h"
#include "tests/common/config_test_support.h"
#include "tests/tools/cfgmedic/cfgmedic_test_support.h"

namespace fk {
namespace {
using test::Crlf;
using test::FromText;
using test::Lines;
using test::SectionLines;

const StringList kNoIgnore;

// The repairs inside the document, through the whole chain with every
// folder repair off.
TEST(CfgmedicChain, DocumentRepairs) {
  // The result holds the number of the first section that got a title, after renumbering: with
  // sections 1 and 2 untitled it is rrTitle | 1, although both get one.
  struct Case {
    const char* name;
    std::string text;
    RepairWord result;
    std::string written;  // LF here, CR LF in the file
    Lines titles;
  };
  // A built title joins the livery's data and its number with underscores, and every pair of
  // underscores is then made one in a single pass. Five in a row are two pairs and one left over,
  // hence three in "___0". Only a missing title key is filled; an empty title stays.
  const std::vector<Case> cases = {
      {"sections 0, 2, 5 renumbered in their order", "[fltsim.0]\ntitle=A\n[fltsim.2]\ntitle=B\n[fltsim.5]\ntitle=C\n",
       rrSequence, "[fltsim.0]\ntitle=A\n\n[fltsim.1]\ntitle=B\n\n[fltsim.2]\ntitle=C\n\n", {"A", "B", "C"}},
      {"a duplicate number", "[fltsim.0]\ntitle=A\n[fltsim.0]\ntitle=B\n", rrSequence,
       "[fltsim.0]\ntitle=A\n\n[fltsim.1]\ntitle=B\n\n", {"A", "B"}},
      {"a title from nothing: five underscores made three", "[fltsim.0]\nsim=x\n", rrTitle | 0,
       "[fltsim.0]\nsim=x\ntitle=___0\n\n", {"___0"}},
      {"a title from the livery's data, behind a comment line",
       "[fltsim.0]\ntitle=A\n[fltsim.1]\ntitle=B\n[fltsim.2]\nui_manufacturer=Boeing\nui_type=737-800\n"
       "atc_airline=Delta\natc_id=N123\n; end\n",
       rrTitle | 2,
       "[fltsim.0]\ntitle=A\n\n[fltsim.1]\ntitle=B\n\n[fltsim.2]\nui_manufacturer=Boeing\nui_type=737-800\n"
       "atc_airline=Delta\natc_id=N123\n; end\ntitle=Boeing_737-800_Delta_N123_2\n\n",
       {"A", "B", "Boeing_737-800_Delta_N123_2"}},
      {"the first untitled section gives the number", "[fltsim.0]\ntitle=A\n[fltsim.1]\n[fltsim.2]\n",
       rrTitle | 1, "[fltsim.0]\ntitle=A\n\n[fltsim.1]\ntitle=___1\n\n[fltsim.2]\ntitle=___2\n\n", {"A", "___1", "___2"}},
      {"an empty title is kept", "[fltsim.0]\ntitle=\n", 0, "[fltsim.0]\ntitle=\n\n", {""}},
      {"a name with a leading zero is not found", "[fltsim.0]\ntitle=A\n[fltsim.01]\nsim=x\n", 0,
       "[fltsim.0]\ntitle=A\n\n[fltsim.01]\nsim=x\n\n", {"A", ""}},
      {"renumbered, then titled under the new name", "[fltsim.1]\nui_type=X\n", rrSequence | rrTitle | 0,
       "[fltsim.0]\nui_type=X\ntitle=_X__0\n\n", {"_X__0"}},
      {"text behind a header", "[fltsim.0] // spare\ntitle=A\n[General] ;x\natc_type=B\n", rrSectionComments,
       "[fltsim.0]\n// spare\ntitle=A\n\n[General]\n;x\natc_type=B\n\n", {"A"}},
      {"nothing to repair", "[fltsim.0]\ntitle=A\n[General]\natc_type=B\n", 0,
       "[fltsim.0]\ntitle=A\n\n[General]\natc_type=B\n\n", {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cfg = FromText(c.text);
    EXPECT_EQ(RepairSimObjCfg(*cfg, 0, kNoIgnore), c.result);
    EXPECT_EQ(cfg->Modified, c.result != 0);
    // This also holds for [fltsim.01], which the numbering step does not treat as an error.
    EXPECT_FALSE(cfg->SequenceError);
    EXPECT_EQ(cfg->OutputText(), Crlf(c.written));
    Lines titles;
    // LastFltSimIndex counts that section too, so number 1 is asked for, is not found under its
    // name and gives an empty title.
    for (int n = 0; n <= cfg->LastFltSimIndex; ++n) titles.push_back(cfg->GetTitle(n));
    EXPECT_EQ(titles, c.titles);
  }
}

// Mode 8 only renames, 16 also removes empty keys, 24 removes whatever it cannot rename, and 32
// removes without trying a rename. A key that has to stay although it is undefined makes the
// result a failure, unless an earlier key was handled with success.
TEST(CfgmedicChain, UndefinedKeysByMode) {
  const RepairWord ok = rrUndefinedKey;
  const RepairWord failed = rrFailed | rrUndefinedKey;
  struct ByMode {
    RepairWord result;
    Lines lines;  // the lines behind title=A
  };
  struct Case {
    const char* name;
    std::string lines;
    ByMode mode[4];  // 8, 16, 24, 32
  };
  // The blanks around the equals sign are lost when the line is rewritten, but the comment stays
  // attached to it.
  const Lines renamed = {"atc_parking_codes=RAMP|; old name"};
  // A rename needs a value and a free new name. With atc_parking_types already present the old key
  // cannot take that name, so it is kept with a failure in modes 8 and 16 and removed in 24 and
  // 32, and the existing value is not touched.
  const std::vector<Case> cases = {
      {"an old name, renamed in its place with its comment",
       "atc_parking_code = RAMP ; old name\n",
       {{ok, renamed}, {ok, renamed}, {ok, renamed}, {ok, {}}}},
      {"an old name with an empty value", "checklist=\n",
       {{failed, {"checklist="}}, {ok, {}}, {ok, {}}, {ok, {}}}},
      {"an unknown key with a value, behind a comment line", "; note\nfoo=bar\n",
       {{failed, {"|; note", "foo=bar"}}, {failed, {"|; note", "foo=bar"}}, {ok, {"|; note"}}, {ok, {"|; note"}}}},
      {"the new name is taken", "atc_parking_type=GATE\natc_parking_types=RAMP\n",
       {{failed, {"atc_parking_type=GATE", "atc_parking_types=RAMP"}},
        {failed, {"atc_parking_type=GATE", "atc_parking_types=RAMP"}},
        {ok, {"atc_parking_types=RAMP"}},
        {ok, {"atc_parking_types=RAMP"}}}},
      {"known keys in other letter case", "ATC_ID=N1\nUi_Type=X\n",
       {{0, {"ATC_ID=N1", "Ui_Type=X"}}, {0, {"ATC_ID=N1", "Ui_Type=X"}}, {0, {"ATC_ID=N1", "Ui_Type=X"}},
        {0, {"ATC_ID=N1", "Ui_Type=X"}}}},
      // The first key handled decides; the empty duplicate is the line
      // removed, never the earlier one with a value.
      {"a success before failures", "atc_parking_code=RAMP\nfoo=bar\nfoo=\n",
       {{ok, {"atc_parking_codes=RAMP", "foo=bar", "foo="}},
        {ok, {"atc_parking_codes=RAMP", "foo=bar"}},
        {ok, {"atc_parking_codes=RAMP"}},
        {ok, {}}}},
  };
  const RepairWord modes[4] = {kUndefinedRename, kUndefinedRenameOrEmpty, kUndefinedRenameOrRemove,
                               kUndefinedRemove};
  for (const Case& c : cases) {
    for (int m = 0; m < 4; ++m) {
      SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(modes[m]));
      // The step edits the document in place, so each mode starts from a freshly loaded one.
      auto cfg = FromText("[fltsim.0]\ntitle=A\n" + c.lines);
      const Lines before = SectionLines(*cfg, 0);
      EXPECT_EQ(FixUndefinedKeys(*cfg, modes[m]), c.mode[m].result);
      Lines expected = {"title=A"};
      expected.insert(expected.end(), c.mode[m].lines.begin(), c.mode[m].lines.end());
      EXPECT_EQ(SectionLines(*cfg, 0), expected);
      // A result other than 0 does not imply a change: foo=bar in mode 16 fails and leaves the
      // document unmodified.
      EXPECT_EQ(cfg->Modified, SectionLines(*cfg, 0) != before);
    }
  }
}

TEST(CfgmedicChain, UndefinedKeysOutsideTheFourModesAndTheSectionNumber) {
  // The three higher values are the settings 5, 6 and 7 times 8. They combine bits of valid modes,
  // so the step has to compare the whole field and not test single bits.
  for (RepairWord mode : {0u, 40u, 48u, 56u}) {
    auto cfg = FromText("[fltsim.0]\nfoo=\n");
    EXPECT_EQ(FixUndefinedKeys(*cfg, mode), 0u) << mode;
    EXPECT_FALSE(cfg->Modified);
  }
  auto cfg = FromText("[fltsim.0]\ntitle=A\n[fltsim.1]\ntitle=B\nfoo=\n[General]\nfoo=\n");
  // The low bits name section 1, the first one where a key was handled.
  EXPECT_EQ(FixUndefinedKeys(*cfg, kUndefinedRemove), rrUndefinedKey | 1);
  // SectionLines takes the position in the document, so 1 is the second livery here and 2 is
  // [General].
  EXPECT_EQ(SectionLines(*cfg, 1), (Lines{"title=B"}));
  EXPECT_EQ(SectionLines(*cfg, 2), (Lines{"foo="}));  // only liveries are looked at
  // Mode 3 of the settings through the chain, and the chain's result.
  auto chained = FromText("[fltsim.0]\ntitle=A\nfoo=bar\n");
  // Setting 3 is mode 24. foo has no newer name, so it is removed although it has a value.
  EXPECT_EQ(RepairSimObjCfg(*chained, 3 * 8, kNoIgnore), rrUndefinedKey);
  auto stopped = FromText("[fltsim.2]\ntitle=A\nfoo=bar\n");
  EXPECT_EQ(RepairSimObjCfg(*stopped, 2 * 8, kNoIgnore), rrFailed | rrUndefinedKey);  // renumbering dropped
}

// A real aircraft.cfg with the misspelled parking keys in every livery.
TEST(CfgmedicChain, UndefinedKeysInARealFile) {
  const std::string folder = test::RealDataFolder();
  std::string text;
  if (folder.empty() || !platform::ReadWholeFile(folder + "DavidWisser__DLA_Jodel_DR-1050\\aircraft.cfg", text))
    GTEST_SKIP() << "real data not found";
  for (RepairWord mode : {kUndefinedRename, kUndefinedRenameOrRemove}) {
    SCOPED_TRACE(mode);
    auto cfg = FromText(text);
    // The loop below reads seven liveries by number, so the test stops here if the file has
    // another count.
    ASSERT_EQ(cfg->LastFltSimIndex, 6);
    EXPECT_EQ(FixUndefinedKeys(*cfg, mode), rrUndefinedKey | 0);
    for (int n = 0; n <= 6; ++n) {
      EXPECT_EQ(cfg->ReadFltSimValue(n, "atc_parking_types"), "RAMP");
      // The old key must be gone and not merely joined by the new one, since the line itself is
      // renamed.
      EXPECT_EQ(cfg->GetFltSim(n)->IndexOfName("atc_parking_type"), -1);
      // The empty atc_parking_code cannot be renamed: kept by mode 8 (its
      // failure comes after the first success), removed by mode 24.
      EXPECT_EQ(cfg->GetFltSim(n)->IndexOfName("atc_parking_code") >= 0, mode == kUndefinedRename);
    }
  }
}

}  // namespace
}  // namespace fk
