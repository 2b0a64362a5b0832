/*
 * Converts the timeline's plain data into the lists and maps that QML binds to. The domain is
 * computed once at construction, and both the strip and each lane's chart are placed in it, so
 * bars and curves line up. The lists are not cached but built anew on each read. After a change of
 * the oxygen shift, lanesChanged is what makes QML read the lanes again.
 */
#include "VentaroUI/VitalsTimelineModel.h"

#include <QVariantMap>

namespace ventaro {

namespace {

// A string view need not end in a null character, so its length is passed along.
QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

}  // namespace

// domain_ is computed from input_, not from the parameter, which has been moved from by then. This
// needs input_ to be declared before domain_ in the class, since members are initialized in that
// order.
VitalsTimelineModel::VitalsTimelineModel(VitalsTimeline::Input input, QObject* parent)
    : QObject(parent), input_(std::move(input)), domain_(VitalsTimeline::timeDomain(input_)) {}

QVariantList VitalsTimelineModel::strip() const {
    // timeDomain returns a lower bound below the upper one, so the width is above 0.
    const double width = domain_.upper - domain_.lower;
    QVariantList bars;
    for (const PhaseBar& bar : VitalsTimeline::strip(input_.phases, domain_)) {
        // In a domain from −20 to 80, a hold from 0 to 30 gets x = 20 / 100 = 0.2 and a width of
        // 0.3. A reversed phase gets a width of 0.
        const double x = (bar.start - domain_.lower) / width;
        bars.append(QVariantMap{{QStringLiteral("x"), x},
                                {QStringLiteral("width"), std::max(0.0, bar.end - bar.start) / width},
                                {QStringLiteral("color"), text(bar.kind.color())},
                                {QStringLiteral("name"), text(bar.kind.shortName())},
                                {QStringLiteral("showsName"), bar.showsName}});
    }
    return bars;
}

QVariantList VitalsTimelineModel::legend() const {
    QVariantList entries;
    for (const PhaseKind& kind : PhaseKind::legend(input_.phases))
        entries.append(QVariantMap{{QStringLiteral("name"), text(kind.shortName())},
                                   {QStringLiteral("color"), text(kind.color())}});
    return entries;
}

QString VitalsTimelineModel::spokenStrip() const { return text(VitalsTimeline::spokenStrip(input_.phases)); }

QVariantList VitalsTimelineModel::lanes() const {
    QVariantList lanes;
    // The maps carry no optionals: a missing range becomes an empty string, and a missing
    // contraction becomes 0 with hasContraction false.
    for (const VitalsLane& lane : laneValues())
        lanes.append(QVariantMap{{QStringLiteral("title"), text(lane.title)},
                                 {QStringLiteral("unit"), text(lane.unit)},
                                 {QStringLiteral("color"), text(lane.color)},
                                 {QStringLiteral("range"), text(lane.range.value_or(""))},
                                 {QStringLiteral("showsTimeAxis"), lane.showsTimeAxis},
                                 {QStringLiteral("hasContraction"), lane.contraction.has_value()},
                                 {QStringLiteral("contraction"), lane.contraction.value_or(0)},
                                 {QStringLiteral("shift"), lane.shift},
                                 {QStringLiteral("chart"), QVariant::fromValue(chart(lane))}});
    return lanes;
}

// The timeline's domain is passed in so that make does not choose a range per trace, which could
// differ from lane to lane. The shift moves the curve inside that range and leaves the axis as it
// is.
VitalChart VitalsTimelineModel::chart(const VitalsLane& lane) const {
    return VitalChart::make(lane.trace, input_.phases,
                            {.contraction = lane.contraction,
                             .unit = lane.unit,
                             .colorRole = text(lane.color),
                             .shift = lane.shift,
                             .domain = ChartDomain{domain_.lower, domain_.upper},
                             .showsTimeAxis = lane.showsTimeAxis,
                             .compact = true});
}

QString VitalsTimelineModel::helpTitle() { return text(VitalsTimeline::helpTitle); }

QVariantList VitalsTimelineModel::helpSections() {
    QVariantList sections;
    for (const auto& section : VitalsTimeline::helpSections())
        sections.append(QVariantMap{{QStringLiteral("title"), text(section.title)},
                                    {QStringLiteral("text"), text(section.text)}});
    return sections;
}

void VitalsTimelineModel::setOxygenShift(double seconds) {
    // Setting the same value again must not signal, as each signal makes QML rebuild the lanes and
    // their charts.
    if (input_.oxygenShift == seconds) return;
    // The domain needs no update, because timeDomain does not read the shift. That is why the
    // domain and strip properties can stay constant.
    input_.oxygenShift = seconds;
    emit lanesChanged();
}

}  // namespace ventaro
