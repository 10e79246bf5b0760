#pragma once
// One aircraft's configuration file, aircraft.cfg (FS9 and FSX) or sim.cfg
// (FSX), with the meaning of its [fltsim.N] sections: each is one livery.
// After loading, the fltsim sections lead the section list in the order of
// their numbers and are addressed by fltsim index 0 to LastFltSimIndex; the
// titles and the sets of referenced files and folders are collected, and
// numbering errors and unused texture folders are noticed.
//
// A tool derives its own class and overrides the slots it needs (Clear,
// AfterLoadContent, BeforeSaveSections, CheckFile), calling the inherited
// step. Its constructor takes the Token first and passes it on; the object
// is made with Create, which loads the file only once the derived object is
// complete, so the derived hooks run with the derived fields in place:
//
//   class TCfgsmithSimObjCfg : public TFSSimObjCfg {
//    public:
//     TCfgsmithSimObjCfg(Token token, const std::string& folder, const TRulesObj& rules)
//         : TFSSimObjCfg(token, folder), rules_(rules) {}
//     void Clear() override { own_.Clear(); TFSSimObjCfg::Clear(); }
//    protected:
//     void AfterLoadContent() override { TFSSimObjCfg::AfterLoadContent(); ... }
//    private:
//     const TRulesObj& rules_;
//     StringList own_;
//   };
//
//   auto cfg = TComfortINIFile::Create<TCfgsmithSimObjCfg>(folder, rules);
//   ... read and change keys, SortFltSimKeys / PlaceFltSims ...
//   cfg->SaveIfModified();
//
// The accessors by fltsim index assume the fltsim sections lead the list,
// which holds from loading until PlaceFltSims or a save: save last.
#include <array>
#include <string>
#include <string_view>

#include "common/comfort_ini_file.h"
#include "common/string_list.h"

namespace fk {

class TFSSimObjCfg : public TComfortINIFile {
 public:
  // file_or_folder: the aircraft folder with a trailing backslash (CheckFile
  // then chooses aircraft.cfg or sim.cfg) or the full name of the file.
  TFSSimObjCfg(Token token, const std::string& file_or_folder);

  bool CheckFile(std::string& name) override;
  void Clear() override;

  // Inserts lines (taken over) as section "fltsim." + N right behind the
  // last fltsim section, N being the new LastFltSimIndex; records its title.
  void AppendFltSim(std::unique_ptr<TLineList> lines);
  // The lines of fltsim section n; nullptr when n is out of range.
  TLineList* GetFltSim(int n) const;
  std::string ReadFltSimValue(int n, std::string_view key) const;
  // The title of fltsim section n, "" when it has none or n is out of range.
  std::string GetTitle(int n) const;
  int IndexOfTitle(std::string_view title) const;
  void BuildReferenceLists();
  // Mode 1: the lines of every fltsim section sorted by text (comment lines
  // first); mode 2 and above: the keys of FltSimKeyOrder moved to the top in
  // that order. 0 or below: nothing. True when something was reordered.
  bool SortFltSimKeys(int mode);
  // Mode above 0: the fltsim sections moved behind all other sections.
  bool PlaceFltSims(int mode);
  // The order of loading: fltsim sections by the number in the (at most)
  // three characters behind "fltsim." (9998 when that is no number), then
  // all other sections in their previous order.
  static int CompareFltSimSections(const StringList& sections, int a, int b);
  // The number in the (at most) three characters behind "fltsim.", or
  // none_value when they are no number.
  static int FltSimNumber(std::string_view section_name, int none_value);
  static bool IsFltSimSection(std::string_view section_name);
  static bool IsKnownFltSimKey(std::string_view key);

  // The canonical order of the keys of a fltsim section.
  static const std::array<std::string_view, 23> FltSimKeyOrder;
  // The keys a fltsim section may hold: FltSimKeyOrder and three more.
  static const std::array<std::string_view, 26> KnownFltSimKeys;

  std::string Folder;
  int LastFltSimIndex = -1;
  // Which file CheckFile chose: -1 none (given a file name), 0 aircraft.cfg, 1 sim.cfg.
  int CfgKind = -1;
  // One title per fltsim index; " " for a section without one.
  StringList Titles;
  // The referenced names, each once, as "name=" entries, sorted until a tool
  // switches the sorting off to edit them (Clear switches it on again).
  StringList SimFiles;
  StringList ModelFolders;
  StringList PanelFolders;
  StringList SoundFolders;
  StringList SoundAIFolders;
  StringList TextureFolders;
  bool SequenceError = false;
  bool LostTextures = false;

 protected:
  void AfterLoadSections() override;
  void BeforeSaveSections() override;
  void AfterLoadContent() override;
  void BeforeSaveContent() override {}
};

}  // namespace fk
