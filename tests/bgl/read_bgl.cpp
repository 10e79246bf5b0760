#include "tests/bgl/read_bgl.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fk::test {
namespace {

BglRead ReadOnce(std::string_view bytes, TSectionKinds wanted, TTrafficRecords records) {
  TBGLMemorySource source(bytes);
  BglRead r;
  r.bgl = std::make_unique<TBGLObj>(source, wanted, r.result, records);
  return r;
}

// A lower bound of the record bytes the reader copied: at least one byte
// per 16-byte record, four (the length) per aircraft record and flight plan,
// twelve per leg.
std::uint64_t CopiedAtLeast(const TSectTraffic& t) {
  return t.ShortRecords.size() + 4 * t.AircraftList.size() + 4 * t.FlightPlans.size() + 12 * TotalLegs(t);
}

}  // namespace

std::size_t TotalLegs(const TSectTraffic& traffic) {
  std::size_t n = 0;
  for (const TFlightPlan& plan : traffic.FlightPlans) n += plan.Legs.size();
  return n;
}

BglRead ReadBgl(const std::string& bytes, TSectionKinds wanted, TTrafficRecords records) {
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    // A block of exactly the cut's size, so that the sanitizers see any read
    // past its end.
    const std::unique_ptr<char[]> cut_bytes(new char[length == 0 ? 1 : length]);
    if (length > 0) std::memcpy(cut_bytes.get(), bytes.data(), length);
    const BglRead cut = ReadOnce(std::string_view(cut_bytes.get(), length), wanted, records);
    const TSectTraffic* t = cut.traffic();
    if (cut.bgl->Position != -1 || (t && CopiedAtLeast(*t) > length)) {
      ADD_FAILURE() << "the file cut at " << length << " of " << bytes.size() << " bytes reads wrongly";
      break;
    }
  }
  BglRead whole = ReadOnce(bytes, wanted, records);
  if (const TSectTraffic* t = whole.traffic()) {
    EXPECT_LE(CopiedAtLeast(*t), bytes.size());
  }
  return whole;
}

}  // namespace fk::test
