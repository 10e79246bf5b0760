#include "tools/fleetport/fleetport_sim_obj_cfg.h"

#include <cmath>
#include <cstdint>

#include "common/text.h"

namespace fk {
namespace {

constexpr std::string_view kPlaceholder = "%p";

// The traffic compiler's soft runways (grass, dirt) suit aircraft up to
// this maximum gross weight in pounds; heavier ones count as airliners.
constexpr double kLightAircraftWeight = 15000;

// A number of the configuration rounded to an integer, halves to the even
// neighbour (the default rounding mode). -1 stands for "no value": a missing
// key, a text that is no number, and a value that fits no 32-bit integer.
// Numbers are read with "." as the decimal separator, as the simulator
// writes and reads them whatever the user's locale.
long long Rounded(double value) {
  const double r = std::nearbyint(value);
  if (!std::isfinite(r) || std::fabs(r) > 2147483647.0) return -1;
  return static_cast<long long>(r);
}

long long RoundedValue(const std::string& text) {
  double v;
  return TryParseFloat(text, v) ? Rounded(v) : -1;
}

// Half the span in metres plus ten percent, from a span in feet.
long long RadiusFromFeet(const std::string& text) {
  double feet;
  return TryParseFloat(text, feet) ? Rounded(feet * 0.3048 * 0.5 * 1.1) : -1;
}

}  // namespace

std::string RewriteParkingTypes(std::string types) {
  std::string out;
  for (char c : types) {
    if (c == ',') out += '|';
    else if (c != ' ') out += c;
  }
  out = ReplaceAllText(out, "MIL_COMBAT", "RAMP");
  return ReplaceAllText(out, "MIL_CARGO", "CARGO");
}

void TFleetportSimObjCfg::Clear() {
  TFSSimObjCfg::Clear();
  AircraftData.clear();
}

void TFleetportSimObjCfg::AfterLoadContent() {
  TFSSimObjCfg::AfterLoadContent();
  BuildAircraftData();
}

void TFleetportSimObjCfg::BuildAircraftData() {
  std::string cruise = ReadString("reference speeds", "cruise_speed");
  if (cruise.empty()) cruise = "1";

  std::string runways = "HARD";
  const long long mgw = RoundedValue(ReadString("weight_and_balance", "max_gross_weight"));
  if (mgw != -1 && mgw < kLightAircraftWeight) runways += "|SOFT";
  if (HasFloatContactPoint()) runways += "|WATER";
  if (KeyExists("effects", "snowtrack")) runways += "|SNOW";

  long long radius = RadiusFromFeet(ReadString("airplane_geometry", "wing_span"));
  // Helicopters park on a pad of their own size: radius 1.
  if (radius == -1 && RadiusFromFeet(ReadString("helicopter", "reference_length")) != -1) radius = 1;

  long long ifr = 0;
  const std::string engine = ReadString("generalenginedata", "engine_type");
  if (engine == "1") ifr = 40;       // jet
  else if (engine == "5") ifr = 35;  // turboprop
  else if (engine == "3") ifr = 20;  // helicopter turbine
  if (KeyExists("generalenginedata", "engine.2")) ifr += 10;
  if (KeyExists("generalenginedata", "engine.3")) ifr += 10;
  if (mgw > kLightAircraftWeight) ifr += 20;
  if (radius > 12) ifr += 10;
  double speed;
  if (TryParseFloat(cruise, speed) && speed > 150) ifr += 15;

  long long min_alt = 10, max_alt = 400, min_range = 0, max_range = 20000, min_rwy_len = 10;

  const int own = IndexOfSection("Fleetport");
  if (own >= 0) {
    auto text = [&](std::string_view key, std::string& value) {
      if (IndexOfKey(own, key) >= 0) value = ReadValue(own, key);
    };
    // An override that is no number leaves the value computed before it.
    auto integer = [&](std::string_view key, long long& value) {
      std::int32_t v;
      if (IndexOfKey(own, key) >= 0 && TryParseInt(ReadValue(own, key), v)) value = v;
    };
    text("cruise_speed", cruise);
    integer("min_alt", min_alt);
    integer("max_alt", max_alt);
    integer("min_range", min_range);
    integer("max_range", max_range);
    integer("min_rwy_len", min_rwy_len);
    text("rwy_types", runways);
    integer("parking_radius", radius);
    integer("ifr_perc", ifr);
  }

  // The compiler wants whole knots: 250.5 is cut to 250.
  const std::size_t cut = cruise.find_last_of(".,");
  if (cut != std::string::npos) cruise.resize(cut);
  if (ifr < 0) ifr = 0;
  if (ifr > 100) ifr = 100;

  AircraftData = "," + cruise + "," + IntToStr(min_alt) + "," + IntToStr(max_alt) + "," + IntToStr(min_range) + "," +
                 IntToStr(max_range) + "," + IntToStr(min_rwy_len) + "," + runways + "," + IntToStr(radius) + "," +
                 std::string(kPlaceholder) + "," + IntToStr(ifr) + ",no,no";
}

bool TFleetportSimObjCfg::HasFloatContactPoint() const {
  const int section = IndexOfSection("contact_points");
  if (section < 0 || IndexOfKey(section, "max_number_of_points") < 0) return false;
  std::int32_t last;
  if (!TryParseInt(ReadValue(section, "max_number_of_points"), last)) return false;
  TLineList* lines = nullptr;
  if (!GetSectionLines(section, lines)) return false;
  // The keys point.0 to point.<last> (the last one included); the first line
  // of each key counts. Walking the lines rather than counting up to <last>
  // keeps a wild count from costing anything. The first value of a contact
  // point is its class: 4 is a float.
  StringList seen(true, StringList::Dupes::Ignore);
  for (int i = 0; i < lines->Count(); ++i) {
    const std::string key = lines->Name(i);
    if (!StartsText("point.", key)) continue;
    int at;
    if (seen.Find(key, at)) continue;
    seen.Add(key);
    const std::string number = key.substr(6);
    std::int32_t k;
    if (!TryParseInt(number, k) || IntToStr(k) != number || k < 0 || k > last) continue;
    const std::string value = lines->ValueFromIndex(i);
    if (!value.empty() && value[0] == '4') return true;
  }
  return false;
}

std::string TFleetportSimObjCfg::ParkingTypes(int n) const {
  std::string types = UpperCase(ReadFltSimValue(n, "atc_parking_types"));
  if (types.empty()) types = "RAMP";
  const int own = IndexOfSection("Fleetport");
  if (own >= 0 && IndexOfKey(own, "parking_types") >= 0) types = ReadValue(own, "parking_types");
  return RewriteParkingTypes(types);
}

std::string TFleetportSimObjCfg::AircraftDataLine(int n) const {
  std::string data = AircraftData;
  // The placeholder is the last "%p": only digits and "no" follow it, while
  // a cruise or runway text taken from the file could hold one of its own.
  const std::size_t at = data.rfind(kPlaceholder);
  if (at != std::string::npos) data.replace(at, kPlaceholder.size(), ParkingTypes(n));
  return "," + GetTitle(n) + data;
}

}  // namespace fk
