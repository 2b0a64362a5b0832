#pragma once

// One number of a phase, shared by all three levels or set per level: its length (seconds or
// breaths, as the phase ends) or its pressure target, shown and read in the number format of the user's locale. Breaths are typed as
// numbers and stored rounded; the target is typed in percent and stored as a share. The field
// does not limit the numbers: the draft's validation reports what lies outside. Main thread only.

#include <QString>
#include <QVariantList>

#include "Pneumora/Builder/DraftEditor.h"
#include "VentaroCore/TrainingLevel.h"

namespace ventaro {

class CustomPerLevelFieldModel : public DraftEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString phaseID READ phaseID WRITE setPhaseID NOTIFY changed)
    // The pressure target rather than the length.
    Q_PROPERTY(bool target READ isTarget WRITE setTarget NOTIFY changed)
    // Whether the phase uses the number: its length always, its target when it has one.
    Q_PROPERTY(bool applies READ applies NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString switchTitle READ switchTitle NOTIFY changed)
    Q_PROPERTY(bool perLevel READ perLevel WRITE setPerLevel NOTIFY changed)
    // Maps with "label", "level" (the level's index, -1 for the row of all levels) and "text".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    enum class Quantity { seconds, breaths, target };

    static constexpr int allLevels = -1;

    explicit CustomPerLevelFieldModel(QObject* parent = nullptr);

    QString phaseID() const { return phaseID_; }
    void setPhaseID(const QString& id);
    bool isTarget() const { return target_; }
    void setTarget(bool target);
    bool applies() const;
    Quantity quantity() const;
    QString title() const;  // "Seconds", "Breaths", "% of lung test"
    QString switchTitle() const { return title() + QStringLiteral(" per level"); }
    bool perLevel() const;
    // Turning it off gives every level the beginner's value.
    void setPerLevel(bool perLevel);
    QVariantList rows() const;

    // The values as the field shows them: seconds, breaths, percent.
    PerLevel<double> shown() const;
    // A number typed into a row; text that is not a number in the user's locale changes nothing.
    Q_INVOKABLE void setText(int level, const QString& text);
    void setValue(int level, double value);

private:
    const BuilderDraft::Segment* phase() const;
    void store(BuilderDraft::Segment& phase, TrainingLevel level, double value) const;

    QString phaseID_;
    bool target_ = false;
    PerLevelChoice choice_;
};

// A number in the user's locale, at most ten significant digits.
QString localNumber(double value);

}  // namespace ventaro
