// Feeds arbitrary bytes to the BGL reader as a whole file, asking for the
// traffic section (whole and aircraft only) and for every kind, and touches
// everything it read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bgl/bgl_obj.h"
#include "bgl/traffic_conversions.h"

namespace {

// Reads the fields and strings of each record and adds them up, so that a bad offset or length
// kept by the reader is used here and can show up under a sanitizer. The sum itself has no meaning
// and may wrap.
std::size_t Touch(const fk::TSectTraffic& traffic) {
  std::size_t sum = traffic.ShortRecords.size();
  for (const fk::TAircraftRecord& a : traffic.AircraftList)
    sum += a.AircraftNumber() + a.CruiseSpeed() + a.Title().size();
  for (const fk::TFlightPlan& p : traffic.FlightPlans) {
    sum += p.AircraftNumber() + p.TailNumber().size() + p.Percentage() + p.RepeatPeriod() + p.FlightRules();
    for (const fk::TLeg& leg : p.Legs) {
      sum += fk::TrafficTimeToStr(leg.DepartureTime(), 0xA9).size() +
             fk::TrafficTimeToStr(leg.ArrivalTime(), 0x99).size() + leg.Ident().size() + leg.FirstValue() +
             leg.SecondValue() + fk::IdentToCode(leg.Ident());
    }
  }
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Being volatile, it keeps the compiler from dropping the reads whose results go nowhere else.
  volatile std::size_t sink = 0;
  struct Request {
    fk::TSectionKinds wanted;
    fk::TTrafficRecords records;
  };
  const Request requests[] = {
      {{fk::TSectionKind::Traffic}, fk::TTrafficRecords::All},
      {{fk::TSectionKind::Traffic}, fk::TTrafficRecords::AircraftOnly},
      {fk::TSectionKinds::All(), fk::TTrafficRecords::All},
  };
  for (const Request& r : requests) {
    // A new source for each request, so that no read position carries over.
    fk::TBGLMemorySource source(bytes);
    std::int32_t result = 0;
    const fk::TBGLObj bgl(source, r.wanted, result, r.records);
    // The pointer is null when no traffic section was read, which is common with arbitrary bytes.
    if (const fk::TSectTraffic* traffic = bgl.TrafficSection()) sink = sink + Touch(*traffic);
    // An error code in result is an accepted outcome, not a failure.
    sink = sink + static_cast<std::size_t>(result) + bgl.PresentKinds.Bits();
  }
  return 0;
}
