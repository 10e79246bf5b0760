#include "common/comfort_ini_file.h"

#include "common/file_helpers.h"
#include "common/text.h"
#include "platform/fs.h"

namespace fk {
namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// Start of a key line's trailing comment, npos when there is none. Only the
// first occurrence of each marker is looked at, and it counts at the start of
// the line or behind a blank or tab: 'texture=ab;c ;note' has no comment, as
// the simulator reads it.
std::size_t TrailingCommentStart(std::string_view line) {
  std::size_t best = std::string_view::npos;
  for (std::string_view marker : TComfortINIFile::CommentMarkers) {
    const std::size_t q = line.find(marker);
    if (q == std::string_view::npos) continue;
    if (q == 0 || line[q - 1] == ' ' || line[q - 1] == '\t') {
      if (q < best) best = q;
      if (q == 0) break;
    }
  }
  return best;
}

// Position (0-based) of the "]" of a section header line, npos when the line
// is none: it starts with "[" and has a "]" with at least one character
// between them ("[]" is not a header).
std::size_t HeaderBracket(std::string_view line) {
  const std::size_t p = line.find(']');
  if (p == std::string_view::npos || p < 2 || line[0] != '[') return std::string_view::npos;
  return p;
}

// Whether a trimmed text written on a line of its own inside a section loads
// back as a comment line with that same text.
bool LoadsAsCommentLine(std::string_view text) {
  if (HeaderBracket(text) != std::string_view::npos) return false;
  return text.find('=') == std::string_view::npos || TrailingCommentStart(text) == 0;
}

// The text behind a header's "]" becomes a comment line under the header.
// It is trimmed like every line, so the rewritten file loads back the same;
// text the reload would take for a key or a header ('[fltsim.0] [old]',
// '[General] x=1') is kept a comment by a leading ";", as the simulator read
// it behind the header.
std::string HeaderRestComment(std::string_view rest) {
  std::string text = Trim(rest);
  if (LoadsAsCommentLine(text)) return text;
  return "; " + text;
}

// The form in which a key line is written: its text, or, when loading that
// would normalise it further (a value such as ' x' or '"x"' left by removing
// one pair of quotes), the value in double quotes, which loads back to
// exactly this text.
std::string WrittenKeyText(const std::string& text) {
  const std::size_t p = text.find('=');
  if (p == std::string::npos) return text;
  std::string normal = text;
  TComfortINIFile::NormalizeKeyLine(normal);
  if (normal == text) return text;
  std::string quoted = text.substr(0, p + 1) + '"' + text.substr(p + 1) + '"';
  normal = quoted;
  TComfortINIFile::NormalizeKeyLine(normal);
  return normal == text ? quoted : text;
}

}  // namespace

TComfortINIFile::TComfortINIFile(Token, std::string file_name)
    : FileName(std::move(file_name)), Sections(false, StringList::Dupes::Accept) {}

TComfortINIFile::~TComfortINIFile() = default;

void TComfortINIFile::Open() {
  read_failed_ = false;
  if (CheckFile(FileName)) Load();
}

bool TComfortINIFile::CheckFile(std::string& name) { return !name.empty() && platform::FileExists(name); }

void TComfortINIFile::Clear() {
  Sections.Clear();
  HeaderComments = false;
}

void TComfortINIFile::StripComments() {
  for (int s = 0; s < Sections.Count(); ++s) {
    TLineList* lines = Lines(s);
    if (!lines) continue;
    for (int i = 0; i < lines->Count(); ++i) lines->SetObject(i, nullptr);
  }
}

void TComfortINIFile::ClearSection(int index) {
  if (TLineList* lines = Lines(index)) lines->Clear();
}

bool TComfortINIFile::Load() {
  std::string data;
  if (!platform::ReadWholeFile(FileName, data)) {
    Clear();
    read_failed_ = true;
    Modified = false;
    return false;
  }
  LoadFromText(data);
  return true;
}

void TComfortINIFile::LoadFromText(std::string_view text) {
  Clear();
  read_failed_ = false;
  ParseText(text);
  AfterLoadSections();
  AfterLoadContent();
  Modified = false;
}

void TComfortINIFile::ParseText(std::string_view text) {
  TLineList* current = nullptr;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = pos;  // a plain scan: find_first_of is slow for two characters
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    const std::string line = Trim(text.substr(pos, end - pos));
    if (end == text.size()) pos = end + 1;
    else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') pos = end + 2;
    else pos = end + 1;
    if (line.empty()) continue;

    const std::size_t bracket = HeaderBracket(line);
    if (bracket != std::string::npos) {
      std::unique_ptr<TLineList> lines = NewLineList();
      current = lines.get();
      Sections.Add(line.substr(1, bracket - 1), std::move(lines));
      if (bracket + 1 < line.size()) {
        HeaderComments = true;
        current->Add("", std::make_unique<TStringObj>(HeaderRestComment(std::string_view(line).substr(bracket + 1))));
      }
    } else if (!current) {
      // The first line of the leading block is kept as a comment, whatever it holds.
      std::unique_ptr<TLineList> lines = NewLineList();
      current = lines.get();
      Sections.Add("", std::move(lines));
      current->Add("", std::make_unique<TStringObj>(line));
    } else if (line.find('=') == std::string::npos) {
      current->Add("", std::make_unique<TStringObj>(line));
    } else {
      const std::size_t c = TrailingCommentStart(line);
      std::string key_text = c == std::string::npos ? line : line.substr(0, c);
      std::unique_ptr<TStringObj> comment;
      if (c != std::string::npos) comment = std::make_unique<TStringObj>(line.substr(c));
      NormalizeKeyLine(key_text);
      current->Add(std::move(key_text), std::move(comment));
    }
  }
}

int TComfortINIFile::NormalizeKeyLine(std::string& line) {
  std::size_t p = line.find('=');
  if (p != std::string::npos) {
    std::size_t after = p + 1;
    while (after < line.size() && IsBlankOrControl(line[after])) ++after;
    line.erase(p + 1, after - (p + 1));
    std::size_t before = p;
    while (before > 0 && IsBlankOrControl(line[before - 1])) --before;
    line.erase(before, p - before);
    p = before;
  }
  std::size_t last = line.size();  // 1-based position of the last character above 32
  while (last > 0 && IsBlankOrControl(line[last - 1])) --last;
  line.resize(last);
  const std::size_t eq = p == std::string::npos ? 0 : p + 1;  // 1-based
  if (last >= 1 && eq >= 1) {
    const char q = line[last - 1];
    if ((q == '"' || q == '\'') && last > eq + 1 && line[eq] == q) {
      line.erase(last - 1, 1);
      line.erase(eq, 1);
    }
  }
  return static_cast<int>(eq);
}

std::string TComfortINIFile::OutputText() const {
  std::string out;
  for (int s = 0; s < Sections.Count(); ++s) {
    const std::string& name = Sections[s];
    if (!name.empty()) out += "[" + name + "]\r\n";
    if (const TLineList* lines = Lines(s)) {
      for (int i = 0; i < lines->Count(); ++i) {
        const std::string& text = (*lines)[i];
        const TStringObj* comment = lines->Comment(i);
        const bool has_comment = comment && !comment->Text.empty();
        if (text.empty()) {
          if (has_comment) out += comment->Text;
        } else {
          out += WrittenKeyText(text);
          if (has_comment) out += CommentSeparator + comment->Text;
        }
        out += "\r\n";
      }
    }
    if (BlankLineAfterSection) out += "\r\n";
  }
  return out;
}

bool TComfortINIFile::SaveToFile(std::string name) {
  // A file that exists but could not be read is never written over: the
  // document does not hold what the file holds.
  if (read_failed_ && SameText(name, FileName)) return false;
  const bool exists = CheckFile(name);
  if (exists && BackupOnSave && !MakeBackup(name)) return false;
  if (!platform::WriteFileAtomic(name, SaveToText())) return false;
  Modified = false;
  return true;
}

std::string TComfortINIFile::SaveToText() {
  BeforeSaveContent();
  BeforeSaveSections();
  return OutputText();
}

bool TComfortINIFile::SaveIfModified() { return !Modified || SaveToFile(FileName); }

bool TComfortINIFile::MakeBackup(const std::string& name) {
  const std::string backup = NextFreeNumberedName(name, 0);
  if (!platform::FileExists(name)) return true;
  return CopyFileTo(name, backup, true);
}

std::unique_ptr<TLineList> TComfortINIFile::NewLineList() const { return std::make_unique<TLineList>(KeysSorted); }

TLineList* TComfortINIFile::Lines(int index) const {
  if (index < 0 || index >= Sections.Count()) return nullptr;
  return Sections.ObjectAs<TLineList>(index);
}

bool TComfortINIFile::GetSectionLines(int index, TLineList*& lines) const {
  lines = Lines(index);
  return lines != nullptr;
}

bool TComfortINIFile::FindSection(std::string_view name, TLineList*& lines) const {
  return GetSectionLines(IndexOfSection(name), lines);
}

std::string TComfortINIFile::GetSectionName(int index) const {
  if (index < 0 || index >= Sections.Count()) return {};
  return Sections[index];
}

int TComfortINIFile::IndexOfSection(std::string_view name) const { return Sections.IndexOf(name); }

int TComfortINIFile::AddSection(std::string name, std::unique_ptr<TLineList> lines) {
  if (!lines) lines = NewLineList();
  const int index = Sections.Add(std::move(name), std::move(lines));
  MarkModified();
  return index;
}

void TComfortINIFile::InsertSection(int index, std::string name, std::unique_ptr<TLineList> lines) {
  if (!lines) lines = NewLineList();
  if (Sections.Sorted()) {
    Sections.Add(std::move(name), std::move(lines));  // a sorted list places it itself
  } else {
    if (index < 0) index = 0;
    if (index > Sections.Count()) index = Sections.Count();
    Sections.Insert(index, std::move(name), std::move(lines));
  }
  MarkModified();
}

void TComfortINIFile::DeleteSection(int index) {
  if (index < 0 || index >= Sections.Count()) return;
  Sections.Delete(index);
  MarkModified();
}

void TComfortINIFile::CopySectionLines(int index, TLineList& target) const {
  const TLineList* lines = Lines(index);
  if (!lines) return;
  const int count = lines->Count();
  for (int i = 0; i < count; ++i) {
    const TStringObj* comment = lines->Comment(i);
    target.Add((*lines)[i], comment ? std::make_unique<TStringObj>(comment->Text) : nullptr);
  }
}

void TComfortINIFile::SortSections(const SectionCompare& compare) {
  // A sorted section list keeps its own order.
  if (!Sections.Sorted()) Sections.CustomSort([&](int a, int b) { return compare(Sections, a, b); });
  MarkModified();
}

int TComfortINIFile::IndexOfKey(int section_index, std::string_view key) const {
  if (key.empty()) return -1;
  const TLineList* lines = Lines(section_index);
  return lines ? lines->IndexOfName(key) : -1;
}

int TComfortINIFile::IndexOfSectionKey(std::string_view section, std::string_view key) const {
  const int s = IndexOfSection(section);
  return s < 0 ? -1 : IndexOfKey(s, key);
}

std::string TComfortINIFile::ReadValue(int section_index, std::string_view key) const {
  const int i = IndexOfKey(section_index, key);
  return i < 0 ? std::string() : Lines(section_index)->ValueFromIndex(i);
}

std::string TComfortINIFile::ReadString(std::string_view section, std::string_view key) const {
  const int s = IndexOfSection(section);
  return s < 0 ? std::string() : ReadValue(s, key);
}

void TComfortINIFile::AppendKeyLine(int section_index, std::string_view key, std::string_view value) {
  TLineList* lines = Lines(section_index);
  if (!lines) return;
  lines->Add(std::string(key) + "=" + std::string(value));
  MarkModified();
}

void TComfortINIFile::AddKey(std::string_view section, std::string_view key, std::string_view value) {
  if (section.empty() || key.empty()) return;
  const int s = IndexOfSection(section);
  if (s >= 0) {
    AppendKeyLine(s, key, value);
    return;
  }
  std::unique_ptr<TLineList> lines = NewLineList();
  lines->Add(std::string(key) + "=" + std::string(value));
  AddSection(std::string(section), std::move(lines));
}

void TComfortINIFile::SetLineText(TLineList& lines, int index, std::string text) {
  if (!lines.Sorted()) {
    lines.SetString(index, std::move(text));
    return;
  }
  std::unique_ptr<ListObject> comment = lines.TakeObject(index);
  lines.Delete(index);
  lines.Add(std::move(text), std::move(comment));
}

void TComfortINIFile::WriteValue(int section_index, std::string_view key, std::string_view value, bool create) {
  TLineList* lines = Lines(section_index);
  if (!lines || key.empty()) return;
  const int i = IndexOfKey(section_index, key);
  if (i >= 0) {
    if (value.empty()) lines->Delete(i);
    else SetLineText(*lines, i, lines->Name(i) + "=" + std::string(value));
    MarkModified();
  } else if (create) {
    AppendKeyLine(section_index, key, value);
  }
}

void TComfortINIFile::WriteString(std::string_view section, std::string_view key, std::string_view value,
                                  bool create) {
  const int s = IndexOfSection(section);
  if (s >= 0) WriteValue(s, key, value, create);
  else if (create) AddKey(section, key, value);
}

bool TComfortINIFile::DeleteKey(int section_index, std::string_view key) {
  const int i = IndexOfKey(section_index, key);
  if (i < 0) return false;
  Lines(section_index)->Delete(i);
  MarkModified();
  return true;
}

bool TComfortINIFile::RemoveKey(std::string_view section, std::string_view key) {
  const int s = IndexOfSection(section);
  return s >= 0 && DeleteKey(s, key);
}

}  // namespace fk
