/*
 * Turns the text of the settings file into the rule set used for matching. ReadSettings fetches
 * the source lists, modes and rule sections as plain text; Prepare must follow it and turns source
 * names into indexes and each rule line into "name=replacement" with its pattern list attached.
 * Prepare may run only once per reading: a second pass would find the lines already cut at "<" and
 * leave each rule its replacement as the only pattern.
 */
#include "tools/cfgsmith/rules_obj.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/file_names.h"
#include "common/text.h"

namespace fk {
namespace {

// The order must match the Source enum, because Prepare stores positions in this list as the
// source numbers.
constexpr const char* kSourceNames[] = {"title",   "panel",        "sim",        "ui_manufacturer",
                                        "ui_type", "ui_createdby", "ui_typerole", "description",
                                        "General", "generalenginedata", "helicopter"};

// Abbreviations of the AI traffic packages whose names turn up in titles,
// sim names and performance texts.
constexpr const char* kAIAbbreviations[] = {"WOAI", "WOA", "FSP", "PAI", "EVAI", "HTAI",
                                            "JBAI", "AIA", "CDAI", "TFS", "DWAI", "EAI"};

std::string WithoutQuotes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

// Steps shared by every rule line: the value goes into quotes again (the
// settings reader took off the outer pair), then the line is cut at its
// first "<" and the text behind it returned; without "<" the quoted value.
std::string QuoteAndCut(std::string& line) {
  const std::size_t eq = line.find('=');
  // A line without "=" gets an empty quoted value, so its rule has an empty replacement and no
  // pattern that can match.
  const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
  // The reader delivers Boeing=Boeing"<"B7","Boeing","BOEING CO without the outer quotes. Quoting
  // the value again restores them; the cut then leaves Boeing="Boeing" in line and returns
  // "B7","Boeing","BOEING CO".
  line = (eq == std::string::npos ? line + "=" : line.substr(0, eq + 1)) + "\"" + value + "\"";
  const std::size_t lt = line.find('<');
  if (lt == std::string::npos) return line.substr(line.find('=') + 1);
  std::string rest = line.substr(lt + 1);
  line.resize(lt);
  return rest;
}

void PrepareRules(StringList& rules) {
  // Sorting stays off so that a rewritten line keeps its position, which is its rule index.
  rules.SetSorted(false);
  for (int i = 0; i < rules.Count(); ++i) {
    std::string line = rules[i];
    std::vector<std::string> patterns = SplitCommaText(QuoteAndCut(line), ',');
    // ApplyRules stops at the first pattern that matches, so this order decides which one is
    // replaced. The lengths 2, 6 and 9 of "B7", "Boeing" and "BOEING CO" give that order; patterns
    // of equal length stay as written.
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    auto list = std::make_unique<TPatternList>();
    for (std::string& p : patterns) list->Add(std::move(p));
    rules.SetString(i, WithoutQuotes(line));
    rules.SetObject(i, std::move(list));
  }
}

void PrepareTypeRoleRules(StringList& rules) {
  rules.SetSorted(false);
  for (int i = 0; i < rules.Count(); ++i) {
    std::string line = rules[i];
    // This must be tested before the cut. Without "<" QuoteAndCut returns the replacement, which
    // would otherwise be taken for a folder.
    const bool has_folder = line.find('<') != std::string::npos;
    const std::string rest = QuoteAndCut(line);
    std::string folder = has_folder ? Trim(WithoutQuotes(rest)) : std::string();
    if (!folder.empty()) folder = IncludeTrailingBackslash(folder);
    auto list = std::make_unique<TPatternList>();
    // The entry is added even when empty. For Airliner="Airliner"<"Sounds\Jet" it is
    // "Sounds\Jet\", which SoundFolderOf reads back as element 0.
    list->Add(folder);
    rules.SetString(i, WithoutQuotes(line));
    rules.SetObject(i, std::move(list));
  }
}

void ReadRuleSection(ProfileIniFile& ini, std::string_view section, StringList& rules) {
  rules.SetSorted(true);
  ini.ReadSectionValues(section, rules);
  rules.SetSorted(false);
}

}  // namespace

const std::array<std::string_view, kDetListCount> TRulesObj::kDetKeys = {
    "det_AI", "det_manufacturer", "det_type", "det_createdby", "det_category"};

const std::array<std::string_view, kDetListCount> TRulesObj::kDetDefaults = {
    "panel,description,general", "ui_manufacturer,ui_type,description,general,title",
    "ui_type,description,title,general", "ui_createdby,ui_manufacturer,title,description", "generalenginedata"};

// The order must match the ModeKey enum. CleanEntries also uses the two kneeboard names as keys of
// aircraft.cfg, so renaming one here changes both the setting that is read and the entry that is
// removed.
const std::array<std::string_view, kModeCount> TRulesObj::kModeKeys = {
    "sound",   "panel",       "kb_checklists", "kb_reference", "ui_manufacturer",
    "ui_type", "ui_typerole", "ui_createdby",  "category"};

// Any other value gives false, including 0 for an unset mode and the removal mode 3.
bool ModeApplies(int mode, bool is_ai) { return mode == 2 || (mode == 1 && is_ai); }

TRulesObj::TRulesObj()
    : ManufacturerRules(true, StringList::Dupes::Ignore),
      TypeRules(true, StringList::Dupes::Ignore),
      TypeRoleRules(true, StringList::Dupes::Ignore),
      CreatedByRules(true, StringList::Dupes::Ignore),
      AIAbbreviations(false, StringList::Dupes::Accept),
      SourceNames(false, StringList::Dupes::Accept) {
  for (auto& list : DetSources) list.fill(-1);
  // The "WOAI=WOAI" form without a pattern list makes ApplyRules use the replacement itself as the
  // pattern.
  for (const char* a : kAIAbbreviations) AIAbbreviations.Add(std::string(a) + "=" + a);
  for (const char* s : kSourceNames) SourceNames.Add(s);
}

void TRulesObj::ReadSettings(ProfileIniFile& ini) {
  for (int i = 0; i < kDetListCount; ++i) DetTexts[i] = ini.ReadString("Rules", kDetKeys[i], kDetDefaults[i]);
  for (int i = 0; i < kModeCount; ++i) Modes[i] = ini.ReadInteger("Rules", kModeKeys[i], 0);
  ReadRuleSection(ini, "ui_manufacturer", ManufacturerRules);
  ReadRuleSection(ini, "ui_type", TypeRules);
  ReadRuleSection(ini, "ui_typerole", TypeRoleRules);
  ReadRuleSection(ini, "ui_createdby", CreatedByRules);
}

void TRulesObj::Prepare() {
  for (int list = 0; list < kDetListCount; ++list) {
    DetSources[list].fill(-1);
    const std::vector<std::string> names = SplitCommaText(DetTexts[list], ',');
    // The default "ui_createdby,ui_manufacturer,title,description" becomes 5, 3, 0, 7, and the six
    // slots left stay at -1. Names after the tenth are dropped.
    for (std::size_t i = 0; i < names.size() && i < kMaxSources; ++i)
      DetSources[list][i] = SourceNames.IndexOf(names[i]);
  }
  PrepareRules(ManufacturerRules);
  PrepareRules(TypeRules);
  PrepareRules(CreatedByRules);
  PrepareTypeRoleRules(TypeRoleRules);
}

std::string TRulesObj::SoundFolderOf(int index) const {
  if (index < 0 || index >= TypeRoleRules.Count()) return {};
  const auto* folder = TypeRoleRules.ObjectAs<TPatternList>(index);
  return folder && !folder->Empty() ? (*folder)[0] : std::string();
}

}  // namespace fk
