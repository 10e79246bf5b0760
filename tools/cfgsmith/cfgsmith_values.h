#pragma once
// The descriptive values of one aircraft.cfg as found and as determined,
// with what the determination learnt about the aircraft. The search object
// keeps one set and reuses it from file to file.
#include <string>

#include "common/string_list.h"

namespace fk {

struct TCfgsmithValues {
  std::string NewManufacturer;
  std::string NewType;
  std::string NewCategory;
  std::string OrigManufacturer;
  std::string OrigType;
  std::string OrigCategory;  // lower-cased
  // One entry per fltsim section.
  StringList NewTypeRoles{false, StringList::Dupes::Accept};
  StringList OrigTypeRoles{false, StringList::Dupes::Accept};
  StringList NewCreatedBy{false, StringList::Dupes::Accept};
  StringList OrigCreatedBy{false, StringList::Dupes::Accept};
  bool IsAI = false;
  // "ui_manufacturer" or "ui_type" differ between the fltsim sections.
  bool Varies = false;
  // Type role index of fltsim section 0: chooses the sound alias.
  int TypeRoleIndex = -1;

  void ClearLists() {
    NewTypeRoles.Clear();
    OrigTypeRoles.Clear();
    NewCreatedBy.Clear();
    OrigCreatedBy.Clear();
  }
};

}  // namespace fk
