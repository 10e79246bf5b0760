/*
 * Converts between calendar fields and a day count whose fraction is the time of day, going
 * through whole days relative to 1970. The two civil-date helpers are inverses of each other and
 * work in 400-year eras of 146097 days.
 */
#include "platform/date_time.h"

#include <cmath>

namespace fk::platform {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // The year is counted from March, so that a leap day falls at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 31 for
  // April, 61 for May.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  // Subtracting 146096 first makes the division round down for negative day numbers.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long yy = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

constexpr long long kDays1899To1970 = 25569;

}  // namespace

// Fields are not range-checked. Noon on 1970-01-01 gives 25569.5.
double EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                      int millisecond) {
  const long long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                         kDays1899To1970;
  const double time = ((hour * 60.0 + minute) * 60.0 + second + millisecond / 1000.0) / 86400.0;
  return static_cast<double>(days) + time;
}

void DecodeDateTime(double value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& millisecond) {
  // Milliseconds, rounded, so that a value encoded from whole seconds
  // decodes to the same seconds.
  const long long total_ms = std::llround(value * 86400000.0);
  long long days = total_ms / 86400000;
  long long ms = total_ms % 86400000;
  // The remainder of a negative value is moved into the day before: -0.25 becomes day -1 with
  // 64800000 ms, which is 18:00 on 29 December 1899.
  if (ms < 0) {
    ms += 86400000;
    --days;
  }
  CivilFromDays(days - kDays1899To1970, year, month, day);
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  millisecond = static_cast<int>(ms % 1000);
}

}  // namespace fk::platform
