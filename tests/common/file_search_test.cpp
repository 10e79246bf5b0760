/*
 * Runs TFileSearchObj over a small folder tree and compares the exact sequence of its hook calls.
 * The fixture builds the tree, and Recorder logs each file and each finished folder relative to
 * the temporary root. A test sets masks and perhaps a stop level, walks the tree, then checks the
 * log, so both order and letter case matter.
 */
#include "common/file_search.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::TempDir;

// Records every hook call; sets a stop level when it meets a given file.
class Recorder : public TFileSearchObj {
 public:
  void FileFound(const std::string& folder, const std::string& name) override {
    log.push_back("file " + folder.substr(root.size()) + name);
    // The comparison is case-sensitive and names arrive as on disk, so a stop on "aircraft.cfg"
    // triggers in B737 but not for Aircraft.cfg in C172.
    if (name == stop_on) StopLevel = stop_level;
  }
  void FolderDone(const std::string& parent, const std::string& sub) override {
    log.push_back("done " + parent.substr(root.size()) + sub);
  }
  // Only its length is used, to cut the temporary path off; folders passed to the hooks must not
  // be shorter.
  std::string root;
  std::string stop_on;
  int stop_level = 0;
  std::vector<std::string> log;
};

class FileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Write("Airplanes\\B737\\aircraft.cfg", "");
    t.Write("Airplanes\\B737\\sim.cfg", "");
    t.Write("Airplanes\\B737\\Texture\\t.bmp", "");
    t.Write("Airplanes\\C172\\Aircraft.cfg", "");
    t.Write("Airplanes\\.svn\\aircraft.cfg", "");
    r.root = LowerCase(t.Win());
  }
  TempDir t;
  Recorder r;
};

TEST_F(FileSearch, WalksDepthFirstInLowerCase) {
  r.SetMasks("aircraft.cfg;sim.cfg");
  r.SearchTree(t.Win("Airplanes\\"));
  // Files come before subfolders, and a folder is done after its subfolders. The start folder gets
  // no done call, and .svn is not entered.
  EXPECT_EQ(r.log, (std::vector<std::string>{
                       "file airplanes\\b737\\aircraft.cfg", "file airplanes\\b737\\sim.cfg",
                       "done airplanes\\B737\\Texture", "done Airplanes\\B737",
                       "file airplanes\\c172\\Aircraft.cfg", "done Airplanes\\C172"}));
}

TEST_F(FileSearch, StopLevelTwoSkipsTheRestOfTheFolder) {
  r.SetMasks("aircraft.cfg;sim.cfg");
  r.stop_on = "aircraft.cfg";
  r.stop_level = TFileSearchObj::kSkipFolder;
  r.SearchTree(t.Win("Airplanes\\"));
  // sim.cfg and Texture are skipped, yet B737 is still reported as done.
  EXPECT_EQ(r.log, (std::vector<std::string>{"file airplanes\\b737\\aircraft.cfg", "done Airplanes\\B737",
                                             "file airplanes\\c172\\Aircraft.cfg", "done Airplanes\\C172"}));
  EXPECT_EQ(r.StopLevel, 0);
}

TEST_F(FileSearch, StopLevelOneSkipsOnlyFiles) {
  r.SetMasks("aircraft.cfg;sim.cfg;*.bmp");
  r.stop_on = "aircraft.cfg";
  r.stop_level = TFileSearchObj::kSkipFiles;
  r.SearchTree(t.Win("Airplanes\\B737\\"));
  // sim.cfg is skipped, but the walk still enters Texture and finds t.bmp.
  EXPECT_EQ(r.log, (std::vector<std::string>{"file airplanes\\b737\\aircraft.cfg",
                                             "file airplanes\\b737\\texture\\t.bmp", "done Airplanes\\B737\\Texture"}));
}

TEST_F(FileSearch, StopLevelThreeEndsEveryLaterWalk) {
  r.SetMasks("");
  EXPECT_EQ(r.Masks.Count(), 1);
  EXPECT_EQ(r.Masks[0], "*.*");
  r.stop_on = "aircraft.cfg";
  r.stop_level = TFileSearchObj::kEndWalk;
  r.SearchTree(t.Win("Airplanes\\"));
  // The stop level outlasts the first walk, so this call adds nothing to the log.
  r.SearchTree(t.Win("Airplanes\\"));
  EXPECT_EQ(r.log, (std::vector<std::string>{"file airplanes\\b737\\aircraft.cfg", "done Airplanes\\B737"}));
}

TEST_F(FileSearch, AMissingFolderYieldsNothing) {
  r.SearchTree(t.Win("Nowhere\\"));
  EXPECT_TRUE(r.log.empty());
}

}  // namespace
}  // namespace fk
