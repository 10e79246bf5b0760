#pragma once
// The simulator's main configuration file, FS9.cfg or FSX.cfg, read for the
// folders in which the simulator looks for sim objects. FSX lists them in
// [Main] as SimObjectPaths.0, .1, ... (relative to the simulator folder or
// absolute); FS9 has the one fixed folder "Aircraft\". Read, never written.
//
// Made with TComfortINIFile::Create<TFSCfgObj>(file_name).
#include <string>
#include <string_view>

#include "common/comfort_ini_file.h"
#include "common/string_list.h"

namespace fk {

class TFSCfgObj : public TComfortINIFile {
 public:
  TFSCfgObj(Token token, const std::string& file_name);

  void Clear() override;

  // 9 when the path contains "FS9", else 10 when it contains "FSX", else -1.
  static int SimVersionOf(std::string_view file_name);

  int SimVersion = -1;
  // The sim-object folders in file order, each with a trailing backslash,
  // relative ones as written.
  StringList SimObjectFolders;

 protected:
  void AfterLoadContent() override;
  void BeforeSaveContent() override {}
};

}  // namespace fk
