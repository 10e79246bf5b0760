/*
 * Checks how the sim-object configuration class chooses its file, sorts the fltsim sections to the
 * front, fills its reference sets, and edits and saves the document. Tests that need a document
 * write text into a temporary folder, load it through Create, and compare the sections in memory
 * or, after a save, the bytes on disk. Loading sorts the sections without setting Modified, so a
 * test that wants the file written first calls MarkModified or an editing method that sets it.
 * Further down, a derived class runs the load and save hooks, and folders of real files are
 * checked by saving and reloading them.
 */
#include "fsenv/fs_sim_obj_cfg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "platform/fs.h"
#include "tests/common/config_test_support.h"
#include "tests/support/temp_dir.h"

namespace fk {
namespace {
using test::DumpDocument;
using test::TempDir;
using Lines = std::vector<std::string>;

// An aircraft folder holding one aircraft.cfg with the given text.
struct Aircraft {
  explicit Aircraft(const std::string& text, const std::string& file = "aircraft.cfg") { t.Write(file, text); }
  // Passes the folder and not a file name, so the class makes its own choice of file. Each call
  // reads the disk again into a new document, so changes made to one loaded document do not show
  // in another.
  std::unique_ptr<TFSSimObjCfg> Load() const { return TComfortINIFile::Create<TFSSimObjCfg>(t.Win()); }
  TempDir t;
};

// Gives the names in document order and in the file's spelling. Text before the first header forms
// a section with an empty name, which shows up here as "".
Lines SectionNames(const TComfortINIFile& doc) {
  Lines names;
  for (int i = 0; i < doc.Sections.Count(); ++i) names.push_back(doc.Sections[i]);
  return names;
}

TEST(FSSimObjCfg, FltSimSectionsLeadInNumberOrder) {
  // The file order is General, 1, 0, 2, so both the sorting by number and the move ahead of
  // General are needed to pass.
  Aircraft a("[General]\natc_type=X\n[fltsim.1]\ntitle=B\n[fltsim.0]\ntitle=A\n[fltsim.2]\ntitle=C\n");
  auto cfg = a.Load();
  EXPECT_EQ(SectionNames(*cfg), (Lines{"fltsim.0", "fltsim.1", "fltsim.2", "General"}));
  EXPECT_EQ(cfg->LastFltSimIndex, 2);
  EXPECT_FALSE(cfg->SequenceError);
  EXPECT_FALSE(cfg->Modified);
  EXPECT_EQ(cfg->Titles.ToVector(), (Lines{"A", "B", "C"}));
  // CfgKind is 0 for aircraft.cfg, 1 for sim.cfg and -1 for a file that was named directly;
  // ChoiceOfTheFile covers the other two.
  EXPECT_EQ(cfg->CfgKind, 0);
  EXPECT_EQ(cfg->Folder, a.t.Win());
  EXPECT_EQ(cfg->FileName, a.t.Win("aircraft.cfg"));
  // The sorting done by the load left Modified false, so it is set by hand to get the new order
  // written.
  cfg->MarkModified();
  ASSERT_TRUE(cfg->SaveIfModified());
  // The text went in with bare line feeds and no blank lines; it comes out with CR LF and an empty
  // line after each section.
  EXPECT_EQ(a.t.Read("aircraft.cfg"),
            "[fltsim.0]\r\ntitle=A\r\n\r\n[fltsim.1]\r\ntitle=B\r\n\r\n[fltsim.2]\r\ntitle=C\r\n\r\n"
            "[General]\r\natc_type=X\r\n\r\n");
  // The fixture wrote just aircraft.cfg, so the file with .0 appended comes from the save.
  EXPECT_TRUE(a.t.Exists("aircraft.cfg.0"));
}

TEST(FSSimObjCfg, Numbering) {
  struct Case {
    const char* name;
    std::string text;
    Lines sections;
    // A position, not a number from a header: the count of fltsim sections minus one. fltsim.0 and
    // fltsim.2 are two sections, so it is 1, and without any it is -1.
    int last;
    // True as soon as the section at position n does not carry the number n. With 0 and 2,
    // position 1 holds number 2; with 0 and 0, position 1 holds number 0; a lone fltsim.1 already
    // fails at position 0.
    bool sequence_error;
  };
  // Sections that compare as equal must keep their file order, which is why the duplicates stay
  // first and second, fltsim.x stays before "fltsim.", and b, a, c are not put in alphabetical
  // order.
  const std::vector<Case> cases = {
      {"a gap", "[fltsim.0]\n[fltsim.2]\n", {"fltsim.0", "fltsim.2"}, 1, true},
      {"a duplicate number, kept in file order", "[fltsim.0]\ntitle=first\n[Fltsim.0]\ntitle=second\n",
       {"fltsim.0", "Fltsim.0"}, 1, true},
      {"not starting at 0", "[fltsim.1]\n", {"fltsim.1"}, 0, true},
      {"capitalised names count", "[FLTSIM.1]\n[Fltsim.0]\n", {"Fltsim.0", "FLTSIM.1"}, 1, false},
      {"unnumbered sections sort behind the numbered ones", "[fltsim.x]\n[fltsim.0]\n[fltsim.]\n",
       {"fltsim.0", "fltsim.x", "fltsim."}, 2, true},
      {"only three digits count", "[fltsim.1234]\n[fltsim.2]\n", {"fltsim.2", "fltsim.1234"}, 1, true},
      {"other sections keep their order behind", "[b]\n[fltsim.0]\n[a]\n[c]\n", {"fltsim.0", "b", "a", "c"}, 0, false},
      {"no fltsim section", "[General]\n", {"General"}, -1, false},
      {"a name that only starts like one", "[fltsimx.0]\n", {"fltsimx.0"}, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Aircraft a(c.text);
    a.t.MakeDir("texture.x");  // unused, but not looked at with a sequence error
    auto cfg = a.Load();
    EXPECT_EQ(SectionNames(*cfg), c.sections);
    EXPECT_EQ(cfg->LastFltSimIndex, c.last);
    EXPECT_EQ(cfg->SequenceError, c.sequence_error);
    if (c.sequence_error) {
      EXPECT_FALSE(cfg->LostTextures);
    }
  }
}

TEST(FSSimObjCfg, CompareFltSimSections) {
  // The list keeps the order of adding, so the indexes used below are 0 General, 1 fltsim.10, 2
  // fltsim.x, 3 fltsim.2 and 4 FLTSIM.2.
  StringList s(false, StringList::Dupes::Accept);
  for (const char* name : {"General", "fltsim.10", "fltsim.x", "fltsim.2", "FLTSIM.2"}) s.Add(name);
  // Compared as numbers, 2 comes before 10; compared as text, "10" would come first.
  EXPECT_LT(TFSSimObjCfg::CompareFltSimSections(s, 3, 1), 0);
  // Case makes no difference, and equal numbers give 0 with no tie-break on the spelling.
  EXPECT_EQ(TFSSimObjCfg::CompareFltSimSections(s, 3, 4), 0);
  EXPECT_LT(TFSSimObjCfg::CompareFltSimSections(s, 1, 2), 0);  // numbered before unnumbered
  EXPECT_LT(TFSSimObjCfg::CompareFltSimSections(s, 2, 0), 0);  // fltsim before all others
  // Reading stops after three digits, so 1234 gives 123. The second argument is what comes back
  // when the name has no number, as in the two lines below.
  EXPECT_EQ(TFSSimObjCfg::FltSimNumber("fltsim.1234", -1), 123);
  EXPECT_EQ(TFSSimObjCfg::FltSimNumber("fltsim.", -1), -1);
  EXPECT_EQ(TFSSimObjCfg::FltSimNumber("General", -1), -1);
}

TEST(FSSimObjCfg, ReferenceSets) {
  // The three sections mix filled, empty and absent keys, and values that differ in case alone,
  // because each of these is treated differently when the sets are built.
  Aircraft a(
      "[fltsim.0]\ntitle=A\nsim=B737\nmodel=\ntexture=a\npanel=\nsound=jet\nsoundai=x\n"
      "[fltsim.1]\nmodel=heavy\ntexture=A\nsim=\nsoundai=X\n"
      "[fltsim.2]\ntitle=\ntexture=\nsim=b737\n");
  auto cfg = a.Load();
  // Titles has one entry per fltsim section, so that its index is the fltsim index. An absent
  // title (section 1) and an empty one (section 2) both hold their place with a single space.
  EXPECT_EQ(cfg->Titles.ToVector(), (Lines{"A", " ", " "}));
  // B737 and b737 become one entry in the spelling met first. The empty sim= of section 1 still
  // counts and gives the bare ".air=".
  EXPECT_EQ(cfg->SimFiles.ToVector(), (Lines{".air=", "B737.air="}));
  // An empty value stands for the folder without a suffix. "model.heavy=" sorts ahead of "model="
  // because the full stop comes before the equals sign in character order.
  EXPECT_EQ(cfg->ModelFolders.ToVector(), (Lines{"model.heavy=", "model="}));
  EXPECT_EQ(cfg->PanelFolders.ToVector(), (Lines{"panel="}));
  // Sections 1 and 2 have no sound key and add nothing, unlike an empty key, which would have
  // added "sound=".
  EXPECT_EQ(cfg->SoundFolders.ToVector(), (Lines{"sound.jet="}));
  EXPECT_EQ(cfg->SoundAIFolders.ToVector(), (Lines{"soundai.x="}));
  EXPECT_EQ(cfg->TextureFolders.ToVector(), (Lines{"texture.a=", "texture="}));
  // The placeholder space is not passed on: callers get an empty string, the same answer as for an
  // index past the end.
  EXPECT_EQ(cfg->GetTitle(1), "");
  EXPECT_EQ(cfg->GetTitle(0), "A");
  EXPECT_EQ(cfg->GetTitle(3), "");
  // Titles are looked up without regard to case.
  EXPECT_EQ(cfg->IndexOfTitle("a"), 0);
  EXPECT_EQ(cfg->IndexOfTitle("nosuch"), -1);

  // A tool may switch a set's sorting off to edit it; Clear switches it on again.
  cfg->TextureFolders.SetSorted(false);
  cfg->Clear();
  EXPECT_TRUE(cfg->TextureFolders.Sorted());
  EXPECT_EQ(cfg->TextureFolders.Count(), 0);
  EXPECT_EQ(cfg->Titles.Count(), 0);
  EXPECT_EQ(cfg->LastFltSimIndex, -1);
  EXPECT_EQ(cfg->Sections.Count(), 0);
}

TEST(FSSimObjCfg, LostTextures) {
  struct Case {
    const char* name;
    Lines entries;  // in the aircraft folder; a trailing backslash makes a folder
    bool lost;
  };
  // a and A are one folder, so the text refers to two: texture.a and texture. Three entries set
  // the flag, the two matching ones do not, and neither does a missing folder. The aircraft.cfg in
  // the same folder has no influence.
  const std::string text = "[fltsim.0]\ntexture=a\n[fltsim.1]\ntexture=A\n[fltsim.2]\ntexture=\n";
  const std::vector<Case> cases = {
      {"every folder used", {"texture\\", "texture.a\\"}, false},
      {"one more folder", {"texture\\", "texture.a\\", "texture.b\\"}, true},
      {"a plain file counts as an entry", {"texture\\", "texture.a\\", "texture.cfg"}, true},
      {"fewer folders than references", {"texture.a\\"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Aircraft a(text);
    // The entries have to exist before Load, as the flag is worked out while loading.
    for (const std::string& e : c.entries) {
      // "texture\\" becomes a folder named texture; the back() call needs an entry that is not
      // empty.
      if (e.back() == '\\') a.t.MakeDir(e.substr(0, e.size() - 1));
      else a.t.Write(e, "");
    }
    EXPECT_EQ(a.Load()->LostTextures, c.lost);
  }
}

TEST(FSSimObjCfg, ChoiceOfTheFile) {
  {
    TempDir t;
    t.Write("sim.cfg", "[fltsim.0]\ntitle=from sim.cfg\n");
    auto cfg = TComfortINIFile::Create<TFSSimObjCfg>(t.Win());
    EXPECT_EQ(cfg->CfgKind, 1);
    EXPECT_EQ(cfg->FileName, t.Win("sim.cfg"));
    EXPECT_EQ(cfg->GetTitle(0), "from sim.cfg");
  }
  {
    TempDir t;
    t.Write("sim.cfg", "[fltsim.0]\ntitle=from sim.cfg\n");
    t.Write("aircraft.cfg", "[fltsim.0]\ntitle=from aircraft.cfg\n");
    // With both files present, aircraft.cfg is taken and sim.cfg is ignored.
    auto cfg = TComfortINIFile::Create<TFSSimObjCfg>(t.Win());
    EXPECT_EQ(cfg->CfgKind, 0);
    EXPECT_EQ(cfg->GetTitle(0), "from aircraft.cfg");
  }
  {
    TempDir t;
    // A folder with neither file gives an empty document that is named after sim.cfg, and this
    // does not count as a failed read.
    auto cfg = TComfortINIFile::Create<TFSSimObjCfg>(t.Win());
    EXPECT_EQ(cfg->Sections.Count(), 0);
    EXPECT_EQ(cfg->LastFltSimIndex, -1);
    EXPECT_EQ(cfg->FileName, t.Win("sim.cfg"));
    EXPECT_FALSE(cfg->ReadFailed());
  }
  {
    TempDir t;
    t.Write("aircraft.cfg", "[fltsim.0]\n");
    t.Write("other.cfg", "[fltsim.0]\n[fltsim.1]\n");
    // A full file name skips the choice even though aircraft.cfg is there. The last index of 1
    // proves which file was read, since aircraft.cfg has one section and would give 0.
    auto cfg = TComfortINIFile::Create<TFSSimObjCfg>(t.Win("other.cfg"));
    EXPECT_EQ(cfg->CfgKind, -1);
    EXPECT_EQ(cfg->LastFltSimIndex, 1);
    EXPECT_EQ(cfg->Folder, t.Win());
  }
}

TEST(FSSimObjCfg, AppendFltSim) {
  Aircraft a("// banner\n[General]\n[fltsim.0]\ntitle=A\n[fltsim.1]\ntitle=B\n");
  auto cfg = a.Load();
  auto lines = cfg->NewLineList();
  lines->Add("title=New");
  lines->Add("texture=new");
  // The list is moved into the document, so lines must not be used afterwards. The new section
  // takes the position after LastFltSimIndex and the number that goes with it, here 2.
  cfg->AppendFltSim(std::move(lines));
  EXPECT_EQ(cfg->LastFltSimIndex, 2);
  EXPECT_TRUE(cfg->Modified);
  // The banner's nameless section sits behind the liveries in memory, and the new section is
  // inserted ahead of it.
  EXPECT_EQ(SectionNames(*cfg), (Lines{"fltsim.0", "fltsim.1", "fltsim.2", "", "General"}));
  // The values of the new section can be read at once, although the reference sets still describe
  // the document as it was loaded.
  EXPECT_EQ(cfg->GetTitle(2), "New");
  EXPECT_EQ(cfg->ReadFltSimValue(2, "TEXTURE"), "new");
  EXPECT_EQ(cfg->TextureFolders.Count(), 0);  // the sets are not updated
  cfg->AppendFltSim(cfg->NewLineList());
  EXPECT_EQ(cfg->GetTitle(3), "");
  ASSERT_TRUE(cfg->SaveIfModified());
  // On saving, the nameless block goes to the top. It has no header, so at any other place a
  // reload would take its lines as part of the section above.
  EXPECT_EQ(a.t.Read("aircraft.cfg"),
            "// banner\r\n\r\n[fltsim.0]\r\ntitle=A\r\n\r\n[fltsim.1]\r\ntitle=B\r\n\r\n"
            "[fltsim.2]\r\ntitle=New\r\ntexture=new\r\n\r\n[fltsim.3]\r\n\r\n[General]\r\n\r\n");

  // Into a file without liveries: the leading block still comes first.
  Aircraft empty("// banner\n[General]\n");
  auto none = empty.Load();
  // LastFltSimIndex is -1 here, so the first livery gets the number 0.
  none->AppendFltSim(none->NewLineList());
  ASSERT_TRUE(none->SaveIfModified());
  EXPECT_EQ(empty.t.Read("aircraft.cfg"), "// banner\r\n\r\n[fltsim.0]\r\n\r\n[General]\r\n\r\n");
}

TEST(FSSimObjCfg, AccessByFltSimIndex) {
  Aircraft a("[General]\ntitle=not a livery\n[fltsim.0]\ntitle=A\nsim=x\nsim=y\n");
  auto cfg = a.Load();
  EXPECT_NE(cfg->GetFltSim(0), nullptr);
  // After the load, General stands at position 1. An index beyond LastFltSimIndex must give null
  // and not that section, and the title read below is empty for the same reason.
  EXPECT_EQ(cfg->GetFltSim(1), nullptr);
  EXPECT_EQ(cfg->GetFltSim(-1), nullptr);
  // Keys match in any case, and of two equal keys the first line counts, so x is returned and not
  // y.
  EXPECT_EQ(cfg->ReadFltSimValue(0, "SIM"), "x");
  EXPECT_EQ(cfg->ReadFltSimValue(0, "model"), "");
  EXPECT_EQ(cfg->ReadFltSimValue(1, "title"), "");
  EXPECT_EQ(cfg->IndexOfTitle("not a livery"), -1);
}

TEST(FSSimObjCfg, SortFltSimKeys) {
  const std::string text =
      "[fltsim.0]\ndescription=D\n; note\ntitle=T\n[fltsim.1]\nui_type=X\nzz=1\nTitle=U ; c\nsim=S\ntitle=dup\n"
      "[General]\nz=1\na=2\n";
  {
    Aircraft a(text);
    auto cfg = a.Load();
    EXPECT_FALSE(cfg->SortFltSimKeys(0));
    EXPECT_FALSE(cfg->Modified);
    // Mode 0 leaves the lines alone, and mode 2 follows FltSimKeyOrder.
    EXPECT_TRUE(cfg->SortFltSimKeys(2));
    EXPECT_TRUE(cfg->Modified);
    // Keys from the table lead; the rest follow in file order. In fltsim.1 the unknown zz and the
    // repeated title therefore come last, and in fltsim.0 so does the line that is just a comment.
    // A comment behind a value moves with its line, and General is not sorted.
    EXPECT_EQ(DumpDocument(*cfg), (Lines{"[fltsim.0]", "title=T", "description=D", "|; note", "[fltsim.1]",
                                         "Title=U|; c", "sim=S", "ui_type=X", "zz=1", "title=dup", "[General]",
                                         "z=1", "a=2"}));
    // Modified is reset so that the second call can show that a sort without effect does not set
    // it.
    cfg->Modified = false;
    EXPECT_FALSE(cfg->SortFltSimKeys(2));  // already in order
    EXPECT_FALSE(cfg->Modified);
  }
  {
    Aircraft a(text);
    auto cfg = a.Load();
    // Mode 1 sorts by name, ignoring case. The comment line has no name and comes first, and the
    // two title lines end up as dup before U, the reverse of the file.
    EXPECT_TRUE(cfg->SortFltSimKeys(1));
    // Unlike mode 2, this mode reorders the lines and returns true but leaves Modified as it was.
    EXPECT_FALSE(cfg->Modified);
    EXPECT_EQ(DumpDocument(*cfg), (Lines{"[fltsim.0]", "|; note", "description=D", "title=T", "[fltsim.1]",
                                         "sim=S", "title=dup", "Title=U|; c", "ui_type=X", "zz=1", "[General]",
                                         "z=1", "a=2"}));
  }
  Aircraft none("[General]\n");
  EXPECT_FALSE(none.Load()->SortFltSimKeys(1));
}

TEST(FSSimObjCfg, PlaceFltSimsKeepsTheLeadingBlockOnTop) {
  Aircraft a("// banner\n[fltsim.1]\ntitle=B\n[General]\nk=v\n[fltsim.0]\ntitle=A\n");
  auto cfg = a.Load();
  EXPECT_FALSE(cfg->PlaceFltSims(0));
  EXPECT_FALSE(cfg->Modified);
  // Position 0 keeps the liveries where the load put them, at the front; position 1 moves them
  // behind the other sections, still in number order.
  EXPECT_TRUE(cfg->PlaceFltSims(1));
  EXPECT_TRUE(cfg->Modified);
  ASSERT_TRUE(cfg->SaveIfModified());
  EXPECT_EQ(a.t.Read("aircraft.cfg"),
            "// banner\r\n\r\n[General]\r\nk=v\r\n\r\n[fltsim.0]\r\ntitle=A\r\n\r\n[fltsim.1]\r\ntitle=B\r\n\r\n");

  Aircraft none("// banner\n[General]\n");
  // There is no livery to move here, so a true result does not tell that the order changed.
  EXPECT_TRUE(none.Load()->PlaceFltSims(1));
}

// The pattern of the tools: a derived class with fields of its own that its
// hooks use, and a save hook that sorts as the merger does.
class TTestSimObjCfg : public TFSSimObjCfg {
 public:
  // Create supplies the token and passes on the other arguments. The hooks read sort_mode_, so
  // they must run after this constructor has finished; a virtual call from the base constructor
  // would not reach the overrides.
  TTestSimObjCfg(Token token, const std::string& folder, int sort_mode, int position)
      : TFSSimObjCfg(token, folder), sort_mode_(sort_mode), position_(position) {}
  // AfterLoadContent appends to own_titles, so without this a second load would keep the titles of
  // the first.
  void Clear() override {
    own_titles.clear();
    TFSSimObjCfg::Clear();
  }
  std::vector<std::string> own_titles;
  // Starts at a value LastFltSimIndex does not take in these tests, so that a hook that never ran
  // is noticed.
  int seen_last = -2;

 protected:
  void AfterLoadContent() override {
    // The base hook goes first, as the loop depends on LastFltSimIndex and on the sorted sections.
    TFSSimObjCfg::AfterLoadContent();
    seen_last = LastFltSimIndex;
    for (int n = 0; n <= LastFltSimIndex; ++n) own_titles.push_back(UpperCase(GetTitle(n)) + sort_mode_tag());
  }
  // Runs within the save, before the text is written, so both changes reach the file without a
  // separate call by the user of the class.
  void BeforeSaveSections() override {
    SortFltSimKeys(sort_mode_);
    PlaceFltSims(position_);
    TFSSimObjCfg::BeforeSaveSections();
  }

 private:
  std::string sort_mode_tag() const { return "/" + IntToStr(sort_mode_); }
  int sort_mode_;
  int position_;
};

TEST(FSSimObjCfg, DerivedClassesSeeTheirFieldsInTheHooks) {
  Aircraft a("; top\n[fltsim.1]\ndescription=d\ntitle=b\n[General]\n[fltsim.0]\ntitle=a\n");
  auto cfg = TComfortINIFile::Create<TTestSimObjCfg>(a.t.Win(), 2, 1);
  EXPECT_EQ(cfg->seen_last, 1);
  EXPECT_EQ(cfg->own_titles, (Lines{"A/2", "B/2"}));
  EXPECT_FALSE(cfg->Modified);
  cfg->MarkModified();
  ASSERT_TRUE(cfg->SaveIfModified());
  EXPECT_EQ(a.t.Read("aircraft.cfg"),
            "; top\r\n\r\n[General]\r\n\r\n[fltsim.0]\r\ntitle=a\r\n\r\n[fltsim.1]\r\ntitle=b\r\ndescription=d\r\n\r\n");
}

TEST(FSSimObjCfg, KeyTables) {
  EXPECT_EQ(TFSSimObjCfg::FltSimKeyOrder.front(), "title");
  EXPECT_EQ(TFSSimObjCfg::FltSimKeyOrder.back(), "description");
  // KnownFltSimKeys has to begin with the entries of FltSimKeyOrder in the same order; further
  // known keys may only follow them.
  for (std::size_t i = 0; i < TFSSimObjCfg::FltSimKeyOrder.size(); ++i)
    EXPECT_EQ(TFSSimObjCfg::KnownFltSimKeys[i], TFSSimObjCfg::FltSimKeyOrder[i]);
  EXPECT_TRUE(TFSSimObjCfg::IsKnownFltSimKey("ATC_Model"));
  EXPECT_TRUE(TFSSimObjCfg::IsKnownFltSimKey("visual_damage"));
  EXPECT_FALSE(TFSSimObjCfg::IsKnownFltSimKey("atc_parking_code"));
  EXPECT_FALSE(TFSSimObjCfg::IsKnownFltSimKey(""));
}

// Real aircraft folders: the fltsim sections found are those the file has,
// and the sorted document saves and reloads to itself.
TEST(FSSimObjCfgRealFiles, AircraftFolders) {
  const std::vector<std::string> files = test::RealConfigFiles();
  if (files.empty()) GTEST_SKIP() << "no real configuration files (set FLEETKIT_REALDATA)";
  int folders = 0;
  for (const std::string& file : files) {
    const std::string name = LowerCase(ExtractFileName(file));
    if (name != "aircraft.cfg" && name != "sim.cfg") continue;
    SCOPED_TRACE(file);
    ++folders;
    std::string raw;
    ASSERT_TRUE(platform::ReadWholeFile(file, raw));
    // Counted straight from the raw bytes, to have a figure that does not depend on the parser
    // under test.
    int headers = 0;  // lines starting with "[fltsim." (any case)
    for (std::size_t p = 0; p < raw.size(); p = raw.find('\n', p) + 1) {
      // Blanks before the bracket are allowed. On an empty line start lands on the line break
      // itself or on a later character, and the eight characters taken from there are compared
      // with the header's beginning.
      const std::size_t start = raw.find_first_not_of(" \t", p);
      if (start != std::string::npos && StartsText("[fltsim.", std::string_view(raw).substr(start, 8))) ++headers;
      // Without this the loop would not end: find gives npos on the last line, and npos + 1 wraps
      // round to 0.
      if (raw.find('\n', p) == std::string::npos) break;
    }
    auto cfg = TComfortINIFile::Create<TFSSimObjCfg>(ExtractFilePath(file));
    EXPECT_EQ(cfg->CfgKind, name == "aircraft.cfg" ? 0 : 1);
    EXPECT_EQ(cfg->LastFltSimIndex, headers - 1);
    EXPECT_EQ(cfg->Titles.Count(), headers);
    for (int n = 0; n <= cfg->LastFltSimIndex; ++n) EXPECT_NE(cfg->GetTitle(n), "") << n;
    EXPECT_GE(cfg->ModelFolders.Count(), 1);

    TempDir t;
    // Saved under the name aircraft.cfg so that loading the temporary folder finds it; the real
    // file is not written to.
    ASSERT_TRUE(cfg->SaveToFile(t.Win("aircraft.cfg")));
    auto again = TComfortINIFile::Create<TFSSimObjCfg>(t.Win());
    // Saving moved the leading block to the front of cfg; a fresh load sorts
    // it behind the fltsim sections again.
    EXPECT_EQ(DumpDocument(*again), DumpDocument(*TComfortINIFile::Create<TFSSimObjCfg>(ExtractFilePath(file))));
    EXPECT_EQ(again->Titles.ToVector(), cfg->Titles.ToVector());
    EXPECT_EQ(again->SequenceError, cfg->SequenceError);
    // A second save must give the same bytes, which shows that saving has settled after one round.
    ASSERT_TRUE(again->SaveToFile(t.Win("second.cfg")));
    EXPECT_EQ(t.Read("second.cfg"), t.Read("aircraft.cfg"));
  }
  EXPECT_GT(folders, 0);
}

}  // namespace
}  // namespace fk
