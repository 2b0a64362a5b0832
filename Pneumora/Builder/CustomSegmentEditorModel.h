/*
 * Offers one phase of the draft to QML as single properties. The model stores only the phase's ID
 * and number and fetches everything else from the draft when asked, so there is no copy to keep in
 * step. Apart from the constant title lists, the properties share one changed() signal, so any
 * draft edit makes bindings read them again.
 */
#pragma once

// The page of one phase: its instruction, kind of breath, direction, how it ends, and the
// get-ready and pressure-target switches. Main thread only.

#include <QString>
#include <QStringList>

#include "Pneumora/Builder/DraftEditor.h"

namespace ventaro {

class CustomSegmentEditorModel : public DraftEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString phaseID READ phaseID WRITE setPhaseID NOTIFY changed)
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY changed)  // 1-based position
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The instruction, in capitals as typed.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QStringList ventilationTitles READ ventilationTitles CONSTANT)
    Q_PROPERTY(int ventilationIndex READ ventilationIndex WRITE setVentilationIndex NOTIFY changed)
    Q_PROPERTY(QStringList directionTitles READ directionTitles CONSTANT)
    Q_PROPERTY(int directionIndex READ directionIndex WRITE setDirectionIndex NOTIFY changed)
    Q_PROPERTY(bool endsAfterBreaths READ endsAfterBreaths WRITE setEndsAfterBreaths NOTIFY changed)
    Q_PROPERTY(bool prepare READ prepare WRITE setPrepare NOTIFY changed)
    Q_PROPERTY(bool hasTarget READ hasTarget WRITE setHasTarget NOTIFY changed)

public:
    explicit CustomSegmentEditorModel(QObject* parent = nullptr);

    QString phaseID() const { return phaseID_; }
    void setPhaseID(const QString& id);
    int number() const { return number_; }
    void setNumber(int number);
    QString title() const { return QStringLiteral("Phase %1").arg(number_); }
    QString text() const;
    void setText(const QString& text);
    // Static, as the titles depend on neither draft nor phase; that is why the property can be
    // CONSTANT.
    static QStringList ventilationTitles();
    int ventilationIndex() const;
    void setVentilationIndex(int index);
    static QStringList directionTitles();
    int directionIndex() const;
    void setDirectionIndex(int index);
    bool endsAfterBreaths() const;
    void setEndsAfterBreaths(bool breaths);
    bool prepare() const;
    void setPrepare(bool prepare);
    bool hasTarget() const;
    void setHasTarget(bool hasTarget);

private:
    // Null without a draft or when the draft does not find the ID, so callers check it.
    const BuilderDraft::Segment* phase() const;
    // The one way for the setters to write: the change is handed to the draft, and without a draft
    // it is dropped.
    template <class Change>
    void edit(Change&& change) {
        if (BuilderDraft* draft = this->draft()) draft->editPhase(phaseID_, change);
    }

    QString phaseID_;
    // Matches the 1-based count, so the title reads "Phase 1" until a number is set.
    int number_ = 1;
};

}  // namespace ventaro
