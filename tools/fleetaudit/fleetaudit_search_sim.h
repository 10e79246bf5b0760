#pragma once
// The walk over the sim-object folders: every sim object's configuration
// file is read once, its titles collected for the cross-check and, when it
// changed since the last run, its faults reported.
#include <string>
#include <string_view>

#include "common/file_search.h"
#include "common/string_list.h"

namespace fk {

class TFleetauditProg;
class TFleetauditSimObjCfg;

class TFleetauditSearchSim : public TFileSearchObj {
 public:
  explicit TFleetauditSearchSim(TFleetauditProg& owner);

  void FileFound(const std::string& folder, const std::string& name) override;

  // The entry of SimTitles that holds title (without regard to case); -1
  // when none does.
  int IndexOfSimTitle(std::string_view title) const;
  // Adds title, "=", folder unless the title is there already; false then.
  bool AddSimTitle(const std::string& title, const std::string& folder);
  // The two parts of entry i of SimTitles.
  std::string SimTitle(int i) const;
  std::string SimFolder(int i) const;

  TFleetauditProg& Owner;
  // Title, "=", sim-object folder (lower case), one entry per title, sorted
  // by the whole text without regard to case; the first folder to use a
  // title keeps it. A title may hold "=" itself: each entry knows where its
  // title ends.
  StringList SimTitles;
  // Effect file name followed by "=1" (present) or "=0" (missing), sorted.
  StringList EffectFiles;
  // Where a relative alias is looked for: the parent of the current
  // sim-object folder, then the simulator folder.
  StringList AliasBases;

 private:
  void FullCheck(TFleetauditSimObjCfg& cfg, const std::string& folder);
  void CollectTitles(const TFleetauditSimObjCfg& cfg, const std::string& folder);
};

}  // namespace fk
