/*
 * Forms the time stamps and file names of exports; the three-part name is built whole first and
 * rebuilt with a shorter middle only when it is too long.
 */
#include "VentaroUI/CSVExportName.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <locale>

#include <date/date.h>

#include "VentaroCore/UnicodeText.h"

namespace ventaro::CSVExportName {

std::string stamp(Date date, const Calendar& calendar) {
    const std::optional<std::int64_t> local = calendar.wallClockSeconds(date);
    if (!local) return "–";
    // The seconds already hold local wall-clock time, so they are formatted as if UTC, without a
    // second zone shift.
    return date::format(std::locale::classic(), "%Y-%m-%d %H%M", date::sys_seconds{std::chrono::seconds{*local}});
}

std::string fileName(std::string_view baseName) {
    std::string name(baseName);
    std::replace(name.begin(), name.end(), '/', '-');
    std::replace(name.begin(), name.end(), ':', '-');
    constexpr std::string_view extension = ".csv";
    if (!name.ends_with(extension)) name += extension;
    return name;
}

std::string fileName(std::string_view before, std::string_view part, std::string_view after) {
    const auto joined = [&](std::string_view middle) {
        return fileName(std::string(before).append(middle).append(after));
    };
    std::string name = joined(part);
    if (name.size() <= longestFileName) return name;
    // Replacing "/" and ":" keeps the byte count, so the finished name's excess is what part must
    // lose. A part no longer than the excess is cut to nothing.
    const std::size_t over = name.size() - longestFileName;
    return joined(unicodeText::graphemePrefix(part, part.size(), part.size() > over ? part.size() - over : 0));
}

}  // namespace ventaro::CSVExportName
