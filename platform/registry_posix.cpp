#include "platform/host_posix.h"
#include "platform/registry.h"

namespace fk::platform {
namespace {

const winereg::RegistryFile& FileOf(Hive hive) {
  return hive == Hive::CurrentUser ? host::UserRegistry() : host::SystemRegistry();
}

// The 32-bit programs' view of HKEY_LOCAL_MACHINE\Software lies under
// Software\Wow6432Node in a 64-bit prefix; it is looked at first, as the
// Windows backend reads the 32-bit view.
std::string Wow64Key(Hive hive, const std::string& key) {
  const std::string norm = winereg::NormalizeKey(key);
  if (hive != Hive::LocalMachine || norm.compare(0, 9, "software\\") != 0) return {};
  return "software\\wow6432node\\" + norm.substr(9);
}

}  // namespace

bool RegistryKeyExists(Hive hive, const std::string& key) {
  const std::string wow = Wow64Key(hive, key);
  return (!wow.empty() && FileOf(hive).KeyExists(wow)) || FileOf(hive).KeyExists(key);
}

bool RegistryReadString(Hive hive, const std::string& key, const std::string& name,
                        std::string& value) {
  const std::string wow = Wow64Key(hive, key);
  if (!wow.empty() && FileOf(hive).KeyExists(wow)) return FileOf(hive).ReadString(wow, name, value);
  return FileOf(hive).ReadString(key, name, value);
}

}  // namespace fk::platform
