#pragma once
// Fleetaudit: checks every aircraft.cfg and sim.cfg below the sim-object
// folders, reads the traffic files of the traffic folders and lists the
// aircraft the traffic needs but the simulator lacks, the installed ones no
// flight plan uses, titles AutoThumbnail cannot handle and missing effect
// files. It changes no file but its settings file.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/hjals_fs_prog_obj.h"

namespace fk {

class TFleetauditSearchBGL;
class TFleetauditSearchSim;

extern const std::vector<std::string> kFleetauditMessages;

// Indices into kFleetauditMessages.
enum FleetauditMsg : int {
  kMsgFs9TrafficFile = 0,
  kMsgNotUnique = 1,
  kMsgMissingTitle = 2,  // in the table, written by no step
  kMsgSimObjectIn = 3,
  kMsgNoTrafficPaths = 4,
  kMsgNoFs9Files = 5,
  kMsgReadingTraffic = 6,
  kMsgReadingCfg = 7,
  kMsgCheckingCfg = 8,
  kMsgNothingChecked = 9,
  kMsgNoSimObjectPaths = 10,
  kMsgDetermining = 11,
  kMsgMissingSimObjects = 12,
  kMsgNoMissingSimObjects = 13,
  kMsgUnreferenced = 14,
  kMsgForbiddenTitles = 15,
  kMsgNoForbiddenTitles = 16,
  kMsgValidating = 17,
  kMsgAllPathsChecked = 18,
  kMsgMissingEffects = 19,
  kMsgNoMissingEffects = 20,
};

class TFleetauditProg : public THjalsFSProgObj {
 public:
  TFleetauditProg();

  void Execute() override;
  void ReadToolSettings(THjalsFSINIFile& ini) override;
  bool CheckSettings() override;

  // Brings a settings file of the older layout ("Paths" section) to the
  // path-list sections; run before Run.
  void ConvertOldSettings();
  // Reports the folders FSX.cfg lists as sim-object folders that do not
  // exist or that no sim-object search path covers.
  void ValidateSimObjectPaths();

  // The lists at the end of a run, from what both searches collected.
  void WriteMissingSimObjects(const TFleetauditSearchBGL& bgl, const TFleetauditSearchSim& sim);
  void WriteUnreferencedSimObjects(const TFleetauditSearchBGL& bgl, const TFleetauditSearchSim& sim);
  void WriteForbiddenTitles(const TFleetauditSearchSim& sim);
  void WriteMissingEffects(const TFleetauditSearchSim& sim);

  StringList SimObjectSearchPaths;
  StringList TrafficSearchPaths;
  // Parts of texture folder names that are never reported as unused.
  StringList IgnoreTextureFolders;
  std::int32_t ReportCFGLevel = 1;
  std::int32_t ReportBGLLevel = 1;
  bool ReportATNames = true;
  bool ReportMissingEffects = true;

 private:
  bool BuildTrafficPathList();
  void ReportSettings();
};

}  // namespace fk
