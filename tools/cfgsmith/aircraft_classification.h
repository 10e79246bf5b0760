#pragma once
// The pure parts of working out what an aircraft is: model numbers in type
// texts, the manufacturers those numbers stand for, the aircraft classes
// and the type role index each class gets.
#include <array>
#include <string>
#include <string_view>

#include "common/string_list.h"

namespace fk {

// [generalenginedata] "engine_type" as the simulator writes it.
enum EngineType : int {
  kEnginePiston = 0,
  kEngineJet = 1,
  kEngineNone = 2,
  kEngineHelo = 3,  // turbine of a helicopter
  kEngineRocket = 4,
  kEngineTurboprop = 5,
};

constexpr int kNoClass = -1;
constexpr int kHelicopterClass = 33;
// The role index used when an aircraft falls in no class.
constexpr int kNoClassRoleIndex = 31;

// The last run of digits in text and the run before it (0 when there is
// none): high the larger, low the smaller. A last run that starts the text
// gives low = high.
void ExtractModelNumbers(std::string_view text, int& low, int& high);
// The manufacturer whose model numbers hold number ("Airbus" for 320).
bool ManufacturerFromNumber(int number, std::string& name);
// The pieces of text between "," and ":", without the blanks around them,
// added to list, the last one first ("Project AI, WOAI" gives "WOAI" and
// "Project AI").
void SplitNames(StringList& list, std::string_view text);
// The first rule whose replacement equals text (without regard to case);
// text becomes the rule's name. -1 and text unchanged when there is none.
int FindRuleByReplacement(std::string& text, const StringList& rules);

// The class of an aircraft that is no AI aircraft under "ui_typerole" mode 1
// (those are 0 and 1): by engine type, engine count and maximum gross
// weight in kilograms; kNoClass when none fits.
int AircraftClass(bool helicopter, int engine_type, int engines, long long weight_kg);

// Role indices by class, for kNoClass and the classes 0 to 33.
enum class RoleTable { Civil, Military, Airline };
int RoleIndex(RoleTable table, int aircraft_class);

}  // namespace fk
