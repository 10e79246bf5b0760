// The lists at the end of a run: traffic titles against installed titles.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/text.h"
#include "tools/fleetaudit/fleetaudit_prog.h"
#include "tools/fleetaudit/fleetaudit_search_bgl.h"
#include "tools/fleetaudit/fleetaudit_search_sim.h"

namespace fk {

void TFleetauditProg::WriteMissingSimObjects(const TFleetauditSearchBGL& bgl, const TFleetauditSearchSim& sim) {
  bool any = false;
  for (int i = 0; i < bgl.TrafficTitles.Count(); ++i) {
    if (sim.IndexOfSimTitle(bgl.TrafficTitles[i]) >= 0) continue;
    WriteLine(-1, bgl.TrafficTitles[i]);
    any = true;
  }
  if (!any) WriteLine(kMsgNoMissingSimObjects, "");
}

void TFleetauditProg::WriteUnreferencedSimObjects(const TFleetauditSearchBGL& bgl, const TFleetauditSearchSim& sim) {
  WriteLines({-1, kMsgUnreferenced}, {"", ""});
  struct Entry {
    std::string_view folder;  // inside the entry's text
    int index;
    int rank = 0;  // of the folder among all folders
  };
  std::vector<Entry> unused;
  std::unordered_map<std::string_view, int> folders;  // each folder once
  for (int i = 0; i < sim.SimTitles.Count(); ++i) {
    const std::string title = sim.SimTitle(i);
    if (bgl.HasTrafficTitle(title)) continue;
    const std::string_view folder = std::string_view(sim.SimTitles[i]).substr(title.size() + 1);
    unused.push_back({folder, i});
    folders.emplace(folder, 0);
  }
  // By folder, so the liveries of one aircraft stand together; within a
  // folder in title order, as the stable sort keeps them. The many liveries
  // of a folder share its text: the folders are sorted once, the entries by
  // their folder's rank.
  std::vector<std::string_view> order;
  order.reserve(folders.size());
  for (const auto& f : folders) order.push_back(f.first);
  std::sort(order.begin(), order.end(), [](std::string_view a, std::string_view b) { return CompareText(a, b) < 0; });
  for (std::size_t r = 0; r < order.size(); ++r) folders[order[r]] = static_cast<int>(r);
  for (Entry& e : unused) e.rank = folders[e.folder];
  std::stable_sort(unused.begin(), unused.end(), [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
  for (const Entry& e : unused) WriteLine(-1, sim.SimTitles[e.index]);
}

void TFleetauditProg::WriteForbiddenTitles(const TFleetauditSearchSim& sim) {
  WriteLines({-1, kMsgForbiddenTitles}, {"", ""});
  bool any = false;
  // SimTitles is sorted by its whole entries already.
  for (int i = 0; i < sim.SimTitles.Count(); ++i) {
    if (!HasForbiddenTitleChar(sim.SimTitle(i))) continue;
    WriteLine(-1, sim.SimTitles[i]);
    any = true;
  }
  if (!any) WriteLine(kMsgNoForbiddenTitles, "");
}

void TFleetauditProg::WriteMissingEffects(const TFleetauditSearchSim& sim) {
  WriteLines({-1, kMsgMissingEffects}, {"", ""});
  bool any = false;
  for (int i = 0; i < sim.EffectFiles.Count(); ++i) {
    const std::string& entry = sim.EffectFiles[i];
    if (entry.size() < 2 || entry.compare(entry.size() - 2, 2, "=0") != 0) continue;
    WriteLine(-1, entry.substr(0, entry.size() - 2));
    any = true;
  }
  if (!any) WriteLine(kMsgNoMissingEffects, "");
}

}  // namespace fk
