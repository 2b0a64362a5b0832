/*
 * Compares whole tables as literal text, so column order, decimals, quoting and the final CR LF
 * are all fixed. The number and field tests cover the cell rules by themselves; the table tests
 * then combine them with missing, non-finite and boundary values. An empty input is expected to
 * give the header alone.
 */
#include "VentaroCore/SessionCSV.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(SessionCSV, NumberRoundsTheStoredValue) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1.2345, 3, "1.234"},  // stored slightly below the half
        {1.005, 2, "1.00"},    // likewise
        {12.345, 2, "12.35"},  // stored slightly above
        {182.5, 0, "182"},     // an exact half goes to the even neighbour
        {183.5, 0, "184"},
        {2.25, 1, "2.2"},
        {-0.0001, 3, "-0.000"},  // the sign stays when the value rounds to zero
        {-0.0, 1, "-0.0"},
        {1234567.5, 1, "1234567.5"},  // no grouping
        {1e21, 0, "1000000000000000000000"},
        {nan, 2, ""},
        {inf, 2, ""},
        {-inf, 0, ""},
    };
    // Streams the value so that a failure names the case that caused it.
    for (const Case& c : cases) EXPECT_EQ(SessionCSV::number(c.value, c.decimals), c.text) << c.value;
}

TEST(SessionCSV, FieldQuotesOnlyWhenNeeded) {
    const std::pair<const char*, const char*> cases[] = {
        {"Box breathing", "Box breathing"},
        {"", ""},
        {"Box, 4-4", "\"Box, 4-4\""},
        {"Say \"hi\"", "\"Say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"semi;colon 'quote'", "semi;colon 'quote'"},
    };
    for (const auto& [cell, text] : cases) EXPECT_EQ(SessionCSV::field(cell), text) << cell;
}

TEST(SessionCSV, BreathsTable) {
    using D = BreathEntry::Direction;
    // The first duration, 1.125, is an exact half and goes to the even 1.12, while 12.345 is
    // stored slightly above its half and gives 12.35. Pressures are converted, so 50 becomes 51.0.
    // The NaN flow and infinite work leave empty cells.
    const std::vector<BreathEntry> entries = {
        {D::breathIn, 0, 1.125, 2, 50, nan, inf},
        {D::breathOut, 12.345, 2.5, 1.2345, 40, 1.005, 0.12345},
    };
    EXPECT_EQ(SessionCSV::breaths(entries),
              "breath,direction,start_s,duration_s,volume_L,peak_pressure_cmH2O,peak_flow_L_s,work_J\r\n"
              "1,in,0.00,1.12,2.000,51.0,,\r\n"
              "2,out,12.35,2.50,1.234,40.8,1.00,0.123\r\n");
    EXPECT_EQ(SessionCSV::breaths({}),
              "breath,direction,start_s,duration_s,volume_L,peak_pressure_cmH2O,peak_flow_L_s,work_J\r\n");
}

TEST(SessionCSV, TraceTableWritesEveryPoint) {
    SessionTrace trace = SessionTrace::withRate(10);
    // The last point has neither a finite time nor a finite pressure, yet it keeps its row and
    // both commas. The first pressure, -10, converts to -10.20.
    trace.points = {{0, -10, 0.5}, {0.100000001490116, 0.0001, -0.0001}, {nan, inf, 1.0005}};
    EXPECT_EQ(SessionCSV::trace(trace),
              "time_s,pressure_cmH2O,flow_L_s\r\n"
              "0.00,-10.20,0.500\r\n"
              "0.10,0.00,-0.000\r\n"
              ",,1.000\r\n");
    EXPECT_EQ(SessionCSV::trace(SessionTrace::withRate(10)), "time_s,pressure_cmH2O,flow_L_s\r\n");
}

// A plain pointer, so the tests wrap it in std::string before appending rows.
const char* const vitalsHeader = "time_s,heart_rate_bpm,spo2_pct,perfusion_pct,phase,round\r\n";

TEST(SessionCSV, VitalsAlignTheTracesOnTenths) {
    // Two roundings meet here. Times go to the nearest tenth with halves away from zero: 1.05 and
    // 1.06 share 1.1, and -0.25 lands on -0.3. Values are formatted with exact halves to even:
    // 72.5 gives 72, 73.5 gives 74 and 2.25 gives 2.2. The perfusion row comes first because rows
    // follow time, not the order of the traces.
    const VitalTrace heartRate({{1.04, 72.5}, {1.06, 73.5}});
    const VitalTrace oxygen({{1.05, 97.4}});
    const VitalTrace perfusion({{-0.25, 2.25}});
    EXPECT_EQ(SessionCSV::vitals(heartRate, oxygen, perfusion, {}), std::string(vitalsHeader) +
                                                                        "-0.3,,,2.2,,\r\n"
                                                                        "1.0,72,,,,\r\n"
                                                                        "1.1,74,97,,,\r\n");
}

TEST(SessionCSV, VitalsKeepTheLastSampleOfATenthAndSkipTimesOffTheGrid) {
    // The first three times all round to tenth 0, where the last value, 81, stays. The key is a
    // whole number, so -0.04 can't produce a "-0.0" row. Ten times 1e18 exceeds the 64-bit range,
    // so that sample is dropped along with the infinite one.
    const VitalTrace heartRate({{-0.04, 79}, {0.02, 80}, {0.04, 81}, {1e18, 71}, {inf, 70}});
    EXPECT_EQ(SessionCSV::vitals(heartRate, std::nullopt, std::nullopt, {}),
              std::string(vitalsHeader) + "0.0,81,,,,\r\n");
    EXPECT_EQ(SessionCSV::vitals(std::nullopt, std::nullopt, std::nullopt, {}), vitalsHeader);
}

TEST(SessionCSV, VitalsNameTheLatestListedPhaseCapitalised) {
    // Gives phases from -125 to -5, -5 to 0, 0 to 90 and 90 to 150. The samples at -5, 0 and 90
    // sit on shared boundaries and must take the later phase; 150 is still inside the last one,
    // and 151 is in none.
    const auto phases = SessionPhase::apnea(90, 120, 5, 150);
    const VitalTrace heartRate({{-125, 60}, {-5, 61}, {0, 62}, {90, 63}, {150, 64}, {151, 65}});
    EXPECT_EQ(SessionCSV::vitals(heartRate, std::nullopt, std::nullopt, phases),
              std::string(vitalsHeader) +
                  "-125.0,60,,,Breathe-Up,1\r\n"
                  "-5.0,61,,,Final Breath,1\r\n"
                  "0.0,62,,,Hold,1\r\n"
                  "90.0,63,,,Breathe Calmly,1\r\n"
                  "150.0,64,,,Breathe Calmly,1\r\n"
                  "151.0,65,,,,\r\n");
}

TEST(SessionCSV, VitalsQuotePhaseTextsAndWriteRoundZero) {
    // Round 0 must be written as 0, since an empty cell means that no phase matched. Quoting comes
    // after capitalising, and the comma and the inner quotes each call for it.
    const std::vector<SessionPhase> phases = {
        {0, 10, "DON'T \"MOVE\", HOLD", Exercise::Ventilation::hold, Exercise::Direction::undefined, 0},
    };
    const VitalTrace oxygen({{5, 96}});
    EXPECT_EQ(SessionCSV::vitals(std::nullopt, oxygen, std::nullopt, phases),
              std::string(vitalsHeader) + "5.0,,96,,\"Don't \"\"Move\"\", Hold\",0\r\n");
}

TEST(SessionCSV, SummaryTable) {
    // The dates cover a dropped fraction of a second, the zero of Date (the start of 2001), a time
    // just before 1970, NaN, and the first second of year 10000, which is just past the limit. The
    // second row leaves the optional values absent and the third makes several of them non-finite;
    // both must give empty cells, while a score of -1 is written as it is.
    const std::vector<SessionCSV::SummaryRow> rows = {
        {Date::fromUnix(1709649007.9), "Box, 4-4", "beginner", "F", "6", 300, 0.873, 87, 42, 50, 1.2345,
         182.5},
        {Date{0}, "Say \"hi\"", "expert", "A", "1", 59.95, std::nullopt, std::nullopt, 0, std::nullopt,
         std::nullopt, std::nullopt},
        {Date::fromUnix(-0.5), "Plain", "intermediate", "C", "3", inf, nan, -1, 7, nan, -inf, nan},
        {Date{nan}, "Far", "expert", "B", "2", 1, 1, 1, 1, 1, 1, 1},
        {Date::fromUnix(253402300800), "Year 10000", "expert", "B", "2", 1, 1, 1, 1, 1, 1, 1},
    };
    EXPECT_EQ(SessionCSV::summary(rows),
              "date,exercise,level,inhale_dial,exhale_dial,duration_s,compliance_pct,score,breaths,"
              "strongest_breath_in_cmH2O,average_power,apnea_personal_best_s\r\n"
              "2024-03-05T14:30:07Z,\"Box, 4-4\",beginner,F,6,300.0,87.3,87,42,51.0,1.234,182\r\n"
              "2001-01-01T00:00:00Z,\"Say \"\"hi\"\"\",expert,A,1,60.0,,,0,,,\r\n"
              "1969-12-31T23:59:59Z,Plain,intermediate,C,3,,,-1,7,,,\r\n"
              ",Far,expert,B,2,1.0,100.0,1,1,1.0,1.000,1\r\n"
              ",Year 10000,expert,B,2,1.0,100.0,1,1,1.0,1.000,1\r\n");
    EXPECT_EQ(SessionCSV::summary({}),
              "date,exercise,level,inhale_dial,exhale_dial,duration_s,compliance_pct,score,breaths,"
              "strongest_breath_in_cmH2O,average_power,apnea_personal_best_s\r\n");
}

}  // namespace
}  // namespace ventaro
