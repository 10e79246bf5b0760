/*
 * Collects the title of every sim object the walk meets and reports the faults of those whose
 * configuration changed. FileFound loads a folder's configuration and passes it to FullCheck or,
 * when unchanged, to CollectTitles; both register titles through AddSimTitle, which keeps them
 * unique over the whole walk. The title list and the effect list grow from folder to folder and
 * are read by the program object afterwards.
 */
#include "tools/fleetaudit/fleetaudit_search_sim.h"

#include <memory>

#include "common/file_names.h"
#include "common/text.h"
#include "tools/fleetaudit/fleetaudit_prog.h"
#include "tools/fleetaudit/fleetaudit_sim_obj_cfg.h"

namespace fk {
namespace {

class TTitleLength : public ListObject {
 public:
  explicit TTitleLength(std::size_t length) : Length(length) {}
  std::size_t Length;
};

}  // namespace

TFleetauditSearchSim::TFleetauditSearchSim(TFleetauditProg& owner)
    : Owner(owner),
      SimTitles(true, StringList::Dupes::Accept),
      EffectFiles(true, StringList::Dupes::Ignore) {
  SetMasks("aircraft.cfg;sim.cfg");
  // Reserves slot 0, which FullCheck overwrites for each sim object.
  AliasBases.Add("");
  AliasBases.Add(owner.FSPath);
}

int TFleetauditSearchSim::IndexOfSimTitle(std::string_view title) const {
  // The "=" keeps "B737" from matching an entry for "B737-800".
  const std::string prefix = std::string(title) + "=";
  int i;
  // The result of Find is not needed, just the position where the prefix stands or would be
  // inserted.
  SimTitles.Find(prefix, i);
  // Every entry whose text starts with title + "=" follows here; the one
  // whose title is exactly that long holds it.
  for (; i < SimTitles.Count() && StartsText(prefix, SimTitles[i]); ++i) {
    // For title "A", the entry "A=B=c:\x\" also starts with "A=", but its stored length is 3, not
    // 1, so it is passed over.
    const auto* length = SimTitles.ObjectAs<TTitleLength>(i);
    if (length && length->Length == title.size()) return i;
  }
  return -1;
}

bool TFleetauditSearchSim::AddSimTitle(const std::string& title, const std::string& folder) {
  if (IndexOfSimTitle(title) >= 0) return false;
  SimTitles.Add(title + "=" + folder, std::make_unique<TTitleLength>(title.size()));
  return true;
}

// With Length 3, "A=B=c:\x\" gives the title "A=B", and SimFolder skips the "=" after it and gives
// "c:\x\".
std::string TFleetauditSearchSim::SimTitle(int i) const {
  const auto* length = SimTitles.ObjectAs<TTitleLength>(i);
  return length ? SimTitles[i].substr(0, length->Length) : SimTitles.Name(i);
}

std::string TFleetauditSearchSim::SimFolder(int i) const {
  const auto* length = SimTitles.ObjectAs<TTitleLength>(i);
  return length ? SimTitles[i].substr(length->Length + 1) : SimTitles.ValueFromIndex(i);
}

void TFleetauditSearchSim::FileFound(const std::string& folder, const std::string&) {
  const std::string dir = LowerCase(folder);
  auto cfg = TComfortINIFile::Create<TFleetauditSimObjCfg>(dir);
  if (cfg->LastFltSimIndex >= 0) {
    Owner.ConsoleWrite(-1, ".");
    if (Owner.FileChangedSinceLastRun(cfg->FileName)) FullCheck(*cfg, dir);
    else CollectTitles(*cfg, dir);
  }
  // A sim-object folder is read once, through its first configuration file;
  // its sub-folders (model, texture, ...) hold no sim objects of their own.
  StopLevel = kSkipFolder;
}

void TFleetauditSearchSim::FullCheck(TFleetauditSimObjCfg& cfg, const std::string& folder) {
  ++Count;
  // Without its final backslash the folder's own name is cut off: "c:\fs\airplanes\b738\" becomes
  // "c:\fs\airplanes\".
  AliasBases.SetString(0, ExtractFilePath(ExcludeTrailingBackslash(folder)));
  const int level = Owner.ReportCFGLevel;
  // Must run before FltSimChecks, which looks up the faults stored here.
  cfg.EvaluateReferences(level, AliasBases);
  int file_faults = cfg.FileChecks(level, Owner.IgnoreTextureFolders);
  if (Owner.ReportMissingEffects) file_faults |= cfg.EffectCheck(EffectFiles, Owner.FSPath);

  bool written = false;
  // Written at the first fault, so a sim object without faults leaves no heading.
  auto header = [&] {
    if (written) return;
    Owner.ConsoleWriteLine(-1, "");
    Owner.WriteLine(kMsgSimObjectIn, cfg.FileName);
    written = true;
  };
  if (file_faults != 0) {
    header();
    for (const FaultMessage& m : kFileFaultMessages)
      if (file_faults & m.flag) Owner.WriteLine(-1, m.text);
  }
  for (int i = 0; i <= cfg.LastFltSimIndex; ++i) {
    int faults = cfg.FltSimChecks(i, level);
    const std::string title = cfg.GetTitle(i);
    // Registers the title even when the section has no faults, so it has to stay above the
    // continue.
    if (!title.empty() && !AddSimTitle(title, folder)) faults |= kFaultNotUnique;
    if (faults <= 0) continue;
    header();
    Owner.WriteLine(-1, "[" + cfg.GetSectionName(i) + "]");
    for (const FaultMessage& m : kSectionFaultMessages)
      if (faults & m.flag) Owner.WriteLine(-1, FormatMessage(m.text, title));
  }
}

// Unchanged files skip the checks, but without their titles the cross-check would call their
// aircraft missing.
void TFleetauditSearchSim::CollectTitles(const TFleetauditSimObjCfg& cfg, const std::string& folder) {
  for (int i = 0; i <= cfg.LastFltSimIndex; ++i) {
    const std::string title = cfg.GetTitle(i);
    if (title.empty() || AddSimTitle(title, folder)) continue;
    Owner.ConsoleWriteLine(-1, "");
    Owner.WriteLine(kMsgNotUnique, title);
  }
}

}  // namespace fk
