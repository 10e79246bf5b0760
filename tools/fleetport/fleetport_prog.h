#pragma once
// Fleetport: converts FS9 traffic files into FSX traffic files. The FSX
// SDK's traffic database compiler does the compiling; Fleetport writes the
// aircraft types and schedules of each FS9 file as the text files it reads,
// deriving the operating data of each aircraft type from the installed
// aircraft, starts it and, when asked to, disables the converted FS9 file.
#include <string>
#include <string_view>
#include <vector>

#include "common/string_list.h"
#include "framework/hjals_fs_prog_obj.h"

namespace fk {

class TFleetportSearch;

extern const std::vector<std::string> kFleetportMessages;
// The compiler's command line: %b output file, %a airports file (and the
// extra airport list), %t aircraft types, %c countries, %f schedules, %l log.
extern const char* const kDefaultTDBBParams;

class TFleetportProg : public THjalsFSProgObj {
 public:
  TFleetportProg();

  void Execute() override;
  void ReadToolSettings(THjalsFSINIFile& ini) override;
  bool CheckSettings() override;

  // Fills the search's delete and change lists from "ICAO_DC.lst" in the
  // base folder, when there is one.
  void LoadIcaoEdits(TFleetportSearch& search) const;
  // TrafficDestPath + name with every ".bgl" (any case) made "_FSX.bgl".
  std::string FsxOutputPath(const std::string& name) const;
  // The compiler's parameters for one conversion: TDBBParams with its
  // placeholders replaced by the quoted paths.
  std::string CompilerParams(const std::string& output_path, const std::string& aircraft_file,
                             const std::string& schedule_file) const;
  // Starts the compiler and waits for its end; true when it could be started.
  bool RunTrafficCompiler(const std::string& output_path, const std::string& aircraft_file,
                          const std::string& schedule_file) const;
  // Renames a converted FS9 file to its name with RenameExtension, so the
  // simulator no longer loads it; silent, also when the rename fails.
  void DisableTrafficFile(const std::string& folder, const std::string& name) const;

  StringList SimObjectSearchPaths;
  StringList TrafficSearchPaths;
  bool AutoDisable = false;
  // A path from the settings; once Execute has prepared it, the whole
  // option text " /Airports=" + the quoted path (empty when not set).
  std::string AddAirportList;
  std::string TDBBPath;
  std::string TDBBFolder;
  std::string TDBBParams;
  // The folder of the converted files, with a trailing backslash.
  std::string TrafficDestPath;
};

}  // namespace fk
