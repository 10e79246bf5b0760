#pragma once
// The rule set of Cfgsmith: which descriptive keys of aircraft.cfg it may
// touch (the modes), where it looks to recognise an AI aircraft, a
// manufacturer, a type and a creator (the source lists), and the rule
// sections that turn what it finds into the texts it writes.
//
// A rule line of the settings file reads
//   Boeing="Boeing"<"B7","Boeing","BOEING CO"
// (name, "=", the replacement in quotes, "<", the patterns in quotes); a
// line without "<" has its replacement as its only pattern. A line of
// [ui_typerole] names a sound folder below SimObjects\ behind the "<":
//   Airliner="Airliner"<"Sounds\Jet"
#include <array>
#include <string>
#include <string_view>

#include "common/profile_ini.h"
#include "common/string_list.h"

namespace fk {

// The source lists, in the order of their keys in [Rules].
enum DetList : int {
  kDetAI = 0,
  kDetManufacturer = 1,
  kDetType = 2,
  kDetCreatedBy = 3,
  kDetCategory = 4,
  kDetListCount = 5,
};

// What a source list may name, by position in SourceNames.
enum Source : int {
  kSourceTitle = 0,
  kSourcePanel = 1,
  kSourceSim = 2,
  kSourceManufacturer = 3,
  kSourceType = 4,
  kSourceCreatedBy = 5,
  kSourceTypeRole = 6,
  kSourceDescription = 7,
  kSourceGeneral = 8,
  kSourceEngineData = 9,
  kSourceHelicopter = 10,
};

// The keys a mode is set for, in the order of Modes.
enum ModeKey : int {
  kModeSound = 0,
  kModePanel = 1,
  kModeKbChecklists = 2,
  kModeKbReference = 3,
  kModeManufacturer = 4,
  kModeType = 5,
  kModeTypeRole = 6,
  kModeCreatedBy = 7,
  kModeCategory = 8,
  kModeCount = 9,
};

constexpr int kMaxSources = 10;  // only the first ten names of a source list count

// The patterns of one rule (or, for a type role rule, its sound folder),
// attached to the rule's line and owned by the rule list.
class TPatternList : public ListObject, public StringList {
 public:
  TPatternList() : StringList(false, Dupes::Accept) {}
};

// Mode 2 applies to every aircraft, mode 1 to AI aircraft only.
bool ModeApplies(int mode, bool is_ai);

class TRulesObj {
 public:
  TRulesObj();

  // Reads [Rules] and the four rule sections. The rule lists are read
  // sorted (duplicate lines dropped) and then keep that order for good:
  // a rule's position is its rule index.
  void ReadSettings(ProfileIniFile& ini);
  // Turns DetTexts into DetSources and the rule lines into rules with their
  // pattern lists. Once per run.
  void Prepare();

  int Mode(ModeKey key) const { return Modes[key]; }
  // The sound folder of the type role rule at index ("" when it names
  // none), with a trailing backslash.
  std::string SoundFolderOf(int index) const;

  std::array<std::string, kDetListCount> DetTexts;
  std::array<std::array<int, kMaxSources>, kDetListCount> DetSources;
  std::array<int, kModeCount> Modes{};
  StringList ManufacturerRules;
  StringList TypeRules;
  StringList TypeRoleRules;
  StringList CreatedByRules;
  StringList AIAbbreviations;
  StringList SourceNames;

  static const std::array<std::string_view, kDetListCount> kDetKeys;
  static const std::array<std::string_view, kDetListCount> kDetDefaults;
  static const std::array<std::string_view, kModeCount> kModeKeys;
};

}  // namespace fk
