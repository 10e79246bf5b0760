#pragma once
// The text of the two files the FSX SDK's traffic database compiler reads
// for one traffic file: the aircraft types and the schedules. Both are ANSI
// text with CR LF line ends; lines starting with "#" are comments to it.
// The line texts here come without their line end.
#include <cstdint>
#include <string>
#include <vector>

#include "bgl/traffic_records.h"

namespace fk {

// The comment lines that open each file; the fourth names the output file.
std::vector<std::string> AircraftFileHeader(const std::string& output_path);
std::vector<std::string> ScheduleFileHeader(const std::string& output_path);

// "AC#" and the aircraft number counted from 1: the key that ties the
// schedules to the aircraft types.
std::string AircraftTypeKey(std::uint32_t aircraft_number);
// The line of an aircraft whose title is not installed: its own title and
// cruise speed with the data of a typical airliner.
std::string UninstalledAircraftLine(const TAircraftRecord& aircraft);

// The compiler's names of the repeat period (the low 4 bits of a flight
// plan's period byte) and of the flight rules (the high 4 bits).
const char* PeriodName(std::uint8_t period);
const char* RulesName(std::uint8_t rules);

// A flight plan: its line, "{", a line per leg and "}".
std::vector<std::string> FlightPlanLines(const TFlightPlan& plan);
std::string FlightPlanLine(const TFlightPlan& plan);
std::string LegLine(const TLeg& leg);

}  // namespace fk
