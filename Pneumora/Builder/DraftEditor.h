#pragma once

// What every editor of the builder shares: the draft it writes into, and one change signal that
// follows the draft's, so that each editor's properties update with any edit. Main thread only.

#include <optional>

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Builder/BuilderDraft.h"

namespace ventaro {

class DraftEditor : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ventaro::BuilderDraft* draft READ draft WRITE setDraft NOTIFY changed)

public:
    explicit DraftEditor(QObject* parent = nullptr);

    BuilderDraft* draft() const { return draft_.data(); }
    void setDraft(BuilderDraft* draft);

signals:
    void changed();

private:
    QPointer<BuilderDraft> draft_;
};

// The switch between one value for all levels and a value per level: until the user sets it, it
// shows per level exactly when the values differ.
class PerLevelChoice {
public:
    bool shows(bool uniform) const { return choice_.value_or(!uniform); }
    void set(bool perLevel) { choice_ = perLevel; }

private:
    std::optional<bool> choice_;
};

}  // namespace ventaro
