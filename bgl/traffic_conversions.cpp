/*
 * Turns packed traffic times into schedule text and airport idents into packed codes, keeping no
 * state between calls.
 */
#include "bgl/traffic_conversions.h"

#include <array>

namespace fk {
namespace {

constexpr std::array<std::uint32_t, 8> kPeriodMinutes = {60, 120, 240, 360, 480, 720, 1440, 10080};
constexpr unsigned kOneWeek = 7;
constexpr std::uint32_t kDay = 1440;

void AppendTwoDigits(std::string& out, std::uint32_t value) {
  if (value < 10) out.push_back('0');
  out += std::to_string(value);
}

}  // namespace

std::string TrafficTimeToStr(std::uint16_t time, std::uint8_t flags) {
  if ((flags & 0x0F) != 9) return "00000";
  const unsigned period = time >> 13;
  // The product stays under 10080 * 8192, so 32 bits hold it, and the shift drops part minutes.
  // 0xE6DB with flags 0xA9 gives 2159 minutes, day 0 at 11:59, so "01159".
  std::uint32_t minutes = (kPeriodMinutes[period] * (time & 0x1FFFu)) >> 13;
  std::string out;
  if (period == kOneWeek) {
    std::uint32_t day;
    if ((flags >> 4) == 9)
      day = minutes / kDay;
    else
      day = minutes >= kDay ? minutes / kDay - 1 : 6;
    out = std::to_string(day);
    minutes %= kDay;
  }
  AppendTwoDigits(out, minutes / 60);
  AppendTwoDigits(out, minutes % 60);
  return out;
}

std::uint32_t IdentToCode(std::string_view ident) {
  std::uint32_t code = 0;
  // Characters past the fourth are ignored; "KSF" gives 0x0046534B.
  for (std::size_t i = 0; i < ident.size() && i < 4; ++i)
    code |= static_cast<std::uint32_t>(static_cast<unsigned char>(ident[i])) << (8 * i);
  return code;
}

}  // namespace fk
