/*
 * Builds the objects of the desktop app from one AppSetup, puts them behind a QML window and
 * starts the work that waits for that window's first frame. The constructor wires the members to
 * each other, so screens, training and link routing share one device, profile, history container
 * and router. show() then hands pointers to those members to QML, loads the root window and places
 * it. The first frame that window swaps leads to appear(), which starts haptics, auto-connect and
 * link routing.
 */
#include "Pneumora/App/VentaroDesktopApp.h"

#include <QUrl>
#include <QVariantMap>

#include "Pneumora/App/Haptics.h"
#include "Pneumora/App/PendingLink.h"
#include "Pneumora/App/ScreenServices.h"
#include "Pneumora/App/WindowPlacement.h"
#include "VentaroCore/Calendar.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/SportCatalog.h"
#include "VentaroCore/TodayPlan.h"
#include "VentaroStorage/VentaroStorage.h"

namespace ventaro {
namespace {

// The lambda for today's items keeps references to the profile and the clock, so both must outlive
// the returned targets.
LinkTargets linkTargets(const ProfileStore& profile, const Clock& clock) {
    return {
        .exercise = [](std::int64_t id) { return ExerciseCatalog::exercise(id); },
        .isCategory = [](const std::string& id) { return SportCatalog::category(id).has_value(); },
        .todaysItems =
            [&profile, &clock](const std::string& category) {
                // The asked category alone forms the pinned list. Focus and time are read on each
                // call, so a link is resolved against the moment it is looked up, not against
                // startup.
                const std::vector<std::string> pinned{category};
                std::vector<PlanItem> items;
                for (const TodaySession& session :
                     TodayPlan::sessions(pinned, profile.focusByCategory(), clock.now(), Calendar::current()))
                    items.push_back(session.item);
                // Keeps the order of the plan's sessions; empty when the plan has none.
                return items;
            },
    };
}

// Capturing the reference parameters binds to the clock and device themselves, so the factory
// stays valid after this returns, for as long as those two live. Each call makes a new controller,
// owned by the caller, on the same device.
TrainingControllerFactory controllerFactory(Clock& clock, VentaroDevice& device) {
    return [&clock, &device](const Exercise& exercise, TrainingLevel level, std::int64_t durationSec,
                             TrainingController::LungTest lungTest) {
        return std::make_unique<TrainingController>(clock, device, exercise, level, durationSec, lungTest);
    };
}

// Runs while the constructor initialises its members, so a failure here ends construction and no
// app object comes to exist. Exceptions not derived from std::exception pass through unchanged.
ModelContainer openHistory(const std::function<ModelContainer()>& open) {
    try {
        return open();
    } catch (const std::exception& error) {
        throw StartupFailure(VentaroStorage::openFailureMessage(error));
    }
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. One that
// reads another must be declared after it: the history store needs the container, and the screen
// services copy or bind the cues of the training services.
VentaroDesktopApp::VentaroDesktopApp(AppSetup setup)
    : corrections_(setup.standardDefaults),
      device_(std::move(setup.trainerCentral), corrections_, setup.standardDefaults, setup.clock),
      profile_(setup.sharedDefaults),
      oximeter_(std::move(setup.oximeterCentral), setup.standardDefaults, setup.clock),
      container_(openHistory(setup.openHistory)),
      historyStore_(container_.mainContext(), setup.clock),
      widgetSync_(setup.widgets, setup.lifecycle),
      liveActivities_(setup.activities),
      autoConnect_(device_, setup.standardDefaults, setup.clock),
      routing_(router_, linkTargets(profile_, setup.clock), PendingLink::shared()),
      trainingServices_{.device = device_,
                        .oximeter = oximeter_,
                        .profile = profile_,
                        .history = container_.mainContext(),
                        .liveActivities = liveActivities_,
                        .makeController = controllerFactory(setup.clock, device_),
                        .clock = setup.clock,
                        .idleTimer = setup.idleTimer,
                        .haptics = setup.haptics,
                        .cues = CueDriverContext{setup.clock, setup.audio, setup.voices, setup.lifecycle}},
      trainingFlows_(trainingServices_, router_),
      sharing_(setup.files),
      builders_(BuilderServices{container_.mainContext(), setup.standardDefaults, setup.clock}),
      screenServices_({.device = device_,
                       .oximeter = oximeter_,
                       .profile = profile_,
                       .history = historyStore_,
                       .router = router_,
                       .clock = setup.clock,
                       .liveActivities = liveActivities_,
                       .idleTimer = setup.idleTimer,
                       .haptics = setup.haptics,
                       .cues = trainingServices_.cues,
                       .sharing = sharing_,
                       .standardDefaults = setup.standardDefaults,
                       .autoConnect = autoConnect_,
                       .discovery = setup.discovery}) {
    // The shortcut phrases need no refresh here: the search runner spells them from the catalog
    // on every search.
    widgetSync_.start();
    // Done before any window exists, so no training started from one can have an activity yet.
    liveActivities_.endAll();
}

// Returns null when loading yields no root object or the first one is not a window; nothing is
// hooked up then. QML gets plain pointers to members, so this object must outlive their use there.
QQuickWindow* VentaroDesktopApp::show(QQmlApplicationEngine& engine) {
    QVariantMap properties{
        {QStringLiteral("router"), QVariant::fromValue(&router_)},
        {QStringLiteral("device"), QVariant::fromValue(static_cast<QObject*>(&device_))},
        {QStringLiteral("profile"), QVariant::fromValue(static_cast<QObject*>(&profile_))},
        {QStringLiteral("oximeter"), QVariant::fromValue(static_cast<QObject*>(&oximeter_))},
        {QStringLiteral("autoConnect"), QVariant::fromValue(static_cast<QObject*>(&autoConnect_))},
        {QStringLiteral("trainingFlows"), QVariant::fromValue(&trainingFlows_)},
        {QStringLiteral("history"), QVariant::fromValue(&historyStore_)},
        {QStringLiteral("sharing"), QVariant::fromValue(&sharing_)},
        {QStringLiteral("builders"), QVariant::fromValue(&builders_)},
        {QStringLiteral("minimumWidth"), WindowPlacement::minimumSize.width()},
        {QStringLiteral("minimumHeight"), WindowPlacement::minimumSize.height()},
    };
    // Must come before load(), which applies these values while it creates the root object.
    engine.setInitialProperties(properties);
    engine.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Pneumora/Main.qml")));
    const QList<QObject*> roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    if (window == nullptr) return nullptr;
    window->installEventFilter(&returnKeys_);
    focusScrolling_.follow(*window);
    focusKeeper_.follow(*window);
    // Connected before the window is shown, so the first frame is not missed. The frame may be
    // swapped on the render thread; with the router as context, the call runs in the router's
    // thread.
    QObject::connect(window, &QQuickWindow::frameSwapped, &router_, [this] { appear(); },
                     Qt::SingleShotConnection);
    // Shown once placed, rather than moved there once shown.
    WindowPlacement::open(*window);
    window->show();
    return window;
}

void VentaroDesktopApp::appear() {
    // The exchange returns the old value: false on the first call, which goes on, and true on
    // later ones. A second show() would make a new single-shot connection, so that alone would not
    // keep this to one run.
    if (std::exchange(appeared_, true)) return;
    Haptics::follow(profile_, router_);
    autoConnect_.start();
    routing_.appear();
}

}  // namespace ventaro
