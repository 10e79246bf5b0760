#pragma once
// The Windows registry, read only. On Windows the real registry (the 32-bit
// view, where the simulators' installers wrote); on Linux the text registry
// of the Wine prefix in use.
#include <string>

namespace fk::platform {

enum class Hive { CurrentUser, LocalMachine };

// key: "\Software\..." or "Software\..." (a leading backslash is ignored).
bool RegistryKeyExists(Hive hive, const std::string& key);
// A string value; false when the key or value is missing or no string.
bool RegistryReadString(Hive hive, const std::string& key, const std::string& name,
                        std::string& value);

}  // namespace fk::platform
