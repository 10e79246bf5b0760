#pragma once
// The reading of the traffic files: the titles of every aircraft a traffic
// file uses, for the cross-check against the installed sim objects.
#include <string>
#include <string_view>

#include "common/file_search.h"
#include "common/string_list.h"

namespace fk {

class TFleetauditProg;

class TFleetauditSearchBGL : public TFileSearchObj {
 public:
  explicit TFleetauditSearchBGL(TFleetauditProg& owner);

  // Reads one traffic file; Count grows for an FS9 one.
  void FileFound(const std::string& folder, const std::string& name) override;

  bool HasTrafficTitle(std::string_view title) const;

  TFleetauditProg& Owner;
  // Every aircraft title of the traffic files, once, sorted without regard
  // to case; the first spelling met is kept.
  StringList TrafficTitles;
};

// Whether a title holds a character the thumbnail tool AutoThumbnail cannot
// handle: the comma, or one of the German, French and Spanish accented
// vowels (and ß) of Windows-1252.
bool HasForbiddenTitleChar(std::string_view title);

}  // namespace fk
