#pragma once
// The small cfg files of an aircraft's sub-folders, of which the tools read
// one value: "model.cfg", "panel.cfg", "sound.cfg" and "soundai.cfg" name
// another folder with [fltsim] "alias", "texture.cfg" with [fltsim]
// "fallback.1". Read and written key by key (see ProfileIniFile).
#include <string>

#include "common/profile_ini.h"
#include "common/string_list.h"

namespace fk {

// An INI file of which one value is read when it is created; a missing
// file, section or key gives an empty value.
class TOneLineINIFile : public ProfileIniFile {
 public:
  TOneLineINIFile(const std::string& file_name, const std::string& section, const std::string& key);

  std::string Value;
  bool HasValue = false;
};

// Which folder of an aircraft a small cfg file belongs to.
enum TFSSimpleCfgKind : int {
  kModelCfg = 1,
  kPanelCfg = 2,
  kSoundCfg = 3,
  kSoundAICfg = 4,
  kTextureCfg = 5,
};

class TFSSimpleCfgFile : public TOneLineINIFile {
 public:
  // folder: the sub-folder (a trailing backslash is added when missing).
  TFSSimpleCfgFile(const std::string& folder, int kind);

  // The file name of a kind ("model.cfg", ...), "" for an unknown kind.
  static const char* FileNameOf(int kind);

  // Whether the folder the value names exists: true without a value; an
  // absolute value is tested as it stands; a texture fallback relative to
  // the texture folder itself; any other relative value against each base
  // folder in turn (true when there are no bases).
  bool AliasTargetExists(const StringList* base_folders) const;

  int Kind;
  std::string Folder;
  std::string CfgFileName;
};

}  // namespace fk
