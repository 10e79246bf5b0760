#include "tools/fleetaudit/fleetaudit_search_bgl.h"

#include <cstdint>

#include "bgl/bgl_obj.h"
#include "common/text.h"
#include "tools/fleetaudit/fleetaudit_prog.h"

namespace fk {

// "äöüßáàéèíìóòúù,ÄÖÜÁÀÉÈÍÌÓÒÚÙ" in Windows-1252.
constexpr std::string_view kForbiddenTitleChars =
    "\xE4\xF6\xFC\xDF\xE1\xE0\xE9\xE8\xED\xEC\xF3\xF2\xFA\xF9,\xC4\xD6\xDC\xC1\xC0\xC9\xC8\xCD\xCC\xD3\xD2\xDA\xD9";

bool HasForbiddenTitleChar(std::string_view title) {
  return title.find_first_of(kForbiddenTitleChars) != std::string_view::npos;
}

TFleetauditSearchBGL::TFleetauditSearchBGL(TFleetauditProg& owner)
    : Owner(owner), TrafficTitles(true, StringList::Dupes::Ignore) {
  SetMasks("traffic*.bgl");
}

bool TFleetauditSearchBGL::HasTrafficTitle(std::string_view title) const {
  int at;
  return TrafficTitles.Find(title, at);
}

void TFleetauditSearchBGL::FileFound(const std::string& folder, const std::string& name) {
  const std::string path = LowerCase(folder) + name;
  std::int32_t result = 0;
  // The titles are all the checker needs: the flight plans, nearly all of a
  // traffic file, are not read.
  const TBGLObj bgl(path, {TSectionKind::Traffic}, result, TTrafficRecords::AircraftOnly);
  const TSectTraffic* traffic = bgl.TrafficSection();
  if (!traffic) return;  // no traffic file, or one that cannot be read
  if (!traffic->IsFSX) ++Count;
  const int level = Owner.ReportBGLLevel;
  if (level > 0) {
    if (!traffic->IsFSX && level == 3) {
      Owner.ConsoleWriteLine(kMsgFs9TrafficFile, name);
      Owner.ReportWriteLine(-1, path + " - FS9");
    } else {
      Owner.ReportWriteLine(-1, path);
    }
  }
  for (const TAircraftRecord& aircraft : traffic->AircraftList) {
    std::string title = aircraft.Title();
    if (level > 0) Owner.WriteLine(-1, title);
    TrafficTitles.Add(std::move(title));
  }
}

}  // namespace fk
