// Which installed folder a title lives in, and which installed folder a
// package folder of some name is merged into.
#include "tools/fleetjoin/title_folder_list.h"

#include <gtest/gtest.h>

namespace fk {
namespace {

TEST(TitleFolderList, TitlesAndFolderNames) {
  TTitleFolderList list;
  list.Add("B737 Keep", "c:\\sim\\airplanes\\b737\\");
  list.Add("Zed", "c:\\sim\\other\\b737\\");
  list.Add("AAA Heli", "c:\\sim\\heli\\B737\\");
  list.Add("b737 KEEP", "C:\\SIM\\AIRPLANES\\B737\\");  // the same entry, other case
  list.Add("A=B", "c:\\sim\\eq\\x\\");
  list.Add("nothinginstalled.0", "c:\\sim\\empty\\");
  // "=" sorts behind a blank: "Pair X=..." comes before "Pair=...".
  list.Add("Pair", "c:\\one\\pair\\");
  list.Add("Pair X", "c:\\two\\pair\\");
  EXPECT_EQ(list.Count(), 7);

  const struct {
    const char* title;
    bool known;
  } titles[] = {{"b737 keep", true}, {"AAA HELI", true}, {"A=B", true}, {"A", false}, {"", false},
                {"nothinginstalled.0", true}, {"B737", false}};
  for (const auto& t : titles) EXPECT_EQ(list.HasTitle(t.title), t.known) << t.title;

  const struct {
    const char* name;
    const char* folder;
  } names[] = {{"B737", "c:\\sim\\heli\\B737\\"}, {"x", "c:\\sim\\eq\\x\\"}, {"EMPTY", "c:\\sim\\empty\\"},
               {"pair", "c:\\two\\pair\\"},       {"sim", ""},             {"b73", ""}};
  for (const auto& n : names) EXPECT_EQ(list.FolderNamed(n.name), n.folder) << n.name;

  // A later entry that sorts first takes the name over.
  list.Add("0 First", "d:\\b737\\");
  EXPECT_EQ(list.FolderNamed("b737"), "d:\\b737\\");
}

TEST(TitleFolderList, OwnName) {
  EXPECT_EQ(TTitleFolderList::OwnName("c:\\fsx\\simobjects\\b737\\"), "b737");
  EXPECT_EQ(TTitleFolderList::OwnName("c:\\fsx\\My Plane\\"), "My Plane");
}

}  // namespace
}  // namespace fk
