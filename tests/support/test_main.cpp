// Test entry point: the tests run with an environment of their own, so that
// no Wine prefix or Steam installation of the machine running them is seen.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/support/temp_dir.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  namespace pt = fk::platform::testing;
  std::string home;
  if (pt::UsesWinePrefix()) {
    home = pt::NewHostTempFolder();
    pt::SetEnvironment("HOME", home);
    pt::UnsetEnvironment("WINEPREFIX");
    pt::SetEnvironment("LANG", "C.UTF-8");
    pt::UnsetEnvironment("LC_ALL");
    pt::UnsetEnvironment("LC_CTYPE");
    pt::ReloadPlatform();
  }
  const int rc = RUN_ALL_TESTS();
  if (!home.empty()) pt::RemoveHostTree(home);
  return rc;
}
