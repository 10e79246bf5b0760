#pragma once
// State of the Linux backend, shared by its parts: the Wine prefix in use,
// its drive map and registry, and the per-process cache of directory
// listings through which Windows paths are resolved.
#include <string>
#include <vector>

#include "platform/wine_registry_file.h"

namespace fk::platform::host {

// The prefix folder in use (host path), empty when there is none.
const std::string& PrefixDir();

// The registry files of the prefix; empty when missing.
const winereg::RegistryFile& UserRegistry();
const winereg::RegistryFile& SystemRegistry();

struct Entry {
  std::string name;       // Windows-1252
  std::string host_name;  // as the host spells it
  bool directory = false;
  bool hidden = false;
  bool link = false;  // a symbolic link; directory tells what it points to
};

// The listing of a host folder in NTFS order, without names that contain a
// backslash or that Windows-1252 cannot show. Null when it cannot be read.
const std::vector<Entry>* Listing(const std::string& host_dir);
// Drops the cached listing of the folder that holds host_path.
void Changed(const std::string& host_path);
void ForgetAll();

// The host path of a Windows path; false when its drive is not mapped (the
// path then counts as missing). Components that do not exist keep their
// spelling.
bool Resolve(const std::string& windows_path, std::string& host_path);
// The Windows path of an absolute host path through the drive map, the drive
// whose root holds it with the longest root; false when none does.
bool ToWindows(const std::string& host_path, std::string& windows_path);

// For tests: read the environment (WINEPREFIX, HOME) again.
void Reset();

}  // namespace fk::platform::host
