/*
 * Checks the file-backed source against the memory source, which serves as the reference: both get
 * the same bytes, and each result must agree. The first test issues raw reads at chosen and
 * pseudo-random offsets, the last one parses a large traffic file through TBGLObj from both
 * sources and compares the resulting records. The generator has fixed seeds, so a failing offset
 * and count come back on the next run.
 */
#include "bgl/bgl_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bgl/bgl_obj.h"
#include "tests/support/bgl_writer.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {

// A linear congruential generator; the unsigned arithmetic wraps at 32 bits, which is its modulus.
struct Lcg {
  std::uint32_t state;
  std::uint32_t Next() { return state = state * 1664525u + 1013904223u; }
};

std::string PseudoRandomBytes(std::size_t size) {
  Lcg lcg{12345};
  std::string out(size, '\0');
  // The top byte is taken because the low bits of such a generator repeat after short periods.
  for (char& c : out) c = static_cast<char>(lcg.Next() >> 24);
  return out;
}

// The file source serves every read as the bytes themselves would, whether
// it comes from its window, refills it or goes past it.
TEST(BglFileSource, ReadsWhatTheFileHolds) {
  test::TempDir dir;
  const std::string bytes = PseudoRandomBytes(3 * 1024 * 1024 + 17);
  dir.Write("data.bgl", bytes);
  TBGLFileSource file;
  ASSERT_TRUE(file.Open(dir.Win("data.bgl")));
  ASSERT_EQ(file.Size(), bytes.size());
  TBGLMemorySource memory(bytes);

  struct Read {
    std::uint64_t offset;
    std::size_t count;
  };
  std::vector<Read> reads;
  for (std::uint64_t at = 0; at < 2 * 1024 * 1024; at += 1000) reads.push_back({at, 1000});  // forward
  // The bound of 1000 keeps the unsigned at - 700 from wrapping below zero; the last read starts
  // at 1728 - 700 = 1028.
  for (std::uint64_t at = 3 * 1024 * 1024; at >= 1000; at -= 1000)
    reads.push_back({at - 700, 30});          // backward
  reads.push_back({100, 16});                 // back to the start
  reads.push_back({bytes.size() - 10, 100});  // over the end
  reads.push_back({bytes.size(), 4});         // at the end
  reads.push_back({bytes.size() + 1000, 4});  // past it
  reads.push_back({5, 2 * 1024 * 1024});      // larger than any window
  reads.push_back({0, 0});
  // Offsets reach up to 63 bytes past the end and counts run from 0 to 69999, so reads across the
  // end occur here as well.
  Lcg lcg{7};
  for (int i = 0; i < 2000; ++i)  // scattered, of all sizes
    reads.push_back({lcg.Next() % (bytes.size() + 64), static_cast<std::size_t>(lcg.Next() % 70000)});

  for (const Read& r : reads) {
    // One byte more than requested, prefilled with 0xEE: comparing whole buffers also exposes a
    // write behind the bytes delivered, and data() stays a valid pointer for a count of 0.
    std::vector<std::uint8_t> a(r.count + 1, 0xEE), b(r.count + 1, 0xEE);
    const std::size_t got_file = file.ReadAt(r.offset, a.data(), r.count);
    const std::size_t got_memory = memory.ReadAt(r.offset, b.data(), r.count);
    ASSERT_EQ(got_file, got_memory) << r.offset << " " << r.count;
    ASSERT_EQ(a, b) << r.offset << " " << r.count;
  }
}

// After a failed Open the source acts as an empty file: size 0, and a read delivers 0 bytes.
TEST(BglFileSource, MissingFileIsEmpty) {
  test::TempDir dir;
  TBGLFileSource file;
  EXPECT_FALSE(file.Open(dir.Win("none.bgl")));
  EXPECT_EQ(file.Size(), 0u);
  std::uint8_t byte = 0;
  EXPECT_EQ(file.ReadAt(0, &byte, 1), 0u);
}

// Sizes are asserted before the elements, so the loops cannot index past the shorter list. A
// failed ASSERT leaves only this helper; the calling test goes on.
void ExpectSameTraffic(const TSectTraffic& a, const TSectTraffic& b) {
  ASSERT_EQ(a.AircraftList.size(), b.AircraftList.size());
  for (std::size_t i = 0; i < a.AircraftList.size(); ++i)
    ASSERT_EQ(a.AircraftList[i].Body, b.AircraftList[i].Body);
  ASSERT_EQ(a.FlightPlans.size(), b.FlightPlans.size());
  for (std::size_t i = 0; i < a.FlightPlans.size(); ++i) {
    ASSERT_EQ(a.FlightPlans[i].Head, b.FlightPlans[i].Head);
    ASSERT_EQ(a.FlightPlans[i].Legs.size(), b.FlightPlans[i].Legs.size());
    for (std::size_t j = 0; j < a.FlightPlans[i].Legs.size(); ++j)
      ASSERT_EQ(a.FlightPlans[i].Legs[j].Raw, b.FlightPlans[i].Legs[j].Raw);
  }
}

// 100,000 flight plans, their records in directory order and reversed.
TEST(BglFileSource, LargeTrafficFileFromDiskAsFromMemory) {
  test::TrafficFileBuilder forward, reversed;
  reversed.ReverseRecordOrder();
  for (test::TrafficFileBuilder* b : {&forward, &reversed}) {
    for (std::uint32_t i = 0; i < 500; ++i)
      b->AddAircraft(i, static_cast<std::uint16_t>(i), "Aircraft " + std::to_string(i));
    for (std::uint32_t i = 0; i < 100000; ++i) {
      const std::string tail = "N" + std::to_string(i);
      // The aircraft number stays within the 500 added above, and i % 101 covers the percentages 0
      // to 100.
      b->AddFlightPlan(i % 500, tail, static_cast<std::uint8_t>(i % 101), 0x16,
                       {{static_cast<std::uint16_t>(0xC000 | (i % 8192)), 0, tail.substr(0, 4), 1, 2, 0x01},
                        {0xD000, 0xD100, "KSEA", 3, 4, 0x03}});
    }
  }
  test::TempDir dir;
  for (const test::TrafficFileBuilder* b : {&forward, &reversed}) {
    const std::string bytes = b->Fs9();
    dir.Write("traffic_big.bgl", bytes);
    // Both results start at -2, so the 0 expected below must have been stored by the constructors.
    std::int32_t from_disk = -2, from_memory = -2;
    const TBGLObj disk(dir.Win("traffic_big.bgl"), {TSectionKind::Traffic}, from_disk);
    TBGLMemorySource source(bytes);
    const TBGLObj memory(source, {TSectionKind::Traffic}, from_memory);
    ASSERT_EQ(from_disk, 0);
    ASSERT_EQ(from_memory, 0);
    ASSERT_NE(disk.TrafficSection(), nullptr);
    EXPECT_EQ(disk.TrafficSection()->FlightPlans.size(), 100000u);
    // The list follows the directory, so the last plan is N99999 even where the records lie in the
    // file in reverse.
    EXPECT_EQ(disk.TrafficSection()->FlightPlans.back().TailNumber(), "N99999");
    ExpectSameTraffic(*disk.TrafficSection(), *memory.TrafficSection());
  }
}

}  // namespace
}  // namespace fk
