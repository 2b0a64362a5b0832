#include "VentaroUI/SaveFailureText.h"

#include "VentaroUI/SettingsWriteFailure.h"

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
    take(settingsWriteFailure(store, write));
}

}  // namespace ventaro
