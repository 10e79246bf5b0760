/*
 * Holds one name per TSectionKind, found by its numeric value, so the order must follow the
 * enum's.
 */
#include "bgl/section_kind.h"

namespace fk {

const std::array<const char*, kSectionKindCount> SectionKindNames = {
    "VOR",        "Seeds",   "Objects",    "Library",     "Facilities", "Anchor",
    "COM",        "NDB",     "Dynamic",    "IMO+Flatten", "Title",      "MagDev",
    "Exceptions", "VTP+LWM", "XMLObjects", "Traffic",     "Unknown",
};

}  // namespace fk
