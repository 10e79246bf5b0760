// The host file system through Windows paths, on the real backend.
#include <gtest/gtest.h>

#include "platform/fs.h"
#include "platform/testing.h"
#include "tests/support/temp_dir.h"

namespace fk::platform {
namespace {
namespace pt = testing;
using test::TempDir;

// Keeps the order of the listing, so the comparisons below check the order as well as the names.
std::vector<std::string> Names(const std::vector<DirEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.name);
  return out;
}

TEST(FileSystem, MixedCaseTreeThroughLowerCasePaths) {
  TempDir t;
  t.Write("SimObjects\\Airplanes\\B737_800\\Aircraft.cfg", "[fltsim.0]\r\n");
  t.MakeDir("SimObjects\\Airplanes\\B737_800\\Texture.Blue");
  // The tree is created in mixed case and then addressed in lower case. On a case-sensitive host
  // each part of the path has to be matched to the existing spelling.
  const std::string lower = t.Win() + "simobjects\\airplanes\\b737_800\\";

  EXPECT_TRUE(DirectoryExists(lower));
  EXPECT_TRUE(FileExists(lower + "aircraft.cfg"));
  std::string data;
  ASSERT_TRUE(ReadWholeFile(lower + "AIRCRAFT.CFG", data));
  EXPECT_EQ(data, "[fltsim.0]\r\n");
  // The listing gives the names as stored, not as asked for, and has no entries for the folder
  // itself or its parent.
  EXPECT_EQ(Names(FindEntries(lower + "*.*", EntryKind::Any, true)),
            (std::vector<std::string>{"Aircraft.cfg", "Texture.Blue"}));

  // New files land in the existing folders, under the spelling given.
  ASSERT_TRUE(CopyOneFile(lower + "aircraft.cfg", lower + "aircraft.cfg.0", true));
  ASSERT_TRUE(CreateFolder(lower + "texture.blue\\sub"));
  ASSERT_TRUE(WriteFileAtomic(lower + "texture.blue\\sub\\t.txt", "x"));
  EXPECT_EQ(t.Read("SimObjects\\Airplanes\\B737_800\\aircraft.cfg.0"), "[fltsim.0]\r\n");
  EXPECT_EQ(t.Read("SimObjects\\Airplanes\\B737_800\\Texture.Blue\\sub\\t.txt"), "x");
  // Checked on the Wine side alone, where a second tree in lower case could have been created
  // beside the first. On Windows both spellings name the same file.
  if (pt::UsesWinePrefix()) {
    EXPECT_FALSE(t.Exists("simobjects\\airplanes\\b737_800\\aircraft.cfg.0"));
  }
}

TEST(FileSystem, ExactCaseWinsOverOtherSpellings) {
  if (!pt::UsesWinePrefix()) GTEST_SKIP() << "Windows keeps one spelling per name";
  TempDir t;
  t.Write("Dir\\a.txt", "upper");
  t.Write("dir\\a.txt", "lower");
  std::string data;
  ASSERT_TRUE(ReadWholeFile(t.Win("dir\\a.txt"), data));
  EXPECT_EQ(data, "lower");
  ASSERT_TRUE(ReadWholeFile(t.Win("Dir\\a.txt"), data));
  EXPECT_EQ(data, "upper");
  // Neither folder matches DIR exactly, so the order of the listing decides and Dir is taken.
  ASSERT_TRUE(ReadWholeFile(t.Win("DIR\\a.txt"), data));  // the first in NTFS order
  EXPECT_EQ(data, "upper");
}

TEST(FileSystem, HostNameWithBackslashIsNeverASeparator) {
  if (!pt::UsesWinePrefix()) GTEST_SKIP() << "Windows names cannot hold a backslash";
  TempDir t;
  t.Write("a\\b.txt", "nested");        // folder a, file b.txt
  // Written through the host name, since in a Windows path the backslash would separate a folder
  // from a file.
  pt::WriteHostFile(t.Host("") + "x\\y.txt", "flat");  // one file named x\y.txt
  t.MakeDir("x");
  EXPECT_EQ(Names(FindEntries(t.Win("*"), EntryKind::Any, true)), (std::vector<std::string>{"a", "x"}));
  // The folder x exists but is empty. The path must not be satisfied by the flat file, whose host
  // name happens to read the same.
  EXPECT_FALSE(FileExists(t.Win("x\\y.txt")));
  EXPECT_TRUE(FileExists(t.Win("a\\b.txt")));
}

TEST(FileSystem, NamesOutsideWindows1252AreLeftOut) {
  if (!pt::UsesWinePrefix()) GTEST_SKIP() << "host names are UTF-8 on Linux only";
  TempDir t;
  // The first name is valid UTF-8 for a character that Windows-1252 lacks; the second holds the
  // byte FF, which never occurs in UTF-8. Neither can be given as a Windows path, so the listing
  // drops both.
  pt::WriteHostFile(t.Host("") + "\xE6\x97\xA5.cfg", "cjk");
  pt::WriteHostFile(t.Host("") + "bad\xFF.cfg", "not utf-8");
  t.Write("ok.cfg", "ok");
  EXPECT_EQ(Names(FindEntries(t.Win("*.cfg"), EntryKind::Files, true)), (std::vector<std::string>{"ok.cfg"}));
}

TEST(FileSystem, NameWithUmlautListedAndOpened) {
  TempDir t;
  // Paths are in Windows-1252, where FC is the small u with umlaut and DC the capital one.
  ASSERT_TRUE(WriteFileAtomic(t.Win("Z\xFCrich.cfg"), "zurich"));
  EXPECT_EQ(Names(FindEntries(t.Win("*.cfg"), EntryKind::Files, true)),
            (std::vector<std::string>{"Z\xFCrich.cfg"}));
  std::string data;
  // Ignoring case has to work beyond ASCII too: DC must find FC.
  ASSERT_TRUE(ReadWholeFile(t.Win("z\xDCRICH.CFG"), data));
  EXPECT_EQ(data, "zurich");
  if (pt::UsesWinePrefix()) {
    // On the host the same letter is stored as UTF-8, the two bytes C3 BC.
    EXPECT_EQ(t.Read("Z\xC3\xBCrich.cfg"), "zurich");
  }
}

TEST(FileSystem, ListingsComeInNtfsOrder) {
  TempDir t;
  for (const char* n : {"b.txt", "_x.txt", "A.txt", "a1.txt", "C.txt", "Z.txt"}) t.Write(n, n);
  // Names compare as if in upper case. The underscore (5F) therefore follows Z (5A), while it
  // would precede a lower-case z (7A). A.txt comes before a1.txt because the full stop is lower
  // than the digit 1.
  EXPECT_EQ(Names(FindEntries(t.Win("*.txt"), EntryKind::Files, true)),
            (std::vector<std::string>{"A.txt", "a1.txt", "b.txt", "C.txt", "Z.txt", "_x.txt"}));
}

TEST(FileSystem, KindsAndHiddenEntries) {
  TempDir t;
  t.Write("f.cfg", "");
  t.MakeDir("d.cfg");
  EXPECT_EQ(Names(FindEntries(t.Win("*.cfg"), EntryKind::Files, true)), (std::vector<std::string>{"f.cfg"}));
  EXPECT_EQ(Names(FindEntries(t.Win("*.cfg"), EntryKind::Folders, true)), (std::vector<std::string>{"d.cfg"}));
  // A folder that does not exist gives an empty list, so a caller cannot tell it from a folder
  // without matches.
  EXPECT_TRUE(FindEntries(t.Win("missing\\*.*"), EntryKind::Any, true).empty());
}

TEST(FileSystem, ListingTellsLinksApart) {
  if (!pt::UsesWinePrefix()) GTEST_SKIP() << "the tests make symbolic links on Linux only";
  TempDir t;
  t.Write("real\\f.txt", "x");
  ASSERT_TRUE(pt::MakeHostSymlink(t.Host("real"), t.Host("to_dir")));
  ASSERT_TRUE(pt::MakeHostSymlink(t.Host("real/f.txt"), t.Host("to_file")));
  // The target is never created, so this link points to nothing.
  ASSERT_TRUE(pt::MakeHostSymlink(t.Host("gone"), t.Host("dangling")));
  struct Seen {
    std::string name;
    bool directory, link;
    bool operator==(const Seen& o) const { return name == o.name && directory == o.directory && link == o.link; }
  };
  std::vector<Seen> seen;
  for (const DirEntry& e : FindEntries(t.Win("*"), EntryKind::Any, true)) seen.push_back({e.name, e.directory, e.link});
  // A link is listed as what it points to, a dangling one as a file.
  EXPECT_EQ(seen, (std::vector<Seen>{{"dangling", false, true}, {"real", true, false},
                                     {"to_dir", true, true}, {"to_file", false, true}}));
}

TEST(FileSystem, CopyRenameDelete) {
  TempDir t;
  t.Write("src.txt", "one");
  t.Write("dst.txt", "old");
  const std::string src = t.Win("src.txt"), dst = t.Win("dst.txt");
  // With true as the last argument an existing target makes the copy fail and stays untouched;
  // with false it is replaced.
  EXPECT_FALSE(CopyOneFile(src, dst, true));
  EXPECT_EQ(t.Read("dst.txt"), "old");
  EXPECT_TRUE(CopyOneFile(src, dst, false));
  EXPECT_EQ(t.Read("dst.txt"), "one");
  FileInfo a, b;
  ASSERT_TRUE(GetFileInfo(src, a));
  ASSERT_TRUE(GetFileInfo(dst, b));
  // The division drops the fine digits, so the two times have to agree in their coarse part only.
  EXPECT_EQ(a.last_write / 10000000, b.last_write / 10000000);  // a copy keeps the write time
  EXPECT_EQ(b.size, 3u);
  EXPECT_FALSE(CopyOneFile(t.Win("missing.txt"), t.Win("x.txt"), false));

  // The refused rename must leave src in place, as the next line moves it.
  EXPECT_FALSE(RenameFile(src, dst));  // never over an existing file
  EXPECT_TRUE(RenameFile(src, t.Win("moved.txt")));
  EXPECT_FALSE(FileExists(src));
  EXPECT_EQ(t.Read("moved.txt"), "one");
  EXPECT_TRUE(RemoveFile(t.Win("moved.txt")));
  // Removing a file that is already gone reports failure.
  EXPECT_FALSE(RemoveFile(t.Win("moved.txt")));
  EXPECT_FALSE(FileExists(t.Win("moved.txt")));
}

TEST(FileSystem, CreateFolderNeedsItsParent) {
  TempDir t;
  // One level is created per call: a\\b fails until a exists. A trailing backslash is accepted.
  EXPECT_FALSE(CreateFolder(t.Win("a\\b")));
  EXPECT_TRUE(CreateFolder(t.Win("a")));
  EXPECT_TRUE(CreateFolder(t.Win("a\\b\\")));
  EXPECT_TRUE(DirectoryExists(t.Win("A\\B")));
  // False also for a folder that is already there, so the result alone does not mean that the
  // folder is missing.
  EXPECT_FALSE(CreateFolder(t.Win("a")));
}

TEST(FileSystem, TempFilesAreUniqueAndCreated) {
  TempDir t;
  const std::string a = CreateTempFile(t.Win(), "DBBxyz");
  const std::string b = CreateTempFile(t.Win(), "DBBxyz");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  EXPECT_TRUE(FileExists(a));
  // The first three characters of the prefix are used, so DBBxyz gives a name starting with DBB.
  // The file exists on return, which keeps the second call from getting the same name.
  EXPECT_EQ(a.substr(0, t.Win().size() + 3), t.Win() + "DBB");
  EXPECT_EQ(a.substr(a.size() - 4), ".tmp");
}

TEST(FileSystem, ExclusiveFileRefusesASecondHolder) {
  TempDir t;
  File first, second;
  ASSERT_TRUE(first.Open(t.Win("report.txt"), File::Mode::CreateExclusive));
  ASSERT_TRUE(first.Write("abc", 3));
  EXPECT_FALSE(second.Open(t.Win("report.txt"), File::Mode::CreateExclusive));
  // Nobody else reads it while it is held, as on Windows.
  std::string data;
  // While first holds the file, copying and reading fail as well as a second exclusive open; Close
  // ends this, and the same copy then succeeds.
  EXPECT_FALSE(CopyOneFile(t.Win("report.txt"), t.Win("report.~txt"), false));
  EXPECT_FALSE(ReadWholeFile(t.Win("report.txt"), data));
  first.Close();
  EXPECT_TRUE(CopyOneFile(t.Win("report.txt"), t.Win("report.~txt"), false));
  EXPECT_EQ(t.Read("report.txt"), "abc");
  File reader;
  ASSERT_TRUE(reader.Open(t.Win("report.txt"), File::Mode::Read));
  char buf[8] = {};
  // Reading 8 bytes from offset 1 of a 3-byte file returns the 2 that are left. A short count at
  // the end of the file is not an error.
  EXPECT_EQ(reader.ReadAt(1, buf, sizeof buf), 2u);
  EXPECT_EQ(std::string(buf, 2), "bc");
  EXPECT_EQ(reader.Size(), 3u);
}

TEST(FileSystem, CurrentFolderIsAWindowsPath) {
  const std::string cur = CurrentFolder();
  // The length is asserted before the characters are indexed; the shortest result is a drive root
  // such as C:\\.
  ASSERT_GE(cur.size(), 3u);
  EXPECT_EQ(cur[1], ':');
  EXPECT_TRUE(cur[0] >= 'A' && cur[0] <= 'Z');
  EXPECT_EQ(cur.back(), '\\');
  EXPECT_TRUE(DirectoryExists(cur));
}

TEST(FileSystem, CommandLineFolders) {
  TempDir t;
  t.MakeDir("My Package");
  if (pt::UsesWinePrefix()) {
    // A host path is translated into its Windows form, while a path that already starts with a
    // drive letter passes through unchanged.
    EXPECT_EQ(CommandLinePathToWindows(t.Host("My Package")), t.Win("My Package"));
    EXPECT_EQ(CommandLinePathToWindows("C:\\AI\\Pkg"), "C:\\AI\\Pkg");
  } else {
    EXPECT_EQ(CommandLinePathToWindows(t.Win("My Package")), t.Win("My Package"));
  }
}

}  // namespace
}  // namespace fk::platform
