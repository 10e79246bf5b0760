#pragma once
// Cfgmedic: repairs the aircraft.cfg and sim.cfg files below the sim-object
// folders (numbering of the liveries, missing titles, broken links,
// model.cfg files, undefined keys, section comments, lost texture folders)
// and rewrites each repaired file after a numbered backup.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/hjals_fs_prog_obj.h"
#include "tools/cfgmedic/repair_result.h"

namespace fk {

extern const std::vector<std::string> kCfgmedicMessages;

class TCfgmedicProg : public THjalsFSProgObj {
 public:
  TCfgmedicProg();

  void Execute() override;
  void ReadToolSettings(THjalsFSINIFile& ini) override;
  bool CheckSettings() override;

  // The word the repair chain receives, from the four repair settings.
  static RepairWord BuildRepairFlags(std::int32_t broken_links, std::int32_t model_cfg,
                                     std::int32_t undefined_entries, std::int32_t lost_textures);
  // The items of an IgnoreTextureFolders value: a plain value is one item;
  // several are written each in double quotes, separated by commas.
  static void ParseIgnoreList(const std::string& value, StringList& list);

  StringList SimObjectSearchPaths;
  // Texture folders whose name contains one of these are never lost.
  StringList IgnoreList;
  std::int32_t FltSimPosition = 0;
  std::int32_t SortFltSim = 0;
  std::int32_t RepairBrokenLinks = 0;
  std::int32_t RepairModelCfg = 0;
  std::int32_t RepairUndefinedEntries = 0;
  std::int32_t AddLostTextures = 0;
  RepairWord RepairFlags = 0;
};

}  // namespace fk
