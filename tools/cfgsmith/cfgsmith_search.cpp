/*
 * Takes each found aircraft.cfg from loading to the report line. The search object is itself the
 * value set: DetermineValues fills its Orig and New members, ConfirmChanges may reject them, and
 * WriteResults reads them back. Cleaning needs the IsAI found by the determination, and sorting
 * comes last so that it sees the keys added before it. The file is saved once at the end, and only
 * when a step changed something.
 */
#include "tools/cfgsmith/cfgsmith_search.h"

#include "common/comfort_ini_file.h"
#include "common/file_names.h"
#include "common/one_line_ini_file.h"
#include "common/text.h"
#include "platform/fs.h"
#include "tools/cfgsmith/cfgsmith_prog.h"
#include "tools/cfgsmith/cfgsmith_sim_obj_cfg.h"

namespace fk {

TCfgsmithSearch::TCfgsmithSearch(TCfgsmithProg& prog) : Prog(prog) { SetMasks("aircraft.cfg"); }

void TCfgsmithSearch::FileFound(const std::string& folder, const std::string& name) {
  if (Prog.AskBeforeChange == kAskNever) Prog.ConsoleWrite(-1, ".");
  // Nothing below an aircraft folder is searched: its texture and model
  // folders hold no liveries of their own.
  StopLevel = kSkipFolder;
  // StopLevel is already set here, so an unchanged file also ends the descent. Count covers only
  // the files that get past this test.
  if (Prog.UseLastRun && !Prog.FileChangedSinceLastRun(folder + name)) return;
  ++Count;
  const std::string lower = LowerCase(folder);
  auto cfg = TComfortINIFile::Create<TCfgsmithSimObjCfg>(lower, Prog.Rules);
  Prog.ReportWrite(-1, lower);
  // The value set outlives the file, so the lists still hold the sections of the previous
  // aircraft.
  ClearLists();

  bool changed = cfg->DetermineValues(*this);
  // A refusal only holds back WriteResults; cleaning and sorting still run and can still cause a
  // save.
  if (changed && Prog.AskBeforeChange > kAskNever) changed = ConfirmChanges(*cfg);
  const bool cleaned = cfg->CleanEntries(IsAI);
  const int sound_mode = Prog.Rules.Mode(kModeSound);
  if (sound_mode == 1 || sound_mode == 3 || sound_mode == 5) InstallSoundAlias(lower, TypeRoleIndex);
  if (changed) cfg->WriteResults(*this);
  const bool sorted = cfg->ApplySortModes(Prog.FltSimPosition, Prog.SortFltSim);

  if (changed || sorted || cleaned) {
    cfg->MarkModified();
    if (cfg->SaveIfModified()) {
      Prog.ReportWrite(kMsgChanged, "");
    } else {
      // The backup copy or the write failed: the file keeps its old content.
      Prog.ReportWrite(kMsgSaveFailed, "");
      if (Prog.AskBeforeChange == kAskNever) Prog.ConsoleWriteLine(-1, "");  // end the line of dots
      Prog.ConsoleWriteLine(-1, lower + Prog.FormatMsg(kMsgSaveFailed, ""));
    }
  }
  Prog.ReportWriteLine(Varies ? kMsgContinuity : -1, "");
}

// With the rule folder "Sounds\Jet\" and FSPath "c:\fs\", target is
// "c:\fs\SimObjects\Sounds\Jet\soundai". For the aircraft folder
// "c:\fs\simobjects\airplanes\b737\", base is its parent "c:\fs\simobjects\airplanes\", and the
// alias is the path from base to target.
void TCfgsmithSearch::InstallSoundAlias(const std::string& folder, int index) {
  const TRulesObj& rules = Prog.Rules;
  // An index of -1 stands for no type role, so no alias is written.
  if (index < 0 || index >= rules.TypeRoleRules.Count()) return;
  const std::string sound_folder = folder + "soundai\\";
  if (!platform::DirectoryExists(sound_folder)) platform::CreateFolder(sound_folder);
  if (!platform::DirectoryExists(sound_folder)) return;
  TFSSimpleCfgFile cfg(sound_folder, kSoundAICfg);
  // Mode 5 keeps an alias the user set.
  if (rules.Mode(kModeSound) == 5 && cfg.HasValue) return;
  const std::string target = Prog.FSPath + "SimObjects\\" + rules.SoundFolderOf(index) + "soundai";
  const std::string base = ExtractFilePath(ExcludeTrailingBackslash(folder));
  const std::string alias = ExtractRelativePath(base, target);
  // Comparing first leaves a file that already has the right alias untouched.
  if (cfg.Value != alias) cfg.WriteString("fltsim", "alias", alias);
}

}  // namespace fk
