#pragma once
// The installed configuration file a package's liveries are merged into:
// saved with the sort modes of the settings.
#include <string>

#include "fsenv/fs_sim_obj_cfg.h"

namespace fk {

class TFleetjoinSimObjCfg : public TFSSimObjCfg {
 public:
  TFleetjoinSimObjCfg(Token token, const std::string& file_or_folder) : TFSSimObjCfg(token, file_or_folder) {}

  // Modes of PlaceFltSims and SortFltSimKeys, applied on save.
  int FltSimPosition = 0;
  int SortFltSim = 0;

 protected:
  void BeforeSaveSections() override;
};

}  // namespace fk
