#include "tools/cfgmedic/repair_chain.h"

#include <string_view>

#include "common/text.h"
#include "tools/cfgmedic/folder_repairs.h"

namespace fk {
namespace {

// Keys that older tools and hand edits write under a name the simulator
// no longer reads, with the name it reads.
struct KeyRename {
  std::string_view old_key;
  std::string_view new_key;
};
constexpr KeyRename kKeyRenames[] = {
    {"atc_parking_code", "atc_parking_codes"},
    {"atc_parking_type", "atc_parking_types"},
    {"checklist", "kb_checklists"},
};

// The keys whose values make up a built title, in their order.
constexpr std::string_view kTitleParts[] = {"ui_manufacturer", "ui_type", "ui_variation", "atc_airline", "atc_id"};

RepairWord WithSection(RepairWord bits, int section) {
  return bits | (static_cast<RepairWord>(section) & kSectionNumberMask);
}

std::string FltSimName(int n) { return "fltsim." + IntToStr(n); }

// Every "__" made "_" in one pass from the left; a replaced text is not
// looked at again, so "___" becomes "__".
std::string CollapseDoubleUnderscores(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '_' && i + 1 < text.size() && text[i + 1] == '_') ++i;
  }
  return out;
}

}  // namespace

RepairWord RepairSimObjCfg(TCfgmedicSimObjCfg& cfg, RepairWord flags, const StringList& ignore_list) {
  RepairWord all = 0;
  const auto failed = [&all](RepairWord step) {
    if (step & rrFailed) return true;
    all |= step;
    return false;
  };
  RepairWord r;
  // The renumbering comes first, so that every later step finds the
  // sections under the names "fltsim.0" to "fltsim.<last>".
  if (failed(r = RenumberFltSimSections(cfg))) return r;
  if (failed(r = AddMissingTitles(cfg))) return r;
  if (failed(r = FixBrokenLinks(cfg, flags & kLinkModeMask))) return r;
  if (failed(r = FixModelCfgFiles(cfg, flags & kModelCfgMask))) return r;
  if (failed(r = FixUndefinedKeys(cfg, flags & kUndefinedModeMask))) return r;
  if (failed(r = FixSectionComments(cfg))) return r;
  if (failed(r = AddLostTextureSections(cfg, flags & kLostTextureMask, ignore_list))) return r;
  return all;
}

RepairWord RenumberFltSimSections(TCfgmedicSimObjCfg& cfg) {
  if (!cfg.SequenceError) return 0;
  for (int p = 0; p <= cfg.LastFltSimIndex; ++p) cfg.Sections.SetString(p, FltSimName(p));
  cfg.SequenceError = false;
  cfg.MarkModified();
  return rrSequence;
}

RepairWord AddMissingTitles(TCfgmedicSimObjCfg& cfg) {
  RepairWord result = 0;
  for (int n = 0; n <= cfg.LastFltSimIndex; ++n) {
    // A section whose name does not read back as its number ("fltsim.01")
    // is not found and keeps what it has.
    const int s = cfg.IndexOfSection(FltSimName(n));
    TLineList* lines = nullptr;
    if (!cfg.GetSectionLines(s, lines) || lines->IndexOfName("title") >= 0) continue;
    std::string title;
    for (std::string_view key : kTitleParts) title += lines->Value(key) + "_";
    title = CollapseDoubleUnderscores(title + IntToStr(n));
    cfg.AppendKeyLine(s, "title", title);
    if (n < cfg.Titles.Count()) cfg.Titles.SetString(n, title);
    if (result == 0) result = WithSection(rrTitle, n);
  }
  return result;
}

RepairWord RenameUndefinedKey(TCfgmedicSimObjCfg& cfg, int section_pos, int line_index, const std::string& key_name,
                              const std::string& value) {
  const RepairWord failed = WithSection(rrFailed | rrUndefinedKey, section_pos);
  TLineList* lines = cfg.GetFltSim(section_pos);
  if (!lines || line_index < 0 || line_index >= lines->Count() || value.empty()) return failed;
  for (const KeyRename& rename : kKeyRenames) {
    if (!SameText(rename.old_key, key_name)) continue;
    if (lines->IndexOfName(rename.new_key) >= 0) return failed;
    // The line keeps its place and its trailing comment.
    lines->SetString(line_index, std::string(rename.new_key) + "=" + value);
    return WithSection(rrUndefinedKey, section_pos);
  }
  return failed;
}

RepairWord FixUndefinedKeys(TCfgmedicSimObjCfg& cfg, RepairWord mode) {
  if (mode != kUndefinedRename && mode != kUndefinedRenameOrEmpty && mode != kUndefinedRenameOrRemove &&
      mode != kUndefinedRemove)
    return 0;
  RepairWord result = 0;
  const auto take = [&result](RepairWord r) {
    if (result == 0) result = r;
  };
  for (int s = 0; s <= cfg.LastFltSimIndex; ++s) {
    TLineList* lines = cfg.GetFltSim(s);
    if (!lines) continue;
    // The line handled is the one removed, also when an earlier line of the
    // same name stayed (a duplicate with a value in the empty-only mode).
    const auto remove = [&](int i) {
      lines->Delete(i);
      cfg.MarkModified();
      take(WithSection(rrUndefinedKey, s));
    };
    int i = 0;
    while (i < lines->Count()) {
      const std::string name = lines->Name(i);
      if (name.empty() || TFSSimObjCfg::IsKnownFltSimKey(name)) {
        ++i;
        continue;
      }
      const std::string value = lines->ValueFromIndex(i);
      if (mode == kUndefinedRemove) {
        remove(i);
        continue;
      }
      const RepairWord r = RenameUndefinedKey(cfg, s, i, name, value);
      const bool renamed = (r & rrFailed) == 0;
      if (renamed) cfg.MarkModified();
      if (renamed || mode == kUndefinedRename || (mode == kUndefinedRenameOrEmpty && !value.empty())) {
        ++i;
        take(r);
      } else {
        remove(i);
      }
    }
  }
  return result;
}

RepairWord FixSectionComments(TCfgmedicSimObjCfg& cfg) {
  if (!cfg.HeaderComments) return 0;
  cfg.MarkModified();
  return rrSectionComments;
}

}  // namespace fk
