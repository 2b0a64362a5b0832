#pragma once

// The builder's "Length" section: whether the exercise ends after a number of rounds or after a
// length chosen at the start, the rounds, the offered lengths as typed in minutes, and the default
// length among them. Main thread only.

#include <QString>
#include <QStringList>

#include "Pneumora/Builder/DraftEditor.h"

namespace ventaro {

class BuilderLengthEditorModel : public DraftEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool endsAfterChosenTime READ endsAfterChosenTime WRITE setEndsAfterChosenTime NOTIFY changed)
    Q_PROPERTY(int rounds READ rounds WRITE setRounds NOTIFY changed)
    Q_PROPERTY(QString roundsLabel READ roundsLabel NOTIFY changed)
    Q_PROPERTY(QString lengthsText READ lengthsText WRITE setLengthsText NOTIFY changed)
    Q_PROPERTY(QStringList defaultLengthTitles READ defaultLengthTitles NOTIFY changed)
    Q_PROPERTY(int defaultLengthIndex READ defaultLengthIndex WRITE setDefaultLengthIndex NOTIFY changed)

public:
    static constexpr int minimumRounds = 1;
    static constexpr int maximumRounds = 100;

    explicit BuilderLengthEditorModel(QObject* parent = nullptr);

    bool endsAfterChosenTime() const;
    // Switching to rounds stops every part from repeating until the time runs out.
    void setEndsAfterChosenTime(bool chosen);
    int rounds() const;
    void setRounds(int rounds);  // kept within 1 to 100
    QString roundsLabel() const { return QStringLiteral("Rounds: %1").arg(rounds()); }
    QString lengthsText() const;
    // A readable text becomes the offered lengths; the default moves to the middle one when it
    // is not among them. An unreadable one leaves the draft's lengths alone.
    void setLengthsText(const QString& text);
    QStringList defaultLengthTitles() const;
    int defaultLengthIndex() const;  // -1: the default is not offered
    void setDefaultLengthIndex(int index);
};

}  // namespace ventaro
