#pragma once
// Keyed access to an INI file by the rules of the Windows private-profile
// functions, one implementation for both platforms: section and key names
// are trimmed and compare without regard to case; a value is the text after
// the first "=", trimmed, with one pair of matching quotes dropped, at most
// 2047 characters of it seen; lines that start with ";" are comments; the
// first of duplicate sections and keys wins. Writing a key changes its one
// line (or adds one) and keeps every other line byte for byte; the file is
// replaced atomically.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/string_list.h"

namespace fk {

class ProfileIniFile {
 public:
  explicit ProfileIniFile(std::string file_name);
  virtual ~ProfileIniFile();

  const std::string& FileName() const { return file_name_; }

  std::string ReadString(std::string_view section, std::string_view key, std::string_view default_value);
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t default_value);
  bool ReadBool(std::string_view section, std::string_view key, bool default_value);
  // Date-times are written as "YYYY-MM-DD hh:mm:ss"; other text gives the default.
  double ReadDateTime(std::string_view section, std::string_view key, double default_value);

  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  bool WriteBool(std::string_view section, std::string_view key, bool value);
  bool WriteDateTime(std::string_view section, std::string_view key, double value);

  // The key names of a section, in file order (a name given twice is listed twice).
  void ReadSection(std::string_view section, StringList& keys);
  // "key=value" for each key name of the section, in file order; the value
  // of a name is looked up by that name, so duplicates give the first value.
  void ReadSectionValues(std::string_view section, StringList& lines);
  // A section exists when it holds at least one key.
  bool SectionExists(std::string_view section);
  bool EraseSection(std::string_view section);
  bool DeleteKey(std::string_view section, std::string_view key);

 private:
  struct Line {
    std::string text;  // as in the file, without its line end
    std::string eol;   // "\r\n", "\n", "\r" or "" for the last line
    enum Kind { kOther, kSection, kKey } kind = kOther;
    std::string name;  // section or key name, trimmed
  };
  bool Load();
  bool Save();
  // Index of the header line of the first section of that name, -1 when none.
  int FindSectionLine(std::string_view section) const;
  // First line after the section's header that starts the next section (or the end).
  int SectionEnd(int header) const;
  int FindKeyLine(int header, std::string_view key) const;
  std::string LineEnd() const;

  std::string file_name_;
  bool loaded_ = false;
  // The file exists but could not be read: it is never written, so that
  // nothing of it is lost.
  bool unreadable_ = false;
  std::vector<Line> lines_;
};

// Values as the private-profile functions return them: the text after the
// first "=", trimmed, one pair of matching quotes dropped, 2047 characters at most.
std::string ProfileValue(std::string_view line_after_equals);

std::string DateTimeToText(double value);
bool TextToDateTime(std::string_view text, double& value);

}  // namespace fk
