#pragma once
// Discovery of the installed simulators in the registry.
#include <bitset>
#include <cstdint>
#include <string>

namespace fk {

class TFSRegistry {
 public:
  TFSRegistry();

  std::string FS9Path;
  std::string FSXPath;
  std::string DefaultPath;
  std::string FS9CfgFile;
  std::string FSXCfgFile;
  std::string DefaultCfgFile;
  std::bitset<256> InstalledVersions;
  std::uint8_t DefaultVersion = 0;
};

}  // namespace fk
