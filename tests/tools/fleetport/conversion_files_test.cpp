/*
 * Checks the text lines that a traffic conversion writes for legs, flight plans and aircraft. Two
 * helpers pack readable values into the raw bytes of TLeg and TFlightPlan, and the line functions
 * have to unpack them again, so the helpers also document the byte layout. No file is read or
 * written; each test compares finished strings, since column order, padding and names all matter
 * in the output.
 */
#include "tools/fleetport/conversion_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/bgl_writer.h"

namespace fk {
namespace {
using test::TrafficTime;

// The 12 raw bytes of a leg: departure and arrival time with two bytes each, four characters of
// ident, then one packed word, with the low byte first in each number.
TLeg MakeLeg(std::uint16_t departure, std::uint16_t arrival, const char* ident, std::uint32_t first,
             std::uint32_t second, std::uint8_t flags) {
  TLeg leg;
  // Bits 0 to 9 hold the first value (up to 1023), bits 10 to 23 the second (up to 16383), and the
  // flags start at bit 24. So 350 and 77 give 350 + 77 x 1024 = 79198. Nothing is masked: a larger
  // first value would spill into the second.
  const std::uint32_t word = first | (second << 10) | (std::uint32_t{flags} << 24);
  const std::uint8_t bytes[] = {static_cast<std::uint8_t>(departure), static_cast<std::uint8_t>(departure >> 8),
                                static_cast<std::uint8_t>(arrival), static_cast<std::uint8_t>(arrival >> 8)};
  std::memcpy(leg.Raw.data(), bytes, 4);
  std::memcpy(leg.Raw.data() + 4, ident, std::min<std::size_t>(4, std::strlen(ident)));
  for (int i = 0; i < 4; ++i) leg.Raw[8 + i] = static_cast<std::uint8_t>(word >> (8 * i));
  return leg;
}

TFlightPlan MakePlan(std::uint32_t aircraft, const char* tail, std::uint8_t percent, std::uint8_t period_rules) {
  TFlightPlan plan;
  // The aircraft index takes bytes 4 to 7, low byte first. The tail number follows in bytes 8 to
  // 15, which "D-ABCDEF" fills without a terminator.
  for (int i = 0; i < 4; ++i) plan.Head[4 + i] = static_cast<std::uint8_t>(aircraft >> (8 * i));
  std::memcpy(plan.Head.data() + 8, tail, std::min<std::size_t>(8, std::strlen(tail)));
  plan.Head[16] = percent;
  // The low half of the byte is the period and the high half the flight rules: 0x17 is period 7,
  // ONE_WEEK, with rules 1, IFR.
  plan.Head[17] = period_rules;
  return plan;
}

TEST(ConversionFiles, LegLines) {
  struct Case {
    const char* name;
    TLeg leg;
    const char* line;
  };
  // Flag bit 0 adds the second value and bit 1 the arrival time, each independent of the other.
  // Times are minutes: 600 prints as 1000 and 690 as 1130. The weekly 5040 is 3 x 1440 + 720, noon
  // of the day numbered 3 from 0, and prints as 21200.
  const std::vector<Case> cases = {
      {"neither flag: three columns", MakeLeg(TrafficTime(6, 600), TrafficTime(6, 690), "KSEA", 350, 77, 0),
       "1000,KSEA,350"},
      {"second value", MakeLeg(TrafficTime(6, 600), 0, "KSEA", 350, 1234, 0x01), "1000,KSEA,350,1234"},
      {"arrival time only", MakeLeg(TrafficTime(6, 600), TrafficTime(6, 690), "KSEA", 350, 1234, 0x02),
       "1000,KSEA,350,1130"},
      {"both: the arrival time last", MakeLeg(TrafficTime(6, 600), TrafficTime(6, 690), "KSEA", 350, 1234, 0x03),
       "1000,KSEA,350,1234,1130"},
      {"the widest values", MakeLeg(TrafficTime(6, 1439), 0, "EDDF", 1023, 16383, 0x01), "2359,EDDF,1023,16383"},
      {"a three-letter ident", MakeLeg(TrafficTime(0, 30), 0, "KSF", 0, 0, 0), "0030,KSF,0"},
      // Weekly times carry the day of the FSX week: the first day is 6, the second 0.
      {"weekly times", MakeLeg(TrafficTime(7, 5040), TrafficTime(7, 600), "RJAA", 12, 0, 0x02), "21200,RJAA,12,61000"},
      {"other flag bits are ignored", MakeLeg(TrafficTime(2, 120), 0, "LFPG", 5, 9, 0xF0), "0200,LFPG,5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LegLine(c.leg), c.line);
  }
}

TEST(ConversionFiles, FlightPlanLines) {
  struct Case {
    TFlightPlan plan;
    const char* line;
  };
  // Aircraft numbers in the text start at 1, so index 4 prints as AC#5. The largest index gives
  // 4294967296, which does not fit into 32 bits.
  const std::vector<Case> cases = {
      {MakePlan(4, "N123", 100, 0x17), "AC#5,N123,100,ONE_WEEK,IFR"},
      {MakePlan(0, "D-ABCDEF", 5, 0x06), "AC#1,D-ABCDEF,5,ONE_DAY,VFR"},
      {MakePlan(1, "G-ABCD", 255, 0x10), "AC#2,G-ABCD,255,ONE_HOUR,IFR"},
      {MakePlan(0xFFFFFFFF, "", 0, 0x05), "AC#4294967296,,0,TWELVE_HOURS,VFR"},
      // Values without a name in FS9: weekly (the least frequent) and IFR.
      {MakePlan(2, "X", 50, 0x08), "AC#3,X,50,ONE_WEEK,VFR"},
      {MakePlan(2, "X", 50, 0xFF), "AC#3,X,50,ONE_WEEK,IFR"},
      {MakePlan(2, "X", 50, 0x21), "AC#3,X,50,TWO_HOURS,IFR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(FlightPlanLine(c.plan), c.line);
  }
  const char* const names[] = {"ONE_HOUR", "TWO_HOURS", "FOUR_HOURS", "SIX_HOURS", "EIGHT_HOURS", "TWELVE_HOURS",
                               "ONE_DAY", "ONE_WEEK"};
  for (std::uint8_t p = 0; p < 8; ++p) EXPECT_STREQ(PeriodName(p), names[p]);

  TFlightPlan plan = MakePlan(4, "N123", 100, 0x17);
  plan.Legs = {MakeLeg(TrafficTime(7, 600), 0, "KSEA", 350, 0, 0), MakeLeg(TrafficTime(7, 900), 0, "KPDX", 90, 0, 0)};
  EXPECT_EQ(FlightPlanLines(plan),
            (std::vector<std::string>{"AC#5,N123,100,ONE_WEEK,IFR", "{", "61000,KSEA,350", "61500,KPDX,90", "}"}));
  // The braces stay even when a plan has no legs left.
  plan.Legs.clear();
  EXPECT_EQ(FlightPlanLines(plan), (std::vector<std::string>{"AC#5,N123,100,ONE_WEEK,IFR", "{", "}"}));
}

TEST(ConversionFiles, UninstalledAircraftAndHeaders) {
  TAircraftRecord aircraft;
  const std::string title = "B737 Sample";
  // The cruise speed is at byte 4 of the body and the title starts at byte 6. Both reappear in the
  // line, followed by fixed values.
  aircraft.Body[4] = 250;
  std::memcpy(aircraft.Body.data() + 6, title.data(), title.size());
  EXPECT_EQ(UninstalledAircraftLine(aircraft), "AC#1,B737 Sample,250,10,400,0,20000,10,HARD,1,RAMP,95,no,no");
  EXPECT_EQ(AircraftFileHeader("C:\\Out\\traffic_FSX.bgl")[3], "# FSX BGL file: C:\\Out\\traffic_FSX.bgl");
  EXPECT_EQ(ScheduleFileHeader("C:\\Out\\traffic_FSX.bgl"),
            (std::vector<std::string>{"# temporary schedule data file for traffic conversion",
                                      "# created by Hjal's Fleetport Translator", "#",
                                      "# FSX BGL file: C:\\Out\\traffic_FSX.bgl", "#"}));
}

}  // namespace
}  // namespace fk
