// How Cfgsmith works out what an aircraft.cfg should say: AI or not,
// manufacturer, type, type role and creator of each livery, category.
#include <cmath>

#include "common/text.h"
#include "platform/fs.h"
#include "tools/cfgsmith/aircraft_classification.h"
#include "tools/cfgsmith/cfgsmith_sim_obj_cfg.h"

namespace fk {
namespace {

// The score at which WalkSources stops asking further sources.
constexpr int kFullScore = 100;
constexpr double kKilogramsPerPound = 0.453592;
// Beyond any aircraft; keeps the rounding of absurd weights defined.
constexpr double kMaxPounds = 1e12;

// A text that is empty, unreadable or not finite becomes 0, so callers can compare and round the
// result without tests of their own.
double ReadNumber(const std::string& text) {
  double v = 0;
  if (!TryParseFloat(Trim(text), v) || !std::isfinite(v)) return 0;
  return v;
}

// Compares exactly, including case, and runs over the count of a only; the caller has to make sure
// that both lists are equally long.
bool SameEntries(const StringList& a, const StringList& b) {
  for (int i = 0; i < a.Count(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Keeps the order in which the candidates were added and puts no blank behind the comma: "WOAI"
// and "Project AI" give "WOAI,Project AI".
std::string JoinCandidates(const StringList& list) {
  std::string out;
  for (int i = 0; i < list.Count(); ++i) {
    if (i) out += ',';
    out += list[i];
  }
  return out;
}

// A single empty entry counts as nothing found, because SplitNames adds one for an empty text.
bool NoCandidate(const StringList& list) { return list.Empty() || (list.Count() == 1 && list[0].empty()); }

}  // namespace

// Calls step with the sources in their stored order until a negative entry ends the list or score_
// reaches kFullScore. A step ends the walk by raising score_. As the score is reset here, a step
// must not start another walk.
template <class Step>
void TCfgsmithSimObjCfg::WalkSources(DetList list, Step step) {
  score_ = 0;
  for (int i = 0; i < kMaxSources && score_ < kFullScore; ++i) {
    const int source = rules_.DetSources[list][i];
    if (source < 0) break;
    step(source);
  }
}

// Adds at most one candidate and tells whether a rule matched. It leaves score_ alone; callers use
// the result to raise the score or to try another text.
bool TCfgsmithSimObjCfg::AddWholeCandidate(std::string_view text, const StringList& rules, int min_length) {
  std::string result;
  if (!ApplyRules(text, rules, min_length, -1, kWordBoundary | kReplaceWhole, result)) return false;
  candidates_.Add(result);
  return true;
}

// One text can add several candidates here, since the result is cut at "," and ":" and its last
// piece is added first.
bool TCfgsmithSimObjCfg::AddSplitCandidates(std::string_view text, const StringList& rules) {
  std::string result;
  if (!ApplyRules(text, rules, 0, -1, kWordBoundary | kReplacePart, result)) return false;
  SplitNames(candidates_, result);
  return true;
}

// Gives the value of section 0 and compares the others with it, ignoring case. Varies is only ever
// set here, not cleared, so the caller has to reset it.
std::string TCfgsmithSimObjCfg::CommonValue(std::string_view key, TCfgsmithValues& values) const {
  const std::string first = ReadFltSimValue(0, key);
  for (int n = 1; n <= LastFltSimIndex; ++n)
    if (!SameText(ReadFltSimValue(n, key), first)) values.Varies = true;
  return first;
}

// Fills the Orig values and the members that the later steps read, such as sim_name_, engine_type_
// and helicopter_. It has to run before them, or they would work with the data of an earlier call.
void TCfgsmithSimObjCfg::ReadAircraftFacts(TCfgsmithValues& v) {
  const std::string panel = CommonValue("panel", v);
  // DetectAI appends this to "panel": the entry "ai" leads to the folder "panel.ai", an empty
  // entry to plain "panel".
  panel_suffix_ = panel.empty() ? std::string() : "." + panel;
  sim_name_ = CommonValue("sim", v);
  // Only the manufacturer and the type decide whether the liveries vary.
  v.Varies = false;
  const bool manufacturer = Mode(kModeManufacturer) > 0;
  const bool type = Mode(kModeType) > 0;
  // Either mode needs both texts: the manufacturer can be derived from the type, and the type rule
  // is chosen by the manufacturer, which falls back to the found one.
  v.OrigManufacturer = manufacturer || type || Mode(kModeCreatedBy) > 0 ? CommonValue("ui_manufacturer", v) : "";
  v.OrigType = manufacturer || type ? CommonValue("ui_type", v) : "";
  // DetermineCategory answers in lower case; without this, "Airplane" in the file would count as a
  // change.
  v.OrigCategory = LowerCase(ReadString("General", "category"));
  performance_ = ReadString("General", "performance");
  // -1 matches no engine type, so an aircraft without a readable entry ends in kNoClass unless it
  // is a helicopter.
  std::int32_t engine_type = -1;
  engine_type_ = TryParseInt(ReadString("generalenginedata", "engine_type"), engine_type) ? engine_type : -1;
  helicopter_ = SectionExists("helicopter") || engine_type_ == kEngineHelo;
  max_mach_ = ReadNumber(ReadString("reference speeds", "max_mach"));
  v.OrigTypeRoles.Clear();
  v.OrigCreatedBy.Clear();
  for (int n = 0; n < TypeRoles.Count(); ++n) v.OrigTypeRoles.Add(TypeRoles[n]);
  for (int n = 0; n < CreatedBy.Count(); ++n) v.OrigCreatedBy.Add(CreatedBy[n]);
}

// One match in one source is enough: found sets the flag and the full score together, which ends
// the walk.
bool TCfgsmithSimObjCfg::DetectAI() {
  bool ai = false;
  auto found = [&](bool match) {
    if (!match) return;
    ai = true;
    score_ = kFullScore;
  };
  // Only whether a rule matches is of interest here; the replaced text is not used.
  std::string ignored;
  WalkSources(kDetAI, [&](int source) {
    switch (source) {
      case kSourceTitle:
        for (int n = 0; n <= LastFltSimIndex && !ai; ++n)
          found(ApplyRules(GetTitle(n), rules_.AIAbbreviations, 0, -1, kWordBoundary, ignored));
        break;
      case kSourcePanel:
        // AI packages leave out the panel folder that a flyable aircraft needs.
        found(!platform::DirectoryExists(Folder + "panel" + panel_suffix_));
        break;
      case kSourceSim: found(ApplyRules(sim_name_, rules_.AIAbbreviations, 0, -1, kMatchOnly, ignored)); break;
      case kSourceGeneral: found(ApplyRules(performance_, rules_.AIAbbreviations, 0, -1, kMatchOnly, ignored)); break;
      default: break;
    }
  });
  return ai;
}

// Collects candidates from all listed sources and joins them, because a rule match does not raise
// the score. Only a model number recognised in the type ends the walk early. With no candidate the
// found manufacturer stays.
std::string TCfgsmithSimObjCfg::DetermineManufacturer(const TCfgsmithValues& v) {
  candidates_.Clear();
  const StringList& rules = rules_.ManufacturerRules;
  WalkSources(kDetManufacturer, [&](int source) {
    switch (source) {
      case kSourceTitle:
        for (int n = 0; n <= LastFltSimIndex; ++n) AddWholeCandidate(GetTitle(n), rules, 0);
        break;
      case kSourceSim: AddWholeCandidate(sim_name_, rules, 3); break;
      case kSourceManufacturer: AddWholeCandidate(v.OrigManufacturer, rules, 0); break;
      case kSourceType:
        // The model number is tried only when no rule fits the type text. "A320-200" gives high
        // 320 and so "Airbus", which replaces whatever earlier sources had added.
        if (!AddWholeCandidate(v.OrigType, rules, 0)) {
          int low = 0, high = 0;
          std::string name;
          ExtractModelNumbers(v.OrigType, low, high);
          if (ManufacturerFromNumber(high, name)) {
            candidates_.Clear();
            candidates_.Add(name);
            score_ = kFullScore;
          }
        }
        break;
      case kSourceDescription:
        for (int n = 0; n < Descriptions.Count(); ++n) AddWholeCandidate(Descriptions[n], rules, 0);
        break;
      case kSourceGeneral:
        // The performance text is a fallback, used only when no rule matches "atc_type".
        if (!AddWholeCandidate(ReadString("General", "atc_type"), rules, 0)) AddWholeCandidate(performance_, rules, 0);
        break;
      default: break;
    }
  });
  return candidates_.Empty() ? v.OrigManufacturer : JoinCandidates(candidates_);
}

// Goes from the manufacturer's replacement text back to its rule name, because the type rules are
// keyed by that name, and applies the one rule found. The manufacturer is passed by value since
// the lookup overwrites it; type changes only when the result is true.
bool TCfgsmithSimObjCfg::TypeRuleFor(std::string manufacturer, const TCfgsmithValues& v, std::string& type) const {
  if (FindRuleByReplacement(manufacturer, rules_.ManufacturerRules) < 0) return false;
  const int rule = rules_.TypeRules.IndexOfName(manufacturer);
  if (rule < 0) return false;
  std::string result;
  if (!ApplyRules(v.OrigType, rules_.TypeRules, 0, rule, kReplacePart, result)) return false;
  type = Trim(result);
  return true;
}

// Each source only proposes a manufacturer; the text rewritten is always the found type. The first
// proposal that leads to a matching type rule wins, otherwise the found type is returned.
std::string TCfgsmithSimObjCfg::DetermineType(const TCfgsmithValues& v) {
  std::string type = v.OrigType;
  WalkSources(kDetType, [&](int source) {
    std::string manufacturer;
    int low = 0, high = 0;
    switch (source) {
      case kSourceTitle:
        for (int n = 0; n <= LastFltSimIndex; ++n) {
          ExtractModelNumbers(GetTitle(n), low, high);
          // Leaves the loop over the titles, so the first title with a known model number names
          // the manufacturer.
          if (ManufacturerFromNumber(high, manufacturer)) break;
        }
        break;
      case kSourceManufacturer: manufacturer = v.NewManufacturer; break;
      case kSourceType:
        ExtractModelNumbers(v.OrigType, low, high);
        // The result can be ignored: for an unknown number the name stays empty, and the test
        // below skips it.
        ManufacturerFromNumber(high, manufacturer);
        break;
      // Returns from the step only; the walk goes on with the next source.
      default: return;
    }
    if (!manufacturer.empty() && TypeRuleFor(manufacturer, v, type)) score_ = kFullScore;
  });
  return type;
}

// In mode 1 the AI aircraft get the reserved classes 0 and 1; otherwise engines and weight decide.
int TCfgsmithSimObjCfg::ClassifyAircraft(const TCfgsmithValues& v) const {
  if (v.IsAI && Mode(kModeTypeRole) == 1) return helicopter_ ? 0 : 1;
  // Engines are numbered from 0: the first missing number is the count.
  int engines = 1;
  // The search starts at "engine.1", so an aircraft without the section or with "engine.0" alone
  // counts as single-engined; "engine.1" and "engine.2" make three engines.
  const int engine_data = IndexOfSection("generalenginedata");
  while (engine_data >= 0 && !ReadValue(engine_data, "engine." + IntToStr(engines)).empty()) ++engines;
  double pounds = ReadNumber(ReadString("weight_and_balance", "max_gross_weight"));
  if (pounds > kMaxPounds) pounds = kMaxPounds;
  if (pounds < -kMaxPounds) pounds = -kMaxPounds;
  // A limit of 174200 pounds becomes 79016 kg, which puts a twin jet into weight step 2 and class
  // 13.
  const long long kilograms = std::llround(pounds * kKilogramsPerPound);
  return AircraftClass(helicopter_, engine_type_, engines, kilograms);
}

// Picks the role table from the livery itself. The military parking code is tested first and
// therefore outranks an airline entry in the same section.
int TCfgsmithSimObjCfg::SectionRoleIndex(int n, int aircraft_class) const {
  if (FindText(ReadFltSimValue(n, "atc_parking_types"), "MIL_") != std::string::npos) {
    const int index = RoleIndex(RoleTable::Military, aircraft_class);
    // Military index 8 is the subsonic jet; supersonic ones take index 12.
    return index == 8 && max_mach_ > 1 ? 12 : index;
  }
  const std::string airline = ReadFltSimValue(n, "atc_airline");
  // An airline of "silent" is handled like none, so the livery gets the civil role.
  if (airline.empty() || SameText(airline, "silent")) return RoleIndex(RoleTable::Civil, aircraft_class);
  return RoleIndex(RoleTable::Airline, aircraft_class);
}

// Mode 1 gives all sections the same civil role; the other applying modes decide per section. If
// the mode does not apply, the found roles are copied and only TypeRoleIndex is worked out.
void TCfgsmithSimObjCfg::DetermineTypeRoles(int aircraft_class, TCfgsmithValues& v) const {
  v.NewTypeRoles.Clear();
  const int mode = Mode(kModeTypeRole);
  const StringList& roles = rules_.TypeRoleRules;
  if (LastFltSimIndex >= 0 && ModeApplies(mode, v.IsAI)) {
    for (int n = 0; n <= LastFltSimIndex; ++n) {
      const int index =
          mode == 1 ? RoleIndex(RoleTable::Civil, aircraft_class) : SectionRoleIndex(n, aircraft_class);
      // The index kept for the whole aircraft is that of the first section.
      if (n == 0) v.TypeRoleIndex = index;
      // A position the user's [ui_typerole] does not fill leaves the found value.
      const bool known = index >= 0 && index < roles.Count();
      // The fallback reads OrigTypeRoles by section number, so that list needs an entry for every
      // section.
      v.NewTypeRoles.Add(known ? roles.ValueFromIndex(index) : v.OrigTypeRoles[n]);
    }
    return;
  }
  for (int n = 0; n < v.OrigTypeRoles.Count(); ++n) v.NewTypeRoles.Add(v.OrigTypeRoles[n]);
  v.TypeRoleIndex = aircraft_class == kNoClass ? kNoClassRoleIndex : SectionRoleIndex(0, aircraft_class);
}

// Scores decide how many sources are heard. The manufacturer and creator entries set 75 and 90,
// while title, sim and description add 10, 10 and 5. A creator hit followed by a title hit reaches
// 100 and ends the walk; in the opposite order the 90 replaces the 10 and the walk goes on.
void TCfgsmithSimObjCfg::DetermineCreatedBy(TCfgsmithValues& v) {
  const StringList& rules = rules_.CreatedByRules;
  v.NewCreatedBy.Clear();
  for (int i = 0; i <= LastFltSimIndex; ++i) {
    candidates_.Clear();
    WalkSources(kDetCreatedBy, [&](int source) {
      switch (source) {
        case kSourceTitle:
          if (AddWholeCandidate(GetTitle(i), rules, 3)) score_ += 10;
          break;
        case kSourceSim:
          if (AddWholeCandidate(sim_name_, rules, 3)) score_ += 10;
          break;
        case kSourceManufacturer: {
          // Read from this section, because OrigManufacturer holds only the value of section 0.
          const std::string manufacturer = ReadFltSimValue(i, "ui_manufacturer");
          if (!manufacturer.empty() && AddSplitCandidates(manufacturer, rules)) score_ = 75;
          break;
        }
        case kSourceCreatedBy:
          if (!v.OrigCreatedBy[i].empty() && AddSplitCandidates(v.OrigCreatedBy[i], rules)) score_ = 90;
          break;
        case kSourceDescription:
          if (AddWholeCandidate(Descriptions[i], rules, 3)) score_ += 5;
          break;
        default: break;
      }
    });
    // Liveries of one aircraft mostly share their creator: borrow from a sibling.
    for (int j = 0; j <= LastFltSimIndex && NoCandidate(candidates_); ++j) {
      // The section's own entries have already been through the walk above.
      if (j == i) continue;
      const std::string manufacturer = ReadFltSimValue(j, "ui_manufacturer");
      if (!manufacturer.empty() && AddSplitCandidates(manufacturer, rules)) break;
      if (AddWholeCandidate(GetTitle(j), rules, 0)) break;
    }
    if (NoCandidate(candidates_)) {
      // Removes a single empty entry first, which would otherwise put a comma in front of the
      // found creator.
      candidates_.Clear();
      candidates_.Add(v.OrigCreatedBy[i]);
    }
    v.NewCreatedBy.Add(JoinCandidates(candidates_));
  }
}

// Without a usable source the answer is "airplane". A later source overrides an earlier one,
// except that a helicopter found through kSourceHelicopter ends the walk.
std::string TCfgsmithSimObjCfg::DetermineCategory() {
  std::string category = "airplane";
  WalkSources(kDetCategory, [&](int source) {
    if (source == kSourceEngineData) {
      category = engine_type_ == kEngineHelo ? "helicopter" : "airplane";
    } else if (source == kSourceHelicopter) {
      category = helicopter_ ? "helicopter" : "airplane";
      if (helicopter_) score_ = kFullScore;
    }
  });
  return category;
}

// The order matters: the facts feed all later steps, IsAI decides which modes apply, the type may
// use the new manufacturer, and the roles need the class. Returns whether a new value differs from
// the found one, case included.
bool TCfgsmithSimObjCfg::DetermineValues(TCfgsmithValues& v) {
  ReadAircraftFacts(v);
  v.IsAI = DetectAI();
  v.NewManufacturer = ModeApplies(Mode(kModeManufacturer), v.IsAI) ? DetermineManufacturer(v) : v.OrigManufacturer;
  v.NewType = ModeApplies(Mode(kModeType), v.IsAI) ? DetermineType(v) : v.OrigType;
  const int aircraft_class = ClassifyAircraft(v);
  DetermineTypeRoles(aircraft_class, v);
  v.NewCreatedBy.Clear();
  if (ModeApplies(Mode(kModeCreatedBy), v.IsAI) && LastFltSimIndex >= 0) DetermineCreatedBy(v);
  v.NewCategory = ModeApplies(Mode(kModeCategory), v.IsAI) ? DetermineCategory() : v.OrigCategory;

  bool differs = v.NewManufacturer != v.OrigManufacturer || v.NewType != v.OrigType ||
                 v.NewCategory != v.OrigCategory;
  if (LastFltSimIndex >= 0) {
    // Only filled lists of equal length are compared, which SameEntries relies on. The creator
    // list left empty by a mode that does not apply thus counts as no change.
    if (!v.OrigTypeRoles.Empty() && v.OrigTypeRoles.Count() == v.NewTypeRoles.Count() &&
        !SameEntries(v.OrigTypeRoles, v.NewTypeRoles))
      differs = true;
    if (!v.OrigCreatedBy.Empty() && v.OrigCreatedBy.Count() == v.NewCreatedBy.Count() &&
        !SameEntries(v.OrigCreatedBy, v.NewCreatedBy))
      differs = true;
  }
  return differs;
}

}  // namespace fk
