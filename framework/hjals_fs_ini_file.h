#pragma once
// The shared settings file and the keys of its "Main" section.
#include <cstdint>
#include <string>

#include "common/profile_ini.h"
#include "common/string_list.h"

namespace fk {

class THjalsFSINIFile : public ProfileIniFile {
 public:
  explicit THjalsFSINIFile(std::string file_name);

  // Reads the six shared keys of "Main" into the fields.
  void ReadMain();
  // Writes the current local date and time as "LastRun" of "Main".
  bool WriteLastRun();

  std::int32_t ForceVersion = -1;
  std::string OutputFile;
  bool WaitAtEnd = false;
  std::string RenameExtension = ".~bgl";
  bool UseLastRun = false;
  double LastRun = 0;
};

// A path-list section: the values in file order, each with a trailing
// backslash; entries whose text starts with ";", "/" or "#" are left out.
void ReadPathSection(THjalsFSINIFile& ini, const std::string& section, StringList& list);

}  // namespace fk
