/*
 * Turns the command line into one backup operation and runs it over the sim-object folders.
 * Execute gets the mode and an optional folder pattern from ParseMode; without a valid mode it
 * prints the usage and touches no file. Otherwise one search object receives both and walks the
 * paths that CheckSettings prepared.
 */
#include "tools/cfgvault/cfgvault_prog.h"

#include "common/file_helpers.h"
#include "common/text.h"
#include "platform/console.h"
#include "tools/cfgvault/cfgvault_search.h"

namespace fk {

// The position of a text is its message number. The Msg enums here and in cfgvault_search.cpp rely
// on it, so a text inserted in the middle shifts all numbers behind it.
const std::vector<std::string> kCfgvaultMessages = {
    "Mode: Restoring previous state backups",
    "Mode: Deleting all backups",
    "Mode: Creating backups of current state",
    "No sim object paths specified!",
    "Searching for backups of aircraft.cfg/sim.cfg files...",
    "Searching for aircraft.cfg/sim.cfg files...",
    "%s ...restored.",
    " ...backup #%s not deleted!",
    "%s ...restore failed!",
    " ...last found backup #%s",
    "%s ...backup created.",
    "%s ...backup failed!",
    "Search path pattern is %s",
};

namespace {

enum Msg {
  kMsgModeRestore = 0,
  kMsgNoPaths = 3,
  kMsgSearchingBackups = 4,
  kMsgSearchingFiles = 5,
  kMsgPattern = 12,
};

constexpr const char* kUsage =
    " Usage: cfgvault -c | -d | -r [folder pattern]\n"
    "   -c  create a backup of every aircraft.cfg and sim.cfg\n"
    "   -d  delete all backups\n"
    "   -r  restore the previous state (take back the newest backup)\n"
    " A folder pattern limits the work to folders whose path contains it.\n";

}  // namespace

TCfgvaultProg::TCfgvaultProg() : THjalsFSProgObj("cfgvault") {
  Title = "Cfgvault Keeper";
  Version = "1.0";
}

void TCfgvaultProg::ReadToolSettings(THjalsFSINIFile& ini) {
  ReadPathSection(ini, "SimObjects", SimObjectSearchPaths);
}

bool TCfgvaultProg::CheckSettings() {
  THjalsFSProgObj::CheckSettings();
  // The default goes in before the list is built, so it is treated like a configured path.
  if (SimObjectSearchPaths.Empty()) SimObjectSearchPaths.Add(DefaultSimObjectPath());
  return BuildSearchPathList(FSPath, SimObjectSearchPaths);
}

// Only the letter after the hyphen counts, so "-C" and "-create" both give kVaultCreate.
int TCfgvaultProg::ParseMode(const std::vector<std::string>& params, std::string& pattern) {
  pattern.clear();
  if (params.empty() || params[0].size() < 2 || params[0][0] != '-') return kVaultNone;
  int mode;
  switch (LowerCase(params[0].substr(1, 1))[0]) {
    case 'c': mode = kVaultCreate; break;
    case 'd': mode = kVaultDelete; break;
    case 'r': mode = kVaultRestore; break;
    default: return kVaultNone;
  }
  // A pattern is taken only from exactly two arguments. In all other cases it stays empty, and an
  // empty pattern lets the search enter every folder.
  if (params.size() == 2 && !HasWildcards(params[1])) pattern = params[1];
  return mode;
}

void TCfgvaultProg::Execute() {
  std::string pattern;
  const int mode = ParseMode(ParamStr, pattern);
  if (mode == kVaultNone) {
    platform::ConsoleWrite(kUsage);
    ExitCode = kExitUsageError;
    return;
  }
  ConsoleWriteLine(-1, "");
  // The mode is the offset of its message: kVaultDelete is 1 and selects "Mode: Deleting all
  // backups". The first three texts must therefore keep the order of CfgvaultMode.
  WriteLine(kMsgModeRestore + mode, "");
  ConsoleWriteLine(-1, "");
  WriteLine(mode == kVaultCreate ? kMsgSearchingFiles : kMsgSearchingBackups, "");
  if (!pattern.empty()) WriteLine(kMsgPattern, pattern);
  TCfgvaultSearch search(*this);
  search.Mode = mode;
  search.Pattern = pattern;
  if (SimObjectSearchPaths.Empty()) {
    WriteLine(kMsgNoPaths, "");
  } else {
    for (int i = 0; i < SimObjectSearchPaths.Count(); ++i) search.SearchTree(SimObjectSearchPaths[i]);
  }
}

}  // namespace fk
