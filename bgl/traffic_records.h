#pragma once
// The records of a traffic section, each held as the bytes the file gave
// (zero where the record was shorter than its block) with accessors that
// decode them little-endian. The bytes stay writable, so a converter can
// give a leg a new airport ident before writing the plan out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace fk {

// A 16-byte record of directory 1. No tool interprets it.
using TShortRecord = std::array<std::uint8_t, 16>;

// An aircraft record without its 4-byte length: the aircraft number the
// flight plans refer to, the cruise speed and the title of the sim object.
struct TAircraftRecord {
  static constexpr std::size_t kBodySize = 134;
  static constexpr std::size_t kMaxTitle = 128;
  std::array<std::uint8_t, kBodySize> Body{};

  std::uint32_t AircraftNumber() const;  // zero-based
  std::uint16_t CruiseSpeed() const;     // knots, true airspeed
  // Up to the first zero byte, at most 128 characters; nothing trimmed.
  std::string Title() const;
};

// Flags in the top byte of a leg word.
inline constexpr std::uint8_t kLegHasSecondValue = 0x01;
inline constexpr std::uint8_t kLegHasArrivalTime = 0x02;

// One leg of a flight plan: where the aircraft goes and when.
struct TLeg {
  static constexpr std::size_t kSize = 12;
  std::array<std::uint8_t, kSize> Raw{};

  // Traffic time values (see TrafficTimeToStr).
  std::uint16_t DepartureTime() const;
  std::uint16_t ArrivalTime() const;  // meaningful only with HasArrivalTime()
  // The four ident bytes as IdentToCode packs them (first character lowest).
  std::uint32_t IdentCode() const;
  void SetIdentCode(std::uint32_t code);
  // The airport ident: up to four characters, ending at a zero byte (a
  // three-letter ident such as KSF ends with one).
  std::string Ident() const;
  // Bits 0 to 9 the first value, bits 10 to 23 the second, bits 24 to 31 the
  // flags. The traffic compiler's schedule format gives the two values their
  // meaning; the reader passes them on by bit position.
  std::uint32_t LegWord() const;
  std::uint16_t FirstValue() const;
  std::uint16_t SecondValue() const;  // meaningful only with HasSecondValue()
  std::uint8_t Flags() const;
  bool HasSecondValue() const { return (Flags() & kLegHasSecondValue) != 0; }
  bool HasArrivalTime() const { return (Flags() & kLegHasArrivalTime) != 0; }
};

static_assert(sizeof(TLeg) == TLeg::kSize && std::is_trivially_copyable_v<TLeg>,
              "a leg is its 12 bytes: a plan's legs are read into their vector in one go");

// A flight plan: bytes 4 to 21 of its record and its legs in file order.
struct TFlightPlan {
  static constexpr std::size_t kHeadSize = 18;
  std::array<std::uint8_t, kHeadSize> Head{};
  std::vector<TLeg> Legs;

  std::uint32_t AircraftNumber() const;  // the TAircraftRecord that flies it
  std::string TailNumber() const;        // registration, at most 8 characters
  std::uint8_t Percentage() const;
  // Low 4 bits the repeat period (0 one hour, 1 two hours, 2 four hours,
  // 3 six hours, 4 eight hours, 5 twelve hours, 6 one day, 7 one week),
  // high 4 bits the flight rules (0 VFR, 1 IFR).
  std::uint8_t PeriodAndRules() const;
  std::uint8_t RepeatPeriod() const { return PeriodAndRules() & 0x0F; }
  std::uint8_t FlightRules() const { return PeriodAndRules() >> 4; }
};

}  // namespace fk
