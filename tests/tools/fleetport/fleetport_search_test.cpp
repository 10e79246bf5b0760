/*
 * Checks how airport changes and deletions from ICAO_DC.lst alter the legs of flight plans. Each
 * case writes the list to a temporary folder, lets the program load it into the search, and builds
 * the bytes of an FS9 traffic file in memory. TBGLObj parses these bytes, ApplyIcaoEdits changes
 * the parsed section in place, and the idents left in each plan are compared.
 */
#include "tools/fleetport/fleetport_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bgl/bgl_obj.h"
#include "tests/support/bgl_writer.h"
#include "tests/support/temp_dir.h"
#include "tools/fleetport/fleetport_prog.h"

namespace fk {
namespace {
using Plans = std::vector<std::vector<std::string>>;  // the idents of each plan's legs

// An entry is made for a plan before its legs are visited, so a plan without legs shows up as an
// empty list and is not lost from the comparison.
Plans Idents(const TSectTraffic& section) {
  Plans out;
  for (const TFlightPlan& plan : section.FlightPlans) {
    out.emplace_back();
    for (const TLeg& leg : plan.Legs) out.back().push_back(leg.Ident());
  }
  return out;
}

TEST(FleetportSearch, AirportEdits) {
  struct Case {
    const char* name;
    std::string list;  // ICAO_DC.lst; "" for none
    Plans plans;
    Plans expected;
  };
  // Keys have to match the whole ident: neither KAA nor KAAAA touches KAAA. An ident has room for
  // four characters, so EDDFX is stored as EDDF. A plan that loses its last leg stays in the
  // section.
  const std::vector<Case> cases = {
      {"no list", "", {{"KAAA", "KBBB"}}, {{"KAAA", "KBBB"}}},
      {"a change in every plan",
       "[ICAOChg]\r\nKAAA=KBBB\r\n",
       {{"KAAA", "KCCC", "KAAA"}, {"KCCC", "kaaa"}, {}},
       {{"KBBB", "KCCC", "KBBB"}, {"KCCC", "KBBB"}, {}}},
      {"deletions keep the other legs in order",
       "[ICAODel]\r\nKDEL=\r\nKXXX\r\n",
       {{"KDEL", "KAAA", "KDEL", "KXXX", "KCCC"}, {"KDEL"}},
       {{"KAAA", "KCCC"}, {}}},
      // Legs that took the new ident are looked at again under it.
      {"a chain of changes", "[ICAOChg]\r\nKAAA=KBBB\r\nKBBB=KCCC\r\n", {{"KAAA", "KAAA"}}, {{"KBBB", "KCCC"}}},
      {"a change to a deleted ident", "[ICAOChg]\r\nKAAA=KDEL\r\n[ICAODel]\r\nKDEL=1\r\n",
       {{"KAAA", "KAAA", "KBBB"}}, {{"KDEL", "KBBB"}}},
      {"a swap", "[ICAOChg]\r\nKAAA=KBBB\r\nKBBB=KAAA\r\n", {{"KAAA", "KBBB", "KAAA"}}, {{"KBBB", "KAAA", "KBBB"}}},
      {"a change wins over a deletion", "[ICAOChg]\r\nKAAA=KBBB\r\n[ICAODel]\r\nKAAA\r\n", {{"KAAA"}}, {{"KBBB"}}},
      {"idents of other lengths", "[ICAOChg]\r\nKSF=KSFO\r\nEDDF=EDDFX\r\nLFPG=LF\r\n",
       {{"KSF", "EDDF", "LFPG"}}, {{"KSFO", "EDDF", "LF"}}},
      {"names trimmed, case ignored, the first of two kept, comments skipped",
       "[icaochg]\r\n  kaaa = KBBB \r\nKAAA=KZZZ\r\n;KCCC=KZZZ\r\n", {{"KAAA", "KCCC"}}, {{"KBBB", "KCCC"}}},
      {"a key that only shares the beginning", "[ICAOChg]\r\nKAA=KBBB\r\nKAAAA=KCCC\r\n[ICAODel]\r\nKA\r\n",
       {{"KAAA"}}, {{"KAAA"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    // Without a list text no file is created, so the first case covers loading from a folder that
    // has no list.
    if (!c.list.empty()) dir.Write("ICAO_DC.lst", c.list);
    TFleetportProg prog;
    // Has to be set before LoadIcaoEdits, which looks for the list in this folder.
    prog.ExePath = dir.Win();
    TFleetportSearch search(prog);
    prog.LoadIcaoEdits(search);

    test::TrafficFileBuilder builder;
    builder.AddAircraft(0, 250, "A");
    for (const auto& idents : c.plans) {
      std::vector<test::TrafficLegSpec> legs;
      // The ident is what counts in a leg here; the other fields hold the same filler in each one.
      for (const std::string& ident : idents) legs.push_back({0, 0, ident, 1, 0, 0});
      builder.AddFlightPlan(0, "N1", 100, 0x16, legs);
    }
    const std::string bytes = builder.Fs9();
    TBGLMemorySource source(bytes);
    std::int32_t result = 0;
    TBGLObj bgl(source, {TSectionKind::Traffic}, result);
    // The next line dereferences the section, so a failed parse has to end the test here.
    ASSERT_NE(bgl.TrafficSection(), nullptr);
    search.ApplyIcaoEdits(*bgl.TrafficSection());
    EXPECT_EQ(Idents(*bgl.TrafficSection()), c.expected);
  }
}

}  // namespace
}  // namespace fk
