#include "tools/fleetport/conversion_files.h"

#include <array>

#include "bgl/traffic_conversions.h"
#include "common/text.h"

namespace fk {
namespace {

// Flags for TrafficTimeToStr: times as the compiler reads them, hours and
// minutes, with the day number of the FSX week in front for weekly times.
constexpr std::uint8_t kScheduleTimeFlags = 0xA9;

constexpr std::array<const char*, 8> kPeriodNames = {"ONE_HOUR",    "TWO_HOURS",    "FOUR_HOURS", "SIX_HOURS",
                                                     "EIGHT_HOURS", "TWELVE_HOURS", "ONE_DAY",    "ONE_WEEK"};

}  // namespace

std::vector<std::string> AircraftFileHeader(const std::string& output_path) {
  return {"# temporary aircraft data file for traffic conversion",
          "# created by Hjal's Fleetport Translator",
          "#",
          "# FSX BGL file: " + output_path,
          "#",
          "# typeKey,Title,Cruise,minAlt,maxAlt,minRange,maxRange,minRwyLen,runwayTypes,radius,parkingTypes,IFR%,"
          "AutoRoute?,TouchAndGo?",
          "#,,(KTAS),(FL),(FL),(nm),(nm),(ft),,(m),,,,"};
}

std::vector<std::string> ScheduleFileHeader(const std::string& output_path) {
  return {"# temporary schedule data file for traffic conversion", "# created by Hjal's Fleetport Translator", "#",
          "# FSX BGL file: " + output_path, "#"};
}

std::string AircraftTypeKey(std::uint32_t aircraft_number) {
  return "AC#" + IntToStr(static_cast<long long>(aircraft_number) + 1);
}

std::string UninstalledAircraftLine(const TAircraftRecord& aircraft) {
  return AircraftTypeKey(aircraft.AircraftNumber()) + "," + aircraft.Title() + "," + IntToStr(aircraft.CruiseSpeed()) +
         ",10,400,0,20000,10,HARD,1,RAMP,95,no,no";
}

const char* PeriodName(std::uint8_t period) {
  // FS9 knows eight periods; the values 8 to 15 come only from damaged or
  // hand-made files. They are scheduled weekly, the longest period, so that
  // such a plan flies as seldom as possible instead of every hour.
  return kPeriodNames[period < kPeriodNames.size() ? period : kPeriodNames.size() - 1];
}

const char* RulesName(std::uint8_t rules) {
  // Only 0 (VFR) and 1 (IFR) have a meaning; any other value is taken as
  // IFR, the rules under which AI airliners fly and that need no visual
  // conditions at the airports.
  return rules == 0 ? "VFR" : "IFR";
}

std::string FlightPlanLine(const TFlightPlan& plan) {
  return AircraftTypeKey(plan.AircraftNumber()) + "," + plan.TailNumber() + "," + IntToStr(plan.Percentage()) + "," +
         PeriodName(plan.RepeatPeriod()) + "," + RulesName(plan.FlightRules());
}

std::string LegLine(const TLeg& leg) {
  std::string line = TrafficTimeToStr(leg.DepartureTime(), kScheduleTimeFlags) + "," + leg.Ident() + "," +
                     IntToStr(leg.FirstValue());
  if (leg.HasSecondValue()) line += "," + IntToStr(leg.SecondValue());
  if (leg.HasArrivalTime()) line += "," + TrafficTimeToStr(leg.ArrivalTime(), kScheduleTimeFlags);
  return line;
}

std::vector<std::string> FlightPlanLines(const TFlightPlan& plan) {
  std::vector<std::string> lines;
  lines.reserve(plan.Legs.size() + 3);
  lines.push_back(FlightPlanLine(plan));
  lines.emplace_back("{");
  for (const TLeg& leg : plan.Legs) lines.push_back(LegLine(leg));
  lines.emplace_back("}");
  return lines;
}

}  // namespace fk
