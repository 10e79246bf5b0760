#pragma once
// Local time as date-time values: days since 30 December 1899, the fraction
// being the time of day.
#include "platform/fs.h"

namespace fk::platform {

double NowLocal();
// A file-system time stamp (UTC) as local date-time; 0 for a zero stamp.
double FileTimeToLocalDateTime(FileTime time);

}  // namespace fk::platform
