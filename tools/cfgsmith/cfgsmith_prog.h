#pragma once
// Cfgsmith: rewrites the descriptive entries of every livery (manufacturer,
// type, type role, creator, category) by the rule set of the settings file,
// cleans up sound, panel and kneeboard entries, optionally asking at the
// console before each change.
#include <string>
#include <vector>

#include "framework/hjals_fs_prog_obj.h"
#include "tools/cfgsmith/rules_obj.h"

namespace fk {

extern const std::vector<std::string> kCfgsmithMessages;

// Message indices of kCfgsmithMessages.
enum CfgsmithMsg : int {
  kMsgEvaluatingRules = 0,
  kMsgReadingFiles = 1,
  kMsgNoPaths = 2,
  kMsgFilesRead = 3,
  kMsgNoChangedFiles = 4,
  kMsgEnterValue = 5,
  kMsgChanged = 6,
  kMsgContinuity = 7,
  kMsgSaveFailed = 8,
};

// AskBeforeChange: no questions, accept or discard, accept, discard or edit.
enum AskMode : int {
  kAskNever = 0,
  kAskAcceptDiscard = 1,
  kAskAcceptDiscardEdit = 2,
};

class TCfgsmithProg : public THjalsFSProgObj {
 public:
  TCfgsmithProg();

  void Execute() override;
  void ReadToolSettings(THjalsFSINIFile& ini) override;
  bool CheckSettings() override;

  StringList SimObjectSearchPaths;
  int AskBeforeChange = kAskAcceptDiscardEdit;
  int SortFltSim = 0;
  int FltSimPosition = 0;
  TRulesObj Rules;
};

}  // namespace fk
