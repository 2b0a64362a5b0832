#include "VentaroUI/CSVExportName.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <locale>

#include <date/tz.h>

#include "VentaroCore/NumberConversion.h"

namespace ventaro::CSVExportName {
namespace {

// 0001-01-01 00:00 and 9999-12-31 23:59:59 UTC in Unix seconds.
constexpr std::int64_t firstSecond = -62'135'596'800;
constexpr std::int64_t lastSecond = 253'402'300'799;

}  // namespace

std::string stamp(Date date, const Calendar& calendar) {
    const std::optional<std::int64_t> seconds = checkedCast<std::int64_t>(std::floor(date.unixSeconds()));
    if (!seconds || *seconds < firstSecond || *seconds > lastSecond) return "–";
    try {
        const date::time_zone* zone = date::locate_zone(calendar.zoneName());
        const date::local_seconds local = zone->to_local(date::sys_seconds{std::chrono::seconds{*seconds}});
        return date::format(std::locale::classic(), "%Y-%m-%d %H%M", local);
    } catch (const std::exception&) {  // the zone left the database
        return "–";
    }
}

std::string fileName(std::string_view baseName) {
    std::string name(baseName);
    std::replace(name.begin(), name.end(), '/', '-');
    std::replace(name.begin(), name.end(), ':', '-');
    constexpr std::string_view extension = ".csv";
    if (!name.ends_with(extension)) name += extension;
    return name;
}

}  // namespace ventaro::CSVExportName
