/*
 * Exercises the path text functions on plain strings and the file functions on real files in a
 * temporary folder. Each file test builds its own TempDir, so no test depends on what another left
 * behind. Win gives the Windows path handed to the code under test, Host the path for setting
 * write times, and Read fetches content back to show which copy won.
 */
#include "common/file_helpers.h"

#include <gtest/gtest.h>

#include "common/file_names.h"
#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/testing.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::TempDir;

TEST(PathText, RelativePaths) {
  EXPECT_TRUE(IsRelativePath(""));
  EXPECT_FALSE(IsRelativePath("\\Flight"));
  EXPECT_FALSE(IsRelativePath("C:"));
  EXPECT_TRUE(IsRelativePath("Aircraft\\"));
  EXPECT_TRUE(IsRelativePath("..\\x"));
  EXPECT_EQ(ResolveRelativePath("..\\..\\x\\", "C:\\a\\b\\c\\"), "C:\\a\\x\\");
  EXPECT_EQ(ResolveRelativePath("SimObjects\\", "C:\\FSX\\"), "C:\\FSX\\SimObjects\\");
  EXPECT_EQ(ResolveRelativePath("..\\AI\\", "C:\\FSX\\"), "C:\\AI\\");
  EXPECT_EQ(ResolveRelativePath("D:\\Traffic\\", "C:\\FSX\\"), "D:\\Traffic\\");
  EXPECT_EQ(ResolveRelativePath("..\\..\\..\\x", "C:\\a\\"), "C:\\x");  // no folder left above
}

TEST(PathText, PathsInsideOthers) {
  EXPECT_TRUE(IsPathInside("C:\\FSX\\SimObjects\\Airplanes\\", "C:\\FSX\\SimObjects\\"));
  EXPECT_TRUE(IsPathInside("C:\\FSX\\SimObjects\\", "C:\\FSX\\SimObjects\\"));
  EXPECT_TRUE(IsPathInside("c:\\fsx\\simobjects\\AIRPLANES\\", "C:\\FSX\\SimObjects\\"));
  // A common beginning is not enough: Sim and SimObjects are different folders. A folder does
  // count as inside itself, and case is ignored.
  EXPECT_FALSE(IsPathInside("C:\\FSX\\Sim\\", "C:\\FSX\\SimObjects\\"));
  EXPECT_FALSE(IsPathInside("D:\\FSX\\SimObjects\\", "C:\\FSX\\SimObjects\\"));
  EXPECT_FALSE(IsPathInside("C:\\FSX\\", "C:\\FSX\\SimObjects\\"));
}

TEST(PathText, FileNameParts) {
  EXPECT_EQ(ExtractFilePath("C:\\a\\b.cfg"), "C:\\a\\");
  EXPECT_EQ(ExtractFileName("C:\\a\\b.cfg"), "b.cfg");
  EXPECT_EQ(ExtractFileName("C:b.cfg"), "b.cfg");
  // The dot belongs to the folder a.d, so the name has no extension. ChangeFileExt below must
  // likewise append ".x" and leave the folder alone.
  EXPECT_EQ(ExtractFileExt("C:\\a.d\\b"), "");
  EXPECT_EQ(ExtractFileExt("Report.txt"), ".txt");
  EXPECT_EQ(ChangeFileExt("traffic.bgl", ".~bgl"), "traffic.~bgl");
  EXPECT_EQ(ChangeFileExt("C:\\a.d\\b", ".x"), "C:\\a.d\\b.x");
  EXPECT_EQ(ExtractRelativePath("C:\\FSX\\", "C:\\FSX\\SimObjects\\a.cfg"), "SimObjects\\a.cfg");
}

TEST(Files, NextFreeNumberedName) {
  TempDir t;
  t.Write("sim.cfg.0", "");
  t.Write("sim.cfg.2", "");
  // Counting starts at the given number and takes the first gap: 0 is taken, so 1 is returned
  // although 2 exists. Starting at 2 gives 3.
  EXPECT_EQ(NextFreeNumberedName(t.Win("sim.cfg"), 0), t.Win("sim.cfg.1"));
  EXPECT_EQ(NextFreeNumberedName(t.Win("sim.cfg"), 2), t.Win("sim.cfg.3"));
  EXPECT_EQ(NextFreeNumberedName(t.Win("other.cfg"), 0), t.Win("other.cfg.0"));
}

TEST(Files, DatesAndSizes) {
  TempDir t;
  t.Write("a.cfg", "12345");
  const double now = platform::NowLocal();
  const double date = FileDate(t.Win("A.CFG"));
  // Dates count in days, so 10.0 / 86400 allows ten seconds between the write and the clock
  // reading.
  EXPECT_NEAR(date, now, 10.0 / 86400);
  int y, mo, d, h, mi, s, ms;
  platform::DecodeDateTime(date, y, mo, d, h, mi, s, ms);
  // FileDate has a resolution of two seconds, hence even seconds and no milliseconds. It must
  // round down, or the comparison with the finer file time below would fail.
  EXPECT_EQ(s % 2, 0);
  EXPECT_EQ(ms, 0);
  EXPECT_LE(date, GetFileTimeByKind(t.Win("a.cfg"), 1));
  EXPECT_EQ(FileDate(t.Win("missing.cfg")), 0);
  // An unknown kind yields 0, the same result FileDate gives for a missing file.
  EXPECT_EQ(GetFileTimeByKind(t.Win("a.cfg"), 3), 0);
  EXPECT_EQ(FileSizeOf(t.Win("a.cfg")), 5u);
  EXPECT_EQ(FileSizeOf(t.Win("missing.cfg")), 0u);
}

TEST(Files, FindingEntries) {
  TempDir t;
  t.Write("texture\\t.bmp", "");
  t.MakeDir("texture.blue");
  t.Write("texture.cfg", "");
  t.MakeDir("model");
  // As usual for Windows masks, "texture.*" also matches the folder "texture" without a dot, next
  // to texture.blue and texture.cfg.
  EXPECT_EQ(CountFiles(t.Win("texture.*")), 3);
  EXPECT_EQ(CountFiles(t.Win("*")), 4 + 2);  // with "." and ".."
  EXPECT_EQ(FindSubfolder(t.Win("model*")), "model");
  EXPECT_EQ(FindSubfolder(t.Win("texture.c*")), "");  // a file, not a folder
  // Both texture folders match the mask too, but only files count here.
  EXPECT_EQ(FindFirstFileName(t.Win("texture*")), "texture.cfg");
  EXPECT_TRUE(HasWildcards("*boeing*"));
  EXPECT_FALSE(HasWildcards("boeing"));
}

TEST(Files, CopyFolderFilesFlags) {
  TempDir t;
  t.Write("src\\a.txt", "new a");
  t.Write("src\\b.txt", "b");
  t.Write("dst\\a.txt", "old a");
  // A file that is kept rather than overwritten does not make the result false.
  EXPECT_TRUE(CopyFolderFiles(t.Win("src\\"), t.Win("dst\\"), 0));
  EXPECT_EQ(t.Read("dst\\a.txt"), "old a");  // kept without the overwrite flag
  EXPECT_EQ(t.Read("dst\\b.txt"), "b");
  // Flag 8 copies only what is newer than the destination.
  t.Write("dst\\b.txt", "local edit");
  t.Write("src\\a.txt", "newest a");
  t.Write("src\\c.txt", "same time");
  t.Write("dst\\c.txt", "kept");
  namespace pt = platform::testing;
  // Set the times after all writes, since writing would renew them. Source a is 100 seconds newer
  // than its destination, b 100 seconds older, and c equal; equal does not count as newer.
  pt::SetHostWriteTime(t.Host("src\\a.txt"), 1700000100);
  pt::SetHostWriteTime(t.Host("dst\\a.txt"), 1700000000);
  pt::SetHostWriteTime(t.Host("src\\b.txt"), 1700000000);
  pt::SetHostWriteTime(t.Host("dst\\b.txt"), 1700000100);
  pt::SetHostWriteTime(t.Host("src\\c.txt"), 1700000000);
  pt::SetHostWriteTime(t.Host("dst\\c.txt"), 1700000000);
  EXPECT_TRUE(CopyFolderFiles(t.Win("src\\"), t.Win("dst\\"), kCopyIfNewer | kCopyOverwrite));
  EXPECT_EQ(t.Read("dst\\a.txt"), "newest a");
  EXPECT_EQ(t.Read("dst\\b.txt"), "local edit");
  EXPECT_EQ(t.Read("dst\\c.txt"), "kept");
  EXPECT_FALSE(CopyFolderFiles(t.Win("missing\\"), t.Win("dst\\"), 0));
}

TEST(Files, CopyFolderWithEmptyLevels) {
  TempDir t;
  t.Write("src\\level\\deep\\f.txt", "f");
  t.MakeDir("src\\.svn");
  EXPECT_TRUE(CopyFolder(t.Win("src\\"), t.Win("out\\"), kCopyRecurse));
  // "level" holds only a folder: without flag 4 it is not created, and the
  // copy into its subfolder fails quietly.
  EXPECT_FALSE(t.Exists("out\\level\\deep\\f.txt"));
  // With the extra flag "level" is created first, so the copy into "deep" finds its parent.
  EXPECT_TRUE(CopyFolder(t.Win("src\\"), t.Win("out2\\"), kCopyRecurse | kCopyCreateEmpty));
  EXPECT_EQ(t.Read("out2\\level\\deep\\f.txt"), "f");
  // Empty folders are created in this run, so .svn is absent because it is skipped by name.
  EXPECT_FALSE(platform::DirectoryExists(t.Win("out2\\.svn")));
}

TEST(Files, ForceDirectoriesCreatesParents) {
  TempDir t;
  EXPECT_TRUE(ForceDirectories(t.Win("a\\b\\c\\")));
  EXPECT_TRUE(platform::DirectoryExists(t.Win("a\\b\\c")));
  // A folder that already exists counts as success.
  EXPECT_TRUE(ForceDirectories(t.Win("a\\b")));
}

}  // namespace
}  // namespace fk
