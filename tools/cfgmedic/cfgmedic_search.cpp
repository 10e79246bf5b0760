#include "tools/cfgmedic/cfgmedic_search.h"

#include "tools/cfgmedic/cfgmedic_prog.h"
#include "tools/cfgmedic/cfgmedic_sim_obj_cfg.h"
#include "tools/cfgmedic/repair_chain.h"

namespace fk {
namespace {

enum Msg {
  kMsgSimObjectIn = 2,
  kMsgRepaired = 3,
  kMsgRepairFailed = 4,
  kMsgNoChanges = 5,
};

constexpr const char* kLeadRepaired = " (";
constexpr const char* kLeadFailed = " (due to ";
constexpr const char* kReasonNotSaved = "file not saved)";

}  // namespace

TCfgmedicSearch::TCfgmedicSearch(TCfgmedicProg& prog) : Prog(prog) { SetMasks("aircraft.cfg;sim.cfg"); }

void TCfgmedicSearch::FileFound(const std::string& folder, const std::string& name) {
  if (Prog.FileChangedSinceLastRun(folder + name)) RepairFolder(folder);
  // One outcome per aircraft folder (aircraft.cfg wins over sim.cfg); its
  // texture, model and panel folders hold no configuration of their own.
  StopLevel = kSkipFolder;
}

void TCfgmedicSearch::RepairFolder(const std::string& folder) {
  auto cfg = TComfortINIFile::Create<TCfgmedicSimObjCfg>(folder);
  if (cfg->LastFltSimIndex < 0) return;  // no livery, nothing to say
  Prog.WriteLineStart(kMsgSimObjectIn, cfg->FileName);
  const RepairWord result = RepairSimObjCfg(*cfg, Prog.RepairFlags, Prog.IgnoreList);
  if ((result & kReasonMask) == 0) {
    Prog.WriteLine(kMsgNoChanges, "");
    return;
  }
  std::string reason = ReasonText(result);
  bool repaired = false;
  if ((result & rrFailed) == 0) {
    cfg->SortFltSimKeys(Prog.SortFltSim);
    cfg->PlaceFltSims(Prog.FltSimPosition);
    repaired = cfg->SaveIfModified();
    // A file whose backup or write failed keeps its old content.
    if (!repaired) reason = kReasonNotSaved;
  }
  Prog.WriteLine(repaired ? kMsgRepaired : kMsgRepairFailed, "");
  Prog.WriteLine(-1, (repaired ? kLeadRepaired : kLeadFailed) + reason);
}

}  // namespace fk
