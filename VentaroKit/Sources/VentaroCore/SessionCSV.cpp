/*
 * Turns session data into CSV text held in one string. Each table function creates a TableWriter,
 * whose constructor writes the header, then adds the cells of a row in header order, ends the row
 * and finally moves the text out. The writer doesn't count cells, so every row must add exactly
 * one per header column, with an empty cell for a missing value. The vitals table first merges its
 * traces into a map keyed by tenths of a second, which also puts its rows in time order.
 */
#include "VentaroCore/SessionCSV.h"

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <map>

#include <date/date.h>
#include <fmt/format.h>

#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/UnicodeText.h"
#include "VentaroCore/Units.h"

namespace ventaro::SessionCSV {

namespace {

// Works byte by byte, which leaves UTF-8 text intact because the bytes of its multi-byte
// characters never equal a comma, quote, CR or LF. Numbers bypass this function, as their digits,
// sign and point need no quoting.
void appendField(std::string& out, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// Builds one table row by row; every row, the header included, ends in CR LF.
class TableWriter {
public:
    // The byte count is only a reservation to avoid repeated reallocation; a table that outgrows
    // it is still written in full.
    TableWriter(std::initializer_list<std::string_view> header, std::size_t expectedBytes) {
        text_.reserve(expectedBytes);
        for (std::string_view column : header) cell(column);
        endRow();
    }

    void cell(std::string_view value) {
        separate();
        appendField(text_, value);
    }
    // The separator comes before the check, so an absent or non-finite value still takes up its
    // column and later cells don't shift left.
    void number(std::optional<double> value, int decimals) {
        separate();
        if (value && std::isfinite(*value)) numberFormat::appendFixed(text_, *value, decimals);
    }
    void integer(std::optional<std::int64_t> value) {
        separate();
        if (value) fmt::format_to(std::back_inserter(text_), "{}", *value);
    }
    void endRow() {
        text_ += "\r\n";
        rowStarted_ = false;
    }

    // Callable only on an rvalue, because it moves the text out and leaves the writer spent.
    std::string finish() && { return std::move(text_); }

private:
    // Writes the comma before every cell but the first of a row. The flag is needed because an
    // empty first cell adds no text, yet the next cell must still be preceded by a comma, as in
    // ",Far,expert".
    void separate() {
        if (rowStarted_) text_ += ',';
        rowStarted_ = true;
    }

    std::string text_;
    bool rowStarted_ = false;
};

// Keeps an absent value absent, so that it becomes an empty cell and not 0.
std::optional<double> scaled(std::optional<double> value, double factor) {
    if (!value) return std::nullopt;
    return *value * factor;
}

// ISO 8601 in UTC with whole seconds, e.g. 2024-03-05T14:30:07Z; absent outside years 1 to 9999.
std::optional<std::string> internetDateTime(Date date) {
    constexpr double firstSecond = -62135596800;  // 0001-01-01T00:00:00Z
    constexpr double endSecond = 253402300800;    // 10000-01-01T00:00:00Z
    // Floors instead of truncating, so times before 1970 go to the second they fall in: -0.5
    // becomes -1, which is 1969-12-31T23:59:59Z.
    const double unixSeconds = std::floor(date.unixSeconds());
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // It must precede the cast below, whose result is dereferenced without a check.
    if (!(unixSeconds >= firstSecond && unixSeconds < endSecond)) return std::nullopt;
    const auto seconds = std::chrono::seconds{*checkedCast<std::int64_t>(unixSeconds)};
    // Flooring to days keeps the time of day non-negative: second -1 gives day -1 and 86399 s,
    // which is 23:59:59.
    const auto day = date::floor<date::days>(date::sys_seconds{seconds});
    const date::year_month_day ymd{day};
    const date::hh_mm_ss time{seconds - day.time_since_epoch()};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

struct VitalCells {
    std::optional<double> heartRate;
    std::optional<double> oxygen;
    std::optional<double> perfusion;
};

// Tenths of a second → the readings taken then; a later sample on the same tenth wins.
using VitalGrid = std::map<std::int64_t, VitalCells>;

// The member pointer selects the column to fill, so one loop serves all three traces. Looking up a
// tenth creates its row if needed, and cells set there by another trace stay as they are.
void place(VitalGrid& grid, const std::optional<VitalTrace>& trace,
           std::optional<double> VitalCells::*column) {
    if (!trace) return;
    for (const VitalSample& sample : trace->samples())
        if (const auto key = checkedRound<std::int64_t>(sample.time * 10)) grid[*key].*column = sample.value;
}

// The index of the latest-listed phase that contains the time.
std::optional<std::size_t> phaseAt(const std::vector<SessionPhase>& phases, double time) {
    // Searches from the back with both ends included, so a time on a shared boundary belongs to
    // the later-listed phase. The decrement inside the condition lets the unsigned index stop at 0
    // without wrapping.
    for (std::size_t i = phases.size(); i-- > 0;)
        if (phases[i].start <= time && time <= phases[i].end) return i;
    return std::nullopt;
}

}  // namespace

std::string breaths(const std::vector<BreathEntry>& entries) {
    TableWriter table({"breath", "direction", "start_s", "duration_s", "volume_L", "peak_pressure_cmH2O",
                       "peak_flow_L_s", "work_J"},
                      96 + entries.size() * 48);
    std::int64_t position = 0;
    for (const BreathEntry& entry : entries) {
        // Breaths are numbered from 1 in list order, whatever their start times.
        table.integer(++position);
        table.cell(rawValue(entry.direction));
        table.number(entry.start, 2);
        table.number(entry.duration, 2);
        table.number(entry.volume, 3);
        table.number(Units::cmH2O(entry.peakPressure), 1);
        table.number(entry.peakFlow, 2);
        table.number(entry.work, 3);
        table.endRow();
    }
    return std::move(table).finish();
}

std::string trace(const SessionTrace& trace) {
    TableWriter table({"time_s", "pressure_cmH2O", "flow_L_s"}, 32 + trace.points.size() * 24);
    for (const SessionTrace::Point& point : trace.points) {
        table.number(point.time, 2);
        table.number(Units::cmH2O(point.pressure), 2);
        table.number(point.flow, 3);
        table.endRow();
    }
    return std::move(table).finish();
}

std::string vitals(const std::optional<VitalTrace>& heartRate, const std::optional<VitalTrace>& oxygen,
                   const std::optional<VitalTrace>& perfusion, const std::vector<SessionPhase>& phases) {
    VitalGrid grid;
    place(grid, heartRate, &VitalCells::heartRate);
    place(grid, oxygen, &VitalCells::oxygen);
    place(grid, perfusion, &VitalCells::perfusion);

    std::vector<std::string> phaseTexts;
    phaseTexts.reserve(phases.size());
    // Capitalises each text once per phase rather than once per row; the indexes match those of
    // phases.
    for (const SessionPhase& phase : phases) phaseTexts.push_back(unicodeText::capitalized(phase.text));

    TableWriter table({"time_s", "heart_rate_bpm", "spo2_pct", "perfusion_pct", "phase", "round"},
                      64 + grid.size() * 40);
    for (const auto& [key, cells] : grid) {
        // Dividing the whole number by 10 gives the double nearest to the tenth, so a phase bound
        // such as 0.3 compares equal. The phase is looked up by this rounded time, not by the time
        // of the original sample.
        const double time = static_cast<double>(key) / 10;
        table.number(time, 1);
        table.number(cells.heartRate, 0);
        table.number(cells.oxygen, 0);
        table.number(cells.perfusion, 1);
        if (const auto phase = phaseAt(phases, time)) {
            table.cell(phaseTexts[*phase]);
            table.integer(phases[*phase].round);
        } else {
            // Two empty cells stand in for phase and round, keeping the row at six columns.
            table.cell("");
            table.cell("");
        }
        table.endRow();
    }
    return std::move(table).finish();
}

std::string summary(const std::vector<SummaryRow>& rows) {
    TableWriter table(
        {"date", "exercise", "level", "inhale_dial", "exhale_dial", "duration_s", "compliance_pct", "score",
         "breaths", "strongest_breath_in_cmH2O", "average_power", "apnea_personal_best_s"},
        192 + rows.size() * 112);
    for (const SummaryRow& row : rows) {
        // An unwritable date leaves its cell empty but keeps the row.
        table.cell(internetDateTime(row.date).value_or(""));
        table.cell(row.exercise);
        table.cell(row.level);
        table.cell(row.inhaleDial);
        table.cell(row.exhaleDial);
        table.number(row.duration, 1);
        // The stored fraction becomes a percentage: 0.873 is written as 87.3.
        table.number(scaled(row.compliance, 100), 1);
        table.integer(row.score);
        // Never absent, so a session without breaths shows 0, whereas a missing score gives an
        // empty cell.
        table.integer(row.breathCount);
        table.number(scaled(row.maxInhalePressure, Units::cmH2OPerHectopascal), 1);
        table.number(row.averagePower, 3);
        table.number(row.apneaPersonalBest, 0);
        table.endRow();
    }
    return std::move(table).finish();
}

std::string number(double value, int decimals) {
    return std::isfinite(value) ? numberFormat::fixed(value, decimals) : std::string();
}

std::string field(std::string_view cell) {
    std::string out;
    appendField(out, cell);
    return out;
}

}  // namespace ventaro::SessionCSV
