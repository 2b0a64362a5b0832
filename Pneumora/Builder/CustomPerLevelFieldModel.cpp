/*
 * Reads one number of a draft phase for the form and writes typed numbers back. Reading goes
 * through quantity() and shown(), which turn stored seconds, breath counts or shares into doubles,
 * and rows() makes text of them. Typed text takes the way back through setText(), setValue() and
 * store(). No value is cached: the phase is looked up in the draft by its ID on each read, and a
 * missing draft or phase reads as zeros. Edits emit nothing here and rely on the draft's own
 * signal, which DraftEditor forwards.
 */
#include "Pneumora/Builder/CustomPerLevelFieldModel.h"

#include <cmath>
#include <limits>

#include <QLocale>
#include <QVariantMap>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

namespace {

QString levelTitle(TrainingLevel level) { return QString::fromStdString(ventaro::title(level)); }

}  // namespace

// The default locale is looked up on each call, so a change of it shows at the next read. Ten
// digits lose precision: 1/3 becomes 0.3333333333, which setText() has to allow for.
QString localNumber(double value) { return QLocale().toString(value, 'g', 10); }

CustomPerLevelFieldModel::CustomPerLevelFieldModel(QObject* parent) : DraftEditor(parent) {}

void CustomPerLevelFieldModel::setPhaseID(const QString& id) {
    if (phaseID_ == id) return;
    phaseID_ = id;
    emit changed();
}

void CustomPerLevelFieldModel::setTarget(bool target) {
    if (target_ == target) return;
    target_ = target;
    emit changed();
}

// Without a phase nothing applies. The target also needs the phase's hasTarget, which the length
// ignores.
bool CustomPerLevelFieldModel::applies() const {
    const BuilderDraft::Segment* phase = this->phase();
    return phase && (!target_ || phase->hasTarget);
}

// The target flag decides before the phase is looked up. A missing phase counts as one that ends
// by time.
CustomPerLevelFieldModel::Quantity CustomPerLevelFieldModel::quantity() const {
    if (target_) return Quantity::target;
    const BuilderDraft::Segment* phase = this->phase();
    return phase && phase->end == CustomExerciseDraft::SegmentEnd::breaths ? Quantity::breaths : Quantity::seconds;
}

QString CustomPerLevelFieldModel::title() const {
    switch (quantity()) {
        case Quantity::seconds: return QStringLiteral("Seconds");
        case Quantity::breaths: return QStringLiteral("Breaths");
        case Quantity::target: return QStringLiteral("% of lung test");
    }
    return {};
}

const BuilderDraft::Segment* CustomPerLevelFieldModel::phase() const {
    const BuilderDraft* draft = this->draft();
    return draft ? draft->phase(phaseID_) : nullptr;
}

// Converts to the units of the form, the inverse of store(): a share of 0.5 is shown as 50.
PerLevel<double> CustomPerLevelFieldModel::shown() const {
    const BuilderDraft::Segment* phase = this->phase();
    if (!phase) return PerLevel<double>(0.0);
    switch (quantity()) {
        case Quantity::seconds: return phase->seconds;
        case Quantity::breaths:
            return {static_cast<double>(phase->breaths.beginner), static_cast<double>(phase->breaths.intermediate),
                    static_cast<double>(phase->breaths.expert)};
        case Quantity::target:
            return {phase->target.beginner * 100, phase->target.intermediate * 100, phase->target.expert * 100};
    }
    return PerLevel<double>(0.0);
}

// Before the user has chosen, 4, 5, 6 shows three rows and 4, 4, 4 shows one. A choice once made
// wins over the values for as long as this object lives.
bool CustomPerLevelFieldModel::perLevel() const { return choice_.shows(CustomExerciseDraft::isUniform(shown())); }

void CustomPerLevelFieldModel::setPerLevel(bool perLevel) {
    // Set before the edit below, so that whoever reads perLevel() on the draft's signal already
    // gets the new choice.
    choice_.set(perLevel);
    BuilderDraft* draft = this->draft();
    // No edit follows in these cases, so the signal has to come from here.
    if (perLevel || !draft) {
        emit changed();
        return;
    }
    // Taken in shown units, because store() converts back from them.
    const double beginner = shown().beginner;
    draft->editPhase(phaseID_, [&](BuilderDraft::Segment& phase) {
        store(phase, TrainingLevel::intermediate, beginner);
        store(phase, TrainingLevel::expert, beginner);
    });
}

QVariantList CustomPerLevelFieldModel::rows() const {
    const PerLevel<double> values = shown();
    QVariantList rows;
    const auto row = [&](const QString& label, int level, double value) {
        rows.append(QVariantMap{
            {QStringLiteral("label"), label}, {QStringLiteral("level"), level}, {QStringLiteral("text"), localNumber(value)}});
    };
    if (!perLevel()) {
        row(title(), allLevels, values.beginner);
        return rows;
    }
    for (TrainingLevel level : allCases<TrainingLevel>()) row(levelTitle(level), static_cast<int>(level), values[level]);
    return rows;
}

void CustomPerLevelFieldModel::setText(int level, const QString& text) {
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok) return;
    // Leaving a field unchanged keeps the value as stored, not as shown.
    const PerLevel<double> values = shown();
    const double current = level == allLevels ? values.beginner : values[static_cast<TrainingLevel>(level)];
    // Compares texts, not numbers: for a stored 1/3 the field shows 0.3333333333, and storing that
    // parsed text would change the value.
    if (text.trimmed() == localNumber(current)) return;
    setValue(level, value);
}

void CustomPerLevelFieldModel::setValue(int level, double value) {
    BuilderDraft* draft = this->draft();
    // Valid levels run from -1, for all levels, to the expert's index; other values are ignored.
    if (!draft || level < allLevels || level > static_cast<int>(TrainingLevel::expert)) return;
    draft->editPhase(phaseID_, [&](BuilderDraft::Segment& phase) {
        if (level != allLevels) {
            store(phase, static_cast<TrainingLevel>(level), value);
            return;
        }
        for (TrainingLevel each : allCases<TrainingLevel>()) store(phase, each, value);
    });
}

// Expects the value in shown units, so a typed 75 percent is stored as 0.75.
void CustomPerLevelFieldModel::store(BuilderDraft::Segment& phase, TrainingLevel level, double value) const {
    switch (quantity()) {
        case Quantity::seconds: phase.seconds[level] = value; return;
        case Quantity::target: phase.target[level] = value / 100; return;
        case Quantity::breaths:
            // Not a number: the old count stays. Beyond the integer range: the nearest end of it;
            // the draft's validation reports either way.
            if (!std::isfinite(value)) return;
            // checkedRound() gives no value outside the 64-bit range, and the sign then picks the
            // end: 2.5 is stored as 3, 1e300 as the maximum.
            phase.breaths[level] = checkedRound<std::int64_t>(value).value_or(
                value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max());
            return;
    }
}

}  // namespace ventaro
