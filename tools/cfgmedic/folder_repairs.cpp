#include "tools/cfgmedic/folder_repairs.h"

#include <memory>
#include <string_view>

#include "common/file_helpers.h"
#include "common/file_names.h"
#include "common/profile_ini.h"
#include "common/text.h"
#include "platform/fs.h"

namespace fk {
namespace {

// One kind of link of a fltsim section. The flight model is the file
// <sim>.air in the aircraft folder; every other kind names the folder
// <key>.<value>, or the plain folder <key> for an empty value.
struct LinkKind {
  std::string_view key;
  StringList TFSSimObjCfg::*set;
  bool is_file;
  // Whether a link without replacement may be removed or left (modes 2, 3);
  // without a flight model or a model the aircraft cannot be shown.
  bool optional;
  // Whether a section without the key gets the repaired one (panels:
  // only sections that name one are changed).
  bool append_when_missing;
};
constexpr LinkKind kLinkKinds[] = {
    {"sim", &TFSSimObjCfg::SimFiles, true, false, true},
    {"model", &TFSSimObjCfg::ModelFolders, false, false, true},
    {"panel", &TFSSimObjCfg::PanelFolders, false, true, false},
    {"sound", &TFSSimObjCfg::SoundFolders, false, true, true},
    {"soundai", &TFSSimObjCfg::SoundAIFolders, false, true, true},
};

enum LinkMode : RepairWord { kLinksFail = 1, kLinksRemove = 2, kLinksKeep = 3 };

constexpr std::string_view kAirExt = ".air";
constexpr std::string_view kTexturePrefix = "texture.";

// The keys a section added for a lost texture folder takes over from the
// first livery, in this order.
constexpr std::string_view kLostTextureKeys[] = {
    "sim", "model", "panel", "sound", "soundai", "ui_manufacturer", "ui_type", "ui_typerole", "atc_parking_types"};

// The name of a reference set entry ("model.abc=" gives "model.abc").
std::string EntryName(const StringList& set, int i) {
  const std::string& text = set[i];
  return text.empty() || text.back() != '=' ? text : text.substr(0, text.size() - 1);
}

// The value a folder name stands for: the text behind "<key>." ("abc" for
// model.abc, "1.5" for model.1.5), empty for the plain folder.
std::string FolderValue(std::string_view key, const std::string& folder_name) {
  return folder_name.size() > key.size() + 1 ? folder_name.substr(key.size() + 1) : std::string();
}

// The value a flight model file name stands for: the name without ".air".
std::string AirValue(const std::string& file_name) {
  return file_name.size() >= kAirExt.size() ? file_name.substr(0, file_name.size() - kAirExt.size()) : file_name;
}

// A replacement for a missing link: the value of the first flight model
// file, or of the first entry <key>.* when it is a folder with a value.
bool FindReplacement(const TCfgmedicSimObjCfg& cfg, const LinkKind& kind, std::string& value) {
  if (kind.is_file) {
    const std::string air = FindFirstFileName(cfg.Folder + "*" + std::string(kAirExt));
    if (air.empty()) return false;
    value = AirValue(air);
    return true;
  }
  const std::string folder = FindSubfolder(cfg.Folder + std::string(kind.key) + ".*");
  // The mask also matches the plain folder, which has no value to give.
  if (folder.size() <= kind.key.size() + 1) return false;
  value = FolderValue(kind.key, folder);
  return true;
}

// Replaces the value of a key line, keeping the key's spelling and the
// line's trailing comment.
void SetLineValue(TLineList& lines, int i, const std::string& value) { lines.SetString(i, lines.Name(i) + "=" + value); }

// Whether a name from the configuration stays a folder of the aircraft
// folder when appended to it: no separator, no drive.
bool IsPlainName(const std::string& name) { return name.find_first_of("\\/:") == std::string::npos; }

}  // namespace

RepairWord FixBrokenLinks(TCfgmedicSimObjCfg& cfg, RepairWord mode) {
  if (mode == 0) return 0;
  RepairWord result = 0;
  for (const LinkKind& kind : kLinkKinds) (cfg.*kind.set).SetSorted(false);
  for (const LinkKind& kind : kLinkKinds) {
    StringList& set = cfg.*kind.set;
    for (int e = 0; e < set.Count(); ++e) {
      const std::string name = EntryName(set, e);
      const std::string path = cfg.Folder + name;
      if (kind.is_file ? platform::FileExists(path) : platform::DirectoryExists(path)) continue;
      const std::string broken = kind.is_file ? AirValue(name) : FolderValue(kind.key, name);
      // Values that differ only in letter case name the same file or folder
      // (the set holds them once), so all of them are repaired or removed.
      std::string value;
      if (FindReplacement(cfg, kind, value)) {
        for (int n = 0; n <= cfg.LastFltSimIndex; ++n) {
          TLineList* lines = cfg.GetFltSim(n);
          if (!lines) continue;
          const int i = lines->IndexOfName(kind.key);
          if (i < 0) {
            if (kind.append_when_missing) cfg.AppendKeyLine(n, kind.key, value);
          } else if (SameText(lines->ValueFromIndex(i), broken)) {
            SetLineValue(*lines, i, value);
          }
        }
        set.SetString(e, (kind.is_file ? value + std::string(kAirExt) : std::string(kind.key) + "." + value) + "=");
        cfg.MarkModified();
        if (result == 0) result = rrLink;
        continue;
      }
      if (!kind.optional || mode == kLinksFail) {
        // Recorded over an earlier success: one failure fails the step.
        result = rrFailed | rrLink;
      } else if (mode == kLinksRemove) {
        for (int n = 0; n <= cfg.LastFltSimIndex; ++n) {
          TLineList* lines = cfg.GetFltSim(n);
          const int i = lines ? lines->IndexOfName(kind.key) : -1;
          if (i >= 0 && SameText(lines->ValueFromIndex(i), broken)) lines->Delete(i);
        }
        cfg.MarkModified();
        if (result == 0) result = rrLink;
      }
    }
  }
  return result;
}

bool WriteNormalModel(const std::string& model_folder, const std::string& model_cfg) {
  const std::string mdl = FindFirstFileName(model_folder + "*.mdl");
  if (mdl.empty()) return false;
  ProfileIniFile ini(model_cfg);
  return ini.WriteString("models", "normal", ChangeFileExt(mdl, ""));
}

RepairWord FixModelCfgFiles(TCfgmedicSimObjCfg& cfg, RepairWord on) {
  if (on == 0) return 0;
  RepairWord result = 0;
  for (int e = 0; e < cfg.ModelFolders.Count(); ++e) {
    const std::string name = EntryName(cfg.ModelFolders, e);
    const std::string model_folder = cfg.Folder + name + "\\";
    const std::string model_cfg = model_folder + "model.cfg";
    bool writable = IsPlainName(name);
    if (platform::FileExists(model_cfg)) {
      // A model.cfg that cannot be read is not replaced by a new one.
      if (!platform::CanReadFile(model_cfg)) writable = false;
      ProfileIniFile ini(model_cfg);
      // A model folder with an alias borrows another aircraft's model.
      if (!ini.ReadString("fltsim", "alias", "").empty()) continue;
      const std::string normal = ini.ReadString("models", "normal", "");
      if (!normal.empty() && platform::FileExists(model_folder + normal + ".mdl")) continue;
    }
    // A model value that leads out of the aircraft folder is never written to.
    if (writable && WriteNormalModel(model_folder, model_cfg)) {
      // The configuration is rewritten too, although its text is unchanged.
      cfg.MarkModified();
      if (result == 0) result = rrModelCfg;
    } else {
      result = rrFailed | rrModelCfg;
    }
  }
  return result;
}

void AddLostTextureSection(TCfgmedicSimObjCfg& cfg, const std::string& texture_folder_name) {
  std::unique_ptr<TLineList> lines = cfg.NewLineList();
  if (const TLineList* first = cfg.GetFltSim(0)) {
    for (std::string_view key : kLostTextureKeys) {
      const int i = first->IndexOfName(key);
      if (i >= 0) lines->Add((*first)[i]);
    }
  }
  const std::string aircraft = ExtractFileName(ExcludeTrailingBackslash(cfg.Folder));
  const std::string variation = FolderValue("texture", texture_folder_name);
  lines->Add("title=" + aircraft + "_" + variation);
  lines->Add("ui_variation=" + variation);
  lines->Add("ui_createdby=Lost texture found by Hjal's Cfgmedic");
  lines->Add("description=Please check all entries!");
  lines->Add("texture=" + variation);
  cfg.AppendFltSim(std::move(lines));
}

RepairWord AddLostTextureSections(TCfgmedicSimObjCfg& cfg, RepairWord on, const StringList& ignore_list) {
  if (on == 0) return 0;
  RepairWord result = 0;
  // Only folders: a file such as texture.zip beside them holds no livery.
  const auto entries = platform::FindEntries(cfg.Folder + std::string(kTexturePrefix) + "*",
                                             platform::EntryKind::Folders, false);
  for (const platform::DirEntry& entry : entries) {
    if (cfg.TextureFolders.IndexOf(entry.name + "=") >= 0) continue;
    bool ignored = false;
    for (int k = 0; k < ignore_list.Count() && !ignored; ++k)
      ignored = !ignore_list[k].empty() && FindText(entry.name, ignore_list[k]) != std::string::npos;
    if (ignored) continue;
    AddLostTextureSection(cfg, entry.name);
    if (result == 0) result = rrLostTexture;
  }
  return result;
}

}  // namespace fk
