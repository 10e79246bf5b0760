/*
 * Writes INI text into a temporary folder, opens it through ProfileIniFile and checks both the
 * values read and the exact bytes left on disk. Lookups cover section and key matching, typed
 * values with a default, and date text converted both ways. The write tests compare whole files,
 * so a stray line, a changed line ending or a lost comment fails them. Each test has its own
 * TempDir and shares no state with the others.
 */
#include "common/profile_ini.h"

#include <gtest/gtest.h>

#include "platform/date_time.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::TempDir;

TEST(ProfileIni, ReadsByTheWindowsRules) {
  TempDir t;
  t.Write("s.ini",
          "orphan=before any section\r\n"
          "[Main]\r\n"
          "  OutputFile  =  Report.txt  \r\n"
          "Quoted=\"a b\"\r\n"
          "Single='x'\r\n"
          "Mixed=\"a'\r\n"
          ";Commented=1\r\n"
          "Dup=first\r\n"
          "dup=second\r\n"
          "NoValue\r\n"
          "Inner=a=b\r\n"
          "[ main ]\r\n"
          "Dup=other section\r\n"
          "Extra=only in the second\r\n"
          "[Long]\r\n"
          "v=" + std::string(3000, 'x') + "\r\n");
  // Opened as S.INI although written as s.ini, so the path must be found without regard to case.
  ProfileIniFile ini(t.Win("S.INI"));
  EXPECT_EQ(ini.ReadString("main", "outputfile", "d"), "Report.txt");
  EXPECT_EQ(ini.ReadString("Main", "Quoted", "d"), "a b");
  EXPECT_EQ(ini.ReadString("Main", "Single", "d"), "x");
  // Only a matching pair of quotes is stripped. This value opens with a double quote and ends with
  // a single one, so both stay.
  EXPECT_EQ(ini.ReadString("Main", "Mixed", "d"), "\"a'");
  EXPECT_EQ(ini.ReadString("Main", "Commented", "d"), "d");
  EXPECT_EQ(ini.ReadString("Main", ";Commented", "d"), "d");
  EXPECT_EQ(ini.ReadString("Main", "DUP", "d"), "first");
  EXPECT_EQ(ini.ReadString("Main", "NoValue", "d"), "");
  EXPECT_EQ(ini.ReadString("Main", "Inner", "d"), "a=b");
  EXPECT_EQ(ini.ReadString("Main", "Extra", "d"), "d");  // the first section of a name wins
  EXPECT_EQ(ini.ReadString("Main", "orphan", "d"), "d");
  // The 3000 characters come back cut to 2047, without an error.
  EXPECT_EQ(ini.ReadString("Long", "v", "").size(), 2047u);
  EXPECT_TRUE(ini.SectionExists("LONG"));
  EXPECT_FALSE(ini.SectionExists("Missing"));
  t.Write("e.ini", "[Empty]\r\n; only a comment\r\n[Next]\r\nk=v\r\n");
  // A section counts as existing only when it holds a key; the comment line does not make one.
  EXPECT_FALSE(ProfileIniFile(t.Win("e.ini")).SectionExists("Empty"));

  StringList values;
  ini.ReadSectionValues("Main", values);
  // Keys keep their file order and spelling, but each value is the one a lookup by name gives. The
  // second dup therefore shows "first", not the "second" on its own line.
  EXPECT_EQ(values.ToVector(), (std::vector<std::string>{"OutputFile=Report.txt", "Quoted=a b", "Single=x",
                                                         "Mixed=\"a'", "Dup=first", "dup=first",
                                                         "NoValue=", "Inner=a=b"}));
}

TEST(ProfileIni, TypedValues) {
  TempDir t;
  t.Write("s.ini", "[Main]\nForceVersion=0x9\nUseLastRun=yes\nWaitAtEnd=2\nBad=12a\nLastRun=2026-12-20 14:03:07\n"
                   "Bad2=20.12.2026 14:03\n");
  ProfileIniFile ini(t.Win("s.ini"));
  EXPECT_EQ(ini.ReadInteger("Main", "ForceVersion", -1), 9);
  // The whole text must be a number: "12a" gives the default, not 12.
  EXPECT_EQ(ini.ReadInteger("Main", "Bad", -1), -1);
  // Booleans are read as numbers, so "yes" is no value and the default is returned, while 2 below
  // reads as true.
  EXPECT_FALSE(ini.ReadBool("Main", "UseLastRun", false));
  EXPECT_TRUE(ini.ReadBool("Main", "WaitAtEnd", false));
  EXPECT_TRUE(ini.ReadBool("Main", "Missing", true));
  EXPECT_DOUBLE_EQ(ini.ReadDateTime("Main", "LastRun", 0), platform::EncodeDateTime(2026, 12, 20, 14, 3, 7, 0));
  EXPECT_EQ(ini.ReadDateTime("Main", "Bad2", 0), 0);
  EXPECT_EQ(ini.ReadDateTime("Main", "Missing", 0), 0);
}

TEST(ProfileIni, DateTimesReadBackExactly) {
  // The samples include a leap day at midnight, which has no time part, and the last second of a
  // year, where rounding up would change the date.
  for (const double v : {platform::EncodeDateTime(2026, 12, 20, 14, 3, 7, 0), platform::EncodeDateTime(2000, 2, 29, 0, 0, 0, 0),
                         platform::EncodeDateTime(1999, 12, 31, 23, 59, 59, 0)}) {
    double back = 0;
    ASSERT_TRUE(TextToDateTime(DateTimeToText(v), back)) << DateTimeToText(v);
    EXPECT_DOUBLE_EQ(back, v);
  }
  double v;
  EXPECT_FALSE(TextToDateTime("2026-02-30 10:00:00", v));
  // 2025 is no leap year, so its 29 February is refused, unlike that of 2000 above.
  EXPECT_FALSE(TextToDateTime("2025-02-29 10:00:00", v));
  EXPECT_FALSE(TextToDateTime("2026-12-20 24:00:00", v));
  EXPECT_FALSE(TextToDateTime("2026-12-20T14:03:07", v));
}

TEST(ProfileIni, WritingKeepsEveryOtherLine) {
  TempDir t;
  const std::string before =
      "; settings\n"
      "[Main]\n"
      "OutputFile = Report.txt ; kept as it is\n"
      "LastRun=old\n"
      "\n"
      "[SimObjects]\n"
      "Path.0=C:\\FSX\\SimObjects\n";
  t.Write("s.ini", before);
  {
    ProfileIniFile ini(t.Win("s.ini"));
    // An existing key is replaced in place and keeps its spelling: "lastrun" updates the LastRun
    // line.
    ASSERT_TRUE(ini.WriteString("main", "lastrun", "2026-12-20 14:03:07"));
    // A new key goes after the section's last key, before the blank line that parts it from
    // [SimObjects].
    ASSERT_TRUE(ini.WriteString("Main", "UseLastRun", "1"));
    ASSERT_TRUE(ini.WriteString("SimObjects", "Path.1", "D:\\AI"));
    // A missing section is added at the end behind a blank line, and an empty value is still
    // written, as "Path.0=".
    ASSERT_TRUE(ini.WriteString("Traffic", "Path.0", ""));
  }
  // The file had plain LF endings, so the added lines must use LF too.
  EXPECT_EQ(t.Read("s.ini"),
            "; settings\n"
            "[Main]\n"
            "OutputFile = Report.txt ; kept as it is\n"
            "LastRun=2026-12-20 14:03:07\n"
            "UseLastRun=1\n"
            "\n"
            "[SimObjects]\n"
            "Path.0=C:\\FSX\\SimObjects\n"
            "Path.1=D:\\AI\n"
            "\n"
            "[Traffic]\n"
            "Path.0=\n");
}

TEST(ProfileIni, CreatesTheFileAndErasesSections) {
  TempDir t;
  ProfileIniFile ini(t.Win("new.ini"));
  // Reading from a file that does not exist gives the default; the first write below creates it,
  // with CR LF endings.
  EXPECT_EQ(ini.ReadString("Main", "x", "default"), "default");
  ASSERT_TRUE(ini.WriteString("Main", "LastRun", "v"));
  EXPECT_EQ(t.Read("new.ini"), "[Main]\r\nLastRun=v\r\n");
  ASSERT_TRUE(ini.WriteString("Paths", "a", "1"));
  ASSERT_TRUE(ini.EraseSection("main"));
  // The erased section leaves no blank line at the top of the file.
  EXPECT_EQ(t.Read("new.ini"), "[Paths]\r\na=1\r\n");
  ASSERT_TRUE(ini.DeleteKey("Paths", "A"));
  EXPECT_EQ(t.Read("new.ini"), "[Paths]\r\n");
  // A second object reads the file afresh, so the answer comes from disk and not from what ini
  // remembers.
  ProfileIniFile again(t.Win("new.ini"));
  EXPECT_FALSE(again.SectionExists("paths"));  // its header is left, without keys
}

TEST(ProfileIni, AFailedWriteReportsFalse) {
  TempDir t;
  ProfileIniFile ini(t.Win("missing folder\\s.ini"));
  // The missing folder is not created; the write just returns false.
  EXPECT_FALSE(ini.WriteString("Main", "LastRun", "v"));
  // Something that exists but cannot be read as a file is never replaced.
  t.MakeDir("folder.ini");
  ProfileIniFile dir(t.Win("folder.ini"));
  EXPECT_FALSE(dir.WriteString("Main", "LastRun", "v"));
  EXPECT_FALSE(dir.EraseSection("Main"));
}

}  // namespace
}  // namespace fk
