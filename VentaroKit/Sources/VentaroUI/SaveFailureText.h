#pragma once

// Why the last change made through one control could not be saved, for the label beside that
// control; empty after a change that was saved. A screen model keeps one per place where it
// changes a setting and hands it to QML. Where several controls write one stored entry (the body
// data, the sound settings), one serves them all and names the control that was refused, so that
// the reason shows beside it; a write that is kept keeps all of their values.

#include <functional>
#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

class SaveFailureText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen model keeps one for each control that changes a setting.")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // The control whose change was refused, as its screen names it; empty when none was named.
    Q_PROPERTY(QString place READ place NOTIFY textChanged)

public:
    using QObject::QObject;

    QString text() const { return text_; }
    QString place() const { return place_; }

    // The outcome of a write: the reason it was refused, or none when it was kept.
    void take(const QString& failure, const QString& place = {});
    void take(const std::optional<std::string>& failure);
    // Runs a write of the store made through the control at place and takes its outcome.
    void takeWrite(ProfileStore& store, const std::function<void()>& write, const QString& place = {});

signals:
    void textChanged();

private:
    QString text_;
    QString place_;
};

}  // namespace ventaro
