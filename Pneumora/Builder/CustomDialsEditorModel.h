#pragma once

// The trainer's dial settings of the exercise, one pair for all levels or a pair per level.
// Main thread only.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "Pneumora/Builder/DraftEditor.h"

namespace ventaro {

class CustomDialsEditorModel : public DraftEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool perLevel READ perLevel WRITE setPerLevel NOTIFY changed)
    Q_PROPERTY(QStringList inhaleValues READ inhaleValues CONSTANT)  // "A" to "F"
    Q_PROPERTY(QStringList exhaleValues READ exhaleValues CONSTANT)  // "1" to "6"
    // Maps with "title", "level" (the level's index, -1 for all levels), "inhaleIndex" and
    // "exhaleIndex" (-1 for a setting outside the lists).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    static constexpr int allLevels = -1;

    explicit CustomDialsEditorModel(QObject* parent = nullptr);

    bool perLevel() const;
    // Turning it off gives every level the beginner's setting.
    void setPerLevel(bool perLevel);
    static QStringList inhaleValues();
    static QStringList exhaleValues();
    QVariantList rows() const;

    // For all levels, the beginner's digit (or letter) goes with the chosen letter (or digit).
    Q_INVOKABLE void setInhale(int level, int index);
    Q_INVOKABLE void setExhale(int level, int index);

private:
    template <class Change>
    void editLevels(int level, Change&& change);

    PerLevelChoice choice_;
};

}  // namespace ventaro
