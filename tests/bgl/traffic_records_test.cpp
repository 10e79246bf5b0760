/*
 * Checks the getters of the leg, aircraft and flight plan records on hand-written bytes, without a
 * file or reader. Each test copies bytes into the raw array of a record and compares what the
 * getters decode from it, so the expected values pin down field positions, byte order and bit
 * packing. Changing one byte afterwards shows where strings end and that a setter leaves the
 * neighbouring fields alone.
 */
#include "bgl/traffic_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace fk {
namespace {

// Copies TLeg::kSize bytes whatever the list holds, so callers must pass at least that many.
TLeg LegOf(std::vector<std::uint8_t> bytes) {
  TLeg leg;
  std::memcpy(leg.Raw.data(), bytes.data(), TLeg::kSize);
  return leg;
}

TEST(TrafficRecords, LegFieldsByBytePosition) {
  struct Case {
    const char* name;
    // Times take bytes 0 to 3, low byte first, the ident bytes 4 to 7 and the flags byte 11. Bytes
    // 8 to 10 pack two values: the low 10 bits are the first, the next 14 the second. So 0x5E 0x01
    // gives 350 as first value, and 0x00 0x14 is 5120, whose shift by 10 gives a second value of
    // 5.
    std::vector<std::uint8_t> bytes;
    std::uint16_t departure, arrival;
    const char* ident;
    std::uint16_t first, second;
    std::uint8_t flags;
  };
  const std::vector<Case> cases = {
      {"both values and both flags",
       {0x34, 0x12, 0x78, 0x56, 'E', 'D', 'D', 'F', 0xFF, 0xFF, 0xFF, 0x03},
       0x1234,
       0x5678,
       "EDDF",
       1023,
       16383,
       0x03},
      {"first value only",
       {0x00, 0xD0, 0, 0, 'K', 'S', 'F', 0, 0x5E, 0x01, 0x00, 0x00},
       0xD000,
       0,
       "KSF",
       350,
       0,
       0},
      {"bits 10 to 23", {0, 0, 0, 0, 'L', 'F', 'P', 'G', 0x00, 0x14, 0x00, 0x01}, 0, 0, "LFPG", 0, 5, 0x01},
      {"an ident starting with a zero byte",
       {0, 0, 0, 0, 0, 'X', 'Y', 'Z', 0, 0, 0, 0x02},
       0,
       0,
       "",
       0,
       0,
       0x02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TLeg leg = LegOf(c.bytes);
    EXPECT_EQ(leg.DepartureTime(), c.departure);
    EXPECT_EQ(leg.ArrivalTime(), c.arrival);
    EXPECT_EQ(leg.Ident(), c.ident);
    EXPECT_EQ(leg.FirstValue(), c.first);
    EXPECT_EQ(leg.SecondValue(), c.second);
    EXPECT_EQ(leg.Flags(), c.flags);
    EXPECT_EQ(leg.HasSecondValue(), (c.flags & 0x01) != 0);
    EXPECT_EQ(leg.HasArrivalTime(), (c.flags & 0x02) != 0);
  }
}

TEST(TrafficRecords, NewIdentReplacesOnlyTheIdentBytes) {
  TLeg leg = LegOf({1, 2, 3, 4, 'K', 'A', 'A', 'A', 9, 10, 11, 12});
  // The code has a zero in its top byte, which must overwrite the fourth letter of KAAA; otherwise
  // the ident would read KBBA.
  leg.SetIdentCode('K' | ('B' << 8) | ('B' << 16));
  EXPECT_EQ(leg.Ident(), "KBB");
  const std::vector<std::uint8_t> expected = {1, 2, 3, 4, 'K', 'B', 'B', 0, 9, 10, 11, 12};
  EXPECT_EQ(std::vector<std::uint8_t>(leg.Raw.begin(), leg.Raw.end()), expected);
}

TEST(TrafficRecords, AircraftBody) {
  TAircraftRecord a;
  const std::vector<std::uint8_t> head = {0x05, 0x01, 0x00, 0x00, 0xFA, 0x00};
  std::memcpy(a.Body.data(), head.data(), head.size());
  std::memset(a.Body.data() + 6, 'T', 128);  // a title of 128 characters fills the body
  // Low byte first: 0x05 + 0x01 * 256 = 261.
  EXPECT_EQ(a.AircraftNumber(), 261u);
  EXPECT_EQ(a.CruiseSpeed(), 250);
  EXPECT_EQ(a.Title(), std::string(128, 'T'));
  // A zero at title position 3 ends the title there, though more letters follow it.
  a.Body[6 + 3] = 0;
  EXPECT_EQ(a.Title(), "TTT");
}

TEST(TrafficRecords, FlightPlanHead) {
  TFlightPlan p;
  // The aircraft number comes from bytes 4 to 7; the leading nines would show in it if the getter
  // read from the start.
  const std::vector<std::uint8_t> head = {9,   9,   9,   9,   4,   0,   0,   0,   'N',
                                          '1', '2', '3', 'A', 'B', 'C', 'D', 100, 0x17};
  std::memcpy(p.Head.data(), head.data(), head.size());
  EXPECT_EQ(p.AircraftNumber(), 4u);
  EXPECT_EQ(p.TailNumber(), "N123ABCD");  // eight characters, no zero byte needed
  EXPECT_EQ(p.Percentage(), 100);
  EXPECT_EQ(p.RepeatPeriod(), 7);
  EXPECT_EQ(p.FlightRules(), 1);
  // Byte 12 is the fifth tail character, so four remain.
  p.Head[12] = 0;
  EXPECT_EQ(p.TailNumber(), "N123");
}

}  // namespace
}  // namespace fk
