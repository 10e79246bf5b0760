// The title lists of the two searches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "tools/fleetaudit/fleetaudit_prog.h"
#include "tools/fleetaudit/fleetaudit_search_bgl.h"
#include "tools/fleetaudit/fleetaudit_search_sim.h"

namespace fk {
namespace {
using Lines = std::vector<std::string>;

// Five titles chosen so that one is the beginning of another and so that "=" occurs inside a
// title, where it could be taken for the "=" between title and folder.
TEST(FleetauditSearchSim, TitlesAreFoundExactlyWithoutRegardToCase) {
  TFleetauditProg prog;
  TFleetauditSearchSim sim(prog);
  // Titles that begin like others, and titles holding "=".
  for (const char* title : {"Air A=B", "Air A", "Air A B", "air a=b=c", "Air"})
    EXPECT_TRUE(sim.AddSimTitle(title, "c:\\f\\" + std::string(title).substr(0, 3) + "\\"));
  // A title that differs in case alone counts as present, so the add is refused and the first
  // folder stays.
  EXPECT_FALSE(sim.AddSimTitle("AIR A", "c:\\other\\"));
  EXPECT_FALSE(sim.AddSimTitle("air a=B", "c:\\other\\"));
  // The blank sorts before "=", so "Air A B" comes first and the short "Air" last. "Air A=B"
  // precedes "air a=b=c" because the ":" of its folder sorts before "=".
  EXPECT_EQ(sim.SimTitles.ToVector(),
            (Lines{"Air A B=c:\\f\\Air\\", "Air A=B=c:\\f\\Air\\", "air a=b=c=c:\\f\\air\\", "Air A=c:\\f\\Air\\",
                   "Air=c:\\f\\Air\\"}));
  for (const char* title : {"Air A=B", "AIR A", "air a b", "Air A=b=C", "air"}) {
    SCOPED_TRACE(title);
    const int i = sim.IndexOfSimTitle(title);
    ASSERT_GE(i, 0);
    EXPECT_TRUE(SameText(sim.SimTitle(i), title));
    EXPECT_EQ(sim.SimFolder(i).substr(0, 5), "c:\\f\\");
  }
  // Near misses give -1: a title cut short, a whole entry with its folder, a trailing blank, an
  // empty title.
  for (const char* title : {"Air A=", "Air A=B=c:\\f\\Air\\", "Ai", "Air ", ""}) EXPECT_EQ(sim.IndexOfSimTitle(title), -1) << title;
}

std::string Hex(char c) {
  static const char* const kDigits = "0123456789ABCDEF";
  // Where char is signed, 0xE4 is negative and b >> 4 would index in front of the digits.
  const auto b = static_cast<unsigned char>(c);
  return std::string("0x") + kDigits[b >> 4] + kDigits[b & 15];
}

TEST(FleetauditSearchBGL, ForbiddenTitleCharacters) {
  // The comma and the 27 accented letters, each alone in a title.
  const std::string forbidden = ",\xE4\xF6\xFC\xDF\xE1\xE0\xE9\xE8\xED\xEC\xF3\xF2\xFA\xF9\xC4\xD6\xDC\xC1\xC0\xC9\xC8\xCD\xCC\xD3\xD2\xDA\xD9";
  ASSERT_EQ(forbidden.size(), 28u);
  for (char c : forbidden) EXPECT_TRUE(HasForbiddenTitleChar("Air " + std::string(1, c) + " 737")) << Hex(c);
  // Other accented letters, their neighbours in the code page and other punctuation pass.
  for (char c : std::string("\xE2\xE3\xE7\xEA\xF1\xF4\xFB\xFF\xC2\xC7\xD1\xDB\x9F\xE5\xD8;.-'\"()&/"))
    EXPECT_FALSE(HasForbiddenTitleChar("Air " + std::string(1, c) + " 737")) << Hex(c);
  EXPECT_FALSE(HasForbiddenTitleChar(""));
}

}  // namespace
}  // namespace fk
