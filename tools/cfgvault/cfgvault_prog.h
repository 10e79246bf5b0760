#pragma once
// Cfgvault: creates, restores and deletes the numbered backups of every
// aircraft.cfg and sim.cfg below the sim-object folders.
#include <string>
#include <vector>

#include "framework/hjals_fs_prog_obj.h"

namespace fk {

// What the command line asks for; also the search's Mode.
enum CfgvaultMode : int {
  kVaultRestore = 0,
  kVaultDelete = 1,
  kVaultCreate = 2,
  kVaultNone = -1,
};

extern const std::vector<std::string> kCfgvaultMessages;

class TCfgvaultProg : public THjalsFSProgObj {
 public:
  TCfgvaultProg();

  void Execute() override;
  void ReadToolSettings(THjalsFSINIFile& ini) override;
  bool CheckSettings() override;

  // The operation of the first argument ("-c...", "-d...", "-r...", any
  // letter case) and the folder pattern of a second one; a pattern with a
  // wildcard counts as none.
  static int ParseMode(const std::vector<std::string>& params, std::string& pattern);

  StringList SimObjectSearchPaths;
};

}  // namespace fk
