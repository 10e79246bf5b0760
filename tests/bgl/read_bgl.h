#pragma once
// Reading test files through TBGLObj from memory. Every file a test reads
// this way is also read cut at every shorter length: each cut must read
// without a fault, and what it yields must fit in the cut (records of an
// honest file do not overlap, and the reader copies no more record bytes
// than the file has).
#include <cstdint>
#include <memory>
#include <string>

#include "bgl/bgl_obj.h"

namespace fk::test {

struct BglRead {
  std::unique_ptr<TBGLObj> bgl;
  std::int32_t result = 0;
  TSectTraffic* traffic() const { return bgl->TrafficSection(); }
};

BglRead ReadBgl(const std::string& bytes, TSectionKinds wanted = {TSectionKind::Traffic},
                TTrafficRecords records = TTrafficRecords::All);

// The leg count of all flight plans.
std::size_t TotalLegs(const TSectTraffic& traffic);

}  // namespace fk::test
