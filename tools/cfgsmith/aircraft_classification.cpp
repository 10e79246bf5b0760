/*
 * Turns texts and figures taken from an aircraft into a manufacturer name, a class and a role
 * index, without keeping state between calls. Digit runs cut from a type text are looked up in a
 * manufacturer table. Engine type, engine count and weight are folded into a class number by
 * arithmetic, and that number plus one selects the column of a role table. The arithmetic and the
 * column order of the three role tables therefore have to change together.
 */
#include "tools/cfgsmith/aircraft_classification.h"

#include <algorithm>
#include <cctype>

#include "common/text.h"

namespace fk {
namespace {

struct ManufacturerRow {
  const char* name;
  // Shorter rows are filled up with 0, so 0 must not be looked up. The Boeing row uses all 33
  // places; one more number there needs a larger array.
  std::array<int, 33> numbers;  // zero-padded
};

// Model numbers as they appear in type designations (A320, B737, ERJ-145),
// including the short forms of the ICAO type codes (B738, A332, E170).
constexpr ManufacturerRow kManufacturerNumbers[] = {
    {"Airbus", {306, 310, 318, 319, 320, 321, 322, 330, 331, 332, 333, 340, 342, 343, 344, 345, 346, 350, 380}},
    {"Boeing", {707, 701, 702, 703, 704, 717, 711, 712, 713, 721, 727, 734, 737, 736, 738, 739, 747,
                741, 742, 743, 744, 757, 751, 752, 767, 762, 763, 764, 777, 772, 787, 783, 788}},
    {"Embraer", {110, 120, 135, 140, 145, 170, 175, 195}},
};

// Columns: kNoClass, then the classes 0 to 33.
constexpr std::array<int, 35> kCivilRoleIndex = {31, 1,  0,  30, 5,  32, 23, 21, 28, 25, 14, 20,
                                                 27, 27, 27, 27, 24, 24, 24, 24, 13, 13, 13, 13,
                                                 19, 17, 22, 22, 29, 29, 26, 26, 15, 15, 18};
// Jets with two to four engines get 8 in the two lighter weight steps and 6 in the two heavier
// ones; turboprops alternate between 11 and 7 in the same light, heavy order.
constexpr std::array<int, 35> kMilitaryRoleIndex = {31, 1, 0, 9, 9, 9, 9,  9, 9,  9,  9,  8,
                                                    8,  8, 6, 6, 8, 8, 6,  6, 8,  8,  6,  6,
                                                    19, 17, 11, 7, 11, 7, 11, 7, 11, 7, 10};
// For jets with two to four engines only the lightest step depends on the engine count (27, 24,
// 13); the heavier steps share 16, 2 and 3.
constexpr std::array<int, 35> kAirlineRoleIndex = {31, 1,  0,  30, 5,  32, 23, 21, 28, 25, 14, 20,
                                                   27, 16, 2,  3,  24, 16, 2,  3,  13, 16, 2,  3,
                                                   19, 17, 4,  4,  4,  4,  4,  4,  4,  4,  18};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run that does not parse counts as 0, which ManufacturerFromNumber refuses.
int RunValue(std::string_view run) {
  std::int32_t v = 0;
  return TryParseInt(run, v) ? v : 0;
}

// Jet classes grow by one per weight step: up to 16000 kg, 46000 kg,
// 115000 kg, and above.
int JetWeightStep(long long kg) {
  // The limits are inclusive: 46000 kg is step 1, 46001 kg is step 2. An unknown weight of 0 lands
  // in step 0.
  if (kg <= 16000) return 0;
  if (kg <= 46000) return 1;
  if (kg <= 115000) return 2;
  return 3;
}

// Covers the classes 2 to 6, again with inclusive limits, so a weight of 0 gives class 2.
int SinglePistonClass(long long kg) {
  if (kg <= 472) return 2;
  if (kg <= 599) return 3;
  if (kg <= 749) return 4;
  if (kg <= 849) return 5;
  return 6;
}

}  // namespace

// Scans backwards from the end of the text. "A320-200" finds 200 first and 320 before it, giving
// low 200 and high 320.
void ExtractModelNumbers(std::string_view text, int& low, int& high) {
  const std::string t = LowerCase(text);
  low = high = 0;
  std::size_t end = t.size();
  while (end > 0 && !IsDigit(t[end - 1])) --end;
  if (end == 0) return;
  std::size_t start = end;
  while (start > 0 && IsDigit(t[start - 1])) --start;
  const int last = RunValue(std::string_view(t).substr(start, end - start));
  // This value stays only when the last run starts the text: "747" gives 747 twice, while "B747"
  // gives low 0 and high 747.
  int before = last;
  if (start > 0) {
    std::size_t e = start;
    while (e > 0 && !IsDigit(t[e - 1])) --e;
    std::size_t s = e;
    while (s > 0 && IsDigit(t[s - 1])) --s;
    before = e > 0 ? RunValue(std::string_view(t).substr(s, e - s)) : 0;
  }
  low = std::min(last, before);
  high = std::max(last, before);
}

bool ManufacturerFromNumber(int number, std::string& name) {
  // Keeps the padding zeros of the shorter rows from matching; name is left untouched whenever the
  // result is false.
  if (number <= 0) return false;
  for (const ManufacturerRow& row : kManufacturerNumbers) {
    if (std::find(row.numbers.begin(), row.numbers.end(), number) != row.numbers.end()) {
      name = row.name;
      return true;
    }
  }
  return false;
}

void SplitNames(StringList& list, std::string_view text) {
  std::size_t end = text.size();
  for (;;) {
    // The test for end == 0 is needed for a text that starts with a separator: end - 1 would wrap
    // around, the same separator would be found again and the loop would not end.
    const std::size_t cut = end == 0 ? std::string_view::npos : text.find_last_of(",:", end - 1);
    if (cut == std::string_view::npos) {
      // The leftmost piece is added even when it is empty, so an empty text still gives one empty
      // entry.
      list.Add(Trim(text.substr(0, end)));
      return;
    }
    list.Add(Trim(text.substr(cut + 1, end - cut - 1)));
    end = cut;
  }
}

// Looks a rule up backwards, from replacement to name. Since text is overwritten on a hit, a
// caller that still needs the replacement has to pass a copy.
int FindRuleByReplacement(std::string& text, const StringList& rules) {
  for (int i = 0; i < rules.Count(); ++i) {
    if (SameText(rules.ValueFromIndex(i), text)) {
      text = rules.Name(i);
      return i;
    }
  }
  return -1;
}

int AircraftClass(bool helicopter, int engine_type, int engines, long long weight_kg) {
  // The helicopter flag outranks the engine type and count.
  if (helicopter) return kHelicopterClass;
  const bool counted = engines >= 1 && engines <= 4;
  switch (engine_type) {
    case kEnginePiston:
      if (!counted) return kNoClass;
      return engines == 1 ? SinglePistonClass(weight_kg) : 5 + engines;  // 7, 8, 9
    case kEngineJet:
      if (!counted) return kNoClass;
      // Each engine count owns four classes: a twin of 70000 kg gets 11 + 0 + 2 = 13, the heaviest
      // four-engined jet 11 + 8 + 3 = 22, just below class 23.
      return engines == 1 ? 10 : 11 + 4 * (engines - 2) + JetWeightStep(weight_kg);
    case kEngineNone: return 23;
    case kEngineRocket: return 24;
    case kEngineTurboprop:
      if (!counted) return kNoClass;
      // Two classes per engine count: a twin of 20000 kg gets 27, a heavy four-engined one 32,
      // just below kHelicopterClass.
      return 25 + 2 * (engines - 1) + (weight_kg > 48000 ? 1 : 0);
    default: return kNoClass;
  }
}

int RoleIndex(RoleTable table, int aircraft_class) {
  // A class outside the range is treated as kNoClass, which keeps the column within 0 to 34.
  if (aircraft_class < kNoClass || aircraft_class > kHelicopterClass) aircraft_class = kNoClass;
  const auto column = static_cast<std::size_t>(aircraft_class + 1);
  switch (table) {
    case RoleTable::Civil: return kCivilRoleIndex[column];
    case RoleTable::Military: return kMilitaryRoleIndex[column];
    case RoleTable::Airline: return kAirlineRoleIndex[column];
  }
  return kNoClassRoleIndex;
}

}  // namespace fk
