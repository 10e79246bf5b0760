/*
 * Tests how TComfortINIFile turns text into sections, keys and comments, edits them and writes
 * them back. The load and edit tests work on text alone and compare the document, dumped by
 * DumpDocument, and its exact output. The file tests use a temporary folder and follow Load and
 * SaveIfModified through backups, hooks and failures; a Recorder subclass logs the order of the
 * virtual calls. The rule behind most checks is that saved output loads back to the same document
 * and saves to the same bytes. The last tests apply it to real configuration files, if there are
 * some.
 */
#include "common/comfort_ini_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/fs.h"
#include "platform/testing.h"
#include "tests/common/config_test_support.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::DumpDocument;
using test::TempDir;
using Lines = std::vector<std::string>;

// Fills the document through LoadFromText, so tests of parsing and editing need no file of their
// own.
std::unique_ptr<TComfortINIFile> Parse(std::string_view text) {
  auto doc = TComfortINIFile::Create<TComfortINIFile>(std::string());
  doc->LoadFromText(text);
  return doc;
}

// Every check of a parsed text: the output loads back to the same document
// and saves to the same bytes.
void ExpectReloadsToItself(const TComfortINIFile& doc) {
  // Two separate checks: equal dumps show that no content changed its meaning, equal bytes that a
  // second save would not alter the file again.
  const std::string out = doc.OutputText();
  auto again = Parse(out);
  EXPECT_EQ(DumpDocument(*again), DumpDocument(doc));
  EXPECT_EQ(again->OutputText(), out);
}

struct LoadCase {
  const char* name;
  std::string text;
  // A section appears as its name in brackets, a line as its text, followed by | and the comment
  // if it has one. A line that is all comment starts with |, and the block before the first header
  // appears as [].
  Lines dump;
  std::string output;  // the saved file
  // Expected HeaderComments: true when the file had text behind a section header on the same line.
  bool header_comments = false;
};

// The cases also feed the test that cuts texts at every length. A marker starts a comment when its
// first occurrence follows a blank: in texture=ab;c ;note the first semicolon does not, and the
// later one is not tried, so all of it is value. In n=x;y #z the first # does follow a blank and
// splits the line. Quotes are written back only where a reload would lose something: g=""x"" loads
// as "x" with its quotes, and writing it bare would strip them next time.
const std::vector<LoadCase>& LoadCases() {
  static const std::vector<LoadCase> cases = {
      {"sections and keys; a blank line after each section",
       "[fltsim.0]\r\ntitle=A\r\n\r\n[General]\r\natc_type=X",
       {"[fltsim.0]", "title=A", "[General]", "atc_type=X"},
       "[fltsim.0]\r\ntitle=A\r\n\r\n[General]\r\natc_type=X\r\n\r\n"},
      {"trailing comment behind three tabs",
       "[s]\natc_id = D-ABCD ; callsign\n",
       {"[s]", "atc_id=D-ABCD|; callsign"},
       "[s]\r\natc_id=D-ABCD\t\t\t; callsign\r\n\r\n"},
      {"only the first occurrence of a marker counts",
       "[s]\ntexture=ab;c ;note\nn=x;y #z\nm=1 #a ;b\nd=e//f\n",
       {"[s]", "texture=ab;c ;note", "n=x;y|#z", "m=1|#a ;b", "d=e//f"},
       "[s]\r\ntexture=ab;c ;note\r\nn=x;y\t\t\t#z\r\nm=1\t\t\t#a ;b\r\nd=e//f\r\n\r\n"},
      {"two backslashes start a comment",
       "[s]\npath= \\\\server\n",
       {"[s]", "path=|\\\\server"},
       "[s]\r\npath=\t\t\t\\\\server\r\n\r\n"},
      {"commented-out keys and plain text are comment lines",
       "[s]\n; model=old\n# sim = x\n// a=b\n\\\\ c=d\nplain text\n",
       {"[s]", "|; model=old", "|# sim = x", "|// a=b", "|\\\\ c=d", "|plain text"},
       "[s]\r\n; model=old\r\n# sim = x\r\n// a=b\r\n\\\\ c=d\r\nplain text\r\n\r\n"},
      {"text behind a header moves to a line of its own",
       "[fltsim.3] // spare\ntitle=A\n[flaps.0]       \t\t//Trailing Edge Flaps\n",
       {"[fltsim.3]", "|// spare", "title=A", "[flaps.0]", "|//Trailing Edge Flaps"},
       "[fltsim.3]\r\n// spare\r\ntitle=A\r\n\r\n[flaps.0]\r\n//Trailing Edge Flaps\r\n\r\n",
       true},
      {"text behind a header stays a comment when it looks like a key or a header",
       "[a] x=1\ny=2\n[b]\t[c]\nz=3\n[d]]\n",
       {"[a]", "|; x=1", "y=2", "[b]", "|; [c]", "z=3", "[d]", "|]"},
       "[a]\r\n; x=1\r\ny=2\r\n\r\n[b]\r\n; [c]\r\nz=3\r\n\r\n[d]\r\n]\r\n\r\n",
       true},
      {"section names keep their blanks and case; duplicates stay",
       "[ fltsim.0 ]\nk=v\n[a]\nk=1\n[A]\nk=2\n",
       {"[ fltsim.0 ]", "k=v", "[a]", "k=1", "[A]", "k=2"},
       "[ fltsim.0 ]\r\nk=v\r\n\r\n[a]\r\nk=1\r\n\r\n[A]\r\nk=2\r\n\r\n"},
      {"lines before the first header form the leading block",
       "// header\nx = 1\n[s]\n",
       {"[]", "|// header", "x=1", "[s]"},
       "// header\r\nx=1\r\n\r\n[s]\r\n\r\n"},
      {"the first line of the leading block is kept whatever it holds",
       "  a = b ; c  \nd = e\n[s]\n",
       {"[]", "|a = b ; c", "d=e", "[s]"},
       "a = b ; c\r\nd=e\r\n\r\n[s]\r\n\r\n"},
      {"[], [x and x] are no headers",
       "[s]\n[]\n[x\nx]\n[]=1\n",
       {"[s]", "|[]", "|[x", "|x]", "[]=1"},
       "[s]\r\n[]\r\n[x\r\nx]\r\n[]=1\r\n\r\n"},
      {"one pair of quotes around a value is removed",
       "[s]\na=\"My Plane\"\nb = 'x'\nc=\"x'\nd=\"\ne=\"\"\nf=a\"b\"\n",
       {"[s]", "a=My Plane", "b=x", "c=\"x'", "d=\"", "e=", "f=a\"b\""},
       "[s]\r\na=My Plane\r\nb=x\r\nc=\"x'\r\nd=\"\r\ne=\r\nf=a\"b\"\r\n\r\n"},
      {"values that would lose more on the next load are written quoted",
       "[s]\nf = ' spaced '\ng=\"\"x\"\"\nh=\"'y'\" ; c\n",
       {"[s]", "f= spaced ", "g=\"x\"", "h='y'|; c"},
       "[s]\r\nf=\" spaced \"\r\ng=\"\"x\"\"\r\nh=\"'y'\"\t\t\t; c\r\n\r\n"},
      {"CR, LF and CR LF end lines; blanks and controls are trimmed; blank lines dropped",
       "[s]\ra=1\r\n\r\nb=2\n\n\r\rc = 3\t\x01\x02\n\t\x01 d=4",
       {"[s]", "a=1", "b=2", "c=3", "d=4"},
       "[s]\r\na=1\r\nb=2\r\nc=3\r\nd=4\r\n\r\n"},
      {"a section without lines", "[a]\n[b]\nk=v", {"[a]", "[b]", "k=v"}, "[a]\r\n\r\n[b]\r\nk=v\r\n\r\n"},
      {"an empty file", "", {}, ""},
      {"only blank lines", "\r\n \t\r\n\n", {}, ""},
  };
  return cases;
}

TEST(ComfortIniLoad, LoadRulesAndOutputForm) {
  for (const LoadCase& c : LoadCases()) {
    SCOPED_TRACE(c.name);
    auto doc = Parse(c.text);
    EXPECT_EQ(DumpDocument(*doc), c.dump);
    EXPECT_EQ(doc->OutputText(), c.output);
    EXPECT_EQ(doc->HeaderComments, c.header_comments);
    // Loading does not count as a change, even where the output differs from the text read.
    EXPECT_FALSE(doc->Modified);
    ExpectReloadsToItself(*doc);
  }
}

// A comment line has an empty key text; what it says lives in its comment, so neither the old key
// name nor the name with its marker matches.
TEST(ComfortIniLoad, CommentedOutKeysAreNotFound) {
  auto doc = Parse("[fltsim.0]\n; model=old\nmodel2=x\n");
  EXPECT_EQ(doc->IndexOfKey(0, "model"), -1);
  EXPECT_EQ(doc->IndexOfKey(0, "; model"), -1);
  EXPECT_EQ(doc->ReadString("fltsim.0", "model2"), "x");
}

TEST(ComfortIniLoad, NormalizeKeyLine) {
  struct Case {
    std::string in, out;
    // The position of the first = in the normalised line, counted from 1, or 0 if there is none:
    // title=My Plane gives 6 and =v gives 1. Blanks before the sign are gone by then, so the
    // position holds for the changed line, not the input.
    int pos;
  };
  const std::vector<Case> cases = {
      {"title = My Plane", "title=My Plane", 6},
      {"a=\"b\"", "a=b", 2},
      {"a='b'", "a=b", 2},
      {"a=\"b'", "a=\"b'", 2},
      {"a=\"", "a=\"", 2},
      {"a=\"\"", "a=", 2},
      {"a \t=\t \"x\"  ", "a=x", 2},
      {"a=\" x \"", "a= x ", 2},
      {"a=b=\"c\"", "a=b=\"c\"", 2},
      {"=\"v\"", "=v", 1},
      {"k=v\t\x01", "k=v", 2},
      {"no equals  ", "no equals", 0},
      {"\"quoted\"", "\"quoted\"", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    // NormalizeKeyLine rewrites its argument, so it gets a copy.
    std::string line = c.in;
    EXPECT_EQ(TComfortINIFile::NormalizeKeyLine(line), c.pos);
    EXPECT_EQ(line, c.out);
  }
}

TEST(ComfortIniOutput, StripCommentsLeavesEmptyLinesAndKeepsModified) {
  auto doc = Parse("; banner\n[s]\n; note\nk = v ; c\n[t] // header\n");
  doc->StripComments();
  EXPECT_FALSE(doc->Modified);
  // Lines that were all comment stay as empty lines: one in the leading block, one before k=v and
  // one for the text behind [t]. The other empty lines are the usual ones that end a section.
  EXPECT_EQ(doc->OutputText(), "\r\n\r\n[s]\r\n\r\nk=v\r\n\r\n[t]\r\n\r\n\r\n");
}

TEST(ComfortIniOutput, FieldsShapeTheOutput) {
  auto doc = Parse("[a]\nk=v ;c\n[b]\nx=1\n");
  // Both fields are set after loading and still take effect, since they are applied when the
  // output is built.
  doc->BlankLineAfterSection = false;
  doc->CommentSeparator = " ";
  EXPECT_EQ(doc->OutputText(), "[a]\r\nk=v ;c\r\n[b]\r\nx=1\r\n");
}

// Edits on one document, each checked by the exact text it saves to.
TEST(ComfortIniEdit, TextAfterEachEdit) {
  const std::string base =
      "[fltsim.0]\r\nTitle=A\t\t\t; name\r\nsim=x\r\n; end note\r\n\r\n[General]\r\natc_type=X\r\n\r\n";
  struct Case {
    const char* name;
    // Gets a fresh document loaded from base, so the cases do not depend on each other.
    std::function<void(TComfortINIFile&)> edit;
    std::string expected;
    bool modified;
  };
  // WriteString goes by whether the key exists. An existing key takes the new value, or is removed
  // when the value is empty, whatever the last argument says. For a missing key or section that
  // argument decides alone: true adds it, even with an empty value, and false leaves the document
  // unmarked. Names match without regard to case, and the spelling in the file stays.
  const std::vector<Case> cases = {
      {"a new value keeps the key's spelling and its comment",
       [](TComfortINIFile& d) { d.WriteString("FLTSIM.0", "title", "B", false); },
       "[fltsim.0]\r\nTitle=B\t\t\t; name\r\nsim=x\r\n; end note\r\n\r\n[General]\r\natc_type=X\r\n\r\n", true},
      {"an empty value removes the line with its comment",
       [](TComfortINIFile& d) { d.WriteString("fltsim.0", "TITLE", "", true); },
       "[fltsim.0]\r\nsim=x\r\n; end note\r\n\r\n[General]\r\natc_type=X\r\n\r\n", true},
      {"a missing key is appended behind the comment lines, also with an empty value",
       [](TComfortINIFile& d) { d.WriteString("fltsim.0", "ui_type", "", true); },
       "[fltsim.0]\r\nTitle=A\t\t\t; name\r\nsim=x\r\n; end note\r\nui_type=\r\n\r\n[General]\r\natc_type=X\r\n\r\n",
       true},
      {"a missing key without create changes nothing",
       [](TComfortINIFile& d) { d.WriteString("fltsim.0", "ui_type", "B737", false); }, base, false},
      {"a missing section with create is appended at the end",
       [](TComfortINIFile& d) { d.WriteString("New", "k", "v", true); }, base + "[New]\r\nk=v\r\n\r\n", true},
      {"a missing section without create changes nothing",
       [](TComfortINIFile& d) { d.WriteString("New", "k", "v", false); }, base, false},
      {"AddKey appends to the first section of the name",
       [](TComfortINIFile& d) { d.AddKey("general", "k", "v"); },
       "[fltsim.0]\r\nTitle=A\t\t\t; name\r\nsim=x\r\n; end note\r\n\r\n[General]\r\natc_type=X\r\nk=v\r\n\r\n", true},
      {"AddKey does not look for an existing key",
       [](TComfortINIFile& d) { d.AddKey("General", "ATC_TYPE", "Y"); },
       "[fltsim.0]\r\nTitle=A\t\t\t; name\r\nsim=x\r\n; end note\r\n\r\n[General]\r\natc_type=X\r\nATC_TYPE=Y\r\n\r\n",
       true},
      {"AddKey of a new section", [](TComfortINIFile& d) { d.AddKey("new", "k", "v"); },
       base + "[new]\r\nk=v\r\n\r\n", true},
      {"AddKey without a section or key name does nothing",
       [](TComfortINIFile& d) {
         // Either name being empty is enough to refuse the call: the second one must not leave an
         // empty section new behind.
         d.AddKey("", "k", "v");
         d.AddKey("new", "", "v");
       },
       base, false},
      {"RemoveKey keeps the section",
       [](TComfortINIFile& d) { EXPECT_TRUE(d.RemoveKey("general", "ATC_TYPE")); },
       "[fltsim.0]\r\nTitle=A\t\t\t; name\r\nsim=x\r\n; end note\r\n\r\n[General]\r\n\r\n", true},
      {"RemoveKey of a missing key or section",
       [](TComfortINIFile& d) {
         EXPECT_FALSE(d.RemoveKey("General", "title"));
         EXPECT_FALSE(d.RemoveKey("nosuch", "atc_type"));
         // Section 0 exists, but an empty name matches no key, not even the comment line with its
         // empty text.
         EXPECT_FALSE(d.DeleteKey(0, ""));
       },
       base, false},
      {"DeleteSection", [](TComfortINIFile& d) { d.DeleteSection(0); }, "[General]\r\natc_type=X\r\n\r\n", true},
      {"DeleteSection out of range",
       [](TComfortINIFile& d) {
         // The base text has sections 0 and 1, so 2 is the first index past the end.
         d.DeleteSection(2);
         d.DeleteSection(-1);
       },
       base, false},
      {"InsertSection", [](TComfortINIFile& d) {
         // The list is handed over by move and must not be used after InsertSection. Index 1
         // places the section before the one that had that index.
         auto lines = d.NewLineList();
         lines->Add("k=v");
         d.InsertSection(1, "mid", std::move(lines));
       },
       "[fltsim.0]\r\nTitle=A\t\t\t; name\r\nsim=x\r\n; end note\r\n\r\n[mid]\r\nk=v\r\n\r\n[General]\r\natc_type=X\r\n\r\n",
       true},
      {"ClearSection keeps the section and does not mark the document",
       [](TComfortINIFile& d) {
         // Comments go along with the keys. As Modified stays false, SaveIfModified would not
         // write this change unless something else marks the document.
         d.ClearSection(0);
         d.ClearSection(7);
       },
       "[fltsim.0]\r\n\r\n[General]\r\natc_type=X\r\n\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = Parse(base);
    // The base must already be in output form, so that each difference in the expected text comes
    // from the edit.
    ASSERT_EQ(doc->OutputText(), base);
    c.edit(*doc);
    EXPECT_EQ(doc->OutputText(), c.expected);
    EXPECT_EQ(doc->Modified, c.modified);
  }
}

// Three keys match k: k and K in [s], and k in [S]. Reads and writes by name go to the first match
// in the first section of that name, so the values 2 and 3 are never returned, and the write of 9
// leaves them alone. They can be reached only by other means, such as an index.
TEST(ComfortIniEdit, KeysAreFoundWithoutRegardToCaseAndTheFirstWins) {
  auto doc = Parse("[fltsim.0]\ntitle=A\n[s]\nk=1\nother=x\nK=2\n[S]\nk=3\n");
  EXPECT_EQ(doc->ReadString("FLTSIM.0", "TITLE"), "A");
  EXPECT_EQ(doc->ReadString("s", "k"), "1");
  EXPECT_EQ(doc->IndexOfSectionKey("S", "K"), 0);
  EXPECT_EQ(doc->IndexOfKey(1, ""), -1);
  EXPECT_EQ(doc->ReadString("nosuch", "k"), "");
  EXPECT_EQ(doc->ReadValue(1, "nosuch"), "");
  EXPECT_TRUE(doc->KeyExists("s", "OTHER"));
  EXPECT_FALSE(doc->KeyExists("nosuch", "k"));
  doc->WriteString("s", "k", "9", false);
  EXPECT_TRUE(doc->DeleteKey(1, "other"));
  EXPECT_EQ(doc->OutputText(), "[fltsim.0]\r\ntitle=A\r\n\r\n[s]\r\nk=9\r\nK=2\r\n\r\n[S]\r\nk=3\r\n\r\n");
}

TEST(ComfortIniEdit, SectionAccess) {
  auto doc = Parse("[a]\nk=1\n[b]\n[A]\nk=2\n");
  // Null at first, to show that a failed lookup leaves the pointer as it was.
  TLineList* lines = nullptr;
  EXPECT_EQ(doc->IndexOfSection("A"), 0);
  EXPECT_EQ(doc->IndexOfSection("c"), -1);
  EXPECT_TRUE(doc->SectionExists("B"));
  EXPECT_EQ(doc->GetSectionName(2), "A");
  EXPECT_EQ(doc->GetSectionName(3), "");
  // Indexes outside the range give an empty name or false rather than a fault, on both sides.
  EXPECT_EQ(doc->GetSectionName(-1), "");
  EXPECT_FALSE(doc->GetSectionLines(3, lines));
  EXPECT_EQ(lines, nullptr);
  EXPECT_FALSE(doc->GetSectionLines(-1, lines));
  ASSERT_TRUE(doc->FindSection("a", lines));
  EXPECT_EQ((*lines)[0], "k=1");
  EXPECT_FALSE(doc->FindSection("c", lines));
  // Key operations given a bad section index do nothing.
  doc->AppendKeyLine(9, "k", "v");
  // Even with create set, an invalid index adds no section.
  doc->WriteValue(-1, "k", "v", true);
  EXPECT_FALSE(doc->Modified);
  EXPECT_EQ(doc->ReadValue(9, "k"), "");
}

TEST(ComfortIniEdit, CopySectionLinesCopiesCommentsAndKeepsTheTarget) {
  auto doc = Parse("[a]\nk=1 ; one\n; note\n[b]\n");
  TLineList target(false);
  target.Add("first=0");
  doc->CopySectionLines(0, target);
  // A section that does not exist adds nothing, so the count below is the line already there plus
  // the two of [a].
  doc->CopySectionLines(5, target);
  ASSERT_EQ(target.Count(), 3);
  EXPECT_EQ(target[0], "first=0");
  EXPECT_EQ(target[1], "k=1");
  ASSERT_NE(target.Comment(1), nullptr);
  EXPECT_EQ(target.Comment(1)->Text, "; one");
  // The note came over as a comment on an empty line.
  EXPECT_EQ(target[2], "");
  // The copied comment is a separate object: changing it must not reach the document, whose output
  // is checked next.
  target.Comment(2)->Text = "changed";
  EXPECT_EQ(doc->OutputText(), "[a]\r\nk=1\t\t\t; one\r\n; note\r\n\r\n[b]\r\n\r\n");
  EXPECT_FALSE(doc->Modified);
}

TEST(ComfortIniEdit, SortSectionsIsStableAndMarksTheDocument) {
  auto doc = Parse("[b.1]\n[a.1]\n[b.2]\n[a.2]\n[c]\n");
  // The function gets two indexes into the section names and returns a negative, zero or positive
  // number. It looks at the first letter only, so a.1 and a.2 count as equal, and their order in
  // the result shows whether the sort is stable.
  doc->SortSections([](const StringList& s, int a, int b) { return s[a][0] - s[b][0]; });
  EXPECT_TRUE(doc->Modified);
  EXPECT_EQ(DumpDocument(*doc), (Lines{"[a.1]", "[a.2]", "[b.1]", "[b.2]", "[c]"}));
}

// A document class that records the calls of its virtual operations; its
// own fields are in place before the load hooks run.
class Recorder : public TComfortINIFile {
 public:
  // The log is borrowed, not owned, and must outlive the document, as saving writes to it too.
  Recorder(Token token, std::string name, std::vector<std::string>* log, bool always_exists = false)
      : TComfortINIFile(token, std::move(name)), log_(log), always_exists_(always_exists) {}
  bool CheckFile(std::string& name) override {
    log_->push_back("CheckFile");
    // With always_exists_ set, the base check is skipped and a file that is not there counts as
    // present. Loading then goes on to the read and fails there.
    return always_exists_ || TComfortINIFile::CheckFile(name);
  }
  void Clear() override {
    log_->push_back("Clear");
    // The base version still has to run, or a second Load would add to the old sections.
    TComfortINIFile::Clear();
  }

 protected:
  void AfterLoadSections() override {
    log_->push_back("AfterLoadSections");
    // Makes a change that can be seen later: the section proves that the hook worked on the
    // document, and the Modified flag that AddKey sets must be reset once loading is done.
    AddKey("added", "by", "hook");
  }
  void AfterLoadContent() override { log_->push_back("AfterLoadContent"); }
  void BeforeSaveContent() override { log_->push_back("BeforeSaveContent"); }
  void BeforeSaveSections() override { log_->push_back("BeforeSaveSections"); }

 private:
  std::vector<std::string>* log_;
  bool always_exists_;
};

TEST(ComfortIniFile, HooksRunInOrderOnTheCompleteObject) {
  TempDir t;
  t.Write("a.cfg", "[s]\nk=v\n");
  std::vector<std::string> log;
  auto doc = TComfortINIFile::Create<Recorder>(t.Win("a.cfg"), &log);
  // The old content is cleared before the sections are loaded, and the content hook comes last.
  EXPECT_EQ(log, (Lines{"CheckFile", "Clear", "AfterLoadSections", "AfterLoadContent"}));
  EXPECT_TRUE(doc->SectionExists("added"));
  EXPECT_FALSE(doc->Modified);  // whatever the hooks did
  log.clear();
  // Without this mark SaveIfModified would return without a save and log nothing.
  doc->MarkModified();
  EXPECT_TRUE(doc->SaveIfModified());
  EXPECT_EQ(log, (Lines{"CheckFile", "BeforeSaveContent", "BeforeSaveSections"}));

  log.clear();
  auto missing = TComfortINIFile::Create<Recorder>(t.Win("none.cfg"), &log);
  // A file that does not exist ends the load at CheckFile: no Clear and no hooks.
  EXPECT_EQ(log, (Lines{"CheckFile"}));
  EXPECT_EQ(missing->Sections.Count(), 0);
}

TEST(ComfortIniFile, MissingFileGivesAnEmptyDocumentAndSavingCreatesIt) {
  TempDir t;
  auto doc = TComfortINIFile::Create<TComfortINIFile>(t.Win("new.cfg"));
  EXPECT_EQ(doc->Sections.Count(), 0);
  EXPECT_FALSE(doc->ReadFailed());
  EXPECT_FALSE(doc->Modified);
  // True means that nothing went wrong, not that a file was written.
  EXPECT_TRUE(doc->SaveIfModified());
  EXPECT_FALSE(t.Exists("new.cfg"));  // nothing to save
  doc->AddKey("Main", "k", "v");
  EXPECT_TRUE(doc->SaveIfModified());
  EXPECT_FALSE(doc->Modified);
  EXPECT_EQ(t.Read("new.cfg"), "[Main]\r\nk=v\r\n\r\n");
  EXPECT_FALSE(t.Exists("new.cfg.0"));  // no backup of a file that was not there
}

// Callers compare the complete list of names, so a leftover temporary file or an extra backup
// fails the test.
std::vector<std::string> FolderNames(const TempDir& t) {
  std::vector<std::string> names;
  for (const auto& e : platform::FindEntries(t.Win("*"), platform::EntryKind::Any, true)) names.push_back(e.name);
  return names;
}

TEST(ComfortIniFile, EverySaveLeavesANumberedBackupOfThePreviousContent) {
  TempDir t;
  const std::string original = "[fltsim.0]\ntitle = A\n";
  t.Write("aircraft.cfg", original);
  auto doc = TComfortINIFile::Create<TComfortINIFile>(t.Win("aircraft.cfg"));
  EXPECT_EQ(doc->ReadString("fltsim.0", "title"), "A");
  doc->WriteString("fltsim.0", "title", "B", false);
  ASSERT_TRUE(doc->SaveIfModified());
  // The backup holds the file's own bytes, with LF and the blanks around the sign, not the
  // document's output form.
  EXPECT_EQ(t.Read("aircraft.cfg.0"), original);
  EXPECT_EQ(t.Read("aircraft.cfg"), "[fltsim.0]\r\ntitle=B\r\n\r\n");
  EXPECT_TRUE(doc->SaveIfModified());  // unchanged: no save, no backup
  doc->WriteString("fltsim.0", "title", "C", false);
  ASSERT_TRUE(doc->SaveIfModified());
  // The second backup holds what the first save wrote; number 0 keeps the original.
  EXPECT_EQ(t.Read("aircraft.cfg.1"), "[fltsim.0]\r\ntitle=B\r\n\r\n");
  EXPECT_EQ(t.Read("aircraft.cfg"), "[fltsim.0]\r\ntitle=C\r\n\r\n");
  EXPECT_EQ(FolderNames(t), (Lines{"aircraft.cfg", "aircraft.cfg.0", "aircraft.cfg.1"}));  // no temporary left
}

TEST(ComfortIniFile, BackupTakesTheFirstFreeNumber) {
  TempDir t;
  t.Write("sim.cfg", "[a]\n");
  t.Write("sim.cfg.0", "older");
  auto doc = TComfortINIFile::Create<TComfortINIFile>(t.Win("sim.cfg"));
  doc->AddKey("a", "k", "v");
  ASSERT_TRUE(doc->SaveIfModified());
  // Existing backups are never overwritten: number 0 is taken, so the copy goes to 1.
  EXPECT_EQ(t.Read("sim.cfg.0"), "older");
  EXPECT_EQ(t.Read("sim.cfg.1"), "[a]\n");
  // A file that does not exist counts as success, which lets a first save to a new name go
  // through.
  EXPECT_TRUE(doc->MakeBackup(t.Win("none.cfg")));  // nothing to copy
}

TEST(ComfortIniFile, NoBackupWhenSwitchedOff) {
  TempDir t;
  t.Write("a.cfg", "[a]\n");
  auto doc = TComfortINIFile::Create<TComfortINIFile>(t.Win("a.cfg"));
  doc->BackupOnSave = false;
  doc->AddKey("a", "k", "v");
  ASSERT_TRUE(doc->SaveIfModified());
  // The switch affects the backup alone; the file itself is still written.
  EXPECT_EQ(FolderNames(t), (Lines{"a.cfg"}));
}

TEST(ComfortIniFile, FailedBackupSkipsTheSave) {
  // A broken link named aircraft.cfg.0 is no file, so it is the backup name
  // chosen, but the copy cannot create it. Linux only: Windows has the held
  // file below.
  TempDir t;
  const std::string original = "[s]\nk = v\n";
  t.Write("aircraft.cfg", original);
  // The link's target does not exist, which is what makes it broken.
  if (!platform::testing::MakeHostSymlink(t.Host("nowhere"), t.Host("aircraft.cfg.0")))
    GTEST_SKIP() << "no symbolic links here";
  std::vector<std::string> log;
  auto doc = TComfortINIFile::Create<Recorder>(t.Win("aircraft.cfg"), &log);
  doc->WriteString("s", "k", "changed", false);
  EXPECT_FALSE(doc->MakeBackup(t.Win("aircraft.cfg")));
  // Loading and the direct MakeBackup call have logged entries of their own.
  log.clear();
  EXPECT_FALSE(doc->SaveIfModified());
  EXPECT_EQ(log, (Lines{"CheckFile"}));  // stopped before the save hooks and the write
  // The flag stays set, so the change is not taken as saved and a later SaveIfModified tries
  // again.
  EXPECT_TRUE(doc->Modified);
  EXPECT_EQ(t.Read("aircraft.cfg"), original);
  EXPECT_EQ(FolderNames(t), (Lines{"aircraft.cfg", "aircraft.cfg.0"}));  // and no temporary file
}

TEST(ComfortIniFile, FailedWriteIsReportedAndLeavesModified) {
  TempDir t;
  // The parent folder does not exist. Loading treats this as a new file, and the failure comes
  // only when saving.
  auto doc = TComfortINIFile::Create<TComfortINIFile>(t.Win("missing\\a.cfg"));
  doc->AddKey("s", "k", "v");
  EXPECT_FALSE(doc->SaveIfModified());
  EXPECT_TRUE(doc->Modified);

  // A folder in the file's place is neither loaded nor replaced.
  t.MakeDir("folder.cfg");
  auto over_folder = TComfortINIFile::Create<TComfortINIFile>(t.Win("folder.cfg"));
  EXPECT_EQ(over_folder->Sections.Count(), 0);
  over_folder->AddKey("s", "k", "v");
  // The save must fail without removing the folder or leaving a temporary file beside it, which
  // the name list below confirms.
  EXPECT_FALSE(over_folder->SaveIfModified());
  EXPECT_TRUE(over_folder->Modified);
  EXPECT_TRUE(platform::DirectoryExists(t.Win("folder.cfg")));
  EXPECT_EQ(FolderNames(t), (Lines{"folder.cfg"}));
}

TEST(ComfortIniFile, UnreadableFileGivesAnEmptyDocumentAndSaysSo) {
  TempDir t;
  std::vector<std::string> log;
  // The file is said to exist but cannot be read.
  auto doc = TComfortINIFile::Create<Recorder>(t.Win("gone.cfg"), &log, true);
  EXPECT_TRUE(doc->ReadFailed());
  EXPECT_EQ(doc->Sections.Count(), 0);
  EXPECT_FALSE(doc->Modified);
  EXPECT_EQ(log, (Lines{"CheckFile", "Clear"}));  // no load hooks on an unread file
  // Load can be called again and reports the failure by its result as well.
  EXPECT_FALSE(doc->Load());

  t.Write("gone.cfg", "[s]\nk=v\n");  // readable now
  // A successful load takes back the failed state; the same object is used again, without being
  // created anew.
  EXPECT_TRUE(doc->Load());
  EXPECT_FALSE(doc->ReadFailed());
  EXPECT_EQ(doc->ReadString("s", "k"), "v");
}

TEST(ComfortIniFile, FileHeldExclusivelyByAnotherProgram) {
  TempDir t;
  platform::File held;
  // Held open from here on, so the document's attempt to read the file fails.
  ASSERT_TRUE(held.Open(t.Win("held.cfg"), platform::File::Mode::CreateExclusive));
  const std::string text = "[s]\r\nk=v\r\n";
  ASSERT_TRUE(held.Write(text.data(), text.size()));
  std::vector<std::string> log;
  auto doc = TComfortINIFile::Create<Recorder>(t.Win("held.cfg"), &log);
  EXPECT_TRUE(doc->ReadFailed());
  EXPECT_EQ(doc->Sections.Count(), 0);
  // Marks the document as modified, so the refusal below cannot come from having nothing to save.
  doc->AddKey("s", "other", "x");
  log.clear();
  // The document does not hold what the file holds: it is never saved over it.
  EXPECT_FALSE(doc->SaveIfModified());
  // The save is refused before its first step: not even CheckFile has run.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(doc->Modified);
  // Closed before the file is read back, as the exclusive hold would stop that read too.
  held.Close();
  EXPECT_EQ(t.Read("held.cfg"), text);
  EXPECT_EQ(FolderNames(t), (Lines{"held.cfg"}));
}

// The texts of the cases above and a longer document cut at every length:
// each piece loads without a fault and its output reloads to itself.
TEST(ComfortIniLoad, EveryCutOfTheTestFilesLoads) {
  std::vector<std::string> texts;
  for (const LoadCase& c : LoadCases()) texts.push_back(c.text);
  texts.push_back(
      "// banner\r\n[fltsim.0] ; first\r\ntitle = \"A B\"\r\nsim=x ;c\r\n\r\n[General]\r\natc_type='X'\r\n"
      "path= \\\\srv\r\n[ x ]]\r\ne=\"\"\r\n[]=1\r\n#k=v\r\n");
  for (const std::string& text : texts) {
    // Runs from the empty text to the whole one. Cuts fall inside CR LF pairs, quotes, headers and
    // comment markers, which gives unfinished forms that the cases do not list.
    for (std::size_t n = 0; n <= text.size(); ++n) {
      SCOPED_TRACE(text.substr(0, n));
      auto doc = Parse(text.substr(0, n));
      ExpectReloadsToItself(*doc);
    }
  }
}

// The characters that no normalisation may drop or reorder: all but blanks,
// controls and quotes.
std::string Essence(const std::string& text) {
  // The loader trims blanks and may drop a pair of quotes, so title = "A B" and title=A B both
  // reduce to title=AB. The cast matters for 8-bit characters: where char is signed they would be
  // negative and dropped as if they were controls.
  std::string out;
  for (char c : text)
    if (static_cast<unsigned char>(c) > 32 && c != '"' && c != '\'') out += c;
  return out;
}

TEST(ComfortIniRealFiles, LoadSaveAndReloadLoseNothing) {
  const std::vector<std::string> files = test::RealConfigFiles();
  if (files.empty()) GTEST_SKIP() << "no real configuration files (set FLEETKIT_REALDATA)";
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::string raw;
    ASSERT_TRUE(platform::ReadWholeFile(file, raw));
    auto doc = TComfortINIFile::Create<TComfortINIFile>(file);
    ASSERT_FALSE(doc->ReadFailed());
    // Without sections the comparisons below would say little.
    ASSERT_GT(doc->Sections.Count(), 0);
    // Equal strings mean that no visible character was lost, added or moved. Blanks and quotes are
    // left out, as loading and saving may change them.
    EXPECT_EQ(Essence(doc->OutputText()), Essence(raw));

    TempDir t;
    ASSERT_TRUE(doc->SaveToFile(t.Win("copy.cfg")));
    auto again = TComfortINIFile::Create<TComfortINIFile>(t.Win("copy.cfg"));
    EXPECT_EQ(DumpDocument(*again), DumpDocument(*doc));
    const std::string written = t.Read("copy.cfg");
    // The file must hold just what OutputText gives, without any line end conversion on the way.
    EXPECT_EQ(written, doc->OutputText());
    // Saving what this class wrote gives the same bytes, with a backup.
    ASSERT_TRUE(again->SaveToFile(again->FileName));
    EXPECT_EQ(t.Read("copy.cfg"), written);
    // The backup equals the new file because the save changed nothing.
    EXPECT_EQ(t.Read("copy.cfg.0"), written);

    // Real files end lines in CR LF or LF, some mixed: cut just behind line
    // breaks spread over the file (a CR LF pair split in half included),
    // each piece loads and reloads to itself.
    std::vector<std::size_t> breaks;
    for (std::size_t n = 0; n < raw.size(); ++n)
      if (raw[n] == '\n' || raw[n] == '\r') breaks.push_back(n + 1);
    // At most 100 pieces per file: 250 breaks give a step of 3 and 84 pieces. The + 1 keeps the
    // step from being 0 with fewer than 100 breaks, which would loop forever.
    const std::size_t step = breaks.size() / 100 + 1;
    for (std::size_t b = 0; b < breaks.size(); b += step) {
      auto piece = Parse(std::string_view(raw).substr(0, breaks[b]));
      ExpectReloadsToItself(*piece);
    }
  }
}

TEST(ComfortIniRealFiles, KnownValues) {
  const std::string folder = test::RealDataFolder();
  if (folder.empty()) GTEST_SKIP() << "no real configuration files (set FLEETKIT_REALDATA)";
  struct Case {
    std::string file, section, key, value;
  };
  const std::vector<Case> cases = {
      // 'title<TAB>...<TAB>= Jodel DR-1050' under '[Fltsim.0]'
      {"DavidWisser__DLA_Jodel_DR-1050\\aircraft.cfg", "fltsim.0", "title", "Jodel DR-1050"},
      {"DavidWisser__DLA_Jodel_DR-1050\\aircraft.cfg", "fltsim.0", "atc_parking_type", "RAMP"},
      {"FGMEMBERS-NONGPL__hp-hampden-mki\\aircraft.cfg", "fltsim.0", "kb_checklists", "hampden_check"},
      {"dcheva__P3DV5_C172II\\Aircraft.cfg", "fltsim.0", "ui_manufacturer", "Carenado"},
      {"daleclack__Xe-Project\\fsx_config\\fsx.CFG", "main", "simobjectpaths.1", "SimObjects\\Rotorcraft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " " + c.key);
    // A data folder need not hold each of these files; a case whose file is absent is passed over.
    if (!platform::FileExists(folder + c.file)) continue;
    auto doc = TComfortINIFile::Create<TComfortINIFile>(folder + c.file);
    // The lookups use lower case names, while the files may spell sections and keys differently.
    EXPECT_EQ(doc->ReadString(c.section, c.key), c.value);
  }
}

}  // namespace
}  // namespace fk
