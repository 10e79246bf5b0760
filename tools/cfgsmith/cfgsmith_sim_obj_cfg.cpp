/*
 * Matches texts against the rule lists and edits one loaded aircraft.cfg in memory. Loading
 * collects the per-section values, ApplyRules turns a text into its replacement, and WriteResults,
 * CleanEntries and ApplySortModes change the document as the modes allow. None of these three
 * saves the file: the last two return whether they changed something, and the caller decides on
 * the save. The rule set is held by reference and must outlive the object.
 */
#include "tools/cfgsmith/cfgsmith_sim_obj_cfg.h"

#include "common/text.h"

namespace fk {
namespace {

// kWholeText takes precedence over kWordBoundary. With kWordBoundary the pattern "B7" matches
// "Boeing B7-200", where it stands between a space and a hyphen, but not "B737", where a "3"
// follows it. The start and the end of the text count as separators.
bool PatternMatches(std::string_view text, std::string_view pattern, int min_length, unsigned how) {
  // An empty pattern would stand everywhere (and replace without end).
  if (pattern.empty() || static_cast<long long>(pattern.size()) < min_length) return false;
  if (how & kWholeText) return SameText(text, pattern);
  const std::size_t at = FindText(text, pattern);
  if (at == std::string_view::npos) return false;
  if (!(how & kWordBoundary)) return true;
  const std::size_t end = at + pattern.size();
  return (at == 0 || TCfgsmithSimObjCfg::IsWordSeparator(text[at - 1])) &&
         (end == text.size() || TCfgsmithSimObjCfg::IsWordSeparator(text[end]));
}

}  // namespace

TCfgsmithSimObjCfg::TCfgsmithSimObjCfg(Token token, const std::string& folder, const TRulesObj& rules)
    : TFSSimObjCfg(token, folder), rules_(rules) {}

void TCfgsmithSimObjCfg::Clear() {
  TypeRoles.Clear();
  CreatedBy.Clear();
  Descriptions.Clear();
  TFSSimObjCfg::Clear();
}

void TCfgsmithSimObjCfg::AfterLoadContent() {
  TFSSimObjCfg::AfterLoadContent();
  // Each section adds an entry even when its key is missing, so position n in the three lists is
  // the number of the fltsim section.
  for (int n = 0; n <= LastFltSimIndex; ++n) {
    TypeRoles.Add(ReadFltSimValue(n, "ui_typerole"));
    CreatedBy.Add(ReadFltSimValue(n, "ui_createdby"));
    Descriptions.Add(ReadFltSimValue(n, "description"));
  }
}

// Brackets, digits and tabs are not in the set, so "(B7)" does not count as the word "B7".
bool TCfgsmithSimObjCfg::IsWordSeparator(char c) {
  switch (c) {
    case ' ': case ',': case '.': case ';': case ':': case '!': case '?':
    case '-': case '_': case '/': case '\\': case '&': case '"':
      return true;
    default:
      return false;
  }
}

// Each rule contributes at most one pattern, the first that matches. With kReplaceWhole every
// matching rule overwrites result, so the last one wins; with kReplacePart the replacements add
// up. Without a match, or with a rule_index past the end, result is a plain copy of text. The text
// must not be a view into result, because result is rewritten while later rules still search text.
bool TCfgsmithSimObjCfg::ApplyRules(std::string_view text, const StringList& rules, int min_length, int rule_index,
                                    unsigned how, std::string& result) {
  bool matched = false;
  result = text;
  int first = 0;
  int last = rules.Count() - 1;
  if (rule_index >= 0) {
    if (rule_index > last) return false;
    first = last = rule_index;
  }
  for (int r = first; r <= last; ++r) {
    const std::string replacement = rules.ValueFromIndex(r);
    const auto* patterns = static_cast<const TPatternList*>(rules.Object(r));
    std::string hit;
    bool found = false;
    if (patterns) {
      for (int p = 0; p < patterns->Count() && !found; ++p) {
        if (PatternMatches(text, (*patterns)[p], min_length, how)) {
          hit = (*patterns)[p];
          found = true;
        }
      }
    } else if (PatternMatches(text, replacement, min_length, how)) {
      // The abbreviation lists carry no patterns: the replacement is the pattern.
      hit = replacement;
      found = true;
    }
    if (!found) continue;
    matched = true;
    if (how & kReplaceWhole) {
      result = replacement;
    } else if (how & kReplacePart) {
      // The hit was found in text, so an earlier rule may already have replaced it in result. With
      // the pattern "B7" and the replacement "Boeing 7", "B737" becomes "Boeing 737".
      result = ReplaceAllText(result, hit, replacement);
    }
  }
  return matched;
}

void TCfgsmithSimObjCfg::WriteResults(const TCfgsmithValues& v) {
  const bool ai = v.IsAI;
  // Manufacturer and type are one value per aircraft and go into every section alike; type role
  // and creator have a value of their own for each section.
  for (int n = 0; n <= LastFltSimIndex; ++n) {
    if (ModeApplies(Mode(kModeManufacturer), ai)) WriteValue(n, "ui_manufacturer", v.NewManufacturer, true);
    if (ModeApplies(Mode(kModeType), ai)) WriteValue(n, "ui_type", v.NewType, true);
    // The count check keeps the access in range if the list is shorter than the number of
    // sections.
    if (ModeApplies(Mode(kModeTypeRole), ai) && n < v.NewTypeRoles.Count())
      WriteValue(n, "ui_typerole", v.NewTypeRoles[n], true);
    if (ModeApplies(Mode(kModeCreatedBy), ai) && n < v.NewCreatedBy.Count())
      WriteValue(n, "ui_createdby", v.NewCreatedBy[n], true);
  }
  if (ModeApplies(Mode(kModeCategory), ai)) WriteString("General", "category", v.NewCategory, true);
}

bool TCfgsmithSimObjCfg::CleanEntries(bool is_ai) {
  bool changed = false;
  auto remove = [&](int n, std::string_view key) {
    if (DeleteKey(n, key)) changed = true;
  };
  // An existing "soundai" key is kept whatever its value, so a repeated run reports no change.
  auto add_empty_soundai = [&](int n) {
    if (IndexOfKey(n, "soundai") < 0) {
      AppendKeyLine(n, "soundai", "");
      changed = true;
    }
  };
  for (int n = 0; n <= LastFltSimIndex; ++n) {
    if (is_ai) {
      switch (Mode(kModeSound)) {
        case 1:
        case 5: add_empty_soundai(n); break;
        case 2:
          if (IndexOfKey(n, "sound") >= 0) {
            // An AI aircraft plays its "soundai" folder; give it the one the
            // user aircraft names.
            const std::string sound = ReadValue(n, "sound");
            // Comparing first keeps an equal entry from counting as a change. With sound=cfm56 and
            // an empty soundai, the line becomes soundai=cfm56.
            if (IndexOfKey(n, "soundai") < 0 || ReadValue(n, "soundai") != sound) {
              WriteValue(n, "soundai", sound, true);
              changed = true;
            }
          } else {
            add_empty_soundai(n);
          }
          break;
        case 3:
          add_empty_soundai(n);
          remove(n, "sound");
          break;
        case 4: remove(n, "sound"); break;
        default: break;
      }
      if (Mode(kModePanel) == 1) remove(n, "panel");
    }
    for (const ModeKey key : {kModeKbChecklists, kModeKbReference}) {
      const int mode = Mode(key);
      if (!ModeApplies(mode, is_ai)) continue;
      const std::string_view name = TRulesObj::kModeKeys[key];
      const int i = IndexOfKey(n, name);
      // Mode 1 removes the entry from AI aircraft whatever it holds; mode 2 covers every aircraft
      // but removes only an empty entry.
      if (i >= 0 && (mode == 1 || ReadValue(n, name).empty())) remove(n, name);
    }
    // Mode 3 means removal, for user aircraft as well. ModeApplies is false for 3, so WriteResults
    // does not put the key back.
    if (Mode(kModeTypeRole) == 3) remove(n, "ui_typerole");
    if (Mode(kModeCreatedBy) == 3) remove(n, "ui_createdby");
  }
  if (Mode(kModeCategory) == 3 && RemoveKey("General", "category")) changed = true;
  return changed;
}

bool TCfgsmithSimObjCfg::ApplySortModes(int fltsim_position, int sort_fltsim) {
  if (LastFltSimIndex < 0) return false;
  if (SortFltSimKeys(sort_fltsim)) return true;
  return PlaceFltSims(fltsim_position);
}

}  // namespace fk
