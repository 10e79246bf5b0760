/*
 * Checks the rules that sort an aircraft into a class from its numbers and texts. Model numbers
 * are taken from a free text and the higher one leads to a manufacturer; engine data and weight
 * lead to a class number, which then selects a role index from one of three tables. Name lists and
 * replacement rules are covered beside that. Values that fit no rule have defined results at each
 * stage, and the class -1 is itself a valid input of the role tables.
 */
#include "tools/cfgsmith/aircraft_classification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fk {
namespace {

TEST(Classification, ModelNumbersAndManufacturers) {
  struct Case {
    std::string text;
    int low, high;
    std::string manufacturer;  // of high; "" for none
  };
  // The last two digit runs count and are put in order of size. "E170 (v2.1) x" has the runs 170,
  // 2 and 1, so the result is 1 and 2, and 170 is lost. A single run fills both numbers when it
  // starts the text, as in "320", and otherwise only the high one, as in "ERJ-145".
  const Case cases[] = {
      {"737-800", 737, 800, ""},
      {"A320-200", 200, 320, "Airbus"},
      {"ERJ-145", 0, 145, "Embraer"},
      {"320", 320, 320, "Airbus"},
      {"B738", 0, 738, "Boeing"},  // the run does not start the text and has none before it
      {"Boeing 747-400 Lufthansa", 400, 747, "Boeing"},
      {"E170 (v2.1) x", 1, 2, ""},
      {"no digits", 0, 0, ""},
      {"", 0, 0, ""},
      {"12345678901234567890", 0, 0, ""},  // beyond any model number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The start values cannot come out of any text, so a path that leaves an output unset is
    // noticed, also where 0 is expected.
    int low = -7, high = -7;
    ExtractModelNumbers(c.text, low, high);
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
    // Without a match the name has to stay as the caller passed it.
    std::string name = "unchanged";
    EXPECT_EQ(ManufacturerFromNumber(high, name), !c.manufacturer.empty());
    EXPECT_EQ(name, c.manufacturer.empty() ? "unchanged" : c.manufacturer);
  }
  std::string name;
  // Both ends of the accepted numbers are probed here and below: 306 is Airbus but 300 is
  // nobody's, 788 is Boeing but 800 is not, and 145 is Embraer but 146 is not.
  for (int n : {306, 380}) EXPECT_TRUE(ManufacturerFromNumber(n, name) && name == "Airbus") << n;
  for (int n : {707, 701, 788, 721}) EXPECT_TRUE(ManufacturerFromNumber(n, name) && name == "Boeing") << n;
  for (int n : {110, 195}) EXPECT_TRUE(ManufacturerFromNumber(n, name) && name == "Embraer") << n;
  for (int n : {0, 300, 800, 146}) EXPECT_FALSE(ManufacturerFromNumber(n, name)) << n;
}

TEST(Classification, SplitNamesAndFindRuleByReplacement) {
  StringList list(false, StringList::Dupes::Accept);
  SplitNames(list, "Project AI, World of AI:FSP");
  SplitNames(list, "solo");
  // The text is split at commas and colons from its end, so its last name comes first. A second
  // call appends behind the names already in the list.
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"FSP", "World of AI", "Project AI", "solo"}));

  StringList rules(false, StringList::Dupes::Accept);
  rules.Add("Boeing=Boeing");
  rules.Add("Douglas=McDonnell Douglas");
  rules.Add("MD=McDonnell Douglas");
  std::string text = "mcdonnell douglas";
  // The value side of a rule is compared without regard to letter case. Rules 1 and 2 both fit;
  // the first one wins and its name side, "Douglas", overwrites the text.
  EXPECT_EQ(FindRuleByReplacement(text, rules), 1);
  EXPECT_EQ(text, "Douglas");
  text = "Airbus";
  EXPECT_EQ(FindRuleByReplacement(text, rules), -1);
  EXPECT_EQ(text, "Airbus");
  const StringList empty;
  EXPECT_EQ(FindRuleByReplacement(text, empty), -1);
}

TEST(Classification, AircraftClasses) {
  struct Case {
    const char* what;
    bool helicopter;
    int engine_type, engines;
    long long kg;
    int aircraft_class;
  };
  // Many rows sit on a weight limit. A light jet twin of 16000 kg is still class 11 and one
  // kilogram more makes it 12; for a piston single the step from 2 to 3 lies between 472 and 473.
  // The helicopter flag is decided before the engine, so a helicopter with two jets is 33, while
  // the helicopter engine type without the flag has no class. Rockets are not limited by engine
  // count, but five piston engines are.
  const Case cases[] = {
      {"ultralight", false, kEnginePiston, 1, 472, 2},
      {"light single", false, kEnginePiston, 1, 473, 3},
      {"single 599", false, kEnginePiston, 1, 599, 3},
      {"single 600", false, kEnginePiston, 1, 600, 4},
      {"single 750", false, kEnginePiston, 1, 750, 5},
      {"heavy single", false, kEnginePiston, 1, 850, 6},
      {"piston twin", false, kEnginePiston, 2, 2000, 7},
      {"piston three", false, kEnginePiston, 3, 9000, 8},
      {"piston four", false, kEnginePiston, 4, 30000, 9},
      {"piston five", false, kEnginePiston, 5, 30000, -1},
      {"single jet", false, kEngineJet, 1, 90000, 10},
      {"bizjet", false, kEngineJet, 2, 16000, 11},
      {"regional jet", false, kEngineJet, 2, 16001, 12},
      {"narrow body", false, kEngineJet, 2, 70000, 13},
      {"twin wide body", false, kEngineJet, 2, 115001, 14},
      {"tri-jet", false, kEngineJet, 3, 46000, 16},
      {"heavy tri-jet", false, kEngineJet, 3, 200000, 18},
      {"quad jet", false, kEngineJet, 4, 10000, 19},
      {"jumbo", false, kEngineJet, 4, 396000, 22},
      {"six jets", false, kEngineJet, 6, 50000, -1},
      {"no engine count", false, kEngineJet, 0, 50000, -1},
      {"glider", false, kEngineNone, 1, 400, 23},
      {"rocket", false, kEngineRocket, 7, 400, 24},
      {"single turboprop", false, kEngineTurboprop, 1, 4000, 25},
      {"heavy single turboprop", false, kEngineTurboprop, 1, 48001, 26},
      {"twin turboprop", false, kEngineTurboprop, 2, 48000, 27},
      {"heavy twin turboprop", false, kEngineTurboprop, 2, 60000, 28},
      {"three turboprops", false, kEngineTurboprop, 3, 10000, 29},
      {"four turboprops", false, kEngineTurboprop, 4, 70000, 32},
      {"helicopter", true, kEngineJet, 2, 9000, 33},
      {"turbine helicopter type", false, kEngineHelo, 1, 3000, -1},
      {"unknown engine", false, 9, 1, 3000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AircraftClass(c.helicopter, c.engine_type, c.engines, c.kg), c.aircraft_class);
  }
}

TEST(Classification, RoleIndices) {
  struct Case {
    int aircraft_class, civil, military, airline;
  };
  // Index 31 stands in all three tables for a class outside the known range, here -1 and 34.
  // Elsewhere the tables may differ for one class: 13 gives 27 for civil, 6 for military and 2 for
  // airline use.
  const Case cases[] = {
      {-1, 31, 31, 31}, {0, 1, 1, 1},    {1, 0, 0, 0},     {2, 30, 9, 30},   {6, 21, 9, 21},
      {10, 20, 8, 20},  {12, 27, 8, 16}, {13, 27, 6, 2},   {14, 27, 6, 3},   {17, 24, 6, 2},
      {18, 24, 6, 3},   {19, 13, 8, 13}, {22, 13, 6, 3},   {23, 19, 19, 19}, {24, 17, 17, 17},
      {25, 22, 11, 4},  {28, 29, 7, 4},  {31, 15, 11, 4},  {32, 15, 7, 4},   {33, 18, 10, 18},
      {34, 31, 31, 31},  // no such class
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aircraft_class);
    EXPECT_EQ(RoleIndex(RoleTable::Civil, c.aircraft_class), c.civil);
    EXPECT_EQ(RoleIndex(RoleTable::Military, c.aircraft_class), c.military);
    EXPECT_EQ(RoleIndex(RoleTable::Airline, c.aircraft_class), c.airline);
  }
}

}  // namespace
}  // namespace fk
