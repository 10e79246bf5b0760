#include "bgl/sect_traffic.h"

#include <algorithm>
#include <array>

#include "bgl/byte_view.h"

// Layout of a traffic section, all values little-endian, all offsets
// absolute file offsets:
//
//   header   80 bytes, twenty 32-bit values V0..V19:
//            V1/V5   count/offset of directory 1 (16-byte records)
//            V6/V10  count/offset of directory 2 (aircraft records)
//            V11/V15 count/offset of directory 3 (flight plans)
//            V16/V19 count/offset of directory 4 (never read)
//            V14     3 in FS9 traffic sections
//            V2      0 in FSX sections whose directories sit one slot
//                    earlier (aircraft at V1/V5)
//   directory  8-byte entries: an ID (not interpreted), then the record's
//            offset
//   record   a 32-bit length that counts itself, then the body
//
// Bad input: whatever a count, length or offset says, nothing is read or
// written outside the file or a record's block, and every loop moves
// forward through a directory.
// - A directory starting outside the file is not read; its count is cut to
//   the whole 8-byte entries that lie in the file.
// - A record is refused (skipped) when its 4-byte length does not lie wholly
//   in the file or is below 4, which no record can be.
// - Otherwise the record is clamped: its body ends at its length or at the
//   end of the file, whichever comes first; an aircraft record keeps the
//   first 134 bytes of it, a flight plan its first 18 bytes and then the
//   whole 12-byte legs that follow inside it. Block bytes the body does not
//   supply stay zero.
// - The records of an honest section do not overlap, so together they are
//   never larger than the file. The reader stops taking records once the
//   bytes they copy would exceed the file size: directory entries that
//   point at the same bytes again and again cannot blow a small file up
//   into gigabytes of records.

namespace fk {
namespace {

constexpr std::size_t kHeaderSize = 80;
constexpr std::size_t kEntrySize = 8;
constexpr std::size_t kEntriesPerRead = 8192;

struct Directory {
  std::uint32_t count = 0;
  std::uint32_t offset = 0;
};

class RecordBudget {
 public:
  explicit RecordBudget(std::uint64_t bytes) : left_(bytes) {}
  bool Take(std::uint64_t bytes) {
    if (bytes > left_) return false;
    left_ -= bytes;
    return true;
  }

 private:
  std::uint64_t left_;
};

// The directory's entries that lie wholly in the file.
std::uint64_t EntryCount(const TBGLStream& file, Directory dir) {
  return std::min<std::uint64_t>(dir.count, file.Remaining(dir.offset) / kEntrySize);
}

// Calls take(record offset) for the directory's entries in order, until it
// returns false.
template <typename Take>
void ForEachEntry(TBGLStream& file, Directory dir, Take take) {
  const std::uint64_t count = EntryCount(file, dir);
  std::vector<std::uint8_t> entries(
      static_cast<std::size_t>(std::min<std::uint64_t>(count, kEntriesPerRead)) * kEntrySize);
  for (std::uint64_t done = 0; done < count;) {
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(count - done, kEntriesPerRead));
    file.Seek(dir.offset + done * kEntrySize);
    const std::size_t got = file.Read(entries.data(), wanted * kEntrySize) / kEntrySize;
    const ByteView view(entries.data(), got * kEntrySize);
    for (std::size_t i = 0; i < got; ++i)
      if (!take(view.U32(i * kEntrySize + 4))) return;
    if (got < wanted) return;  // the file shrank while it was read
    done += got;
  }
}

// Positions file at the body of the record at offset and gives the number of
// body bytes in the file; false when the record is refused.
bool OpenRecord(TBGLStream& file, std::uint32_t offset, std::uint64_t& body_bytes) {
  std::array<std::uint8_t, 4> length{};
  file.Seek(offset);
  if (file.Read(length.data(), length.size()) < length.size()) return false;
  const std::uint32_t record_length = ByteView(length).U32(0);
  if (record_length < length.size()) return false;
  body_bytes = std::min<std::uint64_t>(record_length - length.size(), file.Remaining(file.Position()));
  return true;
}

}  // namespace

TSectTraffic::TSectTraffic(TBGLStream& file, TTrafficRecords records)
    : TSection(file, TSectionKind::Traffic) {
  std::array<std::uint8_t, kHeaderSize> header{};
  file.Read(header.data(), header.size());
  const ByteView values(header);
  const auto v = [&values](int i) { return values.U32(static_cast<std::size_t>(i) * 4); };

  IsFSX = v(14) != 3;
  ShiftedHeader = IsFSX && v(2) == 0;
  std::array<Directory, 4> dirs = {{{v(1), v(5)}, {v(6), v(10)}, {v(11), v(15)}, {v(16), v(19)}}};
  if (ShiftedHeader) {
    std::rotate(dirs.begin(), dirs.begin() + 3, dirs.end());
    dirs[0].count = 0;
    dirs[2].count = 0;
  }

  const bool everything = records == TTrafficRecords::All;
  RecordBudget budget(file.Size());
  if (everything) {
    ForEachEntry(file, dirs[0], [&](std::uint32_t offset) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(16, file.Remaining(offset)));
      if (n == 0) return true;
      if (!budget.Take(n)) return false;
      file.Seek(offset);
      file.Read(ShortRecords.emplace_back().data(), n);
      return true;
    });
  }

  ForEachEntry(file, dirs[1], [&](std::uint32_t offset) {
    std::uint64_t body = 0;
    if (!OpenRecord(file, offset, body)) return true;
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(body, TAircraftRecord::kBodySize));
    if (!budget.Take(4 + n)) return false;
    file.Read(AircraftList.emplace_back().Body.data(), n);
    return true;
  });

  if (IsFSX || !everything) return;
  // Each plan takes at least its directory entry and 22 bytes of record: a
  // count the file can hold is reserved at once, a larger one not trusted.
  const std::uint64_t plans = EntryCount(file, dirs[2]);
  if (plans <= file.Size() / (kEntrySize + 4 + TFlightPlan::kHeadSize))
    FlightPlans.reserve(static_cast<std::size_t>(plans));
  ForEachEntry(file, dirs[2], [&](std::uint32_t offset) {
    std::uint64_t body = 0;
    if (!OpenRecord(file, offset, body)) return true;
    const std::size_t head = static_cast<std::size_t>(std::min<std::uint64_t>(body, TFlightPlan::kHeadSize));
    const std::size_t leg_count =
        body > TFlightPlan::kHeadSize
            ? static_cast<std::size_t>((body - TFlightPlan::kHeadSize) / TLeg::kSize)
            : 0;
    if (!budget.Take(4 + head + static_cast<std::uint64_t>(leg_count) * TLeg::kSize)) return false;
    TFlightPlan& plan = FlightPlans.emplace_back();
    file.Read(plan.Head.data(), head);
    // A leg is nothing but its 12 bytes, so the legs are read in one go.
    plan.Legs.resize(leg_count);
    plan.Legs.resize(file.Read(plan.Legs.data(), leg_count * TLeg::kSize) / TLeg::kSize);
    return true;
  });
}

}  // namespace fk
