#pragma once

// The app: creates its long-lived objects once, in a fixed order (trainer, profile, router,
// oximeter, history database), then installs the widget refresh and ends Live Activities a
// previous run left, and shows the one window whose content is the root tab view. When the
// database cannot be opened nothing after it runs and no window is shown. Everything on the main
// thread; nothing is torn down before the process ends.

#include <stdexcept>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/App/AppSetup.h"
#include "Pneumora/App/AutoConnect.h"
#include "Pneumora/App/DeepLinkRouting.h"
#include "Pneumora/Controls/FocusKeeper.h"
#include "Pneumora/Controls/FocusScrolling.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/App/LiveActivityBridge.h"
#include "Pneumora/Controls/ReturnKeyActivation.h"
#include "Pneumora/App/ScreenServices.h"
#include "Pneumora/Training/TrainingFlowHost.h"
#include "Pneumora/Training/TrainingServices.h"
#include "Pneumora/App/WidgetSync.h"
#include "Pneumora/Builder/CustomExerciseBuilderHost.h"
#include "Pneumora/Sharing/FileSharing.h"
#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroBluetooth/UserDefaultsCorrectionStore.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroStorage/ModelContainer.h"
#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

// The app cannot start; the message is for the user.
class StartupFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VentaroDesktopApp {
public:
    // Throws StartupFailure, with "Could not open the history database: " and the reason, when
    // the database cannot be opened.
    explicit VentaroDesktopApp(AppSetup setup);
    VentaroDesktopApp(const VentaroDesktopApp&) = delete;
    VentaroDesktopApp& operator=(const VentaroDesktopApp&) = delete;

    // Loads the window with the app's objects; null when it cannot be loaded. When its first
    // frame is shown, the root view appears: the pending link is routed (and every later one),
    // the trainer is kept connected and the haptics switch follows the profile.
    QQuickWindow* show(QQmlApplicationEngine& engine);
    // What the root view does when it first appears; later calls do nothing.
    void appear();

    VentaroDevice& device() { return device_; }
    ProfileStore& profile() { return profile_; }
    AppRouter& router() { return router_; }
    OximeterDevice& oximeter() { return oximeter_; }
    ModelContainer& history() { return container_; }
    HistoryStore& historyStore() { return historyStore_; }
    AutoConnect& autoConnect() { return autoConnect_; }
    TrainingFlowHost& trainingFlows() { return trainingFlows_; }
    FileSharing& sharing() { return sharing_; }
    CustomExerciseBuilderHost& builders() { return builders_; }

private:
    UserDefaultsCorrectionStore corrections_;
    VentaroDevice device_;
    ProfileStore profile_;
    AppRouter router_;
    OximeterDevice oximeter_;
    ModelContainer container_;
    HistoryStore historyStore_;
    WidgetSync widgetSync_;
    LiveActivityBridge liveActivities_;
    AutoConnect autoConnect_;
    DeepLinkRouting routing_;
    TrainingServices trainingServices_;
    TrainingFlowHost trainingFlows_;
    FileSharing sharing_;
    CustomExerciseBuilderHost builders_;
    ScreenServices screenServices_;
    ReturnKeyActivation returnKeys_;
    FocusScrolling focusScrolling_;
    FocusKeeper focusKeeper_;
    bool appeared_ = false;
};

}  // namespace ventaro
