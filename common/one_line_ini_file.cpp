/*
 * Reads one value from a small cfg file on construction and checks whether the folder it names
 * exists. The kind selects both the file name and the key, and the value is then a snapshot: later
 * writes through the base class do not change it.
 */
#include "common/one_line_ini_file.h"

#include "common/file_helpers.h"
#include "common/file_names.h"
#include "platform/fs.h"

namespace fk {

TOneLineINIFile::TOneLineINIFile(const std::string& file_name, const std::string& section, const std::string& key)
    : ProfileIniFile(file_name) {
  Value = ReadString(section, key, "");
  // A key that is present but empty counts as no value, just like a missing one.
  HasValue = !Value.empty();
}

const char* TFSSimpleCfgFile::FileNameOf(int kind) {
  switch (kind) {
    case kModelCfg: return "model.cfg";
    case kPanelCfg: return "panel.cfg";
    case kSoundCfg: return "sound.cfg";
    case kSoundAICfg: return "soundai.cfg";
    case kTextureCfg: return "texture.cfg";
    default: return "";
  }
}

// The base class is built before the members, so the path is composed from the argument and not
// from Folder. CfgFileName does use Folder, which works because Folder is declared before it.
TFSSimpleCfgFile::TFSSimpleCfgFile(const std::string& folder, int kind)
    : TOneLineINIFile(IncludeTrailingBackslash(folder) + FileNameOf(kind), "fltsim",
                      kind == kTextureCfg ? "fallback.1" : "alias"),
      Kind(kind),
      Folder(IncludeTrailingBackslash(folder)),
      CfgFileName(Folder + FileNameOf(kind)) {}

bool TFSSimpleCfgFile::AliasTargetExists(const StringList* base_folders) const {
  if (!HasValue) return true;
  if (!IsRelativePath(Value)) return platform::DirectoryExists(Value);
  // A texture fallback is relative to the texture folder itself.
  if (Kind == kTextureCfg) return platform::DirectoryExists(Folder + Value);
  // With no base to test against, the alias is not reported as broken.
  if (!base_folders || base_folders->Empty()) return true;
  for (int i = 0; i < base_folders->Count(); ++i)
    if (platform::DirectoryExists((*base_folders)[i] + Value)) return true;
  return false;
}

}  // namespace fk
