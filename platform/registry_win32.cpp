/*
 * Opens keys with KEY_WOW64_32KEY, so a 64-bit build reads the same view as a 32-bit one, and
 * closes each opened key before returning.
 */
#include <windows.h>

#include "platform/registry.h"

namespace fk::platform {
namespace {

HKEY Root(Hive hive) { return hive == Hive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

// RegOpenKeyExA takes the subkey without a leading backslash.
std::string Relative(const std::string& key) {
  std::size_t b = 0;
  while (b < key.size() && key[b] == '\\') ++b;
  return key.substr(b);
}

}  // namespace

bool RegistryKeyExists(Hive hive, const std::string& key) {
  HKEY h;
  if (RegOpenKeyExA(Root(hive), Relative(key).c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &h) != ERROR_SUCCESS)
    return false;
  RegCloseKey(h);
  return true;
}

bool RegistryReadString(Hive hive, const std::string& key, const std::string& name,
                        std::string& value) {
  HKEY h;
  if (RegOpenKeyExA(Root(hive), Relative(key).c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &h) != ERROR_SUCCESS)
    return false;
  DWORD type = 0, size = 0;
  // The first query fetches only type and size. REG_EXPAND_SZ passes too, its variables left
  // unexpanded.
  bool ok = RegQueryValueExA(h, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ);
  if (ok) {
    std::string buf(size + 1, '\0');
    ok = RegQueryValueExA(h, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&buf[0]), &size) ==
         ERROR_SUCCESS;
    if (ok) {
      // size counts stored terminators, so "C:\FS" may arrive as 6 bytes and is trimmed to 5; data
      // stored without one is kept whole.
      buf.resize(size);
      while (!buf.empty() && buf.back() == '\0') buf.pop_back();
      value = buf;
    }
  }
  RegCloseKey(h);
  return ok;
}

}  // namespace fk::platform
