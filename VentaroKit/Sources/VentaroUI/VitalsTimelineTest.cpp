/*
 * Checks the timeline from the phase kinds up to the model that QML reads. The kinds come first,
 * because the strip, the legend and the spoken text take their names from them. The middle tests
 * call the plain functions with phases and traces chosen to give round shares and ranges, and the
 * last one follows a single input through the model to its chart.
 */
#include "VentaroUI/VitalsTimeline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroUI/LiveDisplayTestSupport.h"
#include "VentaroUI/VitalsTimelineModel.h"

namespace ventaro {
namespace {

using Kind = PhaseKind::Case;
using V = Exercise::Ventilation;
using D = Exercise::Direction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using fixtures::phaseOf;

// An empty list gives a trace that is present but has no samples, which the lanes treat
// differently from an absent one.
VitalTrace trace(std::vector<VitalSample> samples) { return VitalTrace(std::move(samples)); }

// Several rows carry a direction that would suggest another kind: hyper with in is "Fast" and hold
// with in is "Hold", not "In". The direction decides for the maximal and normal rows. The passive
// row without a direction takes its own text as the name, in title case.
TEST(PhaseKind, VentilationDecidesBeforeTheDirection) {
    const struct {
        SessionPhase phase;
        PhaseKind kind;
        const char* name;
    } cases[] = {
        {phaseOf(0, 1, V::hyper, D::in), {Kind::fast, {}}, "Fast"},
        {phaseOf(0, 1, V::free, D::out), {Kind::breathe, {}}, "Breathe"},
        {phaseOf(0, 1, V::hold, D::in), {Kind::hold, {}}, "Hold"},
        {phaseOf(0, 1, V::maximal, D::in), {Kind::breatheIn, {}}, "In"},
        {phaseOf(0, 1, V::normal, D::out), {Kind::breatheOut, {}}, "Out"},
        {phaseOf(0, 1, V::passive, D::undefined, "RELAX YOUR SHOULDERS"), {Kind::other, "Relax Your Shoulders"},
         "Relax Your Shoulders"},
    };
    for (const auto& [p, kind, name] : cases) {
        // The name is added to the message because it tells which row failed.
        EXPECT_EQ(PhaseKind::of(p), kind) << name;
        EXPECT_EQ(PhaseKind::of(p).shortName(), name);
    }
    EXPECT_EQ(PhaseKind::of(phaseOf(0, 1, V::hold)).color(), "accent");
    EXPECT_EQ(PhaseKind::of(phaseOf(0, 1, V::normal)).color(), "brown");
}

TEST(PhaseKind, LegendListsEachKindOnceInOrderOfAppearance) {
    // "SIGH" and "sigh" give the same name once their case is evened out, so they share one entry.
    // "Yawn" gets its own although it is also of the other kind, so the text counts in the
    // comparison.
    const std::vector<SessionPhase> phases = {
        phaseOf(0, 10, V::normal, D::in),           phaseOf(10, 20, V::hold),
        phaseOf(20, 30, V::normal, D::in),          phaseOf(30, 40, V::passive, D::undefined, "SIGH"),
        phaseOf(40, 50, V::passive, D::undefined, "sigh"), phaseOf(50, 60, V::passive, D::undefined, "Yawn"),
    };
    std::vector<std::string> names;
    for (const PhaseKind& kind : PhaseKind::legend(phases)) names.push_back(kind.shortName());
    EXPECT_THAT(names, ElementsAre("In", "Hold", "Sigh", "Yawn"));
    EXPECT_THAT(PhaseKind::legend({}), IsEmpty());
}

TEST(VitalsTimeline, DomainSpansThePhasesWidenedByTheTraces) {
    using Input = VitalsTimeline::Input;
    // As a pair, both bounds are compared in one expectation.
    const auto domain = [](const Input& input) {
        const TimeRange range = VitalsTimeline::timeDomain(input);
        return std::pair(range.lower, range.upper);
    };
    EXPECT_EQ(domain({}), std::pair(0.0, 60.0));
    EXPECT_EQ(domain({.phases = {phaseOf(-125, -5, V::free), phaseOf(-5, 90, V::hold)}}), std::pair(-125.0, 90.0));
    // The two bounds may come from different traces: −4 is the first oxygen sample and 50 the last
    // heart rate sample.
    EXPECT_EQ(domain({.heartRate = trace({{3, 60}, {50, 70}}), .oxygen = trace({{-4, 97}, {40, 98}})}),
              std::pair(-4.0, 50.0));
    // Readings before and after the only phase widen the span at both ends.
    EXPECT_EQ(domain({.heartRate = trace({{-10, 60}, {130, 70}}), .phases = {phaseOf(0, 120, V::hold)}}),
              std::pair(-10.0, 130.0));
    // One shared time is no span.
    EXPECT_EQ(domain({.perfusion = trace({{12, 3}})}), std::pair(0.0, 60.0));
    // A trace without samples gives the same fallback as no trace at all.
    EXPECT_EQ(domain({.heartRate = trace({})}), std::pair(0.0, 60.0));
}

TEST(VitalsTimeline, LanesKeepTheirOrderTheMarkerGoesFirstAndTheAxisLast) {
    // With all three lanes present, the first, middle and last place can be told apart. The ranges
    // show both formats: 88.5 rounds to 89, while 0.44 and 12 keep one decimal.
    const auto all = VitalsTimeline::lanes({.heartRate = trace({{0, 62.4}, {10, 88.5}}),
                                            .oxygen = trace({{0, 97}}),
                                            .perfusion = trace({{0, 0.44}, {5, 12}}),
                                            .contraction = 42,
                                            .oxygenShift = 25});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].title, "Heart rate");
    EXPECT_EQ(all[0].unit, "bpm");
    EXPECT_EQ(all[0].color, "pink");
    EXPECT_EQ(all[0].range, "62 to 89");
    EXPECT_EQ(all[0].contraction, 42.0);
    EXPECT_FALSE(all[0].showsTimeAxis);
    EXPECT_EQ(all[1].title, "Oxygen saturation");
    EXPECT_EQ(all[1].unit, "%");
    EXPECT_EQ(all[1].shift, 25);
    EXPECT_EQ(all[1].contraction, std::nullopt);
    EXPECT_EQ(all[2].title, "Perfusion");
    EXPECT_EQ(all[2].unit, "PI %");
    EXPECT_EQ(all[2].color, "teal");
    EXPECT_EQ(all[2].range, "0.4 to 12.0");
    EXPECT_EQ(all[2].shift, 0);
    EXPECT_TRUE(all[2].showsTimeAxis);

    // A single lane is first and last at once, so it gets both the marker and the axis. Its trace
    // is empty, which takes away the range but not the lane.
    const auto oxygenOnly = VitalsTimeline::lanes({.oxygen = trace({}), .contraction = 42});
    ASSERT_EQ(oxygenOnly.size(), 1u);
    EXPECT_EQ(oxygenOnly[0].contraction, 42.0);
    EXPECT_TRUE(oxygenOnly[0].showsTimeAxis);
    EXPECT_EQ(oxygenOnly[0].range, std::nullopt);

    // Without oxygen the perfusion lane comes second and still gets the axis, as the place in the
    // list decides and not the vital.
    const auto noOxygen = VitalsTimeline::lanes({.heartRate = trace({}), .perfusion = trace({}), .contraction = 7});
    ASSERT_EQ(noOxygen.size(), 2u);
    EXPECT_EQ(noOxygen[0].contraction, 7.0);
    EXPECT_FALSE(noOxygen[0].showsTimeAxis);
    EXPECT_EQ(noOxygen[1].contraction, std::nullopt);
    EXPECT_TRUE(noOxygen[1].showsTimeAxis);

    EXPECT_THAT(VitalsTimeline::lanes({}), IsEmpty());
}

TEST(VitalsTimeline, RangeNumbersRoundOrKeepOneDecimal) {
    EXPECT_EQ(VitalsTimeline::number(62.5, "bpm"), "63");
    EXPECT_EQ(VitalsTimeline::number(-2.5, "%"), "-3");
    EXPECT_EQ(VitalsTimeline::number(0.44, "PI %"), "0.4");
    EXPECT_EQ(VitalsTimeline::number(std::nan(""), "bpm"), "–");
    // This value is finite but too large for a 64-bit integer, so it takes the dash by another way
    // than NaN in the perfusion format would.
    EXPECT_EQ(VitalsTimeline::number(1e300, "bpm"), "–");
    EXPECT_EQ(VitalsTimeline::number(INFINITY, "PI %"), "–");
}

TEST(VitalsTimeline, StripNamesOnlyBarsOfAtLeastAShareOfTheDomain) {
    // The first bar meets the limit exactly with 14 / 100 = 0.14, and the second just misses it
    // with 13.9 / 100 = 0.139. The third runs backwards from 27.9 to 20.
    const std::vector<SessionPhase> phases = {phaseOf(0, 14, V::hold), phaseOf(14, 27.9, V::hold),
                                              phaseOf(27.9, 20, V::free), phaseOf(20, 100, V::free)};
    const auto bars = VitalsTimeline::strip(phases, {0, 100});
    // The reversed phase still counts, so the bars match the phases one to one.
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_TRUE(bars[0].showsName);
    EXPECT_FALSE(bars[1].showsName);
    EXPECT_FALSE(bars[2].showsName);  // reversed: no length
    EXPECT_TRUE(bars[3].showsName);
    EXPECT_EQ(bars[0].kind.kind, Kind::hold);
}

TEST(VitalsTimeline, SpokenStripNamesEveryPhaseWithItsTimes) {
    EXPECT_EQ(VitalsTimeline::spokenStrip({}), "");
    // The times cover both signs and rounding: −125 s is 2 min 5 s before zero, and 95.6 s rounds
    // to 96 s, which reads 1:36.
    const std::vector<SessionPhase> phases = {phaseOf(-125, -3, V::free), phaseOf(-3, 0, V::normal, D::in),
                                              phaseOf(0, 95.6, V::hold)};
    EXPECT_EQ(VitalsTimeline::spokenStrip(phases),
              "Breathe from −2:05 to −0:03, In from −0:03 to 0:00, Hold from 0:00 to 1:36");
    EXPECT_EQ(VitalsTimeline::spokenTime(-0.3), "0:00");
    // NaN gives the placeholder without a sign, because it does not compare as below 0.
    EXPECT_EQ(VitalsTimeline::spokenTime(std::nan("")), "–:––");
}

TEST(VitalsTimeline, HelpHasItsFiveSections) {
    // Views are enough here, since the section texts are static and outlive the loop.
    std::vector<std::string_view> titles;
    for (const auto& section : VitalsTimeline::helpSections()) titles.push_back(section.title);
    EXPECT_THAT(titles, ElementsAre("The instructions strip", "Heart rate", "Oxygen saturation", "Perfusion",
                                    "The hold rows"));
    EXPECT_EQ(VitalsTimeline::helpTitle, "How to read the vitals");
}

TEST(VitalsTimelineModel, PlacesBarsAsSharesOfTheDomain) {
    // The reading at −20 lies before the first phase and widens the domain to 100 s. The hold
    // therefore starts at 20 / 100 of the width and takes up 30 / 100 of it.
    VitalsTimelineModel model(
        {.heartRate = trace({{-20, 60}}), .phases = {phaseOf(0, 30, V::hold), phaseOf(30, 80, V::free)}});
    EXPECT_EQ(model.domainLower(), -20);
    EXPECT_EQ(model.domainUpper(), 80);
    const QVariantList strip = model.strip();
    ASSERT_EQ(strip.size(), 2);
    EXPECT_DOUBLE_EQ(strip[0].toMap().value("x").toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(strip[0].toMap().value("width").toDouble(), 0.3);
    EXPECT_EQ(strip[1].toMap().value("name").toString(), "Breathe");
    EXPECT_EQ(model.legend().size(), 2);
    EXPECT_EQ(model.spokenStrip(), "Hold from 0:00 to 0:30, Breathe from 0:30 to 1:20");
    EXPECT_EQ(model.lanes().size(), 1);
    // The only sample is both the lowest and the highest, so the range names it twice.
    EXPECT_EQ(model.lanes()[0].toMap().value("range").toString(), "60 to 60");
    // The lane's chart shares the timeline's time domain.
    const auto chart = model.lanes()[0].toMap().value("chart").value<VitalChart>();
    EXPECT_EQ(chart.xDomain, (ChartDomain{-20, 80}));
    EXPECT_TRUE(chart.compact);
}

}  // namespace
}  // namespace ventaro
