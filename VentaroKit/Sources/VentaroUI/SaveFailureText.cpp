#include "VentaroUI/SaveFailureText.h"

namespace ventaro {

void SaveFailureText::take(const QString& failure, const QString& place) {
    // A kept write names no control: every one of them shows what is kept.
    const QString refused = failure.isEmpty() ? QString() : place;
    if (text_ == failure && place_ == refused) return;
    text_ = failure;
    place_ = refused;
    emit textChanged();
}

void SaveFailureText::take(const std::optional<std::string>& failure) {
    take(failure ? QString::fromStdString(*failure) : QString());
}

void SaveFailureText::takeWrite(ProfileStore& store, const std::function<void()>& write, const QString& place) {
    // The store takes a refused value back itself; only its reason is caught here.
    QString failure;
    const QMetaObject::Connection watch =
        QObject::connect(&store, &ProfileStore::saveFailed, [&failure](const QString& reason) { failure = reason; });
    write();
    QObject::disconnect(watch);
    take(failure, place);
}

}  // namespace ventaro
