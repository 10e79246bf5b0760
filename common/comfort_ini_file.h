#pragma once
// The in-memory document of a simulator configuration file (aircraft.cfg,
// sim.cfg, FS9.cfg, FSX.cfg): ordered sections of ordered lines, each line
// with an optional trailing comment, so that single keys can be read and
// changed and the file written back with its comments and its order kept.
//
// Loading normalises the text: lines are trimmed, blank lines dropped, blanks
// around the first "=" and one pair of quotes around a value removed, text
// behind a section header's "]" moved to a line of its own. Saving writes one
// line per entry, a trailing comment behind three tabs, an empty line after
// every section, CR LF throughout. What a loaded document saves to loads
// back to the same document and saves to the same bytes again. (A value set
// by a tool cannot hold a line break, and a comment marker behind a blank in
// it starts a comment when the file is read again, as the simulator reads it.)
//
// Documents are made by Create<T>(...), which constructs the object and then
// loads its file, so that the load hooks of a derived class run with the
// derived object complete (see fsenv/fs_sim_obj_cfg.h for the pattern).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/string_list.h"

namespace fk {

// The comment attached to a line, owned by the line entry.
class TStringObj : public ListObject {
 public:
  explicit TStringObj(std::string text) : Text(std::move(text)) {}
  std::string Text;
};

// The lines of one section: line texts with an optional TStringObj each,
// "=" as the name/value separator, compared without regard to case.
class TLineList : public ListObject, public StringList {
 public:
  explicit TLineList(bool sorted) : StringList(sorted, Dupes::Accept) {}
  // The comment of a line; nullptr when it has none.
  TStringObj* Comment(int index) const { return ObjectAs<TStringObj>(index); }
};

class TComfortINIFile {
 public:
  // Only Create can make one: a document is never seen before it has loaded.
  class Token {
    Token() {}
    friend class TComfortINIFile;
  };

  // Constructs a T (TComfortINIFile or a class derived from it) from
  // (Token, args...), then completes the file name with CheckFile and, when
  // the file exists, loads it. A missing file gives an empty document; a file
  // that exists but cannot be read gives an empty one too, with ReadFailed().
  template <class T, class... Args>
  static std::unique_ptr<T> Create(Args&&... args) {
    static_assert(std::is_base_of_v<TComfortINIFile, T>, "T must derive from TComfortINIFile");
    std::unique_ptr<T> doc(new T(Token(), std::forward<Args>(args)...));
    static_cast<TComfortINIFile&>(*doc).Open();
    return doc;
  }

  TComfortINIFile(Token, std::string file_name);
  virtual ~TComfortINIFile();
  TComfortINIFile(const TComfortINIFile&) = delete;
  TComfortINIFile& operator=(const TComfortINIFile&) = delete;

  // The virtual operations, in their slot order.
  // 0: whether the file name exists; a derived class may complete name first.
  virtual bool CheckFile(std::string& name);
  // 1: frees all sections, lines and comments; HeaderComments false.
  virtual void Clear();
  // 2: detaches every comment (a comment line stays as an empty line).
  virtual void StripComments();
  // 3: removes the lines of a section, keeping the section.
  virtual void ClearSection(int index);

 protected:
  // 4 to 7: the load and save hooks, empty here. Load calls
  // AfterLoadSections then AfterLoadContent; a save calls BeforeSaveContent
  // then BeforeSaveSections.
  virtual void AfterLoadSections() {}
  virtual void BeforeSaveSections() {}
  virtual void AfterLoadContent() {}
  virtual void BeforeSaveContent() {}

 public:
  // Reads FileName and loads it (Create does this); false, with an empty
  // document, when the file cannot be read.
  bool Load();
  // Replaces the document by the parsed text (with the load hooks);
  // Modified becomes false.
  void LoadFromText(std::string_view text);
  // The file text of the document as it stands (the save hooks not run).
  std::string OutputText() const;
  // What a save writes: the save hooks, then OutputText.
  std::string SaveToText();

  // Numbered backup first (when the file exists), then the save hooks, then
  // the text written to a new file beside name and renamed over it. False
  // when the backup or the write failed: the file keeps its old content and
  // Modified is left as it was.
  bool SaveToFile(std::string name);
  // SaveToFile(FileName) when Modified; true when there was nothing to save.
  bool SaveIfModified();
  void MarkModified() { Modified = true; }
  // Copies an existing file name to the first free name + ".0", ".1", ...;
  // true when it was copied or there is no such file.
  bool MakeBackup(const std::string& name);
  // Drops the blanks around the first "=" and behind the text, and one pair
  // of quotes around the value. Returns the 1-based position of the "="
  // afterwards, 0 when the line has none.
  static int NormalizeKeyLine(std::string& line);

  // Whether the last load found the file but could not read it.
  bool ReadFailed() const { return read_failed_; }

  // Sections. Indices out of range give nothing and change nothing.
  std::unique_ptr<TLineList> NewLineList() const;
  bool GetSectionLines(int index, TLineList*& lines) const;
  bool FindSection(std::string_view name, TLineList*& lines) const;
  std::string GetSectionName(int index) const;
  int IndexOfSection(std::string_view name) const;
  bool SectionExists(std::string_view name) const { return IndexOfSection(name) >= 0; }
  int AddSection(std::string name, std::unique_ptr<TLineList> lines);
  void InsertSection(int index, std::string name, std::unique_ptr<TLineList> lines);
  void DeleteSection(int index);
  // Appends copies of the section's lines and comments to target.
  void CopySectionLines(int index, TLineList& target) const;
  // compare(Sections, a, b) with a and b the positions before the sort;
  // the sort is stable.
  using SectionCompare = std::function<int(const StringList& sections, int a, int b)>;
  void SortSections(const SectionCompare& compare);

  // Keys. A key is the text before a line's first "=", compared without
  // regard to case; the first match wins.
  int IndexOfKey(int section_index, std::string_view key) const;
  int IndexOfSectionKey(std::string_view section, std::string_view key) const;
  bool KeyExists(std::string_view section, std::string_view key) const {
    return IndexOfSectionKey(section, key) >= 0;
  }
  std::string ReadValue(int section_index, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key) const;
  void AppendKeyLine(int section_index, std::string_view key, std::string_view value);
  void AddKey(std::string_view section, std::string_view key, std::string_view value);
  // Existing key: a value replaces the old one (the key keeps its spelling
  // and its comment), an empty value removes the line. Missing key: appended
  // when create is true, even with an empty value.
  void WriteValue(int section_index, std::string_view key, std::string_view value, bool create);
  void WriteString(std::string_view section, std::string_view key, std::string_view value, bool create);
  bool DeleteKey(int section_index, std::string_view key);
  bool RemoveKey(std::string_view section, std::string_view key);

  std::string FileName;
  bool Modified = false;
  bool BackupOnSave = true;
  bool SectionsSorted = false;
  bool KeysSorted = false;
  bool BlankLineAfterSection = true;
  bool HeaderComments = false;
  // Section names with their TLineList attached; the leading block (lines
  // before the first header) is the section with the empty name.
  StringList Sections;
  std::string CommentSeparator = "\t\t\t";

  // The comment markers, in the order the trailing-comment search tries them.
  static constexpr std::string_view CommentMarkers[4] = {";", "#", "//", "\\\\"};

 private:
  void Open();
  void ParseText(std::string_view text);
  TLineList* Lines(int index) const;
  // Replaces a line's text, keeping its comment (and a sorted list in order).
  static void SetLineText(TLineList& lines, int index, std::string text);

  bool read_failed_ = false;
};

}  // namespace fk
