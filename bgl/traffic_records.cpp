/*
 * Decodes each field from the stored little-endian bytes on every call, with nothing cached, so a
 * changed leg ident shows in the next read.
 */
#include "bgl/traffic_records.h"

#include "bgl/byte_view.h"

namespace fk {

std::uint32_t TAircraftRecord::AircraftNumber() const { return ByteView(Body).U32(0); }
std::uint16_t TAircraftRecord::CruiseSpeed() const { return ByteView(Body).U16(4); }
std::string TAircraftRecord::Title() const { return ByteView(Body).Text(6, kMaxTitle); }

std::uint16_t TLeg::DepartureTime() const { return ByteView(Raw).U16(0); }
std::uint16_t TLeg::ArrivalTime() const { return ByteView(Raw).U16(2); }
std::uint32_t TLeg::IdentCode() const { return ByteView(Raw).U32(4); }
void TLeg::SetIdentCode(std::uint32_t code) { PutU32LE(Raw.data() + 4, code); }
std::string TLeg::Ident() const { return ByteView(Raw).Text(4, 4); }
std::uint32_t TLeg::LegWord() const { return ByteView(Raw).U32(8); }
std::uint16_t TLeg::FirstValue() const { return static_cast<std::uint16_t>(LegWord() & 0x3FF); }
// The mask drops the flag bits shifted down with the value: 0x03002805 gives first value 5, second
// 10 and flags 3.
std::uint16_t TLeg::SecondValue() const { return static_cast<std::uint16_t>((LegWord() >> 10) & 0x3FFF); }
std::uint8_t TLeg::Flags() const { return static_cast<std::uint8_t>(LegWord() >> 24); }

// Head starts at byte 4 of the record, so offset 4 here is record byte 8.
std::uint32_t TFlightPlan::AircraftNumber() const { return ByteView(Head).U32(4); }
std::string TFlightPlan::TailNumber() const { return ByteView(Head).Text(8, 8); }
std::uint8_t TFlightPlan::Percentage() const { return ByteView(Head).U8(16); }
std::uint8_t TFlightPlan::PeriodAndRules() const { return ByteView(Head).U8(17); }

}  // namespace fk
