#pragma once

// The names of exported files: one time-stamp form for all of them, and the rule that turns a
// base name into a safe CSV file name.

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include "VentaroCore/Calendar.h"
#include "VentaroCore/Date.h"
#include "VentaroPlatform/AtomicFile.h"

namespace ventaro::CSVExportName {

// "yyyy-MM-dd HHmm" on the 24-hour clock with Western digits, in the calendar's zone (the
// device's by default); "–" for a date that is not finite or lies outside the years 1 to 9999.
std::string stamp(Date date, const Calendar& calendar = Calendar::current());

// The longest name offered for a file, in bytes: it and the temporary file written beside it
// (AtomicFile) fit a folder's limit of NAME_MAX (255) bytes.
inline constexpr std::size_t longestFileName = NAME_MAX - AtomicFile::temporaryNameBytes;

// Every "/" and ":" turned into "-", then ".csv" appended unless the name already ends with it
// (exactly, case-sensitive).
std::string fileName(std::string_view baseName);
// The same of before + part + after, where part (a name the user gave) is cut at a whole
// character so that the file name is no longer than longestFileName; the rest stays whole. after
// ends the name ("… breaths").
std::string fileName(std::string_view before, std::string_view part, std::string_view after);

}  // namespace ventaro::CSVExportName
