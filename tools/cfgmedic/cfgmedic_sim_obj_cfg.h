#pragma once
// The configuration class of Cfgmedic: an aircraft.cfg or sim.cfg as the
// shared sim-object configuration loads it; the repairs work on it from
// outside (repair_chain.h, folder_repairs.h).
#include <string>

#include "fsenv/fs_sim_obj_cfg.h"

namespace fk {

class TCfgmedicSimObjCfg : public TFSSimObjCfg {
 public:
  TCfgmedicSimObjCfg(Token token, const std::string& folder) : TFSSimObjCfg(token, folder) {}
};

}  // namespace fk
