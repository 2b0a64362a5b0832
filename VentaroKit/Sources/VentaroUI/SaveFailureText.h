#pragma once

// Why the last change made through one control could not be saved, for the label beside that
// control; empty after a change that was saved. A screen model keeps one per place where it
// changes a setting and hands it to QML.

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

public:
    using QObject::QObject;

    QString text() const { return text_; }

    // The outcome of a write: the reason it was refused, or none when it was kept.
    void take(const QString& failure);
    void take(const std::optional<std::string>& failure);
    // Runs a write of the store and takes its outcome.
    void takeWrite(ProfileStore& store, const std::function<void()>& write);

signals:
    void textChanged();

private:
    QString text_;
};

}  // namespace ventaro
