/*
 * Drives an installation from settings and command line to three passes over folders. The settings
 * are read, empty paths get defaults and the search lists are built against FSPath. Execute then
 * settles the source folder and runs one TFleetjoinSearch over the installed aircraft, the
 * package's aircraft folders and its traffic files. The passes share that object because the
 * titles and folders learned in the first decide where the second installs.
 */
#include "tools/fleetjoin/fleetjoin_prog.h"

#include "common/file_names.h"
#include "platform/console.h"
#include "platform/fs.h"
#include "tools/fleetjoin/fleetjoin_search.h"

namespace fk {

// The position of a text is its FleetjoinMsg value, so a text inserted in the middle shifts every
// later message. For example, kMsgOverwriteTitle is 9 and picks the tenth text.
const std::vector<std::string> kFleetjoinMessages = {
    "No sim object destination paths specified!",
    "No traffic destination paths specified!",
    "Reading installed aircraft.cfg and sim.cfg files...",
    "Checking aircraft.cfg and sim.cfg files...",
    "Copying traffic BGL files...",
    "%s is not a unique sim object identifier!",
    "Missing title entry in [fltsim.%s] or sequence error!",
    "Current source path is %s",
    "Installing new aircraft.cfg/sim.cfg data...",
    "Sim object title %s already exists. Overwrite cfg-file data? (y/n) ",
    "...contains no valid fltsim data!",
    "Source path contains no traffic BGL files!?",
    "No new sim objects installed!?",
    " - copy to %s failed!",
    "%s could not be saved!",
};

namespace {

constexpr const char* kUsage =
    " Usage: fleetjoin [source folder]\n"
    "   Installs the AI package in the source folder (a folder name with blanks\n"
    "   in double quotes); without it the package in the current folder.\n";

// A quote is never part of a Windows path. Windows' argument rules keep the
// closing quote of "C:\My Package\" (the backslash escapes it), so each end
// loses its quote on its own.
std::string WithoutQuotes(std::string arg) {
  if (!arg.empty() && arg.front() == '"') arg.erase(0, 1);
  // Emptiness is tested again because an argument that is a single quote has nothing left after
  // the first step.
  if (!arg.empty() && arg.back() == '"') arg.pop_back();
  return arg;
}

}  // namespace

TFleetjoinProg::TFleetjoinProg() : THjalsFSProgObj("fleetjoin") {
  Title = "Fleetjoin Installer";
  Version = "2.0";
}

void TFleetjoinProg::ReadToolSettings(THjalsFSINIFile& ini) {
  ReadPathSection(ini, "CfgFiles", CfgFileMasks);
  // The masks are read with the routine for folder lists. They are later appended to a package
  // folder to form a file pattern, which must not end in a backslash.
  for (int i = 0; i < CfgFileMasks.Count(); ++i) CfgFileMasks.SetString(i, ExcludeTrailingBackslash(CfgFileMasks[i]));
  ReadPathSection(ini, "SimObjects", SimObjectSearchPaths);
  ReadPathSection(ini, "Traffic", TrafficSearchPaths);
  StdNewAircraftPath = ini.ReadString("Main", "StdNewAircraftPath", "");
  FltSimPosition = ini.ReadInteger("SortModes", "FltSimPosition", 0);
  SortFltSim = ini.ReadInteger("SortModes", "SortFltSim", 0);
}

bool TFleetjoinProg::CheckSettings() {
  THjalsFSProgObj::CheckSettings();
  if (SimObjectSearchPaths.Empty()) SimObjectSearchPaths.Add(DefaultSimObjectPath());
  if (TrafficSearchPaths.Empty()) TrafficSearchPaths.Add(DefaultTrafficPath());
  if (StdNewAircraftPath.empty()) StdNewAircraftPath = DefaultSimObjectPath();
  // The name of each new aircraft folder is appended to it.
  StdNewAircraftPath = IncludeTrailingBackslash(StdNewAircraftPath);
  // The traffic list is built only when the sim object list succeeded, and either failure makes
  // the check fail.
  return BuildSearchPathList(FSPath, SimObjectSearchPaths) && BuildSearchPathList(FSPath, TrafficSearchPaths);
}

// On false, folder is left empty. The quotes go first, so an argument of nothing but two quotes
// counts as empty and is refused rather than taken as the current package.
bool TFleetjoinProg::SourceFolder(const std::vector<std::string>& params, const std::string& base_folder,
                                  std::string& folder) {
  folder.clear();
  if (params.empty()) {
    folder = base_folder;
    return true;
  }
  if (params.size() > 1) return false;
  const std::string arg = WithoutQuotes(params[0]);
  if (arg.empty()) return false;
  const std::string windows = platform::CommandLinePathToWindows(arg);
  if (windows.empty()) return false;
  folder = IncludeTrailingBackslash(windows);
  return true;
}

void TFleetjoinProg::Execute() {
  std::string source;
  if (!SourceFolder(ParamStr, ExePath, source)) {
    // A single argument that is not empty without its quotes can have failed only in the
    // conversion to a Windows path, so just this case gets the extra message before the usage
    // text.
    if (ParamStr.size() == 1 && !WithoutQuotes(ParamStr[0]).empty())
      platform::ConsoleWrite(" The source folder " + ParamStr[0] + " lies on no drive!\n");
    platform::ConsoleWrite(kUsage);
    ExitCode = kExitUsageError;
    return;
  }
  ConsoleWriteLine(kMsgSourcePath, source);

  TFleetjoinSearch search(*this);
  WriteLines({-1, kMsgReadingInstalled}, {"", ""});
  search.SetMasks("aircraft.cfg;sim.cfg");
  search.Mode = TFleetjoinSearch::kReadInstalled;
  if (SimObjectSearchPaths.Empty()) {
    WriteLine(kMsgNoSimObjectPaths, "");
  } else {
    for (int i = 0; i < SimObjectSearchPaths.Count(); ++i)
      search.SearchTree(IncludeTrailingBackslash(SimObjectSearchPaths[i]));
    ConsoleWriteLine(-1, "");
  }

  WriteLines({-1, kMsgInstalling}, {"", ""});
  search.SetMasks("texture.*");
  search.Mode = TFleetjoinSearch::kInstallAircraft;
  // The count is reset for each pass, since zero afterwards means that this pass did nothing. Here
  // it counts liveries added or overwritten, not folders.
  search.Count = 0;
  search.SearchTree(source);
  if (search.Count == 0) WriteLine(kMsgNothingInstalled, "");

  WriteLines({-1, kMsgCopyingTraffic}, {"", ""});
  search.SetMasks("traffic*.bgl");
  search.Mode = TFleetjoinSearch::kCopyTraffic;
  search.Count = 0;
  if (TrafficSearchPaths.Empty()) {
    WriteLine(kMsgNoTrafficPaths, "");
  } else {
    search.SearchTree(source);
    if (search.Count == 0) WriteLine(kMsgNoTrafficFiles, "");
  }
}

}  // namespace fk
