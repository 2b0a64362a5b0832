#pragma once

// The names of exported files: one time-stamp form for all of them, and the rule that turns a
// base name into a safe CSV file name.

#include <string>
#include <string_view>

#include "VentaroCore/Calendar.h"
#include "VentaroCore/Date.h"

namespace ventaro::CSVExportName {

// "yyyy-MM-dd HHmm" on the 24-hour clock with Western digits, in the calendar's zone (the
// device's by default); "–" for a date that is not finite or lies outside the years 1 to 9999.
std::string stamp(Date date, const Calendar& calendar = Calendar::current());

// Every "/" and ":" turned into "-", then ".csv" appended unless the name already ends with it
// (exactly, case-sensitive).
std::string fileName(std::string_view baseName);

}  // namespace ventaro::CSVExportName
