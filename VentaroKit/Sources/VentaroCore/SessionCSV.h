#pragma once

// The CSV tables a user can share: a session's breaths, its pressure and flow trace, the vital
// signs of a session or an apnea test with the phase of each row, and one summary row per stored
// session. Comma-separated, CR LF after every row including the last, cells quoted as RFC 4180
// asks; pressures in cmH₂O. Nothing here fails: missing data gives empty cells or header-only
// tables.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/BreathEntry.h"
#include "VentaroCore/Date.h"
#include "VentaroCore/SessionPhase.h"
#include "VentaroCore/SessionTrace.h"
#include "VentaroCore/VitalTrace.h"

namespace ventaro::SessionCSV {

// One stored training session as the summary table shows it.
struct SummaryRow {
    Date date;
    std::string exercise;
    std::string level;
    std::string inhaleDial;
    std::string exhaleDial;
    double duration = 0;               // s
    std::optional<double> compliance;  // fraction 0…1
    std::optional<std::int64_t> score;
    std::int64_t breathCount = 0;
    std::optional<double> maxInhalePressure;  // hPa
    std::optional<double> averagePower;
    std::optional<double> apneaPersonalBest;  // s

    friend bool operator==(const SummaryRow&, const SummaryRow&) = default;
};

std::string breaths(const std::vector<BreathEntry>& entries);

// Every point, not a thinned copy.
std::string trace(const SessionTrace& trace);

// The three traces aligned on a grid of tenths of a second, one row per occupied tenth, with the
// latest-listed phase containing that time. An absent trace counts as empty; a sample whose time
// has no place on the grid (not finite, or too large) is left out.
std::string vitals(const std::optional<VitalTrace>& heartRate, const std::optional<VitalTrace>& oxygen,
                   const std::optional<VitalTrace>& perfusion, const std::vector<SessionPhase>& phases);

// Rows in the given order. A date that cannot be written as a four-digit-year UTC date-time gives
// an empty cell.
std::string summary(const std::vector<SummaryRow>& rows);

// Fixed-point with the given decimals, rounded exactly from the stored value; empty when the value
// is not finite.
std::string number(double value, int decimals);

// The cell as it goes into the file: quoted, with inner quotes doubled, when it holds a comma, a
// double quote, a carriage return or a line feed; unchanged otherwise.
std::string field(std::string_view cell);

}  // namespace ventaro::SessionCSV
