#include "tools/fleetport/fleetport_search.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bgl/bgl_obj.h"
#include "bgl/traffic_conversions.h"
#include "common/file_helpers.h"
#include "common/text.h"
#include "fsenv/fs_sim_obj_cfg.h"
#include "platform/fs.h"
#include "tools/fleetport/conversion_files.h"
#include "tools/fleetport/fleetport_prog.h"
#include "tools/fleetport/fleetport_sim_obj_cfg.h"

namespace fk {
namespace {

enum Msg {
  kMsgNoTitle = 5,
  kMsgNotUnique = 6,
  kMsgDone = 7,
  kMsgFailed = 8,
};

// The folder of an installed title.
class TFolderObj : public ListObject {
 public:
  explicit TFolderObj(std::string folder) : Folder(std::move(folder)) {}
  std::string Folder;
};

// Lines with CR LF to an open file, in blocks; Finish is false when any
// write failed, so a full disk never passes as a complete file.
class LineWriter {
 public:
  explicit LineWriter(platform::File& out) : out_(out) {}
  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Line(line);
  }
  void Line(const std::string& line) {
    buffer_ += line;
    buffer_ += "\r\n";
    if (buffer_.size() >= kBlock) Flush();
  }
  bool Finish() {
    Flush();
    out_.Close();
    return ok_;
  }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  void Flush() {
    if (!buffer_.empty() && !out_.Write(buffer_.data(), buffer_.size())) ok_ = false;
    buffer_.clear();
  }
  platform::File& out_;
  std::string buffer_;
  bool ok_ = true;
};

// Snapshot of the output file before the compiler runs.
struct FileState {
  bool exists = false;
  platform::FileInfo info;
};

FileState StateOf(const std::string& file) {
  FileState s;
  s.exists = platform::GetFileInfo(file, s.info) && !s.info.directory;
  return s;
}

// Whether the compiler wrote the output file: it is there, not empty, and
// new or changed since before the run. A compiler that fails, and a 32-bit
// compiler under a 64-bit-only Wine, which starts and ends at once, leave
// no such file.
bool OutputWritten(const std::string& file, const FileState& before) {
  const FileState after = StateOf(file);
  if (!after.exists || after.info.size == 0) return false;
  return !before.exists || after.info.last_write != before.info.last_write || after.info.size != before.info.size;
}

}  // namespace

TFleetportSearch::TFleetportSearch(TFleetportProg& prog)
    : Prog(prog),
      InstalledTitles(true, StringList::Dupes::Ignore),
      IcaoDeletes(true, StringList::Dupes::Ignore),
      IcaoChanges(true, StringList::Dupes::Ignore) {}

void TFleetportSearch::FileFound(const std::string& folder, const std::string& name) {
  if (Mode == kAircraftPass) {
    AircraftFound(folder);
  } else {
    TrafficFileFound(folder, name);
  }
}

void TFleetportSearch::AircraftFound(const std::string& folder) {
  Prog.ConsoleWrite(-1, ".");
  auto cfg = TComfortINIFile::Create<TFSSimObjCfg>(LowerCase(folder));
  if (cfg->LastFltSimIndex >= 0) Prog.ReportWriteLine(-1, cfg->Folder);
  for (int n = 0; n <= cfg->LastFltSimIndex; ++n) {
    const std::string title = cfg->GetTitle(n);
    int at;
    if (title.empty()) {
      Prog.ConsoleWriteLine(kMsgNoTitle, IntToStr(n));
    } else if (InstalledTitles.Find(title, at)) {
      Prog.ConsoleWriteLine(kMsgNotUnique, IntToStr(n));
    } else {
      InstalledTitles.Add(title, std::make_unique<TFolderObj>(cfg->Folder));
    }
  }
  // An aircraft folder's subfolders hold its models and textures.
  StopLevel = kSkipFolder;
}

bool TFleetportSearch::InstalledFolder(const std::string& title, std::string& folder) const {
  int at;
  if (!InstalledTitles.Find(title, at)) return false;
  folder = InstalledTitles.ObjectAs<TFolderObj>(at)->Folder;
  return true;
}

void TFleetportSearch::TrafficFileFound(const std::string& folder, const std::string& name) {
  const std::string file = folder + name;
  if (!Prog.FileChangedSinceLastRun(file)) return;
  std::int32_t result = 0;
  bool converted = false;
  {
    TBGLObj bgl(file, {TSectionKind::Traffic}, result);
    if (bgl.PresentKinds.Contains(TSectionKind::Traffic)) {
      TSectTraffic* section = bgl.TrafficSection();
      // An FSX traffic file needs no conversion: passed over silently.
      if (section && !section->IsFSX) {
        ++Count;
        Prog.WriteLineStart(-1, name);
        ApplyIcaoEdits(*section);
        converted = WriteConversionFiles(Prog.FsxOutputPath(name), *section) == 0;
        Prog.WriteLine(converted ? kMsgDone : kMsgFailed, "");
      }
    }
  }
  // Only a file that was converted is disabled; one without a traffic
  // section has nothing in its place.
  if (converted && Prog.AutoDisable) Prog.DisableTrafficFile(folder, name);
}

bool TFleetportSearch::IcaoChange(const std::string& ident, std::string& new_ident) const {
  // Key names hold no "=", so the entry of ident is the first line not
  // sorted before ident + "=", when that line begins with it.
  if (ident.find('=') != std::string::npos) return false;
  const std::string prefix = ident + "=";
  int at;
  IcaoChanges.Find(prefix, at);
  if (at >= IcaoChanges.Count() || !StartsText(prefix, IcaoChanges[at])) return false;
  new_ident = IcaoChanges[at].substr(prefix.size());
  return true;
}

void TFleetportSearch::ApplyIcaoEdits(TSectTraffic& section) const {
  if (IcaoChanges.Empty() && IcaoDeletes.Empty()) return;
  for (TFlightPlan& plan : section.FlightPlans) {
    std::vector<TLeg>& legs = plan.Legs;
    for (std::size_t i = 0; i < legs.size();) {
      const std::string old_ident = legs[i].Ident();
      std::string new_ident;
      if (IcaoChange(old_ident, new_ident)) {
        // Later legs at the same four bytes follow at once; they are looked
        // at again under the new ident when the walk reaches them.
        const std::uint32_t old_code = legs[i].IdentCode();
        const std::uint32_t new_code = IdentToCode(new_ident);
        legs[i].SetIdentCode(new_code);
        for (std::size_t j = i + 1; j < legs.size(); ++j)
          if (legs[j].IdentCode() == old_code) legs[j].SetIdentCode(new_code);
        ++i;
      } else if (IcaoDeletes.IndexOf(old_ident) >= 0) {
        legs.erase(legs.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
}

int TFleetportSearch::WriteConversionFiles(const std::string& output_path, const TSectTraffic& section) {
  const std::string aircraft_file = MakeTempFileName(Prog.ExePath, "TAF");
  const std::string schedule_file = MakeTempFileName(Prog.ExePath, "TSF");
  // Without aircraft or flight plans the compiler has nothing to build; the
  // temporary files stay, empty.
  if (section.AircraftList.empty() || !WriteAircraftFile(aircraft_file, output_path, section)) return -1;
  if (section.FlightPlans.empty() || !WriteScheduleFile(schedule_file, output_path, section)) return -1;
  const FileState before = StateOf(output_path);
  if (!Prog.RunTrafficCompiler(output_path, aircraft_file, schedule_file)) return -1;
  platform::RemoveFile(aircraft_file);
  platform::RemoveFile(schedule_file);
  return OutputWritten(output_path, before) ? 0 : -1;
}

bool TFleetportSearch::WriteAircraftFile(const std::string& file, const std::string& output_path,
                                         const TSectTraffic& section) const {
  platform::File out;
  if (!out.Open(file, platform::File::Mode::CreateExclusive)) return false;
  LineWriter writer(out);
  writer.Lines(AircraftFileHeader(output_path));
  // One configuration is held at a time: the aircraft of a traffic file
  // mostly come in runs of liveries of one model.
  std::unique_ptr<TFleetportSimObjCfg> cfg;
  for (const TAircraftRecord& aircraft : section.AircraftList) {
    const std::string title = aircraft.Title();
    std::string folder;
    int n = -1;
    if (InstalledFolder(title, folder)) {
      if (!cfg || !SameText(cfg->Folder, folder)) {
        cfg.reset();
        cfg = TComfortINIFile::Create<TFleetportSimObjCfg>(folder);
      }
      n = cfg->IndexOfTitle(title);
    }
    // A title no longer in its configuration (changed since the aircraft
    // pass) is written like one that is not installed.
    writer.Line(n >= 0 ? AircraftTypeKey(aircraft.AircraftNumber()) + cfg->AircraftDataLine(n)
                       : UninstalledAircraftLine(aircraft));
  }
  cfg.reset();
  return writer.Finish();
}

bool TFleetportSearch::WriteScheduleFile(const std::string& file, const std::string& output_path,
                                         const TSectTraffic& section) const {
  platform::File out;
  if (!out.Open(file, platform::File::Mode::CreateExclusive)) return false;
  LineWriter writer(out);
  writer.Lines(ScheduleFileHeader(output_path));
  for (const TFlightPlan& plan : section.FlightPlans) writer.Lines(FlightPlanLines(plan));
  return writer.Finish();
}

}  // namespace fk
