/*
 * Sorts and places the fltsim sections before the base class's own save preparation.
 */
#include "tools/fleetjoin/fleetjoin_sim_obj_cfg.h"

namespace fk {

void TFleetjoinSimObjCfg::BeforeSaveSections() {
  SortFltSimKeys(SortFltSim);
  PlaceFltSims(FltSimPosition);
  TFSSimObjCfg::BeforeSaveSections();
}

}  // namespace fk
