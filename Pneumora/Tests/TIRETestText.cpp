/*
 * Turns the phases, breaths and totals of an inhalation test into the strings a screen shows, with
 * separate wordings for speech where symbols such as "cmH₂O·s" would read badly. The functions
 * hold no state and need no order of calls: each works from its arguments alone and returns new
 * text. Texts that depend on the step visit the phase variant, while result texts read the
 * recorded breaths. Indexes arrive counted from zero and are shown counted from one.
 */
#include "Pneumora/Tests/TIRETestText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>

#include "Pneumora/Training/TrainingPlayerText.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroUI/DateText.h"
#include "VentaroUI/SpokenValue.h"

namespace ventaro::TIRETestText {
namespace {

// The finite check comes first, so NaN and infinity become a dash and do not reach the formatter;
// 79.6 with no decimals gives "80".
std::string fixed(double value, int decimals) {
    return std::isfinite(value) ? numberFormat::fixed(value, decimals) : "–";
}

// Expects an index counted from zero: with six breaths, index 1 gives "Breath 2 of 6".
std::string breathTitle(int index) {
    return "Breath " + std::to_string(index + 1) + " of " + std::to_string(TIRETest::breathCount);
}

// Inherits the call operator of every lambda passed in, so std::visit picks the one for the phase
// held. No lambda here takes a generic argument, so a new phase without its own case fails to
// compile.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

}  // namespace

std::string instructions(std::span<const double> rests) {
    std::string text =
        "Six maximal breaths in. Before each, breathe out until your lungs are empty. Then breathe in as hard as "
        "you can and keep pulling for as long as you can. The rests get shorter: ";
    for (std::size_t i = 0; i < rests.size(); ++i) {
        // A rest that cannot be held as a 64-bit integer comes back empty and is written as a
        // dash, so one bad value does not spoil the sentence.
        const std::optional<std::int64_t> whole = checkedCast<std::int64_t>(rests[i]);
        // The separator goes before each rest except the first: 60 and 30 give "60, 30".
        text += (i == 0 ? "" : ", ") + (whole ? std::to_string(*whole) : std::string("–"));
    }
    return text + " seconds.";
}

// At most one of the two flags is set: live values while breathing, the rest countdown while
// resting. Ready sets neither, and a finished test gets the default header with empty texts.
StepHeader stepHeader(const TIRETest::Phase& phase) {
    return std::visit(
        Overloaded{
            [](const TIRETest::Ready& ready) {
                return StepHeader{breathTitle(ready.index),
                                  "Empty your lungs, then breathe in with full power and keep pulling", false, false};
            },
            [](const TIRETest::Breathing& breathing) {
                return StepHeader{breathTitle(breathing.index), "Keep pulling!", true, false};
            },
            [](const TIRETest::Resting& resting) {
                // The index is that of the breath just taken, so the next one, counted from one,
                // is two higher: after index 1 comes breath 3.
                return StepHeader{"Rest before breath " + std::to_string(resting.index + 2), {}, false, true};
            },
            [](const TIRETest::Finished&) { return StepHeader{}; },
        },
        phase);
}

// The index is part of the key because the step name alone would be the same for each breath. All
// the cases return std::string, the finished one too, as std::visit needs a single result type.
std::string breathPhaseKey(const TIRETest::Phase& phase) {
    return std::visit(Overloaded{
                          [](const TIRETest::Ready& ready) { return "ready" + std::to_string(ready.index); },
                          [](const TIRETest::Breathing& breathing) {
                              return "breathing" + std::to_string(breathing.index);
                          },
                          [](const TIRETest::Resting& resting) { return "resting" + std::to_string(resting.index); },
                          [](const TIRETest::Finished&) { return std::string(); },
                      },
                      phase);
}

std::string liveValues(double smip, double peak) {
    return "SMIP " + fixed(smip, 0) + " cmH₂O·s   peak " + fixed(peak, 0) + " cmH₂O";
}

std::string liveValuesSpoken(double smip, double peak) {
    return "SMIP " + fixed(smip, 0) + ", peak " + SpokenValue::amount(peak);
}

// Any phase other than a rest makes get_if return null, which becomes an absent value and not a
// zero.
std::optional<double> restSeconds(const TIRETest& test) {
    const auto* resting = std::get_if<TIRETest::Resting>(&test.phase());
    if (resting == nullptr) return std::nullopt;
    // Rounding up keeps the countdown above 0 until the rest is over: 4.7 s left shows 5, and 0.2
    // s shows 1. The clamp covers a clock already past the end of the rest.
    return std::ceil(std::max(resting->until - test.now(), 0.0));
}

std::string countdown(double seconds) { return TrainingPlayerText::clock(seconds); }

// Goes by the number of recorded breaths and not by the phase, so a test that finished early does
// not count as complete.
bool isComplete(const TIRETest& test) { return test.breaths().size() == TIRETest::breathCount; }

std::string total(double totalSMIP) { return fixed(totalSMIP, 0) + " cmH₂O·s"; }

std::string totalSpoken(double totalSMIP) { return fixed(totalSMIP, 0) + " centimeters of water seconds"; }

std::string totalLabel(const TIRETest& test) {
    if (isComplete(test)) return "Total SMIP";
    return "Total SMIP of " + std::to_string(test.breaths().size()) + " breaths (test ended early)";
}

std::vector<std::pair<std::string, std::string>> summary(const TIRETest& test) {
    std::vector<std::pair<std::string, std::string>> rows{{"Strongest breath-in", fixed(test.bestPeak(), 0) + " cmH₂O"}};
    // Without a ratio the second row is left out altogether, so callers must not count on two
    // rows.
    if (const std::optional<double> ratio = test.enduranceRatio()) {
        // The ratio is a fraction: 0.846 becomes 84.6 and shows as "85%". A ratio that cannot be
        // rounded to an integer shows a dash before the percent sign.
        const std::optional<std::int64_t> percent = checkedRound<std::int64_t>(*ratio * 100);
        rows.emplace_back("Last breath against first", (percent ? std::to_string(*percent) : std::string("–")) + "%");
    }
    return rows;
}

std::vector<BreathRow> breathRows(std::span<const TIRETest::Breath> breaths) {
    std::vector<BreathRow> rows;
    for (std::size_t i = 0; i < breaths.size(); ++i) {
        const TIRETest::Breath& breath = breaths[i];
        const std::string number = std::to_string(i + 1);
        // The values are matched to the fields of BreathRow by position, four shown and then four
        // spoken, so reordering those fields would mix up the columns without a compile error. A
        // first breath of 6.28 s gives "6.3" and "6.3 seconds".
        rows.push_back({number, fixed(breath.smip, 0), fixed(breath.peak, 0), fixed(breath.duration, 1),
                        "Breath " + number, "SMIP " + fixed(breath.smip, 0), "peak " + SpokenValue::amount(breath.peak),
                        fixed(breath.duration, 1) + " seconds"});
    }
    return rows;
}

std::string historySummary(std::span<const double> totals) {
    // Both back() and the dereferenced maximum below need at least one total.
    if (totals.empty()) return {};
    return std::to_string(totals.size()) + " tests, latest " + fixed(totals.back(), 0) + ", best " +
        fixed(*std::max_element(totals.begin(), totals.end()), 0);
}

std::string historyValues(double totalSMIP, double peak) {
    return fixed(totalSMIP, 0) + " cmH₂O·s, peak " + fixed(peak, 0) + " cmH₂O";
}

// The j in the pattern asks for the hour in the form the locale prefers, where h or H would force
// a 12 or 24 hour clock.
std::string historyDate(Date date) { return DateText::format(date, u"yMMMdjmm"); }

}  // namespace ventaro::TIRETestText
