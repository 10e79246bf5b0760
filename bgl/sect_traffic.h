#pragma once
// The traffic section of a traffic file: aircraft records and, in FS9
// files, the flight plans with their legs.
#include <cstdint>
#include <vector>

#include "bgl/bgl_stream.h"
#include "bgl/section.h"
#include "bgl/traffic_records.h"

namespace fk {

// What a caller takes from a traffic section. The flight plans of a large
// FS9 file are nearly all of its bytes; a caller that looks at the aircraft
// titles only (the traffic checker) need not pay for them in time and
// memory.
enum class TTrafficRecords {
  All,           // 16-byte records, aircraft records, flight plans
  AircraftOnly,  // aircraft records
};

class TSectTraffic : public TSection {
 public:
  // Reads the section from the current position of file.
  explicit TSectTraffic(TBGLStream& file, TTrafficRecords records = TTrafficRecords::All);

  // The section's own header tells the simulators apart: FS9 traffic
  // sections carry the format value 3, everything else is FSX.
  bool IsFSX = false;
  // An FSX section whose second header value is 0 keeps its directories
  // one slot earlier: its aircraft directory is the first.
  bool ShiftedHeader = false;
  std::vector<TShortRecord> ShortRecords;
  std::vector<TAircraftRecord> AircraftList;  // in directory order
  // FS9 only: the reader takes no flight plans from an FSX section.
  // Empty too when the section was read for its aircraft only.
  std::vector<TFlightPlan> FlightPlans;
};

}  // namespace fk
