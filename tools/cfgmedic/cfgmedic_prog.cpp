#include "tools/cfgmedic/cfgmedic_prog.h"

#include "common/text.h"
#include "tools/cfgmedic/cfgmedic_search.h"

namespace fk {

const std::vector<std::string> kCfgmedicMessages = {
    "No sim object paths specified!",
    "Reading and repairing sim object configuration files...",
    "Sim object in %s",
    "...repaired.",
    "...repair failed!",
    "...no changes.",
};

namespace {

enum Msg {
  kMsgNoPaths = 0,
  kMsgReading = 1,
};

}  // namespace

TCfgmedicProg::TCfgmedicProg() : THjalsFSProgObj("cfgmedic") {
  Title = "Cfgmedic Mender";
  Version = "1.0";
}

RepairWord TCfgmedicProg::BuildRepairFlags(std::int32_t broken_links, std::int32_t model_cfg,
                                           std::int32_t undefined_entries, std::int32_t lost_textures) {
  // Unsigned arithmetic: any value the settings hold combines without
  // overflow. RepairUndefinedEntries 5 to 7 would give the modes 40, 48 and
  // 56, which name no treatment of undefined keys: they count as off. Other
  // values outside the ranges combine as they come.
  const auto word = [](std::int32_t v) { return static_cast<RepairWord>(v); };
  const RepairWord undefined = undefined_entries >= 5 && undefined_entries <= 7 ? 0 : word(undefined_entries) * 8u;
  return word(broken_links) | word(model_cfg) * 4u | undefined | word(lost_textures) * 128u;
}

void TCfgmedicProg::ParseIgnoreList(const std::string& value, StringList& list) {
  // The settings reader drops the outer quotes of '"a","b"'; quoting the
  // value again restores them, and makes a plain value one item even when it
  // holds commas or blanks.
  list.Clear();
  for (std::string& item : SplitCommaText("\"" + value + "\"")) list.Add(std::move(item));
}

void TCfgmedicProg::ReadToolSettings(THjalsFSINIFile& ini) {
  ReadPathSection(ini, "SimObjects", SimObjectSearchPaths);
  FltSimPosition = ini.ReadInteger("SortModes", "FltSimPosition", 0);
  SortFltSim = ini.ReadInteger("SortModes", "SortFltSim", 0);
  RepairBrokenLinks = ini.ReadInteger("RepairSettings", "RepairBrokenLinks", 0);
  RepairModelCfg = ini.ReadInteger("RepairSettings", "RepairModelCfg", 0);
  RepairUndefinedEntries = ini.ReadInteger("RepairSettings", "RepairUndefinedEntries", 0);
  AddLostTextures = ini.ReadInteger("RepairSettings", "AddLostTextures", 0);
  ParseIgnoreList(ini.ReadString("Main", "IgnoreTextureFolders", "common"), IgnoreList);
  RepairFlags = BuildRepairFlags(RepairBrokenLinks, RepairModelCfg, RepairUndefinedEntries, AddLostTextures);
}

bool TCfgmedicProg::CheckSettings() {
  THjalsFSProgObj::CheckSettings();
  if (SimObjectSearchPaths.Empty()) SimObjectSearchPaths.Add(DefaultSimObjectPath());
  return BuildSearchPathList(FSPath, SimObjectSearchPaths);
}

void TCfgmedicProg::Execute() {
  WriteLine(-1, "");
  WriteLine(kMsgReading, "");
  WriteLine(-1, "");
  TCfgmedicSearch search(*this);
  if (SimObjectSearchPaths.Empty()) {
    WriteLine(kMsgNoPaths, "");
  } else {
    for (int i = 0; i < SimObjectSearchPaths.Count(); ++i) search.SearchTree(SimObjectSearchPaths[i]);
  }
}

}  // namespace fk
