#include "VentaroUI/VitalsTimelineModel.h"

#include <algorithm>

#include <QPointF>
#include <QVariantMap>

namespace ventaro {

namespace {

QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

QVariantList runs(const VitalsLane& lane) {
    QVariantList runs;
    for (const auto& run : lane.trace.runs()) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(run.size()));
        for (const VitalSample& sample : run) points.append(QPointF(sample.time - lane.shift, sample.value));
        runs.append(QVariant::fromValue(points));
    }
    return runs;
}

// The values' span with a little room above and below; a flat or empty trace gets a span of its own.
ChartDomain valueDomain(const VitalTrace& trace) {
    const auto lowest = trace.lowest();
    const auto highest = trace.highest();
    if (!lowest || !highest) return {50, 100};
    const double pad = std::max(1.0, (highest->value - lowest->value) * 0.1);
    return {lowest->value - pad, highest->value + pad};
}

QVariantList timeLabels(TimeRange domain) {
    QVariantList labels;
    for (int i = 0; i <= 4; ++i) {
        const double time = domain.lower + (domain.upper - domain.lower) * i / 4;
        labels.append(QVariantMap{{QStringLiteral("value"), time},
                                  {QStringLiteral("text"), text(VitalsTimeline::spokenTime(time))}});
    }
    return labels;
}

}  // namespace

VitalsTimelineModel::VitalsTimelineModel(VitalsTimeline::Input input, QObject* parent)
    : QObject(parent), input_(std::move(input)), domain_(VitalsTimeline::timeDomain(input_)) {}

QVariantList VitalsTimelineModel::strip() const {
    const double width = domain_.upper - domain_.lower;
    QVariantList bars;
    for (const PhaseBar& bar : VitalsTimeline::strip(input_.phases, domain_)) {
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
    for (const VitalsLane& lane : laneValues())
        lanes.append(QVariantMap{{QStringLiteral("title"), text(lane.title)},
                                 {QStringLiteral("unit"), text(lane.unit)},
                                 {QStringLiteral("color"), text(lane.color)},
                                 {QStringLiteral("range"), text(lane.range.value_or(""))},
                                 {QStringLiteral("showsTimeAxis"), lane.showsTimeAxis},
                                 {QStringLiteral("hasContraction"), lane.contraction.has_value()},
                                 {QStringLiteral("contraction"), lane.contraction.value_or(0)},
                                 {QStringLiteral("shift"), lane.shift},
                                 {QStringLiteral("runs"), runs(lane)},
                                 {QStringLiteral("yDomain"), QVariant::fromValue(valueDomain(lane.trace))},
                                 {QStringLiteral("timeLabels"), lane.showsTimeAxis ? timeLabels(domain_) : QVariantList()}});
    return lanes;
}

QVariantList VitalsTimelineModel::holds() const {
    QVariantList holds;
    for (const SessionPhase& phase : input_.phases)
        if (phase.isHold())
            holds.append(QVariantMap{{QStringLiteral("from"), phase.start}, {QStringLiteral("to"), phase.end}});
    return holds;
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
    if (input_.oxygenShift == seconds) return;
    input_.oxygenShift = seconds;
    emit lanesChanged();
}

}  // namespace ventaro
