#pragma once

// The editor of one part: whether it repeats until the time runs out or a number of times, and
// its list of phases, which can be added, removed and moved up. Main thread only.

#include <QString>
#include <QVariantList>

#include "Pneumora/Builder/DraftEditor.h"

namespace ventaro {

class CustomPatternEditorModel : public DraftEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString partID READ partID WRITE setPartID NOTIFY changed)
    // Whether the part may repeat until the session time runs out: the exercise offers lengths.
    Q_PROPERTY(bool allowsEndless READ allowsEndless WRITE setAllowsEndless NOTIFY changed)
    Q_PROPERTY(bool untilTimeRunsOut READ untilTimeRunsOut WRITE setUntilTimeRunsOut NOTIFY changed)
    Q_PROPERTY(bool showsRepeatCount READ showsRepeatCount NOTIFY changed)
    Q_PROPERTY(int repeatCount READ repeatCount WRITE setRepeatCount NOTIFY changed)
    Q_PROPERTY(QString repeatLabel READ repeatLabel NOTIFY changed)
    // Maps with "id", "number", "title", "summary" and "canMoveUp".
    Q_PROPERTY(QVariantList phases READ phases NOTIFY changed)

public:
    static constexpr int minimumRepeats = 1;
    static constexpr int maximumRepeats = 999;

    explicit CustomPatternEditorModel(QObject* parent = nullptr);

    QString partID() const { return partID_; }
    void setPartID(const QString& id);
    bool allowsEndless() const { return allowsEndless_; }
    void setAllowsEndless(bool allows);
    bool untilTimeRunsOut() const;
    void setUntilTimeRunsOut(bool endless);
    bool showsRepeatCount() const { return !(allowsEndless_ && untilTimeRunsOut()); }
    int repeatCount() const;
    // Kept within 1 to 999.
    void setRepeatCount(int count);
    QString repeatLabel() const;
    QVariantList phases() const;

    Q_INVOKABLE void addPhase();
    // Removes every phase with the id, without asking.
    Q_INVOKABLE void removePhase(const QString& phaseID);
    // Swaps the phase with the one before it.
    Q_INVOKABLE void movePhaseUp(const QString& phaseID);

private:
    QString partID_;
    bool allowsEndless_ = false;
};

}  // namespace ventaro
