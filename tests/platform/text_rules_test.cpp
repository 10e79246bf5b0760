// Pure text rules of the platform layer: code page, masks, path expansion,
// command-line splitting and Wine's registry files.
#include <gtest/gtest.h>

#include "platform/command_line.h"
#include "platform/cp1252.h"
#include "platform/wine_registry_file.h"
#include "platform/winpath.h"

namespace fk {
namespace {

TEST(Cp1252, FoldsAsciiAndWindows1252Letters) {
  // The distance between the cases is not constant: C4 to E4 is 0x20, 8A to 9A is 0x10 and 9F to
  // FF is 0x60, so adding one fixed offset would fail here.
  EXPECT_EQ(cp1252::ToLower("ABC\xC4\xD6\xDC\x8A\x8C\x8E\x9F"), "abc\xE4\xF6\xFC\x9A\x9C\x9E\xFF");
  EXPECT_EQ(cp1252::ToUpper("z\xE9\xFF\xDF"), "Z\xC9\x9F\xDF");  // sharp s has no capital
  EXPECT_EQ(cp1252::ToUpper("\xF7"), "\xF7");                     // divide sign is no letter
  EXPECT_EQ(cp1252::ToLower("\xD7"), "\xD7");                     // neither is multiply
}

TEST(Cp1252, Utf8RoundTripAndRefusals) {
  std::string back;
  // Starts at 1, leaving out the zero byte. The range includes the five bytes to which
  // Windows-1252 assigns no character, such as 0x81; these must survive the round trip too.
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    ASSERT_TRUE(cp1252::FromUtf8(cp1252::ToUtf8(one), back)) << b;
    EXPECT_EQ(back, one) << b;
  }
  EXPECT_EQ(cp1252::ToUtf8("Z\xFCrich \x80"), "Z\xC3\xBCrich \xE2\x82\xAC");
  EXPECT_FALSE(cp1252::FromUtf8("\xE6\x97\xA5", back));  // a CJK character
  EXPECT_FALSE(cp1252::FromUtf8("\xC3", back));          // cut sequence
  // C0 AF would decode to 2F, the slash, if the decoder did not insist on the shortest form.
  EXPECT_FALSE(cp1252::FromUtf8("\xC0\xAF", back));      // overlong slash
}

TEST(Cp1252, NtfsOrderIgnoresCaseAndComparesUpperCase) {
  // A plain byte comparison would say no, because "a" is 0x61 and "B" is 0x42.
  EXPECT_TRUE(cp1252::NtfsLess("apple", "Banana"));
  EXPECT_TRUE(cp1252::NtfsLess("B", "b_"));
  // Z is 0x5A and "_" is 0x5F. Folding to lower case instead would make Z 0x7A and turn the order
  // round.
  EXPECT_TRUE(cp1252::NtfsLess("Z", "_"));  // upper-cased, "_" follows the letters
  // Names that differ only in case are equivalent: neither is less than the other, as a strict
  // ordering for sorting requires.
  EXPECT_FALSE(cp1252::NtfsLess("ABC", "abc"));
  EXPECT_FALSE(cp1252::NtfsLess("abc", "ABC"));
  EXPECT_TRUE(cp1252::NtfsLess("texture", "texture.1"));
}

TEST(WinPath, MatchMaskLikeFindFirstFile) {
  struct Case {
    const char* mask;
    const char* name;
    bool match;
  };
  // A final ".*" also accepts a name with no dot at all, so "texture.*" takes "texture" but not
  // "textures". Otherwise the mask must cover the whole name, which is why "*.cfg" refuses
  // "sim.cfg.0", and "?" needs exactly one character in "a?c".
  const Case cases[] = {
      {"*.*", "texture", true},         {"*", "a.b.c", true},
      {"texture.*", "texture", true},   {"texture.*", "Texture.Blue", true},
      {"texture.*", "textures", false}, {"traffic*.bgl", "Traffic_AI.BGL", true},
      {"traffic*.bgl", "traffic.bgl.bak", false}, {"aircraft.cfg", "AIRCRAFT.CFG", true},
      {"a?c", "abc", true},             {"a?c", "ac", false},
      {"*.cfg", "sim.cfg.0", false},    {"sim.cfg.*", "sim.cfg.12", true},
  };
  for (const Case& c : cases) EXPECT_EQ(winpath::MatchMask(c.mask, c.name), c.match) << c.mask << " " << c.name;
}

TEST(WinPath, ExpandLikeGetFullPathName) {
  const std::string cur = "C:\\Base\\Dir\\";
  EXPECT_EQ(winpath::Expand("x\\y", cur), "C:\\Base\\Dir\\x\\y");
  // One level up from Dir is Base; the trailing backslash of the input is kept.
  EXPECT_EQ(winpath::Expand("..\\x\\", cur), "C:\\Base\\x\\");
  // A path that starts with one backslash takes only the drive from the current folder.
  EXPECT_EQ(winpath::Expand("\\Root\\f.txt", cur), "C:\\Root\\f.txt");
  EXPECT_EQ(winpath::Expand("D:/a/./b/../c", cur), "D:\\a\\c");
  // Surplus ".." steps stop at the drive root instead of failing.
  EXPECT_EQ(winpath::Expand("C:\\..\\..\\a", cur), "C:\\a");
  EXPECT_EQ(winpath::Expand("C:\\a\\\\b\\", cur), "C:\\a\\b\\");
  // A drive letter without a backslash is relative to the current folder, here on the same drive.
  EXPECT_EQ(winpath::Expand("C:rel", cur), "C:\\Base\\Dir\\rel");
  // Server and share together form the root, so ".." removes x and nothing before it.
  EXPECT_EQ(winpath::Expand("\\\\srv\\share\\x\\..\\y", cur), "\\\\srv\\share\\y");
}

TEST(CommandLine, SplitsLikeTheWindowsRuntime) {
  using V = std::vector<std::string>;
  EXPECT_EQ(winargs::Split(""), V{});
  EXPECT_EQ(winargs::Split("  a  b\tc "), (V{"a", "b", "c"}));
  EXPECT_EQ(winargs::Split("\"a b\" c"), (V{"a b", "c"}));
  // Backslashes are literal unless a quote follows them, so this one does not join the two
  // arguments.
  EXPECT_EQ(winargs::Split("C:\\dir\\ x"), (V{"C:\\dir\\", "x"}));
  EXPECT_EQ(winargs::Split("\"C:\\dir\\\\\" x"), (V{"C:\\dir\\", "x"}));
  EXPECT_EQ(winargs::Split("a\\\"b"), (V{"a\"b"}));
  // Three backslashes and a quote: the first two give one backslash, the third makes the quote
  // literal.
  EXPECT_EQ(winargs::Split("a\\\\\\\"b"), (V{"a\\\"b"}));
  // Of the three quotes at the end, the first two give one literal quote and the last closes the
  // argument.
  EXPECT_EQ(winargs::Split("\"say \"\"hi\"\"\""), (V{"say \"hi\""}));
  // An empty pair of quotes is one empty argument, unlike the empty line above, which has none.
  EXPECT_EQ(winargs::Split("\"\""), (V{""}));
  EXPECT_EQ(winargs::Split("a\"b c\"d"), (V{"ab cd"}));
}

TEST(CommandLine, QuotedArgumentsSurviveTheSplit) {
  const std::vector<std::string> texts = {
      "C:\\Program Files\\FSX SDK\\fs10.Airports.dat",
      "Z:\\home\\ann\\traffic \"north\".bgl",  // Linux file names may hold quotes
      "C:\\dir\\",
      "\\\\server\\share\\x.bgl",
      "x\\\"y",
      "a\\\\\"b\\\\",
      "",
      "tab\there",
      "traffic /Log=x.bgl",
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    // Comparing with a list of one also catches a text that is split into several arguments, or an
    // empty one that is dropped.
    EXPECT_EQ(winargs::Split(winargs::Quote(t)), std::vector<std::string>{t});
  }
  // Paths without quotes or a trailing backslash are simply enclosed.
  EXPECT_EQ(winargs::Quote("C:\\a b\\c.bgl"), "\"C:\\a b\\c.bgl\"");
  EXPECT_EQ(winargs::Quote("a\"b"), "\"a\\\"b\"");
}

TEST(WineRegistry, ReadsStringValuesWithEscapes) {
  const std::string text =
      "WINE REGISTRY Version 2\n"
      ";; All keys relative to \\\\User\\\\S-1-5-21\n"
      "#arch=win64\n"
      "\n"
      "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\10.0] 1797740700\n"
      "#time=1d8f00a2b3c4d5e\n"
      "\"AppPath\"=\"C:\\\\Program Files\\\\FSX\\\\\"\n"
      "\"Quoted\"=\"say \\\"x\\\"\"\n"
      "\"Umlaut\"=\"Z\\xfcrich \\x20ac\"\n"
      "\"Expand\"=str(2):\"%USERPROFILE%\\\\x\"\n"
      "\"Number\"=dword:00000001\n"
      "\"Blob\"=hex:01,02,\\\n"
      "  03,04\n"
      "@=\"default\"\n"
      "\n"
      "[Software\\\\Other] 1\n";
  winereg::RegistryFile reg;
  ASSERT_TRUE(reg.Parse(text));
  // The leading backslash is not in the file's key names; lookups accept it, just as KeyExists
  // below accepts a trailing one.
  const std::string key = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
  std::string v;
  ASSERT_TRUE(reg.ReadString(key, "AppPath", v));
  EXPECT_EQ(v, "C:\\Program Files\\FSX\\");
  ASSERT_TRUE(reg.ReadString("software\\MICROSOFT\\microsoft games\\flight simulator\\10.0", "apppath", v));
  ASSERT_TRUE(reg.ReadString(key, "Quoted", v));
  EXPECT_EQ(v, "say \"x\"");
  ASSERT_TRUE(reg.ReadString(key, "Umlaut", v));
  // \xfc ends at the r, which is no hex digit, and \x20ac is the euro sign, byte 0x80 in the code
  // page.
  EXPECT_EQ(v, "Z\xFCrich \x80");
  ASSERT_TRUE(reg.ReadString(key, "Expand", v));
  // An expandable string is returned as stored, with its variable not replaced.
  EXPECT_EQ(v, "%USERPROFILE%\\x");
  // Values of other types are refused rather than converted to text.
  EXPECT_FALSE(reg.ReadString(key, "Number", v));
  EXPECT_FALSE(reg.ReadString(key, "Blob", v));
  // The empty name reads the "@" value. It stands after the two-line hex value, so this also shows
  // that parsing carries on correctly past a continued line.
  ASSERT_TRUE(reg.ReadString(key, "", v));
  EXPECT_EQ(v, "default");
  EXPECT_TRUE(reg.KeyExists("Software\\Other\\"));
  EXPECT_FALSE(reg.KeyExists("Software\\Missing"));
  EXPECT_FALSE(winereg::RegistryFile().Parse("REGEDIT4\n[x]\n"));
}

}  // namespace
}  // namespace fk
