#include "bgl/bgl_obj.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "common/file_names.h"
#include "platform/fs.h"
#include "platform/testing.h"
#include "tests/bgl/read_bgl.h"
#include "tests/support/bgl_writer.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::PutU16;
using test::PutU32;
using K = TSectionKind;

constexpr std::uint32_t kExtended = 0x87654321;

// size bytes of zeros with 32-bit values at the given offsets.
std::string Bytes(std::size_t size, const std::vector<std::pair<std::size_t, std::uint32_t>>& values) {
  std::string out(size, '\0');
  for (const auto& [offset, value] : values) PutU32(out, offset, value);
  out.resize(size);
  return out;
}

TEST(BglHeader, KindsAndSectionsAnnounced) {
  struct Case {
    const char* name;
    std::string bytes;
    TSectionKinds wanted;
    std::int32_t header_kind;
    TSectionKinds present;
    std::int32_t result;
    int sections;
    // Header values as they read after the checks.
    std::vector<std::pair<std::size_t, std::uint32_t>> header;
  };
  const std::string traffic = test::TrafficFileBuilder().AddAircraft(0, 250, "B737 Sample").Fs9();
  std::string traffic_169 = traffic;
  PutU32(traffic_169, 0x2E, 169);
  std::string xml = Bytes(300, {{0x00, 0x19920201}, {0x76, kExtended}});

  const std::vector<Case> cases = {
      {"a traffic file", traffic, {K::Traffic}, 7, {K::Traffic}, 0, 1, {{0x2E, 168}}},
      {"the traffic offset 169", traffic_169, {K::Traffic}, 7, {K::Unknown}, 0, 0, {{0x2E, 169}}},
      {"an extended header with all offsets 0",
       Bytes(168, {{0x76, kExtended}}),
       {K::Traffic},
       7,
       {K::Unknown},
       0,
       0,
       {}},
      {"a traffic section with no bytes behind the header",
       Bytes(168, {{0x76, kExtended}, {0x2E, 168}}),
       {K::Traffic},
       7,
       {K::Traffic},
       0,
       1,
       {}},
      {"extended: offsets checked against the file size",
       Bytes(0x400, {{0x76, kExtended}, {0x12, 0x3FF}, {0x3A, 0x400}, {0x72, 0xFFFFFFFF}, {0x2E, 168}}),
       {K::Traffic},
       7,
       {K::VOR, K::Traffic},
       0,
       1,
       {{0x12, 0x3FF}, {0x3A, 0}, {0x72, 0}}},
      {"extended: terrain announced by any non-zero offset",
       Bytes(0x200, {{0x76, kExtended}, {0x36, 0xFFFFFF00}}),
       {K::VTPLWM},
       7,
       {K::VTPLWM},
       0,
       0,
       {{0x36, 0xFFFFFF00}}},
      {"extended: the basic header's fields are not interpreted",
       Bytes(0x200, {{0x76, kExtended}, {0x1A, 0x100}, {0x46, 0x100}, {0x4A, 0xFFFF}}),
       {K::Traffic},
       7,
       {K::Unknown},
       0,
       0,
       {{0x1A, 0x100}, {0x46, 0x100}, {0x4A, 0xFFFF}}},
      {"basic: an offset equal to the file size is invalid",
       Bytes(0x200, {{0x3A, 0x200}, {0x3E, 0x1FF}}),
       {K::Traffic},
       6,
       {K::Library},
       0,
       0,
       {{0x3A, 0}, {0x3E, 0x1FF}}},
      {"basic: the further Seeds offsets, Anchor and COM",
       Bytes(0x200, {{0x1A, 0x10}, {0x2E, 168}, {0x36, 0x300}, {0x46, 0x20}, {0x4A, 0x30}}),
       {K::Traffic},
       6,
       {K::Seeds, K::Anchor, K::COM},
       0,
       0,
       {{0x2E, 168}, {0x36, 0}, {0x46, 0x20}}},
      {"basic: every kind at once",
       Bytes(0x200, {{0x12, 1},
                     {0x32, 1},
                     {0x3A, 1},
                     {0x3E, 1},
                     {0x42, 1},
                     {0x46, 1},
                     {0x4A, 1},
                     {0x4E, 1},
                     {0x52, 1},
                     {0x66, 1},
                     {0x6A, 1},
                     {0x6E, 1},
                     {0x72, 1}}),
       TSectionKinds::All(),
       6,
       TSectionKinds::FromBits(0x1FFF),
       0,
       0,
       {}},
      {"basic: no valid offset", Bytes(0x200, {{0x3A, 0x201}}), {K::Traffic}, 6, {}, -1, 0, {{0x3A, 0}}},
      {"an empty file", std::string(), {K::Traffic}, 6, {}, -1, 0, {}},
      {"a file shorter than the header",
       Bytes(0x7A, {{0x76, kExtended}, {0x2E, 168}}),
       {K::Traffic},
       7,
       {K::Traffic},
       0,
       1,
       {{0x2E, 168}, {0xA4, 0}}},
      {"an unknown extension magic",
       Bytes(0x200, {{0x76, 1}, {0x2E, 168}, {0x3A, 0x10}}),
       {K::Traffic},
       -1,
       {},
       -1,
       0,
       {{0x3A, 0x10}}},
      {"a new-format file", xml, {K::Traffic}, 9, {K::XMLObjects}, 0, 0, {}},
      {"a new-format file asked for its objects", xml, {K::XMLObjects}, 9, {K::XMLObjects}, -1, 0, {}},
      {"nothing wanted", traffic, {}, 7, {K::Traffic}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::BglRead r = test::ReadBgl(c.bytes, c.wanted);
    EXPECT_EQ(r.bgl->HeaderKind, c.header_kind);
    EXPECT_EQ(r.bgl->PresentKinds.Bits(), c.present.Bits());
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.bgl->SectionList.size(), static_cast<std::size_t>(c.sections));
    EXPECT_EQ(r.bgl->IndexOfKind(K::Traffic), c.sections > 0 ? 0 : -1);
    EXPECT_EQ(r.bgl->IndexOfKind(K::XMLObjects), -1);
    EXPECT_EQ(r.bgl->IndexOfKind(K::VTPLWM), -1);
    EXPECT_EQ(r.bgl->FileSize, static_cast<std::int32_t>(c.bytes.size()));
    EXPECT_EQ(r.bgl->Position, -1);
    for (const auto& [offset, value] : c.header) EXPECT_EQ(r.bgl->HeaderValue(offset), value) << offset;
  }
}

TEST(BglHeader, TrafficSectionStartsAfterTheHeader) {
  const test::BglRead r = test::ReadBgl(test::TrafficFileBuilder().AddAircraft(3, 120, "C172").Fsx(false));
  ASSERT_NE(r.traffic(), nullptr);
  EXPECT_EQ(r.traffic()->Offset, 168u);
  EXPECT_EQ(r.traffic()->Kind, 15);
}

TEST(BglFile, ReadsFromDiskAsFromMemory) {
  test::TempDir dir;
  const std::string bytes = test::TrafficFileBuilder()
                                .AddAircraft(0, 250, "B737 Sample")
                                .AddFlightPlan(0, "N123", 100, 0x16, {{0x1000, 0, "KSEA", 350, 0, 0}})
                                .Fs9();
  dir.Write("traffic_sample.bgl", bytes);
  std::int32_t result = 7;
  const TBGLObj bgl(dir.Win("TRAFFIC_SAMPLE.BGL"), {K::Traffic}, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(bgl.FileName, dir.Win("TRAFFIC_SAMPLE.BGL"));
  EXPECT_EQ(bgl.FileSize, static_cast<std::int32_t>(bytes.size()));
  EXPECT_EQ(bgl.Position, -1);
  ASSERT_NE(bgl.TrafficSection(), nullptr);
  ASSERT_EQ(bgl.TrafficSection()->FlightPlans.size(), 1u);
  EXPECT_EQ(bgl.TrafficSection()->FlightPlans[0].Legs.at(0).Ident(), "KSEA");
  EXPECT_EQ(bgl.TrafficSection()->AircraftList.at(0).Title(), "B737 Sample");
}

TEST(BglFile, MissingFileReadsAsNothing) {
  test::TempDir dir;
  std::int32_t result = 0;
  const TBGLObj bgl(dir.Win("missing\\traffic.bgl"), {K::Traffic}, result);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(bgl.HeaderKind, 6);
  EXPECT_TRUE(bgl.PresentKinds.Empty());
  EXPECT_TRUE(bgl.SectionList.empty());
  EXPECT_EQ(bgl.FileSize, 0);
}

// The folder of the real files written by others, as a Windows path:
// FLEETKIT_REALDATA when set, else /work/shared/realdata; under Wine that
// Linux path is reached through drive Z:.
std::string RealDataFolder() {
  const char* env = std::getenv("FLEETKIT_REALDATA");
  const std::string given = env && *env ? env : "/work/shared/realdata";
  if (given.empty() || given[0] != '/') return IncludeTrailingBackslash(given);
  if (platform::testing::UsesWinePrefix())
    return IncludeTrailingBackslash(platform::testing::HostToWindows(given));
  std::string folder = "Z:";
  for (char c : given) folder += c == '/' ? '\\' : c;
  return IncludeTrailingBackslash(folder);
}

// Scenery compiled from XML by the simulator's compiler.
TEST(BglFile, RealNewFormatFilesAreOnlyClassified) {
  const std::string folder =
      RealDataFolder() + "ColinM9991__BglReader\\tests\\BglReader.UnitTests\\TestData\\";
  for (const char* name : {"KTST_TestAirport_v5.BGL", "KTST_TestAirport_v6.bgl"}) {
    SCOPED_TRACE(name);
    std::string bytes;
    if (!platform::ReadWholeFile(folder + name, bytes))
      GTEST_SKIP() << "the real files are not in " << folder;
    std::int32_t result = -2;
    const TBGLObj bgl(folder + name, {K::Traffic}, result);
    EXPECT_EQ(bgl.HeaderKind, 9);
    EXPECT_EQ(bgl.PresentKinds, TSectionKinds({K::XMLObjects}));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(bgl.SectionList.empty());
    EXPECT_EQ(test::ReadBgl(bytes).bgl->PresentKinds, bgl.PresentKinds);
  }
}

TEST(SectionKinds, NamesAndBits) {
  EXPECT_STREQ(SectionKindNames[static_cast<int>(K::IMOFlatten)], "IMO+Flatten");
  EXPECT_STREQ(SectionKindNames[static_cast<int>(K::VTPLWM)], "VTP+LWM");
  EXPECT_STREQ(SectionKindNames[static_cast<int>(K::Unknown)], "Unknown");
  EXPECT_EQ(TSectionKinds({K::Traffic}).Bits(), 0x8000u);
  EXPECT_EQ(TSectionKinds({K::Unknown, K::VOR}).Bits(), 0x10001u);
  EXPECT_EQ(TSectionKinds::All().Bits(), 0x1FFFFu);
}

}  // namespace
}  // namespace fk
