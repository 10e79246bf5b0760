#include "bgl/traffic_conversions.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "bgl/traffic_records.h"

namespace fk {
namespace {

TEST(TrafficTimeToStr, KnownValues) {
  struct Case {
    std::uint16_t time;
    std::uint8_t flags;
    const char* text;
  };
  // Period in bits 13 to 15 (60, 120, 240, 360, 480, 720, 1440, 10080
  // minutes), fraction F/8192 of it in bits 0 to 12.
  const std::vector<Case> cases = {
      {0x2000, 0xA9, "0000"},                            // two hours, fraction 0
      {0x0000, 0xA9, "0000"},  {0x1000, 0xA9, "0030"},   // half of one hour
      {0xD256, 0xA9, "1345"},                            // one day, F 4694: 825 minutes
      {0xDFFF, 0xA9, "2359"},                            // the last step of a day: 1439 minutes
      {0xF000, 0xA9, "21200"},                           // one week, F 4096: 5040 minutes, third day
      {0xF000, 0x99, "31200"},                           // the same counted from day 0
      {0xF000, 0x19, "21200"},                           // only 9 in the high bits counts from day 0
      {0xE1E8, 0xA9, "61000"},                           // 600 minutes: the first day of the week is day 6
      {0xE1E8, 0x99, "01000"}, {0xE4DC, 0xA9, "00130"},  // 1530 minutes: the second day is day 0
      {0xE4DC, 0x99, "10130"}, {0xFFFF, 0xA9, "52358"},  // 10078 minutes, the last step of the week
      {0xFFFF, 0x99, "62358"}, {0xF000, 0xA0, "00000"},  // low bits of the flags not 9: five zeros
      {0xD256, 0xAA, "00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "time 0x" << c.time << " flags 0x" << int(c.flags));
    EXPECT_EQ(TrafficTimeToStr(c.time, c.flags), c.text);
  }
}

TEST(IdentToCode, PacksTheFirstFourCharactersInMemoryOrder) {
  struct Case {
    const char* ident;
    std::array<std::uint8_t, 4> bytes;
  };
  const std::vector<Case> cases = {
      {"EDDF", {0x45, 0x44, 0x44, 0x46}},  {"KSF", {0x4B, 0x53, 0x46, 0x00}}, {"", {0, 0, 0, 0}},
      {"EDDFX", {0x45, 0x44, 0x44, 0x46}}, {"\xC4Z", {0xC4, 0x5A, 0, 0}},  // 8-bit characters are not
                                                                           // sign-extended
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ident);
    TLeg leg;
    leg.SetIdentCode(IdentToCode(c.ident));
    EXPECT_EQ(std::vector<std::uint8_t>(leg.Raw.begin() + 4, leg.Raw.begin() + 8),
              std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
    EXPECT_EQ(leg.IdentCode(), IdentToCode(c.ident));
  }
  EXPECT_EQ(IdentToCode("EDDF"), 0x46444445u);
}

}  // namespace
}  // namespace fk
