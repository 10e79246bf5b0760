#pragma once
// Fleetport's walk. The aircraft pass indexes the titles of the installed
// aircraft; the traffic pass converts every FS9 traffic file it meets.
#include <string>

#include "bgl/sect_traffic.h"
#include "common/file_search.h"
#include "common/string_list.h"

namespace fk {

class TFleetportProg;

// The passes, held in Mode.
enum FleetportPass : int {
  kTrafficPass = 0,
  kAircraftPass = 1,
};

class TFleetportSearch : public TFileSearchObj {
 public:
  explicit TFleetportSearch(TFleetportProg& prog);

  void FileFound(const std::string& folder, const std::string& name) override;

  // Applies the airport edits to the legs of every flight plan in memory:
  // a leg at an ident of IcaoChanges gets the new ident, and so does every
  // later leg of the plan at the same ident; a leg at an ident of
  // IcaoDeletes is removed.
  void ApplyIcaoEdits(TSectTraffic& section) const;
  // Writes the aircraft and schedule files for section, has the compiler
  // make output_path from them and deletes them after a compiler run. 0
  // when the compiler ran and wrote the output file, -1 otherwise.
  int WriteConversionFiles(const std::string& output_path, const TSectTraffic& section);

  // The folder of an installed title (compared without regard to case).
  bool InstalledFolder(const std::string& title, std::string& folder) const;
  // The new ident for an airport ident of IcaoChanges.
  bool IcaoChange(const std::string& ident, std::string& new_ident) const;

  TFleetportProg& Prog;
  // The installed titles, sorted without regard to case, each with the
  // folder where it was found first attached.
  StringList InstalledTitles;
  // Airport idents whose legs are removed, sorted.
  StringList IcaoDeletes;
  // Lines old=new, sorted.
  StringList IcaoChanges;

 private:
  void AircraftFound(const std::string& folder);
  void TrafficFileFound(const std::string& folder, const std::string& name);
  bool WriteAircraftFile(const std::string& file, const std::string& output_path, const TSectTraffic& section) const;
  bool WriteScheduleFile(const std::string& file, const std::string& output_path, const TSectTraffic& section) const;
};

}  // namespace fk
