#pragma once
// Conversions between traffic-file values and the text of the traffic
// compiler's schedule format.
#include <cstdint>
#include <string>
#include <string_view>

namespace fk {

// A traffic time value: bits 13 to 15 select the period (60, 120, 240, 360,
// 480, 720, 1440 or 10080 minutes, the repeat periods of flight plans in
// that order), bits 0 to 12 the fraction F / 8192 of it.
//
// As text: "00000" unless the low four bits of flags are 9. Otherwise the
// hours and minutes as two digits each; for the one-week period with the
// day number in front: with 9 in the high four bits of flags the day counted
// from 0, otherwise the FSX counting, in which the first day of the week is
// day 6 and the second day 0. The converter passes flags 0xA9.
std::string TrafficTimeToStr(std::uint16_t time, std::uint8_t flags);

// The first four characters of ident packed into a 32-bit value, the first
// in the lowest byte, zero bytes where it is shorter: the four ident bytes
// of a leg in memory order.
std::uint32_t IdentToCode(std::string_view ident);

}  // namespace fk
