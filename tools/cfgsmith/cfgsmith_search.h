#pragma once
// The walk of Cfgsmith: every aircraft.cfg found is loaded, its values
// determined, confirmed at the console when asked, written, cleaned,
// sorted and saved, and reported on one line.
#include <string>

#include "common/file_search.h"
#include "tools/cfgsmith/cfgsmith_values.h"

namespace fk {

class TCfgsmithProg;
class TCfgsmithSimObjCfg;

class TCfgsmithSearch : public TFileSearchObj, public TCfgsmithValues {
 public:
  explicit TCfgsmithSearch(TCfgsmithProg& prog);

  void FileFound(const std::string& folder, const std::string& name) override;

  // Shows the found and the new values and asks to accept, discard or edit
  // them (by AskBeforeChange); true when the new values are to be written.
  // At the end of standard input the change is discarded.
  bool ConfirmChanges(const TCfgsmithSimObjCfg& cfg);
  // Points the aircraft's "soundai\soundai.cfg" at the sound folder of the
  // type role at index, relative to the folder that holds the aircraft.
  void InstallSoundAlias(const std::string& folder, int index);

  TCfgsmithProg& Prog;

 private:
  void ShowValues(const TCfgsmithSimObjCfg& cfg);
  void EditValues(const TCfgsmithSimObjCfg& cfg);
  // Prompts for a value; a typed line replaces it, Enter (or the end of
  // input) keeps it.
  void EditValue(std::string& value);
  void EditEntry(StringList& list, int index);
};

}  // namespace fk
