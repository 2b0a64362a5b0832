/*
 * Joins the timeline's model to a QML window: taps leave through the model's linkActivated signal
 * to the caller's function, and show() loads the window over that model.
 */
#include "VentaroWidgets/TodayWidgetProgram.h"

#include "VentaroWidgets/WidgetPictures.h"

namespace ventaro {

TodayWidgetProgram::TodayWidgetProgram(Clock& clock, TodayTimeline::Provider provider,
                                       TodayTimeline::ReloadMoment reloadMoment,
                                       const std::filesystem::path& stampFile, const QString& family,
                                       std::function<void(const QString&)> open)
    : stamp_(stampFile), timeline_(clock, std::move(provider), std::move(reloadMoment), stamp_) {
    timeline_.model().setFamily(family);
    QObject::connect(&timeline_.model(), &TodayWidgetModel::linkActivated,
                     [open = std::move(open)](const QString& link) {
                         if (open) open(link);
                     });
}

bool TodayWidgetProgram::show() {
    // Must come before load(), which creates the window with these properties already set.
    engine_.setInitialProperties({{QStringLiteral("widget"), QVariant::fromValue(&timeline_.model())}});
    engine_.load(WidgetPictures::viewUrl(QStringLiteral("TodayWidgetWindow")));
    // A view that fails to load leaves no root object.
    return !engine_.rootObjects().isEmpty();
}

}  // namespace ventaro
