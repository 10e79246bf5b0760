#pragma once
// Fleetjoin: installs an AI traffic package from a source folder into the
// simulator. It learns which aircraft are installed under which titles,
// merges the package's liveries into the matching installed aircraft (or
// into new aircraft folders) and copies their files, then copies the
// package's traffic files into every traffic folder.
#include <string>
#include <vector>

#include "framework/hjals_fs_prog_obj.h"

namespace fk {

// The indices of kFleetjoinMessages.
enum FleetjoinMsg : int {
  kMsgNoSimObjectPaths = 0,
  kMsgNoTrafficPaths = 1,
  kMsgReadingInstalled = 2,
  kMsgCheckingFiles = 3,  // not used
  kMsgCopyingTraffic = 4,
  kMsgTitleNotUnique = 5,
  kMsgMissingTitle = 6,
  kMsgSourcePath = 7,
  kMsgInstalling = 8,
  kMsgOverwriteTitle = 9,
  kMsgNoFltSimData = 10,
  kMsgNoTrafficFiles = 11,
  kMsgNothingInstalled = 12,
  kMsgCopyFailed = 13,
  kMsgSaveFailed = 14,
};

extern const std::vector<std::string> kFleetjoinMessages;

class TFleetjoinProg : public THjalsFSProgObj {
 public:
  TFleetjoinProg();

  void Execute() override;
  void ReadToolSettings(THjalsFSINIFile& ini) override;
  bool CheckSettings() override;

  // The package folder of the command line, with a trailing backslash: the
  // one argument (enclosing double quotes removed, a host path on Linux
  // turned into a Windows path), or base_folder without one. False for a
  // command line that names no usable folder (several arguments, an empty
  // one, a host path on no drive).
  static bool SourceFolder(const std::vector<std::string>& params, const std::string& base_folder,
                           std::string& folder);

  StringList CfgFileMasks;
  StringList SimObjectSearchPaths;
  StringList TrafficSearchPaths;
  std::string StdNewAircraftPath;
  int FltSimPosition = 0;
  int SortFltSim = 0;
};

}  // namespace fk
