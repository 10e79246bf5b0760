#pragma once
// Reader of the text registry files of a Wine prefix ("user.reg",
// "system.reg"). Only string values are kept; key and value names are
// looked up without regard to case.
#include <map>
#include <string>
#include <string_view>

namespace fk::winereg {

class RegistryFile {
 public:
  // Parses the text of one registry file; false when it does not start with
  // "WINE REGISTRY Version 2" (the content is then empty).
  bool Parse(std::string_view text);

  bool KeyExists(std::string_view key) const;
  // The string value (Windows-1252) of name in key; "" or "@" names the
  // default value. False when the key or the value is missing or no string.
  bool ReadString(std::string_view key, std::string_view name, std::string& value) const;

 private:
  using Values = std::map<std::string, std::string>;  // folded name -> value
  std::map<std::string, Values> keys_;                // folded key path -> values
};

// Key names as a registry call gives them ("\Software\X" or "Software\X/")
// to the form used for look-up: no leading or trailing backslash, folded case.
std::string NormalizeKey(std::string_view key);

}  // namespace fk::winereg
