// The source folder of Fleetjoin's command line.
#include "tools/fleetjoin/fleetjoin_prog.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
namespace pt = platform::testing;

// No argument means the base folder and one argument names the folder, with stray quotes removed
// and a single backslash at the end. Two arguments, or one that is empty once its quotes are gone,
// are refused.
TEST(FleetjoinSourceFolder, FromTheArguments) {
  const std::string base = "C:\\Base\\";
  const struct {
    std::vector<std::string> params;
    bool ok;
    const char* folder;
  } cases[] = {
      {{}, true, "C:\\Base\\"},
      {{"C:\\AI\\Pkg"}, true, "C:\\AI\\Pkg\\"},
      {{"C:\\AI\\Pkg\\"}, true, "C:\\AI\\Pkg\\"},
      {{"\"C:\\AI\\My Pkg\""}, true, "C:\\AI\\My Pkg\\"},
      {{"C:\\AI\\My Pkg\\\""}, true, "C:\\AI\\My Pkg\\"},  // Windows' reading of "C:\AI\My Pkg\"
      {{"C:\\AI\\My", "Pkg"}, false, ""},
      {{""}, false, ""},
      {{"\"\""}, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.params.empty() ? std::string("no argument") : c.params[0]);
    // Filled beforehand, so that the refused cases prove that the folder is emptied and not just
    // left alone.
    std::string folder = "stale";
    EXPECT_EQ(TFleetjoinProg::SourceFolder(c.params, base, folder), c.ok);
    EXPECT_EQ(folder, c.folder);
  }
}

TEST(FleetjoinSourceFolder, HostPathsThroughTheDriveMap) {
  if (!pt::UsesWinePrefix()) GTEST_SKIP() << "host paths are Linux paths";
  test::TempDir t;
  t.MakeDir("prefix\\dosdevices");
  t.MakeDir("drive_c\\My Pkg");
  // The link dosdevices/c: is what makes drive_c the drive C: of this Wine prefix.
  ASSERT_TRUE(pt::MakeHostSymlink(t.Host("drive_c"), t.Host("prefix/dosdevices/c:")));
  pt::SetEnvironment("WINEPREFIX", t.Host("prefix"));
  // The new prefix takes effect with the reload, so the variable has to be set before it. The end
  // of the test undoes both in the same order, or later tests would run with this drive map.
  pt::ReloadPlatform();
  std::string folder;
  EXPECT_TRUE(TFleetjoinProg::SourceFolder({t.Host("drive_c/My Pkg")}, "C:\\", folder));
  EXPECT_EQ(folder, "C:\\My Pkg\\");
  // Without a drive Z: a folder outside drive C: has no Windows path.
  EXPECT_FALSE(TFleetjoinProg::SourceFolder({t.Host("prefix")}, "C:\\", folder));
  pt::UnsetEnvironment("WINEPREFIX");
  pt::ReloadPlatform();
}

}  // namespace
}  // namespace fk
