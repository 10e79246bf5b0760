/*
 * Takes a run from its settings to the final lists. ConvertOldSettings brings the settings file to
 * the current layout, ReadToolSettings fills the path lists and report options, and CheckSettings
 * adds default folders and resolves the lists. Execute then lets one search gather the titles the
 * traffic files use and another those of the installed sim objects, and hands the results to the
 * Write methods. Both searches keep a reference to this object, read its options and write through
 * it, so the settings must be final before Execute creates them.
 */
#include "tools/fleetaudit/fleetaudit_prog.h"

#include <memory>

#include "common/file_helpers.h"
#include "common/text.h"
#include "fsenv/fs_cfg_obj.h"
#include "platform/fs.h"
#include "tools/fleetaudit/fleetaudit_search_bgl.h"
#include "tools/fleetaudit/fleetaudit_search_sim.h"

namespace fk {

// FleetauditMsg addresses these texts by position, so inserting or removing one in the middle
// shifts the later indices unless the enum changes with it.
const std::vector<std::string> kFleetauditMessages = {
    "%s is a FS9 traffic file!",
    "%s is not a unique sim object identifier!",
    "Missing title entry in %s or fltsim.n sequence error!",
    "Sim object in %s...",
    "No traffic paths specified!",
    "No FS9 traffic files found.",
    "Reading traffic BGL files...",
    "Reading aircraft.cfg and sim.cfg files...",
    "Checking aircraft.cfg and sim.cfg files...",
    "No sim object changed since last run. Nothing checked.",
    "No sim object paths specified!",
    "Determining missing sim objects - please wait...",
    "Missing sim objects:",
    "No missing sim objects.",
    "Sim objects not referenced by any flight plan (possibly flyables!):",
    "Sim object titles with \"forbidden\" characters (for AutoThumbnail):",
    "No sim object titles with forbidden characters found.",
    "Validating SimObjectPaths in FSX.cfg...",
    "All SimObjectPaths in FSX.cfg existing and will be checked.",
    "Missing effect files:",
    "No missing effect files.",
};

namespace {

constexpr const char* kMain = "Main";
constexpr const char* kOldPaths = "Paths";
constexpr const char* kSimObjects = "SimObjects";
constexpr const char* kTraffic = "Traffic";

// The older settings layout kept the three standard folders in "Paths".
struct OldPathKey {
  const char* old_key;
  const char* default_value;
  const char* section;
  const char* key;
};
constexpr OldPathKey kOldPathKeys[] = {
    {"StdFSXAircraftPath", "SimObjects\\", kSimObjects, "Path.0"},
    {"StdFS9AircraftPath", "Aircraft\\", kSimObjects, "Path.1"},
    {"StdTrafficPath", "Scenery\\World\\scenery\\", kTraffic, "Path.0"},
};

}  // namespace

TFleetauditProg::TFleetauditProg() : THjalsFSProgObj("fleetaudit") {
  Title = "Fleetaudit Inspector";
  Version = "3.0";
}

void TFleetauditProg::ConvertOldSettings() {
  // The fallback is stored in IniPath itself, so later users of the member work on the same file
  // as the conversion.
  if (!platform::FileExists(IniPath)) IniPath = ExePath + IniName;
  THjalsFSINIFile ini(IniPath);
  // The three answers are taken before the first write. Path.0 and Path.1 both go to SimObjects:
  // asking again inside the loop would find the section that Path.0 just created and skip the
  // default of Path.1.
  const bool old_layout = ini.SectionExists(kOldPaths);
  const bool has_sim_objects = ini.SectionExists(kSimObjects);
  const bool has_traffic = ini.SectionExists(kTraffic);
  // A file without the old section still goes on when one of the new sections is absent, and gets
  // the defaults for that section.
  if (!old_layout && has_sim_objects && has_traffic) return;
  ConsoleWriteLine(-1, "Converting old INI file...");
  StringList old_keys;
  ini.ReadSection(kOldPaths, old_keys);
  for (const OldPathKey& k : kOldPathKeys) {
    const bool section_exists = SameText(k.section, kSimObjects) ? has_sim_objects : has_traffic;
    // An old value always moves over; a default only fills a section that
    // is not there, so a path the user set in the new layout is kept.
    if (old_keys.IndexOf(k.old_key) >= 0)
      ini.WriteString(k.section, k.key, ini.ReadString(kOldPaths, k.old_key, k.default_value));
    else if (!section_exists)
      ini.WriteString(k.section, k.key, k.default_value);
  }
  // Comes last because the loop reads from this section. Left in place, its values would overwrite
  // the new paths again on the next run.
  if (old_layout) ini.EraseSection(kOldPaths);
}

void TFleetauditProg::ReadToolSettings(THjalsFSINIFile& ini) {
  ReadPathSection(ini, kSimObjects, SimObjectSearchPaths);
  ReadPathSection(ini, kTraffic, TrafficSearchPaths);
  // Each level adds checks to the lower ones: 1 looks for the referenced folders, 2 for their cfg
  // files and for empty sections, 3 for the FSX entries and unknown keys, 4 follows aliases and
  // looks for unused texture folders. A negative level also drops the heading of the check from
  // the report.
  ReportCFGLevel = ini.ReadInteger(kMain, "ReportCFGLevel", 1);
  // 0 lists no traffic files, 1 lists them with their titles, 2 and above adds the unreferenced
  // sim objects, and exactly 3 marks the FS9 files.
  ReportBGLLevel = ini.ReadInteger(kMain, "ReportBGLLevel", 1);
  ReportATNames = ini.ReadBool(kMain, "ReportATNames", true);
  ReportMissingEffects = ini.ReadBool(kMain, "ReportMissingEffects", true);
  // The value is one item unless it quotes items itself: common","shared
  // holds the two items common and shared.
  IgnoreTextureFolders.SetCommaText("\"" + ini.ReadString(kMain, "IgnoreTextureFolders", "common") + "\"");
  // An empty part would be found in every folder name and hide them all.
  for (int i = IgnoreTextureFolders.Count() - 1; i >= 0; --i)
    if (IgnoreTextureFolders[i].empty()) IgnoreTextureFolders.Delete(i);
}

bool TFleetauditProg::CheckSettings() {
  THjalsFSProgObj::CheckSettings();
  // Defaults go in before the lists are built, so they are resolved in the same way as paths from
  // the settings file.
  if (SimObjectSearchPaths.Empty()) SimObjectSearchPaths.Add(DefaultSimObjectPath());
  if (TrafficSearchPaths.Empty()) TrafficSearchPaths.Add(DefaultTrafficPath());
  return BuildSearchPathList(FSPath, SimObjectSearchPaths) && BuildTrafficPathList();
}

// Traffic folders are read without their subfolders, so a listed folder
// inside another listed one is read on its own and must stay in the list;
// only exact duplicates go.
bool TFleetauditProg::BuildTrafficPathList() {
  bool ok = true;
  // Each folder is resolved in a list of its own, so no other listed folder is there to absorb it.
  // A failure does not end the loop: the remaining paths are still processed before false is
  // returned.
  for (int i = 0; i < TrafficSearchPaths.Count(); ++i) {
    StringList one;
    one.Add(TrafficSearchPaths[i]);
    if (!BuildSearchPathList(FSPath, one)) ok = false;
    TrafficSearchPaths.SetString(i, one[0]);
  }
  if (!ok) return false;
  TrafficSearchPaths.Sort();
  // Compares neighbours, hence the sort before it. After a deletion i stays where it is, so three
  // equal entries shrink to one: the second goes, then the third, which has moved up.
  for (int i = 0; i + 1 < TrafficSearchPaths.Count();) {
    if (SameText(TrafficSearchPaths[i], TrafficSearchPaths[i + 1])) TrafficSearchPaths.Delete(i + 1);
    else ++i;
  }
  return true;
}

void TFleetauditProg::ValidateSimObjectPaths() {
  const auto cfg = TComfortINIFile::Create<TFSCfgObj>(FSCfgFile);
  WriteLine(kMsgValidating, "");
  bool reported = false;
  for (int i = 0; i < cfg->SimObjectFolders.Count(); ++i) {
    std::string folder = cfg->SimObjectFolders[i];
    // Relative entries are relative to the simulator folder, as FSX reads them.
    if (IsRelativePath(folder)) folder = ResolveRelativePath(folder, FSPath);
    std::string fault;
    // Existence is tested first, so a folder that is gone is reported as such even when a search
    // path would cover it.
    if (!platform::DirectoryExists(folder)) {
      fault = " ...does not exist!";
    } else {
      bool covered = false;
      for (int p = 0; p < SimObjectSearchPaths.Count() && !covered; ++p)
        covered = IsPathInside(folder, SimObjectSearchPaths[p]);
      if (!covered) fault = " ...will not be checked!";
    }
    if (!fault.empty()) {
      WriteLine(-1, folder + fault);
      reported = true;
    }
  }
  // Also written when the configuration lists no folders at all.
  if (!reported) WriteLine(kMsgAllPathsChecked, "");
}

void TFleetauditProg::ReportSettings() {
  ReportWriteLines({-1, -1, -1, -1, -1, -1},
                   {"- Report settings from INI file -", "Report CFG level: " + IntToStr(ReportCFGLevel),
                    "Report BGL level: " + IntToStr(ReportBGLLevel),
                    // Booleans as the settings' integers show them: true is -1.
                    std::string("Report AT names: ") + (ReportATNames ? "-1" : "0"),
                    std::string("Report Missing effects: ") + (ReportMissingEffects ? "-1" : "0"), ""});
}

void TFleetauditProg::Execute() {
  // The constructor of the sim search copies FSPath into its alias bases, so a later change of
  // FSPath would not reach it.
  TFleetauditSearchBGL bgl(*this);
  TFleetauditSearchSim sim(*this);
  ReportSettings();
  if (FSVersion == 10) ValidateSimObjectPaths();

  WriteLine(-1, "");
  ConsoleWriteLine(kMsgReadingTraffic, "");
  if (TrafficSearchPaths.Empty()) {
    WriteLine(kMsgNoTrafficPaths, "");
  } else {
    for (int i = 0; i < TrafficSearchPaths.Count(); ++i) bgl.SearchFolder(TrafficSearchPaths[i]);
  }
  // Count grows for FS9 files alone: a run that read nothing but FSX traffic gets this message
  // too.
  if (bgl.Count == 0 && ReportBGLLevel > 0) ReportWriteLines({-1, kMsgNoFs9Files}, {"", ""});

  ConsoleWriteLines({-1, kMsgReadingCfg}, {"", ""});
  if (ReportCFGLevel >= 0) ReportWriteLines({-1, kMsgCheckingCfg, -1}, {"", "", ""});
  if (SimObjectSearchPaths.Empty()) {
    WriteLine(kMsgNoSimObjectPaths, "");
  } else {
    for (int i = 0; i < SimObjectSearchPaths.Count(); ++i) sim.SearchTree(SimObjectSearchPaths[i]);
    // Count holds the fully checked sim objects. Unchanged ones have still given their titles to
    // the cross-check, so 0 does not mean that nothing is installed.
    if (sim.Count == 0) {
      ConsoleWriteLine(-1, "");
      WriteLine(kMsgNothingChecked, "");
    }
  }

  ConsoleWriteLines({-1, kMsgDetermining}, {"", ""});
  if (ReportOpen) ReportWriteLines({-1, kMsgMissingSimObjects}, {"", ""});
  // Needs both searches finished: a title not collected yet would look missing here, or
  // unreferenced in the next list.
  WriteMissingSimObjects(bgl, sim);
  if (ReportBGLLevel > 1) WriteUnreferencedSimObjects(bgl, sim);
  if (ReportATNames) WriteForbiddenTitles(sim);
  if (ReportMissingEffects) WriteMissingEffects(sim);
}

}  // namespace fk
