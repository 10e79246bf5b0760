/*
 * Keeps an INI file in memory as a list of classified lines, each with its original text and line
 * end. The first access loads the file once, and later reads search that list, so changes made on
 * disk afterwards are not seen. Lookups find the section header first and then search up to the
 * next header. Writes change the list and then save the whole file from it, which is how untouched
 * lines survive unchanged. The typed functions all go through the string functions.
 */
#include "common/profile_ini.h"

#include <cstdio>

#include "common/text.h"
#include "platform/date_time.h"
#include "platform/fs.h"

namespace fk {
namespace {

constexpr std::size_t kMaxValue = 2047;  // the profile functions' 2048-character buffer

bool Space(char c) { return c == ' ' || c == '\t'; }

std::string TrimSpaces(std::string_view s) {
  // Line ends are dropped at the back only; blanks and tabs go on both sides.
  std::size_t b = 0, e = s.size();
  while (b < e && Space(s[b])) ++b;
  while (e > b && (Space(s[e - 1]) || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace

// Blanks inside the quotes survive because trimming comes first: "' x '" gives " x ". The length
// test keeps a lone quote from counting as both ends of a pair. The cut comes last, so the quotes
// do not use up any of the length.
std::string ProfileValue(std::string_view raw) {
  std::string v = TrimSpaces(raw);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (v.size() > kMaxValue) v.resize(kMaxValue);
  return v;
}

std::string DateTimeToText(double value) {
  int y, mo, d, h, mi, s, ms;
  platform::DecodeDateTime(value, y, mo, d, h, mi, s, ms);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
  return buf;
}

// value is written only on success, so the caller's variable stays untouched by bad text.
bool TextToDateTime(std::string_view text, double& value) {
  // Exactly "YYYY-MM-DD hh:mm:ss".
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return false;
  // Takes digits only, so a sign or blank inside a field, as in "2024- 1-05", is refused.
  auto num = [&](std::size_t at, std::size_t len, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + len; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int y, mo, d, h, mi, s;
  if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, s))
    return false;
  // February allows 29 here; the leap-year test below then refuses it for years such as 1900, but
  // not 2000.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h > 23 || mi > 59 || s > 59) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (mo == 2 && d == 29 && !leap) return false;
  value = platform::EncodeDateTime(y, mo, d, h, mi, s, 0);
  return true;
}

ProfileIniFile::ProfileIniFile(std::string file_name) : file_name_(std::move(file_name)) {}

ProfileIniFile::~ProfileIniFile() = default;

bool ProfileIniFile::Load() {
  if (loaded_) return true;
  // Set before reading, so a failed read is not tried again by later calls.
  loaded_ = true;
  lines_.clear();
  std::string data;
  if (!platform::ReadWholeFile(file_name_, data)) {
    platform::FileInfo info;
    // If the file's details can be had although reading failed, it exists and Save must refuse. A
    // file that is simply missing leaves the flag false, so the first write can create it.
    unreadable_ = platform::GetFileInfo(file_name_, info);
    return false;
  }
  std::size_t pos = 0;
  while (pos < data.size()) {
    Line line;
    std::size_t end = data.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      line.text = data.substr(pos);
      pos = data.size();
    } else {
      line.text = data.substr(pos, end - pos);
      // CR LF counts as one line end of two characters; a lone CR or LF ends a line by itself.
      const std::size_t eol_len = data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n' ? 2 : 1;
      line.eol = data.substr(end, eol_len);
      pos = end + eol_len;
    }
    const std::string t = TrimSpaces(line.text);
    if (!t.empty() && t[0] == '[') {
      line.kind = Line::kSection;
      const std::size_t close = t.find(']');
      // For "[ab]" the bracket is at 3, so two characters from 1 are the name. Without a "]" the
      // rest of the line is taken.
      line.name = TrimSpaces(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
    } else if (!t.empty() && t[0] != ';') {
      line.kind = Line::kKey;
      // A line without "=" becomes a key whose name is the whole trimmed line.
      line.name = TrimSpaces(std::string_view(t).substr(0, t.find('=')));
    }
    lines_.push_back(std::move(line));
  }
  return true;
}

// New lines take the style of the first line end found, so a file with LF stays that way.
std::string ProfileIniFile::LineEnd() const {
  for (const Line& l : lines_)
    if (!l.eol.empty()) return l.eol;
  return "\r\n";
}

int ProfileIniFile::FindSectionLine(std::string_view section) const {
  const std::string want = TrimSpaces(section);
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::kSection && SameText(lines_[i].name, want)) return static_cast<int>(i);
  return -1;
}

int ProfileIniFile::SectionEnd(int header) const {
  std::size_t i = static_cast<std::size_t>(header) + 1;
  while (i < lines_.size() && lines_[i].kind != Line::kSection) ++i;
  return static_cast<int>(i);
}

int ProfileIniFile::FindKeyLine(int header, std::string_view key) const {
  const std::string want = TrimSpaces(key);
  const int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    const Line& l = lines_[static_cast<std::size_t>(i)];
    if (l.kind == Line::kKey && SameText(l.name, want)) return i;
  }
  return -1;
}

std::string ProfileIniFile::ReadString(std::string_view section, std::string_view key,
                                       std::string_view default_value) {
  Load();
  const int header = FindSectionLine(section);
  const int k = header < 0 ? -1 : FindKeyLine(header, key);
  if (k < 0) return std::string(default_value);
  const std::string& text = lines_[static_cast<std::size_t>(k)].text;
  const std::size_t eq = text.find('=');
  // A key without "=" exists, so it gives an empty string and not the default.
  return eq == std::string::npos ? std::string() : ProfileValue(std::string_view(text).substr(eq + 1));
}

// A missing key arrives as empty text, so it is treated the same as a key with an empty value.
std::int32_t ProfileIniFile::ReadInteger(std::string_view section, std::string_view key,
                                         std::int32_t default_value) {
  return ParseIntDefault(ReadString(section, key, ""), default_value);
}

bool ProfileIniFile::ReadBool(std::string_view section, std::string_view key, bool default_value) {
  return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

double ProfileIniFile::ReadDateTime(std::string_view section, std::string_view key, double default_value) {
  double v;
  return TextToDateTime(ReadString(section, key, ""), v) ? v : default_value;
}

bool ProfileIniFile::Save() {
  if (unreadable_) return false;
  std::string data;
  // Text and line end are joined as they were loaded, so a last line without a line end stays
  // without one.
  for (const Line& l : lines_) data += l.text + l.eol;
  return platform::WriteFileAtomic(file_name_, data);
}

// The value is written as it stands, with no quotes added. Reading it back trims it and drops an
// outer pair of quotes, so a value that needs its outer blanks must be passed in quotes.
bool ProfileIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Load();
  const std::string sec = TrimSpaces(section);
  const std::string name = TrimSpaces(key);
  const std::string eol = LineEnd();
  const int header = FindSectionLine(sec);
  if (header < 0) {
    if (!lines_.empty()) {
      // Without a line end the new header would be glued to the last line.
      if (lines_.back().eol.empty()) lines_.back().eol = eol;
      // Puts one blank line before the new section, unless the file already ends with one.
      if (!TrimSpaces(lines_.back().text).empty()) lines_.push_back(Line{"", eol, Line::kOther, ""});
    }
    lines_.push_back(Line{"[" + sec + "]", eol, Line::kSection, sec});
    lines_.push_back(Line{name + "=" + std::string(value), eol, Line::kKey, name});
    return Save();
  }
  const int k = FindKeyLine(header, name);
  if (k >= 0) {
    Line& l = lines_[static_cast<std::size_t>(k)];
    // Keeps the spelling of the name found in the file, but indentation and blanks around "=" go:
    // "  Alias = x" becomes "Alias=y".
    l.text = l.name + "=" + std::string(value);
    return Save();
  }
  // A new key goes behind the last line of its section that is not blank.
  int at = SectionEnd(header);
  while (at - 1 > header && TrimSpaces(lines_[static_cast<std::size_t>(at - 1)].text).empty()) --at;
  Line& before = lines_[static_cast<std::size_t>(at - 1)];
  // Must come before the insert, which can move the lines and make the reference invalid.
  if (before.eol.empty()) before.eol = eol;
  lines_.insert(lines_.begin() + at, Line{name + "=" + std::string(value), eol, Line::kKey, name});
  return Save();
}

bool ProfileIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  return WriteString(section, key, IntToStr(value));
}

bool ProfileIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

bool ProfileIniFile::WriteDateTime(std::string_view section, std::string_view key, double value) {
  return WriteString(section, key, DateTimeToText(value));
}

void ProfileIniFile::ReadSection(std::string_view section, StringList& keys) {
  keys.Clear();
  Load();
  const int header = FindSectionLine(section);
  if (header < 0) return;
  const int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    const Line& l = lines_[static_cast<std::size_t>(i)];
    if (l.kind == Line::kKey) keys.Add(l.name);
  }
}

void ProfileIniFile::ReadSectionValues(std::string_view section, StringList& lines) {
  StringList keys;
  ReadSection(section, keys);
  // Cleared only after the keys are read, as they are collected in a list of their own.
  lines.Clear();
  for (int i = 0; i < keys.Count(); ++i) lines.Add(keys[i] + "=" + ReadString(section, keys[i], ""));
}

// A header with only comments below it gives false here, yet WriteString still finds that header
// and adds its key there.
bool ProfileIniFile::SectionExists(std::string_view section) {
  StringList keys;
  ReadSection(section, keys);
  return !keys.Empty();
}

// Removes everything up to the next header, comments and blank lines included. Only the first
// section of that name goes, so a later duplicate becomes the one that is read.
bool ProfileIniFile::EraseSection(std::string_view section) {
  Load();
  const int header = FindSectionLine(section);
  // Nothing to erase counts as success and writes nothing, unless the file could not be read and
  // its content is unknown.
  if (header < 0) return !unreadable_;
  lines_.erase(lines_.begin() + header, lines_.begin() + SectionEnd(header));
  return Save();
}

// Removes the first match only; if the key is given twice, the second value takes effect from then
// on.
bool ProfileIniFile::DeleteKey(std::string_view section, std::string_view key) {
  Load();
  const int header = FindSectionLine(section);
  const int k = header < 0 ? -1 : FindKeyLine(header, key);
  if (k < 0) return !unreadable_;
  lines_.erase(lines_.begin() + k);
  return Save();
}

}  // namespace fk
