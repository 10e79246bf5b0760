/*
 * Turns an aircraft's configuration file into a list of liveries addressed by number. On loading,
 * AfterLoadSections sorts the fltsim sections to the front and sets LastFltSimIndex;
 * AfterLoadContent relies on both when it checks the numbering and collects titles and referenced
 * folders. The accessors use a fltsim index directly as a section index, so they fit only while
 * that order lasts. PlaceFltSims and BeforeSaveSections can change it and therefore belong at the
 * end of the work.
 */
#include "fsenv/fs_sim_obj_cfg.h"

#include "common/file_helpers.h"
#include "common/file_names.h"
#include "common/text.h"
#include "platform/fs.h"

namespace fk {
namespace {
constexpr std::string_view kFltSimPrefix = "fltsim.";

// "name=" entry of a referenced folder: the key alone for an empty value
// (the folder "texture"), key + "." + value otherwise ("texture.AAL").
std::string FolderEntry(std::string_view key, const std::string& value) {
  std::string entry(key);
  if (!value.empty()) entry += "." + value;
  return entry + "=";
}
}  // namespace

// KnownFltSimKeys repeats this list, so a key added here must be added there too, and both array
// sizes in the class raised.
const std::array<std::string_view, 23> TFSSimObjCfg::FltSimKeyOrder = {
    "title",           "sim",          "model",         "visual_model_guid", "sound",
    "soundai",         "texture",      "panel",         "kb_checklists",     "kb_reference",
    "atc_airline",     "atc_flight_number", "atc_heavy", "atc_parking_codes", "atc_parking_types",
    "atc_id",          "atc_id_color", "ui_manufacturer", "ui_type",         "ui_typerole",
    "ui_variation",    "ui_createdby", "description"};

// FltSimKeyOrder, then the three keys the sort leaves where they are.
const std::array<std::string_view, 26> TFSSimObjCfg::KnownFltSimKeys = {
    "title",           "sim",          "model",         "visual_model_guid", "sound",
    "soundai",         "texture",      "panel",         "kb_checklists",     "kb_reference",
    "atc_airline",     "atc_flight_number", "atc_heavy", "atc_parking_codes", "atc_parking_types",
    "atc_id",          "atc_id_color", "ui_manufacturer", "ui_type",         "ui_typerole",
    "ui_variation",    "ui_createdby", "description",
    "prop_anim_ratio", "visual_damage", "atc_model"};

TFSSimObjCfg::TFSSimObjCfg(Token token, const std::string& file_or_folder)
    : TComfortINIFile(token, file_or_folder),
      Folder(ExtractFilePath(file_or_folder)),
      Titles(false, StringList::Dupes::Accept),
      SimFiles(true, StringList::Dupes::Ignore),
      ModelFolders(true, StringList::Dupes::Ignore),
      PanelFolders(true, StringList::Dupes::Ignore),
      SoundFolders(true, StringList::Dupes::Ignore),
      SoundAIFolders(true, StringList::Dupes::Ignore),
      TextureFolders(true, StringList::Dupes::Ignore) {}

bool TFSSimObjCfg::CheckFile(std::string& name) {
  // An empty file part means the name is a folder ending in a backslash. The first such call
  // settles CfgKind, preferring aircraft.cfg; later calls keep that choice. sim.cfg is taken
  // without a look at the disk, and the inherited check judges the result.
  if (!name.empty() && ExtractFileName(name).empty()) {
    const std::string folder = name;
    if (CfgKind == -1) {
      name = folder + "aircraft.cfg";
      if (platform::FileExists(name)) {
        CfgKind = 0;
      } else {
        name = folder + "sim.cfg";
        CfgKind = 1;
      }
    } else {
      name = folder + (CfgKind == 0 ? "aircraft.cfg" : "sim.cfg");
    }
  }
  return TComfortINIFile::CheckFile(name);
}

void TFSSimObjCfg::Clear() {
  Titles.Clear();
  for (StringList* set : {&SimFiles, &ModelFolders, &PanelFolders, &SoundFolders, &SoundAIFolders, &TextureFolders}) {
    set->Clear();
    set->SetSorted(true);
  }
  LastFltSimIndex = -1;
  TComfortINIFile::Clear();
}

bool TFSSimObjCfg::IsFltSimSection(std::string_view section_name) {
  return StartsText(kFltSimPrefix, section_name);
}

int TFSSimObjCfg::FltSimNumber(std::string_view section_name, int none_value) {
  if (!IsFltSimSection(section_name)) return none_value;
  std::int32_t n;
  // n is read only after a successful parse. "fltsim.12" gives 12; "fltsim.1234" is cut to "123"
  // and gives 123.
  return TryParseInt(section_name.substr(kFltSimPrefix.size(), 3), n) ? n : none_value;
}

bool TFSSimObjCfg::IsKnownFltSimKey(std::string_view key) {
  for (std::string_view known : KnownFltSimKeys)
    if (SameText(known, key)) return true;
  return false;
}

int TFSSimObjCfg::CompareFltSimSections(const StringList& sections, int a, int b) {
  // Numbers of at most three characters stay below 9998 and other sections start at 9999, so these
  // land behind every fltsim section. Adding i keeps them in their previous order: at positions 2
  // and 5 their keys are 10001 and 10004.
  auto key = [&](int i) {
    const std::string& name = sections[i];
    return IsFltSimSection(name) ? FltSimNumber(name, 9998) : i + 9999;
  };
  return key(a) - key(b);
}

void TFSSimObjCfg::AfterLoadSections() {
  SortSections(CompareFltSimSections);
  int count = 0;
  while (count < Sections.Count() && IsFltSimSection(Sections[count])) ++count;
  // Without fltsim sections this is -1, which makes the loops up to LastFltSimIndex run zero
  // times.
  LastFltSimIndex = count - 1;
}

void TFSSimObjCfg::BeforeSaveSections() {
  const int leading = IndexOfSection("");
  // Sorting on load put the fltsim sections ahead of the section with the empty name. It has to
  // lead again, since lines before the first header of an INI file belong to no named section.
  if (leading > 0) Sections.Move(leading, 0);
}

void TFSSimObjCfg::AfterLoadContent() {
  SequenceError = false;
  // Each number must equal its position: fltsim.0 followed by fltsim.2 fails at index 1, and so
  // does a repeated or unreadable number.
  for (int i = 0; i <= LastFltSimIndex; ++i)
    if (FltSimNumber(Sections[i], -1) != i) SequenceError = true;
  BuildReferenceLists();
  if (SequenceError) {
    LostTextures = false;
  } else {
    // "texture.*" also matches the plain "texture" folder.
    const int on_disk = Folder.empty() ? 0 : CountFiles(Folder + "texture.*");
    // Only counts are compared: "texture=" and "texture.AAL=" against three matches on disk give
    // true.
    LostTextures = TextureFolders.Count() < on_disk;
  }
}

void TFSSimObjCfg::BuildReferenceLists() {
  for (int n = 0; n <= LastFltSimIndex; ++n) {
    const TLineList* lines = GetFltSim(n);
    if (!lines) continue;
    const std::string title = lines->Value("title");
    // GetTitle turns this placeholder back into an empty text.
    Titles.Add(title.empty() ? " " : title);
    const int sim = lines->IndexOfName("sim");
    if (sim >= 0) SimFiles.Add(lines->ValueFromIndex(sim) + ".air=");
    ModelFolders.Add(FolderEntry("model", lines->Value("model")));
    const std::pair<std::string_view, StringList*> kinds[] = {
        {"panel", &PanelFolders}, {"sound", &SoundFolders}, {"soundai", &SoundAIFolders},
        {"texture", &TextureFolders}};
    for (const auto& [key, set] : kinds) {
      const int i = lines->IndexOfName(key);
      if (i >= 0) set->Add(FolderEntry(key, lines->ValueFromIndex(i)));
    }
  }
}

void TFSSimObjCfg::AppendFltSim(std::unique_ptr<TLineList> lines) {
  if (!lines) lines = NewLineList();
  // The title is read before the move below hands the lines over. With LastFltSimIndex 2, the new
  // section becomes fltsim.3 at position 3.
  const std::string title = lines->Value("title");
  ++LastFltSimIndex;
  InsertSection(LastFltSimIndex, std::string(kFltSimPrefix) + IntToStr(LastFltSimIndex), std::move(lines));
  Titles.Add(title);
}

TLineList* TFSSimObjCfg::GetFltSim(int n) const {
  TLineList* lines = nullptr;
  if (n < 0 || n > LastFltSimIndex) return nullptr;
  GetSectionLines(n, lines);
  return lines;
}

std::string TFSSimObjCfg::ReadFltSimValue(int n, std::string_view key) const {
  const TLineList* lines = GetFltSim(n);
  return lines ? lines->Value(key) : std::string();
}

std::string TFSSimObjCfg::GetTitle(int n) const {
  if (n < 0 || n > LastFltSimIndex || n >= Titles.Count()) return {};
  const std::string& title = Titles[n];
  return title == " " ? std::string() : title;
}

int TFSSimObjCfg::IndexOfTitle(std::string_view title) const {
  const int i = Titles.IndexOf(title);
  return i > LastFltSimIndex ? -1 : i;
}

bool TFSSimObjCfg::SortFltSimKeys(int mode) {
  if (mode <= 0) return false;
  bool changed = false;
  for (int n = 0; n <= LastFltSimIndex; ++n) {
    TLineList* lines = GetFltSim(n);
    if (!lines) continue;
    if (mode == 1) {
      // By whole text without regard to case; comment lines have the empty
      // text and so come first. Stable, so equal lines keep their order.
      lines->Sort();
      changed = true;
      continue;
    }
    int place = 0;
    for (std::string_view key : FltSimKeyOrder) {
      const int i = lines->IndexOfName(key);
      if (i < 0) continue;
      // place counts the keys found so far, so absent keys leave no gap. From model, title,
      // texture, title moves from 1 to 0; model and texture then already stand at 1 and 2.
      if (i != place) {
        lines->Move(i, place);
        MarkModified();
        changed = true;
      }
      ++place;
    }
  }
  return changed;
}

bool TFSSimObjCfg::PlaceFltSims(int mode) {
  if (mode <= 0) return false;
  // Taking the first section each time keeps their order: fltsim.0, fltsim.1, General becomes
  // fltsim.1, General, fltsim.0 and then General, fltsim.0, fltsim.1.
  for (int i = 0; i <= LastFltSimIndex && Sections.Count() > 0; ++i) Sections.Move(0, Sections.Count() - 1);
  MarkModified();
  return true;
}

}  // namespace fk
