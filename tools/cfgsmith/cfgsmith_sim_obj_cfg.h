#pragma once
// One aircraft.cfg as Cfgsmith sees it: the sim-object document with the
// per-livery "ui_typerole", "ui_createdby" and "description" values
// collected at load, the determination of the descriptive values by the
// rule set, and the writing, cleaning and sorting of the file.
#include <string>
#include <string_view>

#include "common/string_list.h"
#include "fsenv/fs_sim_obj_cfg.h"
#include "tools/cfgsmith/cfgsmith_values.h"
#include "tools/cfgsmith/rules_obj.h"

namespace fk {

// How ApplyRules matches and what it makes of a match (bits).
enum RuleMatch : unsigned {
  kMatchOnly = 0,
  kReplacePart = 1,   // every occurrence of the matching pattern replaced
  kReplaceWhole = 2,  // the result is the replacement of the last matching rule
  kWholeText = 4,     // the pattern must equal the whole text
  kWordBoundary = 8,  // the pattern must stand between separators
};

class TCfgsmithSimObjCfg : public TFSSimObjCfg {
 public:
  TCfgsmithSimObjCfg(Token token, const std::string& folder, const TRulesObj& rules);

  void Clear() override;

  // The rule matcher. rule_index -1 applies every rule in list order,
  // otherwise just that one. Patterns are tried shortest first and always
  // against text; result starts as text. True when a rule matched.
  static bool ApplyRules(std::string_view text, const StringList& rules, int min_length, int rule_index,
                         unsigned how, std::string& result);
  // The separators a pattern must stand between with kWordBoundary.
  static bool IsWordSeparator(char c);

  // Works out the descriptive values of the aircraft into values (the Orig
  // values and lists included); changes nothing in the document. True when
  // a determined value differs from the one found.
  bool DetermineValues(TCfgsmithValues& values);
  // The steps of DetermineValues, in their order.
  void ReadAircraftFacts(TCfgsmithValues& values);
  std::string CommonValue(std::string_view key, TCfgsmithValues& values) const;
  bool DetectAI();
  std::string DetermineManufacturer(const TCfgsmithValues& values);
  std::string DetermineType(const TCfgsmithValues& values);
  int ClassifyAircraft(const TCfgsmithValues& values) const;
  void DetermineTypeRoles(int aircraft_class, TCfgsmithValues& values) const;
  void DetermineCreatedBy(TCfgsmithValues& values);
  std::string DetermineCategory();
  // The type role index of fltsim section n for an aircraft class.
  int SectionRoleIndex(int n, int aircraft_class) const;

  // Writes the determined values where their modes apply.
  void WriteResults(const TCfgsmithValues& values);
  // Sound, panel, kneeboard, type role, creator and category clean-up; true
  // when a line was added, changed or removed.
  bool CleanEntries(bool is_ai);
  // Key order first; the fltsim sections are moved only when the key order
  // was already right. True when either changed something.
  bool ApplySortModes(int fltsim_position, int sort_fltsim);

  // Per fltsim section, in order; "" where the key is missing.
  StringList TypeRoles{false, StringList::Dupes::Accept};
  StringList CreatedBy{false, StringList::Dupes::Accept};
  StringList Descriptions{false, StringList::Dupes::Accept};

 protected:
  void AfterLoadContent() override;

 private:
  // Runs step for each source of a list until the list ends, ten sources
  // are done or the score reaches 100.
  template <class Step>
  void WalkSources(DetList list, Step step);
  // ApplyRules with kWordBoundary and kReplaceWhole; a match joins the candidates.
  bool AddWholeCandidate(std::string_view text, const StringList& rules, int min_length);
  bool AddSplitCandidates(std::string_view text, const StringList& rules);
  bool TypeRuleFor(std::string manufacturer, const TCfgsmithValues& values, std::string& type) const;
  int Mode(ModeKey key) const { return rules_.Mode(key); }

  const TRulesObj& rules_;

  // Facts of the aircraft, read by ReadAircraftFacts.
  std::string panel_suffix_;
  std::string sim_name_;
  std::string performance_;
  int engine_type_ = -1;
  bool helicopter_ = false;
  double max_mach_ = 0;

  // Shared by the determination steps.
  StringList candidates_{true, StringList::Dupes::Ignore};
  int score_ = 0;
};

}  // namespace fk
