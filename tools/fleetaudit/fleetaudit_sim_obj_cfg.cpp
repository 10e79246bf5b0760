/*
 * Checks one sim object's configuration against the disk and returns what it finds as bit flags,
 * which the two tables turn into report lines. EvaluateReferences comes first: it tests each
 * distinct air file and sub-folder once and attaches the fault to its entry in the reference sets.
 * FltSimChecks then scans one fltsim section and combines the stored faults of what that section
 * refers to, so sections sharing a folder cost no further disk access. FileChecks and EffectCheck
 * cover the faults that belong to the whole file and do not depend on the stored ones.
 */
#include "tools/fleetaudit/fleetaudit_sim_obj_cfg.h"

#include <memory>

#include "common/file_helpers.h"
#include "common/file_names.h"
#include "common/one_line_ini_file.h"
#include "common/text.h"
#include "platform/fs.h"
#include "tools/fleetaudit/folder_entries.h"

namespace fk {

// The order here is the order of the lines in a report. The %s is filled with the section's title
// when the line is written.
const std::array<FaultMessage, 22> kSectionFaultMessages = {{
    {kFaultSim, "  sim entry not specified or air-file not found!"},
    {kFaultTitle, "  title entry missing!"},
    {kFaultNotUnique, "  %s is not a unique sim object identifier!"},
    {kFaultModel, "  model entry not specified or model path not found!"},
    {kFaultNoModelCfg, "  no model.cfg found!"},
    {kFaultSoundPath, "  sound path not found!"},
    {kFaultNoSoundCfg, "  no sound.cfg found!"},
    {kFaultPanelPath, "  panel path not found!"},
    {kFaultNoPanelCfg, "  no panel.cfg found!"},
    {kFaultTexture, "  texture entry not specified or texture path not found!"},
    {kFaultSoundAIPath, "  soundai path not found!"},
    {kFaultNoSoundAICfg, "  no soundai.cfg found!"},
    {kFaultNoMdl, "  no mdl-file found. alias definition?"},
    {kFaultNoTextureFiles, "  no texture files (dds, bmp) found!"},
    {kFaultNoCreatedBy, "  FSX \"ui_createdby\" entry missing!"},
    {kFaultNoTypeRole, "  FSX \"ui_typerole\" entry missing!"},
    {kFaultModelAlias, "  model-alias path not valid!"},
    {kFaultSoundAlias, "  sound-alias path not valid!"},
    {kFaultSoundAIAlias, "  soundai-alias path not valid!"},
    {kFaultPanelAlias, "  panel-alias path not valid!"},
    {kFaultTextureFallback, "  texture fallback.1 path not valid!"},
    {kFaultUnknownKey, "  unknown fltsim entry found!"},
}};

// These flags are returned apart from the section flags and are matched against this table alone,
// so the two groups must not be combined in one value.
const std::array<FaultMessage, 6> kFileFaultMessages = {{
    {kFaultSequence, "  fltsim.n sequence error!"},
    {kFaultHeaderComment, "  section header with comment found!"},
    {kFaultEmptySections, "  empty sections found!"},
    {kFaultNoCategory, "  FSX \"category\" entry missing!"},
    {kFaultUnusedTextures, "  unused texture paths found!"},
    {kFaultMissingEffects, "  one ore more effects not found!"},
}};

namespace {

// The fault found for one entry of a reference set. The entry's text stays
// "name=", so the sets stay sorted and are searched by their exact text.
class TReferenceFault : public ListObject {
 public:
  explicit TReferenceFault(int flags) : Flags(flags) {}
  int Flags;
};

// Entries are "name=": the name is all but the final "=".
std::string EntryName(const StringList& set, int i) {
  // Cutting the last character, not splitting at the first "=", keeps a name whole that contains
  // "=" itself: "model.a=b=" gives "model.a=b".
  const std::string& text = set[i];
  return !text.empty() && text.back() == '=' ? text.substr(0, text.size() - 1) : set.Name(i);
}

void Store(StringList& set, int i, int flags) { set.SetObject(i, std::make_unique<TReferenceFault>(flags)); }

// How one kind of sub-folder is checked: its fault when missing, the cfg
// file it must hold (level 2) and the fault of an invalid alias in it.
struct FolderKind {
  // A pointer to member, so that one loop can run over the five sets of whichever object is being
  // checked.
  StringList TFSSimObjCfg::*set;
  int missing;
  int cfg_kind;
  int no_cfg;  // 0: the folder needs no cfg file
  int invalid_alias;
};

// Texture folders have 0 as no_cfg because they may do without a cfg file; their last flag stands
// for a bad fallback instead of a bad alias.
constexpr FolderKind kFolderKinds[] = {
    {&TFSSimObjCfg::ModelFolders, kFaultModel, kModelCfg, kFaultNoModelCfg, kFaultModelAlias},
    {&TFSSimObjCfg::TextureFolders, kFaultTexture, kTextureCfg, 0, kFaultTextureFallback},
    {&TFSSimObjCfg::PanelFolders, kFaultPanelPath, kPanelCfg, kFaultNoPanelCfg, kFaultPanelAlias},
    {&TFSSimObjCfg::SoundFolders, kFaultSoundPath, kSoundCfg, kFaultNoSoundCfg, kFaultSoundAlias},
    {&TFSSimObjCfg::SoundAIFolders, kFaultSoundAIPath, kSoundAICfg, kFaultNoSoundAICfg, kFaultSoundAIAlias},
};

// The deep look at a folder that passed the other checks: its alias (or
// the texture fallback) and the files the simulator would load from it.
int AliasFlags(const FolderKind& kind, const TFolderEntries& folder, const StringList& alias_bases) {
  // No cfg file, no alias: nothing that could lead astray.
  const bool valid = !folder.HasFile(TFSSimpleCfgFile::FileNameOf(kind.cfg_kind)) ||
                     TFSSimpleCfgFile(folder.Folder(), kind.cfg_kind).AliasTargetExists(&alias_bases);
  // A folder without its cfg file counts as valid. This matters for texture folders, since for the
  // other kinds the caller has already reported the absent file and does not come here.
  if (!valid) {
    // A texture folder whose fallback leads nowhere must hold the images itself.
    if (kind.cfg_kind == kTextureCfg && folder.CountMatching("*.dds") == 0 && folder.CountMatching("*.bmp") == 0)
      return kFaultTextureFallback | kFaultNoTextureFiles;
    return kind.invalid_alias;
  }
  if (kind.cfg_kind == kModelCfg && folder.CountMatching("*.mdl") == 0) return kFaultNoMdl;
  return 0;
}

// The keys a section check looks at, found in one pass over its lines.
enum ScannedKey : int {
  // The values index both kScannedKeys and SectionKeys::line, so the enum and the name table must
  // keep the same order, with kScannedKeyCount last as their size.
  kTitleKey, kSimKey, kModelKey, kGuidKey, kPanelKey, kSoundKey, kSoundAIKey, kTextureKey, kCreatedByKey,
  kTypeRoleKey, kScannedKeyCount
};
constexpr std::string_view kScannedKeys[kScannedKeyCount] = {
    "title", "sim", "model", "visual_model_guid", "panel", "sound", "soundai", "texture", "ui_createdby", "ui_typerole"};

struct SectionKeys {
  std::array<int, kScannedKeyCount> line;  // the first line of each key, -1 when none
  bool unknown = false;                    // a key outside the known fltsim keys
};

SectionKeys ScanSection(const TLineList& lines) {
  SectionKeys keys;
  // 0 is a valid line number, so absence needs a value below it.
  keys.line.fill(-1);
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string& text = lines[i];
    if (text.empty()) continue;  // a comment line
    // In a line without "=", find returns npos and substr takes the whole line as the key.
    const std::string_view key = std::string_view(text).substr(0, text.find('='));
    bool scanned = false;
    for (int k = 0; k < kScannedKeyCount && !scanned; ++k) {
      if (!SameText(key, kScannedKeys[k])) continue;
      scanned = true;
      // The first occurrence wins; a repeated key is still recognised but does not replace the
      // line number.
      if (keys.line[k] < 0) keys.line[k] = i;
    }
    // Once an unknown key is found the lookup is skipped, as one is enough to set the flag.
    if (!scanned && !keys.unknown) keys.unknown = !TFSSimObjCfg::IsKnownFltSimKey(key);
  }
  return keys;
}

}  // namespace

// Returns 0 both for a name that is not in the set and for an entry that has not been evaluated.
// At level 0 the folder sets carry no faults, so existing folder references pass without a
// complaint.
int TFleetauditSimObjCfg::StoredFlags(const StringList& set, std::string_view name) {
  int i;
  if (!set.Find(std::string(name) + "=", i)) return 0;
  const auto* fault = set.ObjectAs<TReferenceFault>(i);
  return fault ? fault->Flags : 0;
}

void TFleetauditSimObjCfg::EvaluateReferences(int level, const StringList& alias_bases) {
  // Lists the sim object's folder once; the lookups for air files and sub-folders below are
  // answered from this object.
  const TFolderEntries here(Folder);
  // Air files are tested at every level, before the level can end the method.
  for (int i = 0; i < SimFiles.Count(); ++i) Store(SimFiles, i, here.HasFile(EntryName(SimFiles, i)) ? 0 : kFaultSim);
  if (level < 1) return;
  for (const FolderKind& kind : kFolderKinds) {
    StringList& set = this->*kind.set;
    for (int i = 0; i < set.Count(); ++i) {
      const std::string name = EntryName(set, i);
      int flags = 0;
      if (!here.HasFolder(name)) {
        flags = kind.missing;
      } else if ((level >= 2 && kind.no_cfg) || level >= 4) {
        // Opened just when its content matters: from level 2 for kinds that need a cfg file, from
        // level 4 for texture folders too. An absent cfg file is reported in place of the deeper
        // look, not in addition to it.
        const TFolderEntries sub(Folder + name + "\\");
        if (level >= 2 && kind.no_cfg && !sub.HasFile(TFSSimpleCfgFile::FileNameOf(kind.cfg_kind)))
          flags = kind.no_cfg;
        else if (level >= 4)
          flags = AliasFlags(kind, sub, alias_bases);
      }
      Store(set, i, flags);
    }
  }
}

// For callers that have not scanned the section. FltSimChecks calls FolderFlags directly with the
// line numbers it already has.
int TFleetauditSimObjCfg::ReferenceFlags(const TLineList& section, std::string_view key) const {
  return FolderFlags(section, section.IndexOfName(key), key);
}

int TFleetauditSimObjCfg::FolderFlags(const TLineList& section, int line, std::string_view key) const {
  // A section must name a model and a texture, so their absence is a fault; panel, sound and
  // soundai are optional.
  if (line < 0) {
    if (key == "model") return kFaultModel;
    if (key == "texture") return kFaultTexture;
    return 0;
  }
  const std::string value = section.ValueFromIndex(line);
  // The value is the folder's extension: "texture=2" means the folder "texture.2", while an empty
  // "texture=" means plain "texture".
  const std::string name = value.empty() ? std::string(key) : std::string(key) + "." + value;
  // The comparison is exact, so key has to be passed in lower case. Any other key ends in a null
  // set and gives 0.
  const StringList* set = key == "model"     ? &ModelFolders
                          : key == "texture" ? &TextureFolders
                          : key == "panel"   ? &PanelFolders
                          : key == "sound"   ? &SoundFolders
                          : key == "soundai" ? &SoundAIFolders
                                             : nullptr;
  return set ? StoredFlags(*set, name) : 0;
}

int TFleetauditSimObjCfg::FltSimChecks(int index, int level) const {
  const TLineList* lines = GetFltSim(index);
  // -1 has every bit set, so a caller must test the sign before it tests flags; FullCheck skips
  // the section when the result is not positive.
  if (!lines) return -1;
  const SectionKeys keys = ScanSection(*lines);
  int s = 0;
  if (keys.line[kTitleKey] < 0) s |= kFaultTitle;
  if (keys.line[kSimKey] < 0) {
    // sim.cfg files of FSX sim objects other than aircraft need no flight model.
    if (CfgKind == 0) s |= kFaultSim;
  } else {
    // "sim=b738" is looked up as "b738.air", the form in which SimFiles holds its names.
    s |= StoredFlags(SimFiles, lines->ValueFromIndex(keys.line[kSimKey]) + ".air");
  }
  s |= FolderFlags(*lines, keys.line[kModelKey], "model");
  // FSX finds the model by its GUID; the folder need not hold one.
  if ((s & kFaultNoMdl) && keys.line[kGuidKey] >= 0) s &= ~kFaultNoMdl;
  for (int k : {kPanelKey, kSoundKey, kSoundAIKey, kTextureKey}) s |= FolderFlags(*lines, keys.line[k], kScannedKeys[k]);
  if (level >= 3) {
    // The two FSX entries are asked of CfgKind 0 alone, as with the missing sim entry above;
    // unknown keys are reported for both kinds of file.
    if (CfgKind == 0 && keys.line[kCreatedByKey] < 0) s |= kFaultNoCreatedBy;
    if (CfgKind == 0 && keys.line[kTypeRoleKey] < 0) s |= kFaultNoTypeRole;
    if (keys.unknown) s |= kFaultUnknownKey;
  }
  return s;
}

int TFleetauditSimObjCfg::FileChecks(int level, const StringList& ignore_texture_folders) const {
  int f = 0;
  if (SequenceError) f |= kFaultSequence;
  if (HeaderComments) f |= kFaultHeaderComment;
  if (level >= 2) {
    for (int i = 0; i < Sections.Count(); ++i) {
      TLineList* lines = nullptr;
      if (GetSectionLines(i, lines) && lines->Empty()) {
        // One flag covers the whole file, so the first empty section ends the search.
        f |= kFaultEmptySections;
        break;
      }
    }
  }
  if (level >= 3 && !KeyExists("General", "category")) f |= kFaultNoCategory;
  if (level >= 4) {
    for (const platform::DirEntry& e : platform::FindEntries(Folder + "texture.*", platform::EntryKind::Folders, true)) {
      if (e.name.empty() || e.name[0] == '.') continue;
      int i;
      // A folder counts as used when some section refers to it: "texture.2" is found as
      // "texture.2=" if a section has "texture=2".
      if (TextureFolders.Find(e.name + "=", i)) continue;
      // An ignore item may stand anywhere in the name, so "common" also excuses "texture.common"
      // and "texture.common2".
      bool ignored = false;
      for (int k = 0; k < ignore_texture_folders.Count() && !ignored; ++k)
        ignored = FindText(e.name, ignore_texture_folders[k]) != std::string::npos;
      if (!ignored) {
        f |= kFaultUnusedTextures;
        break;
      }
    }
  }
  return f;
}

int TFleetauditSimObjCfg::EffectCheck(StringList& effect_files, const std::string& fs_path) const {
  TLineList* lines = nullptr;
  if (!FindSection("effects", lines)) return 0;
  for (int i = 0; i < lines->Count(); ++i) {
    std::string value = lines->ValueFromIndex(i);
    // An entry without a value names no effect and is passed over.
    if (value.empty()) continue;
    // "fx_tchdwn, 1": the effect file, then the simulator's parameters.
    const std::size_t comma = value.find(',');
    if (comma != std::string::npos) value.erase(comma);
    // "fx_tchdwn, 1" has been cut to "fx_tchdwn" and becomes "fx_tchdwn.fx"; a value that already
    // ends in ".fx" stays as it is.
    const std::string name = ChangeFileExt(value, ".fx");
    int at;
    bool missing;
    // effect_files is shared by all sim objects of a run and serves as a cache: the answer is part
    // of the text, so a known effect stands as "fx_tchdwn.fx=1" or "fx_tchdwn.fx=0" and needs no
    // second look at the disk.
    if (effect_files.Find(name + "=1", at)) {
      missing = false;
    } else if (effect_files.Find(name + "=0", at)) {
      missing = true;
    } else {
      // No separator is added, so fs_path must end with a backslash.
      missing = !platform::FileExists(fs_path + "Effects\\" + name);
      effect_files.Add(name + (missing ? "=0" : "=1"));
    }
    if (missing) return kFaultMissingEffects;
  }
  return 0;
}

}  // namespace fk
