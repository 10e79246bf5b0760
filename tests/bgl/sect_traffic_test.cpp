/*
 * Builds small traffic files with TrafficFileBuilder, reads them through ReadBgl and checks the
 * records that the section reader yields. The tests for damaged files take the byte offsets that
 * the builder reports in a TrafficFileLayout and overwrite single 32-bit values with PutU32 before
 * reading. A section has three slots in fixed order, short records, aircraft and flight plans,
 * each with a count and a directory of 8-byte entries. ReadBgl also reads each file cut at every
 * shorter length, so the files are kept small.
 */
#include "bgl/sect_traffic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bgl/traffic_conversions.h"
#include "tests/bgl/read_bgl.h"
#include "tests/support/bgl_writer.h"

namespace fk {
namespace {
using test::GetU32;
using test::PutU32;
using test::TrafficFileBuilder;
using test::TrafficFileLayout;
using test::TrafficLegSpec;
using test::TrafficTime;
using test::TrafficValueAt;

// The legs differ in their flags: 0x03 has second value and arrival time, 0x00 neither, 0x02 the
// arrival time alone. 1023 and 16383 are the largest numbers that 10 and 14 bits hold. Only the
// first ident varies, which tells the plans apart.
std::vector<TrafficLegSpec> ThreeLegs(const std::string& from) {
  return {{TrafficTime(6, 600), TrafficTime(6, 700), from, 350, 1234, 0x03},
          {TrafficTime(6, 800), 0, "KSF", 120, 0, 0x00},
          {TrafficTime(6, 1300), TrafficTime(6, 1439), "EGLL", 1023, 16383, 0x02}};
}

// The first plan refers to aircraft 1 and the second to aircraft 0, so a mix-up of list position
// and aircraft number would show.
TrafficFileBuilder TwoPlans() {
  TrafficFileBuilder b;
  b.AddShortRecord({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
      .AddAircraft(0, 450, "Boeing 737-800 Paint1")
      .AddAircraft(1, 250, "B737 Sample")
      .AddFlightPlan(1, "N123", 100, 0x17, ThreeLegs("KSEA"))
      .AddFlightPlan(0, "D-ABCDEFGH", 35, 0x06, ThreeLegs("EDDF"));
  return b;
}

std::vector<std::string> Titles(const TSectTraffic& t) {
  std::vector<std::string> out;
  for (const TAircraftRecord& a : t.AircraftList) out.push_back(a.Title());
  return out;
}

TEST(TrafficSection, Fs9FlightPlansWithTheirLegs) {
  const test::BglRead r = test::ReadBgl(TwoPlans().Fs9());
  ASSERT_EQ(r.result, 0);
  const TSectTraffic& t = *r.traffic();
  EXPECT_FALSE(t.IsFSX);
  EXPECT_FALSE(t.ShiftedHeader);  // FS9 sections ignore the second header value
  ASSERT_EQ(t.ShortRecords.size(), 1u);
  EXPECT_EQ(t.ShortRecords[0][15], 16);
  ASSERT_EQ(t.AircraftList.size(), 2u);
  EXPECT_EQ(t.AircraftList[0].AircraftNumber(), 0u);
  EXPECT_EQ(t.AircraftList[0].CruiseSpeed(), 450);
  EXPECT_EQ(Titles(t), (std::vector<std::string>{"Boeing 737-800 Paint1", "B737 Sample"}));

  ASSERT_EQ(t.FlightPlans.size(), 2u);
  const TFlightPlan& p = t.FlightPlans[0];
  // The number stored in the plan, not the plan's position in the list.
  EXPECT_EQ(p.AircraftNumber(), 1u);
  EXPECT_EQ(p.TailNumber(), "N123");
  EXPECT_EQ(p.Percentage(), 100);
  // Both values come from the byte 0x17: the low four bits give 7, the high four bits give 1.
  EXPECT_EQ(p.RepeatPeriod(), 7);
  EXPECT_EQ(p.FlightRules(), 1);
  // The tail field holds eight characters, so D-ABCDEFGH loses its last two.
  EXPECT_EQ(t.FlightPlans[1].TailNumber(), "D-ABCDEF");
  EXPECT_EQ(t.FlightPlans[1].Legs[0].Ident(), "EDDF");
  for (const TFlightPlan& plan : t.FlightPlans) EXPECT_EQ(plan.Legs.size(), 3u);

  const TLeg& first = p.Legs[0];
  EXPECT_EQ(first.Ident(), "KSEA");
  // 600 minutes after midnight is 10:00, and the arrival at 700 minutes is 11:40.
  EXPECT_EQ(TrafficTimeToStr(first.DepartureTime(), 0xA9), "1000");
  EXPECT_EQ(TrafficTimeToStr(first.ArrivalTime(), 0xA9), "1140");
  EXPECT_EQ(first.FirstValue(), 350);
  EXPECT_EQ(first.SecondValue(), 1234);
  EXPECT_TRUE(first.HasSecondValue() && first.HasArrivalTime());
  EXPECT_EQ(p.Legs[1].Ident(), "KSF");
  EXPECT_FALSE(p.Legs[1].HasSecondValue() || p.Legs[1].HasArrivalTime());
  // This leg has flags 0x02, without the bit for a second value; the getter returns the stored
  // bits regardless, so callers must ask HasSecondValue themselves.
  EXPECT_EQ(p.Legs[2].SecondValue(), 16383);
  EXPECT_EQ(TrafficTimeToStr(p.Legs[2].ArrivalTime(), 0xA9), "2359");
}

// AircraftOnly leaves plans and short records empty although the file holds both, while format and
// titles read as in a full read.
TEST(TrafficSection, ReadForItsAircraftOnly) {
  const test::BglRead r = test::ReadBgl(TwoPlans().Fs9(), {TSectionKind::Traffic}, TTrafficRecords::AircraftOnly);
  const TSectTraffic& t = *r.traffic();
  EXPECT_FALSE(t.IsFSX);
  EXPECT_EQ(Titles(t), (std::vector<std::string>{"Boeing 737-800 Paint1", "B737 Sample"}));
  EXPECT_TRUE(t.FlightPlans.empty());
  EXPECT_TRUE(t.ShortRecords.empty());
}

// Reads the same content with and without the shifted header. Aircraft come out alike in both,
// flight plans in neither, and short records only in the form that is not shifted.
TEST(TrafficSection, FsxSectionsGiveAircraftOnly) {
  TrafficFileBuilder b;
  for (std::uint32_t i = 0; i < 5; ++i) b.AddAircraft(i, 300 + i, "FSX Aircraft " + std::to_string(i));
  b.AddFlightPlan(0, "G-ABCD", 50, 0x16, ThreeLegs("EGKK")).AddShortRecord({0xAA, 0xBB});

  TrafficFileLayout layout;
  const std::string shifted = b.Fsx(true, &layout);
  ASSERT_NE(GetU32(shifted, TrafficValueAt(11)), 0u);  // plans announced, yet not read
  EXPECT_EQ(layout.directories[0], GetU32(shifted, TrafficValueAt(5)));
  const test::BglRead s = test::ReadBgl(shifted);
  EXPECT_TRUE(s.traffic()->IsFSX);
  EXPECT_TRUE(s.traffic()->ShiftedHeader);
  EXPECT_EQ(s.traffic()->AircraftList.size(), 5u);
  // The fifth aircraft was added with a speed of 300 + 4.
  EXPECT_EQ(s.traffic()->AircraftList[4].CruiseSpeed(), 304);
  EXPECT_TRUE(s.traffic()->FlightPlans.empty());
  EXPECT_TRUE(s.traffic()->ShortRecords.empty());

  const test::BglRead n = test::ReadBgl(b.Fsx(false));
  EXPECT_TRUE(n.traffic()->IsFSX);
  EXPECT_FALSE(n.traffic()->ShiftedHeader);
  EXPECT_EQ(Titles(*n.traffic()), Titles(*s.traffic()));
  ASSERT_EQ(n.traffic()->ShortRecords.size(), 1u);
  EXPECT_EQ(n.traffic()->ShortRecords[0][1], 0xBB);
  EXPECT_TRUE(n.traffic()->FlightPlans.empty());

  // Any format value but 3 is FSX.
  std::string v14 = b.Fs9();
  PutU32(v14, TrafficValueAt(14), 4);
  const test::BglRead o = test::ReadBgl(v14);
  EXPECT_TRUE(o.traffic()->IsFSX);
  EXPECT_TRUE(o.traffic()->FlightPlans.empty());
}

TEST(TrafficSection, AircraftTitleLengths) {
  struct Case {
    std::size_t length;
    std::size_t read;
  };
  // 128 characters fill the body without a zero byte; a longer record is
  // cut to its 134-byte body.
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {127, 127}, {128, 128}, {129, 128}, {300, 128}}) {
    SCOPED_TRACE(c.length);
    std::string title;
    // The letters cycle from A to Z, so a title cut or shifted by one character no longer equals
    // the expected prefix.
    for (std::size_t i = 0; i < c.length; ++i) title.push_back(static_cast<char>('A' + i % 26));
    const test::BglRead r =
        test::ReadBgl(TrafficFileBuilder().AddAircraft(7, 99, title).AddAircraft(8, 98, "Next").Fs9());
    ASSERT_EQ(r.traffic()->AircraftList.size(), 2u);
    EXPECT_EQ(r.traffic()->AircraftList[0].Title(), title.substr(0, c.read));
    EXPECT_EQ(r.traffic()->AircraftList[0].AircraftNumber(), 7u);
    // The overlong title before it does not disturb the second record, even at 300 characters.
    EXPECT_EQ(r.traffic()->AircraftList[1].Title(), "Next");
  }
}

TEST(TrafficSection, FlightPlanLengths) {
  struct Case {
    std::uint32_t length;
    int plans;  // of the patched record
    // The legs that fit whole behind the first 22 bytes: 46 gives (46 - 22) / 12 = 2, while 45
    // leaves 23 bytes and gives 1.
    std::size_t legs;
    // The tail starts 8 bytes into the 18-byte head. A length of 15 leaves 15 - 4 = 11 head bytes,
    // so three characters remain: TAI.
    const char* tail;
  };
  // A plan record is its 4-byte length, 18 bytes and whole 12-byte legs.
  // Legs that do not fit wholly within the length are not read; a record
  // shorter than 22 bytes keeps what it has of the 18 and zeros; a length
  // that cannot even hold itself refuses the record.
  const std::vector<Case> cases = {
      {22, 1, 0, "TAIL1"}, {34, 1, 1, "TAIL1"}, {33, 1, 0, "TAIL1"}, {30, 1, 0, "TAIL1"}, {46, 1, 2, "TAIL1"},
      {45, 1, 1, "TAIL1"}, {15, 1, 0, "TAI"},   {4, 1, 0, ""},       {3, 0, 0, ""},       {0, 0, 0, ""},
  };
  TrafficFileLayout layout;
  const std::string base = TrafficFileBuilder()
                               .AddAircraft(0, 100, "A")
                               .AddFlightPlan(0, "TAIL1", 10, 0x10, ThreeLegs("AAAA"))
                               .AddFlightPlan(0, "TAIL2", 20, 0x11, ThreeLegs("BBBB"))
                               .Fs9(&layout);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string bytes = base;
    // Only the length field of the first record changes; its bytes and the directory stay as
    // built.
    PutU32(bytes, layout.flight_plans[0], c.length);
    const test::BglRead r = test::ReadBgl(bytes);
    const auto& plans = r.traffic()->FlightPlans;
    // The second plan is there in each case, hence the + 1; with a refused first record it is the
    // only one.
    ASSERT_EQ(plans.size(), static_cast<std::size_t>(c.plans + 1));
    if (c.plans == 1) {
      EXPECT_EQ(plans[0].Legs.size(), c.legs);
      EXPECT_EQ(plans[0].TailNumber(), c.tail);
      if (c.legs > 0) {
        EXPECT_EQ(plans[0].Legs[0].Ident(), "AAAA");
      }
    }
    EXPECT_EQ(plans.back().TailNumber(), "TAIL2");  // the next record is unaffected
    EXPECT_EQ(plans.back().Legs.size(), 3u);
  }
}

// Broken files: the reader stays inside the file and its records and reads
// what it can.
TEST(TrafficSection, BadCountsLengthsAndOffsets) {
  TrafficFileLayout layout;
  const std::string base = TwoPlans().Fs9(&layout);
  const std::uint32_t size = static_cast<std::uint32_t>(base.size());
  struct Case {
    const char* name;
    // Pairs of byte offset and the 32-bit value written there.
    std::vector<std::pair<std::size_t, std::uint32_t>> patches;
    // Expected totals; legs counts those of all plans together.
    std::size_t aircraft, plans, legs;
  };
  // A directory entry is a number followed by a record offset, 4 bytes each, so + 4 reaches the
  // first entry's offset and + 12 the second's. A directory starting 7 bytes before the end has no
  // room for one entry. In the last case the first plan grows from 22 + 36 = 58 to 82 bytes, as
  // the records adjoin: (82 - 22) / 12 gives 5 legs, two of them made of the second plan's bytes,
  // and that plan still reads its own 3, 8 in all.
  const std::vector<Case> cases = {
      {"the plan directory at the end of the file", {{TrafficValueAt(15), size}}, 2, 0, 0},
      {"the plan directory far outside", {{TrafficValueAt(15), 0xFFFFFFF0}}, 2, 0, 0},
      {"the aircraft directory in its last 7 bytes", {{TrafficValueAt(10), size - 7}}, 0, 2, 6},
      {"a record offset outside the file", {{layout.directories[1] + 4, 0xFFFFFFFF}}, 1, 2, 6},
      {"a record whose length field crosses the end", {{layout.directories[2] + 12, size - 2}}, 2, 1, 3},
      {"a plan length past the end", {{layout.flight_plans[1], 0xFFFFFFFF}}, 2, 2, 6},
      {"an aircraft length past the end", {{layout.aircraft[1], 0xFFFFFFFF}}, 2, 2, 6},
      {"the first plan's length reaching into the second",
       {{layout.flight_plans[0], layout.flight_plans[1] - layout.flight_plans[0] + 24}},
       2,
       2,
       8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = base;
    for (const auto& [at, value] : c.patches) PutU32(bytes, at, value);
    const test::BglRead r = test::ReadBgl(bytes);
    const TSectTraffic& t = *r.traffic();
    EXPECT_EQ(t.AircraftList.size(), c.aircraft);
    EXPECT_EQ(t.FlightPlans.size(), c.plans);
    EXPECT_EQ(test::TotalLegs(t), c.legs);
  }
}

TEST(TrafficSection, CountsLimitedToWhatTheFileHolds) {
  TrafficFileLayout layout;
  const std::string base = TwoPlans().Fs9(&layout);
  // A count far beyond the file: the entries that lie in the file are read,
  // whatever they point at, and nothing beyond it; the real records come
  // first.
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    std::string bytes = base;
    // Counts are the header values 1, 6 and 11, directory offsets the values 5, 10 and 15, so a
    // slot's values lie 5 apart. Times 8 bytes, this count would overflow 32 bits.
    PutU32(bytes, TrafficValueAt(1 + 5 * slot), 0xFFFFFFFF);
    const test::BglRead r = test::ReadBgl(bytes);
    const TSectTraffic& t = *r.traffic();
    const std::size_t entries_in_file = (bytes.size() - layout.directories[slot]) / 8;
    // The order of this array must match the slot numbers, since slot indexes it.
    const std::size_t read[] = {t.ShortRecords.size(), t.AircraftList.size(), t.FlightPlans.size()};
    EXPECT_LE(read[slot], entries_in_file);
    // Slot 0 was built with one record, so more than one shows that entries behind the real
    // directory were read too. For the other slots it shows that both real records survived.
    EXPECT_GT(read[slot], 1u);
    if (slot == 0) {
      EXPECT_EQ(t.ShortRecords[0][15], 16);
    } else if (slot == 1) {
      EXPECT_EQ(Titles(t).at(1), "B737 Sample");
    } else {
      EXPECT_EQ(t.FlightPlans.at(1).TailNumber(), "D-ABCDEF");
    }
  }
}

TEST(TrafficSection, RecordsRepeatedByTheDirectoryStopAtTheFileSize) {
  // Every entry points at the same plan of 100 legs (1222 bytes): the file
  // of some 9.4 KB cannot hold 1000 of them.
  std::vector<TrafficLegSpec> legs(100, TrafficLegSpec{0, 0, "KSEA", 1, 0, 0});
  TrafficFileLayout layout;
  std::string bytes =
      TrafficFileBuilder().AddAircraft(0, 100, "A").AddFlightPlan(0, "N1", 1, 0, legs).Fs9(&layout);
  // A plan of 100 legs takes 22 + 100 * 12 = 1222 bytes.
  const std::uint32_t plan = layout.flight_plans[0];
  // PutU32 at the string's current size appends, so this builds 1000 entries of 8 bytes, numbered
  // 0 to 999 and all with the same offset.
  std::string directory;
  for (int i = 0; i < 1000; ++i) {
    PutU32(directory, directory.size(), static_cast<std::uint32_t>(i));
    PutU32(directory, directory.size(), plan);
  }
  PutU32(bytes, TrafficValueAt(11), 1000);
  // Taken before the append below, the file size is just where the new directory will start.
  PutU32(bytes, TrafficValueAt(15), static_cast<std::uint32_t>(bytes.size()));
  bytes += directory;
  const test::BglRead r = test::ReadBgl(bytes);
  const auto& plans = r.traffic()->FlightPlans;
  // The reader stops before the copied records exceed the file size: seven plans take 8554 bytes,
  // an eighth would need 9776.
  EXPECT_EQ(plans.size(), bytes.size() / 1222);
  for (const TFlightPlan& p : plans) EXPECT_EQ(p.Legs.size(), 100u);
}

// Edits work directly on the records that r owns, so plan is valid only while r lives and the plan
// list does not change.
TEST(TrafficSection, LegsCanBeRewrittenAndRemoved) {
  test::BglRead r = test::ReadBgl(TwoPlans().Fs9());
  TFlightPlan& plan = r.traffic()->FlightPlans[0];
  plan.Legs[2].SetIdentCode(IdentToCode("KBB"));
  // Erasing moves the other legs forward: the rewritten leg goes from index 2 to 1.
  plan.Legs.erase(plan.Legs.begin());
  ASSERT_EQ(plan.Legs.size(), 2u);
  EXPECT_EQ(plan.Legs[0].Ident(), "KSF");
  EXPECT_EQ(plan.Legs[1].Ident(), "KBB");
  EXPECT_EQ(plan.Legs[1].FirstValue(), 1023);  // the rest of the leg stays
}

}  // namespace
}  // namespace fk
