/*
 * Produces local date-time values on Windows, where the system calls do the time-zone conversion
 * and EncodeDateTime gets the separate fields.
 */
#include <windows.h>

#include "platform/clock.h"
#include "platform/date_time.h"

namespace fk::platform {
namespace {

double FromSystemTime(const SYSTEMTIME& st) {
  return EncodeDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond,
                        st.wMilliseconds);
}

}  // namespace

double NowLocal() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return FromSystemTime(st);
}

double FileTimeToLocalDateTime(FileTime time) {
  if (time == 0) return 0;
  // FILETIME takes the 64-bit stamp in two halves, the low 32 bits first.
  FILETIME utc{static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
  FILETIME local;
  SYSTEMTIME st;
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &st)) return 0;
  return FromSystemTime(st);
}

}  // namespace fk::platform
