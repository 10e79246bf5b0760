#pragma once
// The three walks of Fleetjoin, one search object for all of them: reading
// the installed aircraft (which title lives in which folder), installing the
// aircraft folders of the package, and copying its traffic files.
#include <memory>
#include <string>
#include <vector>

#include "common/file_search.h"
#include "tools/fleetjoin/fleetjoin_sim_obj_cfg.h"
#include "tools/fleetjoin/title_folder_list.h"

namespace fk {

class TFleetjoinProg;

class TFleetjoinSearch : public TFileSearchObj {
 public:
  // Values of Mode.
  static constexpr int kReadInstalled = 0;
  static constexpr int kInstallAircraft = 1;
  static constexpr int kCopyTraffic = 2;

  explicit TFleetjoinSearch(TFleetjoinProg& prog);

  void FileFound(const std::string& folder, const std::string& name) override;
  // Installing: the installing step of one package folder.
  void SearchFolder(const std::string& folder) override;

  TFleetjoinProg& Prog;
  TTitleFolderList TitleFolders;
  // The aircraft folder being installed.
  std::string InstallFolder;
  std::unique_ptr<TFleetjoinSimObjCfg> TargetCfg;
  bool Changed = false;

 protected:
  // The walks of the package neither list nor enter links.
  std::vector<platform::DirEntry> ListEntries(const std::string& pattern, platform::EntryKind kind,
                                              bool include_hidden) override;

 private:
  void ReadInstalled(const std::string& folder);
  void InstallAircraftFolder(const std::string& folder);
  // Not matched to an installed folder: a new one under StdNewAircraftPath;
  // false when it cannot be created.
  bool MakeNewAircraftFolder(const std::string& folder, const std::string& name);
  void MergeFragment(const std::string& folder, const std::string& name);
  void CopyTrafficFile(const std::string& folder, const std::string& name);

  // Distinguishes the entries of installed folders without liveries.
  int nothing_installed_ = 0;
};

}  // namespace fk
