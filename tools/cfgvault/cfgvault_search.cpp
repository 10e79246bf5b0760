/*
 * Creates, restores or deletes the numbered backups that lie beside each found file, such as
 * aircraft.cfg.0 and aircraft.cfg.1. FileFound passes the file to the operation chosen by Mode.
 * Restoring and deleting both count up from 0 and stop at the first missing number, so they rely
 * on a sequence without gaps.
 */
#include "tools/cfgvault/cfgvault_search.h"

#include "common/file_helpers.h"
#include "common/text.h"
#include "platform/fs.h"
#include "tools/cfgvault/cfgvault_prog.h"

namespace fk {
namespace {

enum Msg {
  kMsgRestored = 6,
  kMsgNotDeleted = 7,
  kMsgRestoreFailed = 8,
  kMsgLastBackup = 9,
  kMsgCreated = 10,
  kMsgCreateFailed = 11,
};

std::string Numbered(const std::string& file, int n) { return file + "." + IntToStr(n); }

}  // namespace

TCfgvaultSearch::TCfgvaultSearch(TCfgvaultProg& prog) : Prog(prog) { SetMasks("aircraft.cfg;sim.cfg"); }

void TCfgvaultSearch::SearchFolder(const std::string& folder) {
  if (Pattern.empty() || FindText(folder, Pattern) != std::string::npos) TFileSearchObj::SearchFolder(folder);
}

void TCfgvaultSearch::FileFound(const std::string& folder, const std::string& name) {
  const std::string file = folder + name;
  switch (Mode) {
    case kVaultRestore: Restore(file); break;
    case kVaultDelete: DeleteAll(file); break;
    case kVaultCreate: Create(file); break;
    default: break;
  }
  // A folder holding both files is handled through the first one found.
  StopLevel = kSkipFolder;
}

// With backups 0, 1 and 2 the count ends at n = 3 and number 2 is copied back, then removed, so
// the next run restores number 1. Without a backup 0 nothing happens.
void TCfgvaultSearch::Restore(const std::string& file) {
  int n = 0;
  while (platform::FileExists(Numbered(file, n))) ++n;
  if (n == 0) return;
  const std::string last = Numbered(file, n - 1);
  // The backup is removed only after the copy succeeded; a failed copy leaves it in place for
  // another try.
  if (!CopyFileTo(last, file, false)) {
    Prog.WriteLine(kMsgRestoreFailed, last);
    return;
  }
  Prog.WriteLineStart(kMsgRestored, last);
  if (platform::RemoveFile(last)) {
    Prog.WriteLine(-1, "");
  } else {
    Prog.WriteLine(kMsgNotDeleted, IntToStr(n - 1));
  }
}

// The counter moves on even when a removal fails, so the loop ends. After backups 0 to 2, k is 3
// and the line reports #2.
void TCfgvaultSearch::DeleteAll(const std::string& file) {
  int k = 0;
  for (; platform::FileExists(Numbered(file, k)); ++k) {
    if (k == 0) Prog.WriteLineStart(-1, file);
    if (!platform::RemoveFile(Numbered(file, k))) Prog.WriteLine(kMsgNotDeleted, IntToStr(k));
  }
  if (k > 0) Prog.WriteLine(kMsgLastBackup, IntToStr(k - 1));
}

void TCfgvaultSearch::Create(const std::string& file) {
  const std::string backup = NextFreeNumberedName(file, 0);
  if (CopyFileTo(file, backup, true)) {
    Prog.WriteLine(kMsgCreated, file);
  } else {
    Prog.WriteLine(kMsgCreateFailed, file);
  }
}

}  // namespace fk
