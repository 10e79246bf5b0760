/*
 * Runs Cfgsmith from settings to final report. The settings supply search paths, sort modes and
 * rules, and CheckSettings fills in a default path when none is given. Execute prepares the rules
 * first, then sends one search object through the paths, so its count covers all of them.
 */
#include "tools/cfgsmith/cfgsmith_prog.h"

#include "common/text.h"
#include "tools/cfgsmith/cfgsmith_search.h"

namespace fk {

// The order must match the CfgsmithMsg enum, whose values are used as positions: 5 is the prompt
// for a value.
const std::vector<std::string> kCfgsmithMessages = {
    "Evaluating rules...",
    "Reading aircraft.cfg files...",
    "No aircraft paths specified!",
    "Read %s aircraft.cfg files.",
    "No changed aircraft.cfg files since last run.",
    "  Enter value (RET=accept): ",
    " ...changed",
    " - continuity!",
    " ...save failed!",
};

TCfgsmithProg::TCfgsmithProg() : THjalsFSProgObj("cfgsmith") {
  Title = "Cfgsmith Livery Editor";
  Version = "2.0";
}

void TCfgsmithProg::ReadToolSettings(THjalsFSINIFile& ini) {
  ReadPathSection(ini, "SimObjects", SimObjectSearchPaths);
  FltSimPosition = ini.ReadInteger("SortModes", "FltSimPosition", 0);
  SortFltSim = ini.ReadInteger("SortModes", "SortFltSim", 0);
  // Without an entry the user is asked with all three choices.
  AskBeforeChange = ini.ReadInteger("Rules", "AskBeforeChange", kAskAcceptDiscardEdit);
  Rules.ReadSettings(ini);
}

bool TCfgsmithProg::CheckSettings() {
  THjalsFSProgObj::CheckSettings();
  if (SimObjectSearchPaths.Empty()) SimObjectSearchPaths.Add(DefaultSimObjectPath());
  return BuildSearchPathList(FSPath, SimObjectSearchPaths);
}

void TCfgsmithProg::Execute() {
  WriteLine(kMsgEvaluatingRules, "");
  Rules.Prepare();
  WriteLine(-1, "");
  WriteLine(kMsgReadingFiles, "");
  TCfgsmithSearch search(*this);
  search.Count = 0;
  if (SimObjectSearchPaths.Empty()) {
    WriteLine(kMsgNoPaths, "");
    return;
  }
  for (int i = 0; i < SimObjectSearchPaths.Count(); ++i) search.SearchTree(SimObjectSearchPaths[i]);
  if (search.Count > 0) {
    ReportWriteLine(-1, "");
    // No file read is reported as "no changed files" only when UseLastRun is set.
    ReportWriteLine(kMsgFilesRead, IntToStr(search.Count));
  } else if (UseLastRun) {
    ReportWriteLine(-1, "");
    ReportWriteLine(kMsgNoChangedFiles, "");
  }
}

}  // namespace fk
