/*
 * Reads the tool's settings, checks them and drives a run in two passes over one search object.
 * The aircraft pass must come first, because the titles it indexes decide what the traffic pass
 * writes for each aircraft. While it handles a traffic file, the search calls back here for the
 * output name, the compiler run and the renaming of the source. These callbacks rely on paths that
 * CheckSettings has made complete and on the airport option that Execute has prepared.
 */
#include "tools/fleetport/fleetport_prog.h"

#include <algorithm>

#include "common/file_helpers.h"
#include "common/file_names.h"
#include "common/profile_ini.h"
#include "common/text.h"
#include "platform/command_line.h"
#include "platform/fs.h"
#include "tools/fleetport/fleetport_search.h"

namespace fk {

// Messages are picked by position, through the Msg enum below and a second one in the search code.
// A text inserted in the middle shifts the numbers of both.
const std::vector<std::string> kFleetportMessages = {
    "Reading aircraft.cfg files...",
    "No aircraft paths specified!",
    "Converting FS9 traffic BGL files...",
    "BGL traffic file conversion...",
    "No traffic paths specified!",
    " Title entry in [fltsim.%s] missing or sequence error!",
    " Not unique aircraft identifier in [fltsim.%s]!",
    " ...done.",
    " ...failed.",
    "%s renamed.",
    "No FS9 traffic BGL files found.",
};

const char* const kDefaultTDBBParams =
    "/Output=%b /Airports=%a /AircraftTypes=%t /Countries=%c /Schedules=%f /AutoSchedule=no /Log=%l /Quiet=Yes";

namespace {

enum Msg {
  kMsgReadingAircraft = 0,
  kMsgNoAircraftPaths = 1,
  kMsgConverting = 2,
  kMsgConversionReport = 3,
  kMsgNoTrafficPaths = 4,
  kMsgNoTrafficFiles = 10,
};

// The airport edit list beside the settings, a keyed INI file.
constexpr const char* kIcaoEditFile = "ICAO_DC.lst";
// What the compiler reads from its own folder.
constexpr const char* kAirportsFile = "fs10.Airports.dat";
constexpr const char* kCountriesFile = "countries_regions.csv";

// Strips one enclosing pair only. The length test keeps a lone quote character from counting as
// both ends of a pair.
std::string WithoutEnclosingQuotes(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return text;
}

}  // namespace

TFleetportProg::TFleetportProg() : THjalsFSProgObj("fleetport") {
  Title = "Fleetport Translator";
  Version = "1.1";
}

void TFleetportProg::ReadToolSettings(THjalsFSINIFile& ini) {
  ReadPathSection(ini, "SimObjects", SimObjectSearchPaths);
  ReadPathSection(ini, "Traffic", TrafficSearchPaths);
  AutoDisable = ini.ReadBool("Main", "AutoDisable", false);
  TrafficDestPath = ini.ReadString("Main", "TrafficDestPath", "");
  TDBBPath = WithoutEnclosingQuotes(ini.ReadString("Main", "TDBBPath", ""));
  // Needs the path already stripped of its quotes, since the compiler's data files are found by
  // appending their names to this folder.
  TDBBFolder = ExtractFilePath(TDBBPath);
  TDBBParams = WithoutEnclosingQuotes(ini.ReadString("Main", "TDBBParams", kDefaultTDBBParams));
  AddAirportList = ini.ReadString("Main", "AddAirportList", "");
}

bool TFleetportProg::CheckSettings() {
  THjalsFSProgObj::CheckSettings();
  if (SimObjectSearchPaths.Empty()) SimObjectSearchPaths.Add(DefaultSimObjectPath());
  if (TrafficSearchPaths.Empty()) TrafficSearchPaths.Add(DefaultTrafficPath());
  if (!AddAirportList.empty()) AddAirportList = ResolveRelativePath(AddAirportList, ExePath);
  // The output names are the folder followed by the file name: a folder
  // given without its trailing backslash still receives the files.
  TrafficDestPath =
      TrafficDestPath.empty() ? ExePath : IncludeTrailingBackslash(ResolveRelativePath(TrafficDestPath, ExePath));
  // The airport list is optional and tested only when set; the output folder and the compiler must
  // exist.
  return BuildSearchPathList(FSPath, SimObjectSearchPaths) && BuildSearchPathList(FSPath, TrafficSearchPaths) &&
         (AddAirportList.empty() || platform::FileExists(AddAirportList)) &&
         platform::DirectoryExists(TrafficDestPath) && platform::FileExists(TDBBPath);
}

// Deletes are read as bare key names, changes as whole "old=new" lines, the form in which the
// search looks them up by prefix.
void TFleetportProg::LoadIcaoEdits(TFleetportSearch& search) const {
  search.IcaoDeletes.Clear();
  search.IcaoChanges.Clear();
  const std::string file = ExePath + kIcaoEditFile;
  if (!platform::FileExists(file)) return;
  ProfileIniFile ini(file);
  ini.ReadSection("ICAODel", search.IcaoDeletes);
  ini.ReadSectionValues("ICAOChg", search.IcaoChanges);
}

void TFleetportProg::Execute() {
  TFleetportSearch search(*this);
  LoadIcaoEdits(search);
  ReportWriteLine(-1, "");
  WriteLine(kMsgReadingAircraft, "");

  search.Mode = kAircraftPass;
  search.SetMasks("aircraft.cfg");
  if (SimObjectSearchPaths.Empty()) {
    WriteLine(kMsgNoAircraftPaths, "");
  } else {
    // Path order matters: a title found twice keeps the folder where it was met first.
    for (int i = 0; i < SimObjectSearchPaths.Count(); ++i) search.SearchTree(SimObjectSearchPaths[i]);
  }
  WriteLine(-1, "");  // also ends the line of progress dots
  ConsoleWriteLine(kMsgConverting, "");
  ReportWriteLine(kMsgConversionReport, "");

  search.Mode = kTrafficPass;
  search.SetMasks("traffic*.bgl");
  // Counts the FS9 files met, including those whose conversion fails, so the message below appears
  // only when there was none to try.
  search.Count = 0;
  // Turns the path into option text in place, so this may run only once per loaded setting; a
  // second pass would wrap the option again.
  if (!AddAirportList.empty()) AddAirportList = " /Airports=" + winargs::Quote(AddAirportList);
  if (TrafficSearchPaths.Empty()) {
    WriteLine(kMsgNoTrafficPaths, "");
  } else {
    for (int i = 0; i < TrafficSearchPaths.Count(); ++i) search.SearchTree(TrafficSearchPaths[i]);
    if (search.Count == 0) WriteLine(kMsgNoTrafficFiles, "");
  }
}

std::string TFleetportProg::FsxOutputPath(const std::string& name) const {
  return TrafficDestPath + ReplaceAllText(name, ".bgl", "_FSX.bgl");
}

std::string TFleetportProg::CompilerParams(const std::string& output_path, const std::string& aircraft_file,
                                           const std::string& schedule_file) const {
  struct Placeholder {
    const char* name;
    std::string text;
    std::size_t at;
  };
  // The airport option follows %a unquoted because it already carries its leading space and its
  // own quotes.
  std::vector<Placeholder> placeholders = {
      {"%b", winargs::Quote(output_path), 0},
      {"%a", winargs::Quote(TDBBFolder + kAirportsFile) + AddAirportList, 0},
      {"%t", winargs::Quote(aircraft_file), 0},
      {"%c", winargs::Quote(TDBBFolder + kCountriesFile), 0},
      {"%f", winargs::Quote(schedule_file), 0},
      {"%l", winargs::Quote(ExePath + ChangeFileExt(ExtractFileName(output_path), ".log")), 0},
  };
  // The first occurrence of each placeholder in the template is replaced.
  // Only the template is searched, never a path put in: a file or folder
  // named "traffic%t.bgl" must not take the place of a later placeholder.
  for (Placeholder& p : placeholders) p.at = TDBBParams.find(p.name);
  // A placeholder missing from the template simply drops its path; left in, its npos position
  // would break the copying below.
  placeholders.erase(std::remove_if(placeholders.begin(), placeholders.end(),
                                    [](const Placeholder& p) { return p.at == std::string::npos; }),
                     placeholders.end());
  // Template order allows one pass from left to right. With "/Log=%l /Output=%b", %l is at 5 and
  // %b at 16: characters 0 to 4 are copied, then the log path, then 7 to 15, then the output path.
  std::sort(placeholders.begin(), placeholders.end(),
            [](const Placeholder& a, const Placeholder& b) { return a.at < b.at; });
  std::string params;
  std::size_t pos = 0;
  for (const Placeholder& p : placeholders) {
    params.append(TDBBParams, pos, p.at - pos);
    params += p.text;
    // Every placeholder name is two characters long; a longer one would need its own length here.
    pos = p.at + 2;
  }
  // Copies the rest after the last placeholder, or the whole template when it has none.
  params.append(TDBBParams, pos, std::string::npos);
  return params;
}

bool TFleetportProg::RunTrafficCompiler(const std::string& output_path, const std::string& aircraft_file,
                                        const std::string& schedule_file) const {
  return RunProgram(TDBBPath, CompilerParams(output_path, aircraft_file, schedule_file), true);
}

void TFleetportProg::DisableTrafficFile(const std::string& folder, const std::string& name) const {
  platform::RenameFile(folder + name, folder + ChangeFileExt(name, RenameExtension));
}

}  // namespace fk
