#include "VentaroUI/SaveFailureText.h"

namespace ventaro {

void SaveFailureText::take(const QString& failure) {
    if (text_ == failure) return;
    text_ = failure;
    emit textChanged();
}

void SaveFailureText::take(const std::optional<std::string>& failure) {
    take(failure ? QString::fromStdString(*failure) : QString());
}

void SaveFailureText::takeWrite(ProfileStore& store, const std::function<void()>& write) {
    // The store takes a refused value back itself; only its reason is caught here.
    QString failure;
    const QMetaObject::Connection watch =
        QObject::connect(&store, &ProfileStore::saveFailed, [&failure](const QString& reason) { failure = reason; });
    write();
    QObject::disconnect(watch);
    take(failure);
}

}  // namespace ventaro
