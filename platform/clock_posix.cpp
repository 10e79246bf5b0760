/*
 * Produces local date-time values on POSIX systems: both public functions reduce their time to
 * seconds since 1970 plus milliseconds, and LocalFrom applies the time zone.
 */
#include <time.h>

#include "platform/clock.h"
#include "platform/date_time.h"

namespace fk::platform {
namespace {

double LocalFrom(time_t seconds, int millisecond) {
  tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec, millisecond);
}

}  // namespace

double NowLocal() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return LocalFrom(ts.tv_sec, static_cast<int>(ts.tv_nsec / 1000000));
}

double FileTimeToLocalDateTime(FileTime time) {
  if (time == 0) return 0;
  constexpr std::uint64_t kUnixEpochIn1601 = 11644473600ULL;
  const std::uint64_t seconds = time / 10000000ULL;
  // Time stamps before 1970 give 0; without this test the unsigned subtraction below would wrap
  // round to a huge value.
  if (seconds < kUnixEpochIn1601) return 0;
  return LocalFrom(static_cast<time_t>(seconds - kUnixEpochIn1601),
                   static_cast<int>(time % 10000000ULL / 10000));
}

}  // namespace fk::platform
