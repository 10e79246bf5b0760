#pragma once
// The repair chain Cfgmedic runs over one loaded configuration, and the
// repairs that work inside the document alone. No step saves the document:
// the caller saves it when the chain did not fail.
#include <string>

#include "common/string_list.h"
#include "tools/cfgmedic/cfgmedic_sim_obj_cfg.h"
#include "tools/cfgmedic/repair_result.h"

namespace fk {

// Parts of the repair flags word, one per repair setting.
constexpr RepairWord kLinkModeMask = 0x03;       // RepairBrokenLinks 0..3
constexpr RepairWord kModelCfgMask = 0x04;       // RepairModelCfg
constexpr RepairWord kUndefinedModeMask = 0x38;  // 8 x RepairUndefinedEntries
constexpr RepairWord kLostTextureMask = 0x80;    // AddLostTextures

// How undefined keys are treated (the flags word AND kUndefinedModeMask).
enum UndefinedKeyMode : RepairWord {
  kUndefinedOff = 0,
  kUndefinedRename = 8,           // rename where possible, else keep it and fail
  kUndefinedRenameOrEmpty = 16,   // rename, else remove an empty one, else fail
  kUndefinedRenameOrRemove = 24,  // rename, else remove
  kUndefinedRemove = 32,          // remove
};

// Runs the seven steps in order: renumbering, missing titles, broken links,
// model.cfg files, undefined keys, section comments, lost textures. Stops at
// the first step that fails and returns its result; otherwise the OR of all.
RepairWord RepairSimObjCfg(TCfgmedicSimObjCfg& cfg, RepairWord flags, const StringList& ignore_list);

// Gives the fltsim section at index p the name "fltsim." + p when the
// numbering is broken.
RepairWord RenumberFltSimSections(TCfgmedicSimObjCfg& cfg);
// A section "fltsim.N" without a title key gets one built from its
// manufacturer, type, variation, airline, id and N.
RepairWord AddMissingTitles(TCfgmedicSimObjCfg& cfg);
// Keys a fltsim section may not hold, treated by mode (UndefinedKeyMode);
// any other mode does nothing.
RepairWord FixUndefinedKeys(TCfgmedicSimObjCfg& cfg, RepairWord mode);
// Gives line line_index of fltsim section section_pos the current name of
// an old key; rrFailed when the name has none, the new name is taken or the
// value is empty.
RepairWord RenameUndefinedKey(TCfgmedicSimObjCfg& cfg, int section_pos, int line_index, const std::string& key_name,
                              const std::string& value);
// Text behind a section header: the rewrite puts it on a line of its own.
RepairWord FixSectionComments(TCfgmedicSimObjCfg& cfg);

}  // namespace fk
