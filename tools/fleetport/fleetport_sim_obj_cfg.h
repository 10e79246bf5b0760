#pragma once
// An installed aircraft's configuration as the FSX traffic compiler needs it:
// FS9 traffic files carry only a title and a cruise speed per aircraft, the
// compiler also wants altitude and range limits, runway length and surfaces,
// parking radius and types and the share of IFR flights. These are derived
// from the aircraft.cfg (sim.cfg) when it is loaded; a [Fleetport] section in
// that file overrides them. The file is only read.
#include <string>

#include "fsenv/fs_sim_obj_cfg.h"

namespace fk {

class TFleetportSimObjCfg : public TFSSimObjCfg {
 public:
  TFleetportSimObjCfg(Token token, const std::string& file_or_folder) : TFSSimObjCfg(token, file_or_folder) {}

  void Clear() override;

  // Fills AircraftData from the loaded file.
  void BuildAircraftData();
  // "," + the title of livery n + AircraftData, with the livery's parking
  // types in place of the placeholder.
  std::string AircraftDataLine(int n) const;
  // The parking types of livery n in the compiler's form.
  std::string ParkingTypes(int n) const;

  // The columns every livery of the aircraft shares, from the cruise speed
  // to the end of the line, with "%p" where the livery's parking types go.
  // Empty until a file has been loaded.
  std::string AircraftData;

 protected:
  void AfterLoadContent() override;

 private:
  // Whether a contact point up to max_number_of_points is a float.
  bool HasFloatContactPoint() const;
};

// The compiler takes parking types separated by "|", without blanks, and
// knows no military types: "gate, mil_combat" becomes "GATE|RAMP" when
// upper-cased first, "MIL_CARGO" becomes "CARGO".
std::string RewriteParkingTypes(std::string types);

}  // namespace fk
