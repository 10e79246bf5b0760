/*
 * Checks the text helpers: comparison and search without regard to case, trimming, strict number
 * parsing, comma-separated items, replacement and one-argument messages. Most tests are direct
 * calls with literal results; the integer and comma-text tests walk tables and print the failing
 * input. The number parsers report success by their return value, and a result is compared only
 * after success.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace fk {
namespace {

TEST(Text, CaseInsensitiveComparison) {
  EXPECT_TRUE(SameText("Fltsim.0", "FLTSIM.0"));
  // The bytes C4 and E4 are the capital and small a-umlaut in the Windows Western code page, so
  // case folding must reach beyond ASCII.
  EXPECT_TRUE(SameText("\xC4rger", "\xE4RGER"));
  EXPECT_FALSE(SameText("abc", "abd"));
  EXPECT_LT(CompareText("apple", "Banana"), 0);
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
  EXPECT_LT(CompareText("ab", "abc"), 0);
  // Letters are compared as capitals: '_' (5F) comes after 'Z' (5A), but would come before 'z'
  // (7A).
  EXPECT_GT(CompareText("_", "z"), 0);
  EXPECT_EQ(FindText("C:\\FSX\\SimObjects\\Boeing737", "boeing"), 18u);
  EXPECT_EQ(FindText("abc", "x"), std::string::npos);
  EXPECT_TRUE(StartsText("FLTSIM.", "fltsim.12"));
  EXPECT_TRUE(EndsText(".CFG", "aircraft.cfg"));
}

TEST(Text, TrimRemovesBlanksAndControls) {
  EXPECT_EQ(Trim(" \t\x01 a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a \x1F"), "  a");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Text, IntegersAsTheSettingsWriteThem) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  // Decimal text must fit a signed 32-bit number, but hex may fill all 32 bits, so 0xFFFFFFFF is
  // -1 and 0x100000000 fails. Blanks around the digits are refused.
  const Case cases[] = {
      {"0", true, 0},           {"-12", true, -12},       {"+7", true, 7},
      {"0x9", true, 9},         {"0X1f", true, 31},       {"$10", true, 16},
      {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0}, {"0xFFFFFFFF", true, -1}, {"0x100000000", false, 0},
      {"", false, 0},           {"yes", false, 0},        {"1.5", false, 0},
      {" 1", false, 0},         {"1 ", false, 0},         {"0x", false, 0},
      {"-", false, 0},
  };
  for (const Case& c : cases) {
    // The odd start value makes a success that stores nothing fail, even for "0".
    std::int32_t v = 12345;
    EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_EQ(ParseIntDefault("bad", -1), -1);
}

TEST(Text, FloatsUseAPoint) {
  double v = 0;
  EXPECT_TRUE(TryParseFloat("0.82", v));
  EXPECT_DOUBLE_EQ(v, 0.82);
  EXPECT_TRUE(TryParseFloat("-1e3", v));
  EXPECT_DOUBLE_EQ(v, -1000);
  EXPECT_TRUE(TryParseFloat("+5", v));
  EXPECT_FALSE(TryParseFloat("0,82", v));
  EXPECT_FALSE(TryParseFloat("", v));
  // The whole text must be used, so "1.5x" fails instead of giving 1.5.
  EXPECT_FALSE(TryParseFloat("1.5x", v));
}

TEST(Text, CommaTextItems) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V items;
  };
  // Blanks separate items as commas do. A comma at the very end adds an empty item, yet "a, "
  // gives only "a". A closing quote ends its item, so "a"b makes two.
  const Case cases[] = {
      {"", {}},
      {"a b", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {"\"\"", {""}},
      {"a,", {"a", ""}},
      {"a, ", {"a"}},
      {"  \"x, y\" , z", {"x, y", "z"}},
      {"\"say \"\"hi\"\"\",next", {"say \"hi\"", "next"}},
      {"\"a\"b", {"a", "b"}},
      {",a", {"", "a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommaText(c.text), c.items) << c.text;
  EXPECT_EQ(SplitCommaText("aircraft.cfg;sim.cfg", ';'), (V{"aircraft.cfg", "sim.cfg"}));
  // Holds a blank, an empty item, a quote and a comma, each of which is lost or splits the item
  // unless it is quoted.
  const V round = {"plain", "with blank", "", "q\"uote", "a,b"};
  EXPECT_EQ(SplitCommaText(JoinCommaText(round)), round);
}

TEST(Text, ReplaceAllWithoutRegardToCase) {
  EXPECT_EQ(ReplaceAllText("traffic.BGL.bgl", ".bgl", "_FSX.bgl"), "traffic_FSX.bgl_FSX.bgl");
  EXPECT_EQ(ReplaceAllText("aaa", "a", "aa"), "aaaaaa");  // replaced text is not searched again
  // An empty search text leaves the input as it is.
  EXPECT_EQ(ReplaceAllText("abc", "", "x"), "abc");
}

TEST(Text, MessagesTakeOneArgument) {
  EXPECT_EQ(FormatMessage("Read %s aircraft.cfg files.", "x"), "Read x aircraft.cfg files.");
  // Without a %s the argument is dropped.
  EXPECT_EQ(FormatMessage(" ...done.", "ignored"), " ...done.");
  EXPECT_EQ(FormatMessage("%s", ""), "");
}

}  // namespace
}  // namespace fk
