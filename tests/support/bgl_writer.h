#pragma once
// Test support: writes small FS9 and FSX traffic files (extended BGL header
// with the traffic section at 168) from aircraft and flight plans, for the
// reader's tests and for end-to-end tests of the tools that read traffic
// files. Not part of any tool.
//
//   std::string bytes = TrafficFileBuilder()
//       .AddAircraft(0, 250, "B737 Sample")
//       .AddFlightPlan(0, "N123", 100, 0x16, {{TrafficTime(6, 600), 0, "KSEA", 350, 0, 0}})
//       .Fs9();
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fk::test {

struct TrafficLegSpec {
  std::uint16_t departure = 0;  // traffic time values, see TrafficTime
  std::uint16_t arrival = 0;
  std::string ident;               // airport, up to 4 characters
  std::uint16_t first_value = 0;   // bits 0 to 9 of the leg word
  std::uint16_t second_value = 0;  // bits 10 to 23
  std::uint8_t flags = 0;          // 0x01 second value present, 0x02 arrival time present
};

// The traffic time value for minutes into the repeat period with index
// period (0 one hour ... 6 one day, 7 one week), so that it decodes to
// those minutes. In the week period, whose steps are 10080/8192 minutes,
// a few minute values have no exact code; they get the next one up.
std::uint16_t TrafficTime(unsigned period, std::uint32_t minutes);

// Where the builder put things, as file offsets.
struct TrafficFileLayout {
  std::uint32_t section = 168;  // the traffic section header (80 bytes)
  // The (count, offset) pairs of the section header: V1/V5, V6/V10,
  // V11/V15, V16/V19; offset 0 for an empty slot.
  std::array<std::uint32_t, 4> directories{};
  std::vector<std::uint32_t> short_records, aircraft, flight_plans;
};

// The file offset of section header value Vi.
inline std::size_t TrafficValueAt(int i) { return 168 + 4 * static_cast<std::size_t>(i); }

class TrafficFileBuilder {
 public:
  // A title shorter than 128 characters is written with its terminating
  // zero byte, one of 128 without; a longer one whole, with the zero byte,
  // which makes the record longer than the 134-byte body readers expect.
  TrafficFileBuilder& AddAircraft(std::uint32_t number, std::uint16_t cruise, const std::string& title);
  // period_rules: low 4 bits the repeat period, high 4 bits the flight
  // rules. The tail number is cut to 8 characters.
  TrafficFileBuilder& AddFlightPlan(std::uint32_t aircraft, const std::string& tail, std::uint8_t percent,
                                    std::uint8_t period_rules, const std::vector<TrafficLegSpec>& legs);
  TrafficFileBuilder& AddShortRecord(const std::array<std::uint8_t, 16>& record);
  // Lays the records out in the reverse of their directory order.
  TrafficFileBuilder& ReverseRecordOrder();

  // An FS9 traffic file (section format value 3): 16-byte records, aircraft
  // and flight plans in directories 1, 2 and 3.
  std::string Fs9(TrafficFileLayout* layout = nullptr) const;
  // An FSX traffic file (format value 0). Normal: like FS9, with 1 as the
  // second header value. Shifted: second header value 0, aircraft in
  // directory 1, flight plans in directory 3, no 16-byte records. Readers
  // take only the aircraft from either.
  std::string Fsx(bool shifted, TrafficFileLayout* layout = nullptr) const;

 private:
  enum class Form { Fs9, FsxNormal, FsxShifted };
  std::string Write(Form form, TrafficFileLayout* layout) const;

  std::vector<std::string> short_records_;
  std::vector<std::string> aircraft_;
  std::vector<std::string> flight_plans_;
  bool reversed_ = false;
};

// Patching written files, little-endian.
void PutU16(std::string& bytes, std::size_t offset, std::uint16_t value);
void PutU32(std::string& bytes, std::size_t offset, std::uint32_t value);
std::uint32_t GetU32(const std::string& bytes, std::size_t offset);

}  // namespace fk::test
