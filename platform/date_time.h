#pragma once
// Calendar arithmetic for date-time values (days since 30 December 1899).
namespace fk::platform {

double EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                      int millisecond);
void DecodeDateTime(double value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& millisecond);

}  // namespace fk::platform
