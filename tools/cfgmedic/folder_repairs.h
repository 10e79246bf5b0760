#pragma once
// The repairs that compare a configuration with its aircraft folder (the
// folder that holds the configuration file): broken links to the flight
// model file and the model, panel, sound and AI sound folders, model.cfg
// files, and texture folders that no livery uses.
#include <string>

#include "common/string_list.h"
#include "tools/cfgmedic/cfgmedic_sim_obj_cfg.h"
#include "tools/cfgmedic/repair_result.h"

namespace fk {

// mode: RepairBrokenLinks, 0 off; 1 fail where no replacement exists; 2
// remove panel, sound and soundai keys without replacement; 3 leave those
// alone. A missing flight model file or model folder without replacement
// fails in every mode.
RepairWord FixBrokenLinks(TCfgmedicSimObjCfg& cfg, RepairWord mode);
// Makes the model.cfg of every model folder name an existing .mdl file
// (on non-zero); the model.cfg files are written at once.
RepairWord FixModelCfgFiles(TCfgmedicSimObjCfg& cfg, RepairWord on);
// Writes the first .mdl file of model_folder as [models] normal of
// model_cfg; false when there is none or the file cannot be written.
bool WriteNormalModel(const std::string& model_folder, const std::string& model_cfg);
// A new fltsim section for every texture folder that no section uses and
// whose name contains no item of ignore_list (on non-zero).
RepairWord AddLostTextureSections(TCfgmedicSimObjCfg& cfg, RepairWord on, const StringList& ignore_list);
// Appends the section of one lost texture folder, its keys copied from
// fltsim section 0.
void AddLostTextureSection(TCfgmedicSimObjCfg& cfg, const std::string& texture_folder_name);

}  // namespace fk
