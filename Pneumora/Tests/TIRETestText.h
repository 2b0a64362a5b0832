#pragma once

// The TIRE test screen's texts: the instructions with the test's rests, the step header and live
// values of a running test, the rest countdown, the result's total, label and summary, the rows of
// the breath table and of the history. Numbers as "%.0f" and "%.1f" write; a value that is not
// finite shows "–".

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroCore/TIRETest.h"

namespace ventaro::TIRETestText {

// The first instruction, ending in the rests in whole seconds: "… 60, 30, 15, 10, 5 seconds.".
std::string instructions(std::span<const double> rests);

struct StepHeader {
    std::string title;        // "Breath 2 of 6", "Rest before breath 3"
    std::string instruction;  // below the title while ready or breathing; empty otherwise
    bool showsLiveValues = false;
    bool showsRest = false;
};
StepHeader stepHeader(const TIRETest::Phase& phase);
// Changes whenever the running test moves to another step: "ready0", "breathing0", "resting0",
// "ready1" … ; empty once finished.
std::string breathPhaseKey(const TIRETest::Phase& phase);

std::string liveValues(double smip, double peak);        // "SMIP 80 cmH₂O·s   peak 60 cmH₂O"
std::string liveValuesSpoken(double smip, double peak);  // "SMIP 80, peak 60 centimeters of water"
// Whole seconds left of a rest, never below 0; absent outside a rest.
std::optional<double> restSeconds(const TIRETest& test);
std::string countdown(double seconds);  // "1:00", "0:05"

bool isComplete(const TIRETest& test);
std::string total(double totalSMIP);        // "450 cmH₂O·s"
std::string totalSpoken(double totalSMIP);  // "450 centimeters of water seconds"
// "Total SMIP", or "Total SMIP of 1 breaths (test ended early)".
std::string totalLabel(const TIRETest& test);
// Label and value rows: the strongest breath-in and, when known, the last breath against the first.
std::vector<std::pair<std::string, std::string>> summary(const TIRETest& test);

struct BreathRow {
    std::string number, smip, peak, time;
    std::string numberSpoken, smipSpoken, peakSpoken, timeSpoken;
};
std::vector<BreathRow> breathRows(std::span<const TIRETest::Breath> breaths);

// "3 tests, latest 140, best 150" over totals oldest first; empty without any.
std::string historySummary(std::span<const double> totals);
std::string historyValues(double totalSMIP, double peak);  // "450 cmH₂O·s, peak 70 cmH₂O"
// Abbreviated date with the time, in the user's locale and time zone.
std::string historyDate(Date date);

}  // namespace ventaro::TIRETestText
