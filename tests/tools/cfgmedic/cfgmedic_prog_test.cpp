/*
 * Checks how the repair settings become one flags word and how a result word becomes the text
 * shown for it. Four numbers are packed into bit fields, the same fields are then filled from a
 * temporary fleetkit.ini together with the ignore list, and a result is turned into text only when
 * exactly one reason is set in it.
 */
#include "tools/cfgmedic/cfgmedic_prog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/cfgmedic/repair_chain.h"

namespace fk {
namespace {
using Lines = std::vector<std::string>;

TEST(CfgmedicProg, RepairFlagsWord) {
  // The weights are 1 for links, 4 for model_cfg, 8 for undefined and 128 for lost, so 1, 1, 2, 1
  // gives 1 + 4 + 16 + 128.
  struct Case {
    std::int32_t links, model_cfg, undefined, lost;
    RepairWord flags;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 0, 0},
      {1, 1, 2, 1, 1 | 4 | 16 | 128},
      {3, 0, 4, 0, 3 | 32},
      {2, 0, 1, 0, 2 | 8},
      // 5 to 7 name no treatment of undefined keys: off.
      {0, 0, 5, 0, 0},
      {1, 0, 6, 0, 1},
      {0, 0, 7, 1, 128},
      // Other values combine as they come, without overflow.
      {0, 0, 8, 0, 64},
      {0, 0, -1, 0, 0xFFFFFFF8u},
      {0, 0x7FFFFFFF, 0, 0, 0xFFFFFFFCu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.links << "," << c.model_cfg << "," << c.undefined << "," << c.lost);
    EXPECT_EQ(TCfgmedicProg::BuildRepairFlags(c.links, c.model_cfg, c.undefined, c.lost), c.flags);
  }
}

TEST(CfgmedicProg, SettingsAndIgnoreList) {
  struct Case {
    const char* name;
    std::string ini;
    Lines ignore;
    RepairWord flags;
  };
  const std::vector<Case> cases = {
      {"no settings file content", "", {"common"}, 0},
      {"an empty value: one empty item", "[Main]\r\nIgnoreTextureFolders=\r\n", {""}, 0},
      {"a plain value is one item, commas and blanks included", "[Main]\r\nIgnoreTextureFolders=common, old x\r\n",
       {"common, old x"}, 0},
      {"several items, each quoted", "[Main]\r\nIgnoreTextureFolders=\"common\",\"old x\", \"a,b\"\r\n",
       {"common", "old x", "a,b"}, 0},
      {"the repair switches", "[RepairSettings]\r\nRepairBrokenLinks=2\r\nRepairModelCfg=1\r\nRepairUndefinedEntries=3\r\n"
       "AddLostTextures=1\r\n[SortModes]\r\nSortFltSim=2\r\nFltSimPosition=1\r\n",
       {"common"}, 2 | 4 | 24 | 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir t;
    t.Write("fleetkit.ini", c.ini);
    TCfgmedicProg prog;
    THjalsFSINIFile ini(t.Win("fleetkit.ini"));
    prog.ReadToolSettings(ini);
    EXPECT_EQ(prog.IgnoreList.ToVector(), c.ignore);
    EXPECT_EQ(prog.RepairFlags, c.flags);
    // Only the row with the repair switches has nonzero flags (2, 1 * 4, 3 * 8 and 128), and only
    // that row has a [SortModes] section, so the flags decide whether the sort values are
    // compared.
    if (c.flags) {
      EXPECT_EQ(prog.SortFltSim, 2);
      EXPECT_EQ(prog.FltSimPosition, 1);
    }
  }
}

TEST(CfgmedicProg, ReasonTexts) {
  struct Case {
    RepairWord result;
    const char* text;
  };
  // rrFailed does not count as a reason: beside rrLink it changes nothing, and alone it leaves no
  // reason to name. Two reasons together match no single text either.
  const std::vector<Case> cases = {
      {rrSequence, "fltsim.n sequence error)"},
      {rrTitle | 7, "missing title)"},  // the section number does not count
      {rrFailed | rrLink, "broken link)"},
      {rrModelCfg, "model.cfg error)"},
      {rrUndefinedKey | 2, "undefined key)"},
      {rrSectionComments, "section comments)"},
      {rrLostTexture, "lost texture path)"},
      {rrSequence | rrTitle, "unknown/multiple reasons)"},
      {rrFailed, "unknown/multiple reasons)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReasonText(c.result), c.text) << std::hex << c.result;
}

}  // namespace
}  // namespace fk
