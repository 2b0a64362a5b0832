#pragma once

// The vitals timeline of one session as QML draws it: the shared time domain, the instruction
// strip with its bars placed as shares of the width, the legend, the lanes and the help text.
// Built once from the session's traces and phases; only the oxygen shift changes afterwards.

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroUI/VitalChart.h"
#include "VentaroUI/VitalsTimeline.h"

namespace ventaro {

class VitalsTimelineModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built from a session's vitals.")
    Q_PROPERTY(double domainLower READ domainLower CONSTANT)
    Q_PROPERTY(double domainUpper READ domainUpper CONSTANT)
    Q_PROPERTY(bool showsStrip READ showsStrip CONSTANT)
    // Maps with "x" and "width" (shares of the strip's width), "color", "name" and "showsName".
    Q_PROPERTY(QVariantList strip READ strip CONSTANT)
    // Maps with "name" and "color", one per distinct kind in order of appearance.
    Q_PROPERTY(QVariantList legend READ legend CONSTANT)
    Q_PROPERTY(QString spokenStrip READ spokenStrip CONSTANT)
    // Maps with "title", "unit", "color", "range" (empty without samples), "showsTimeAxis",
    // "hasContraction", "contraction", "shift" and "chart" (the lane's VitalChart).
    Q_PROPERTY(QVariantList lanes READ lanes NOTIFY lanesChanged)
    Q_PROPERTY(QString helpTitle READ helpTitle CONSTANT)
    // Maps with "title" and "text".
    Q_PROPERTY(QVariantList helpSections READ helpSections CONSTANT)

public:
    explicit VitalsTimelineModel(VitalsTimeline::Input input, QObject* parent = nullptr);

    double domainLower() const { return domain_.lower; }
    double domainUpper() const { return domain_.upper; }
    bool showsStrip() const { return !input_.phases.empty(); }
    QVariantList strip() const;
    QVariantList legend() const;
    QString spokenStrip() const;
    QVariantList lanes() const;
    static QString helpTitle();
    static QVariantList helpSections();

    const VitalsTimeline::Input& input() const { return input_; }
    TimeRange domain() const { return domain_; }
    std::vector<VitalsLane> laneValues() const { return VitalsTimeline::lanes(input_); }
    void setOxygenShift(double seconds);
    VitalChart chart(const VitalsLane& lane) const;

signals:
    void lanesChanged();

private:
    VitalsTimeline::Input input_;
    TimeRange domain_;
};

}  // namespace ventaro
