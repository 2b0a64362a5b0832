/*
 * Gathers what the Today tab shows from a router, a profile store and a history store that are set
 * from outside and may be absent. Setting a store or the calendar runs rebuild, which remakes the
 * card and then calls readHistory to refill the statistics and the lung test. A save in the
 * history or a changed profile runs readHistory alone, so the card object stays. Chips are not
 * stored but read from the profile on each call. User actions leave through the router or, for
 * unpinning, the profile store.
 */
#include "Pneumora/Today/TodayScreenModel.h"

#include <QVariantMap>

#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/SportCatalog.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroUI/DateText.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {

namespace {

// Day, abbreviated month and year, in the order and words of the user's locale.
QString dayText(Date date) { return QString::fromStdString(DateText::format(date, u"yMMMd")); }

}  // namespace

TodayScreenModel::TodayScreenModel(QObject* parent) : QObject(parent) {}

TodayScreenModel::~TodayScreenModel() = default;

// Nothing is rebuilt here, because the router is only looked up at the moment an action needs it.
void TodayScreenModel::setRouter(AppRouter* router) {
    if (router_ == router) return;
    router_ = router;
    emit routerChanged();
}

QObject* TodayScreenModel::profile() const { return profile_.data(); }

void TodayScreenModel::setProfile(QObject* profile) {
    // An object of another type casts to null and so has the same effect as clearing the profile.
    auto* store = qobject_cast<ProfileStore*>(profile);
    if (profile_ == store) return;
    // Drops every connection from the old store to this model; otherwise its changes would keep
    // refreshing a screen that now shows another profile.
    if (profile_) disconnect(profile_, nullptr, this, nullptr);
    profile_ = store;
    if (store) {
        connect(store, &ProfileStore::pinnedCategoriesChanged, this, &TodayScreenModel::chipsChanged);
        // The expected lung values are worked out from the user's profile, so a changed profile
        // needs a new grid.
        connect(store, &ProfileStore::profileChanged, this, &TodayScreenModel::readHistory);
    }
    emit profileChanged();
    emit chipsChanged();
    rebuild();
}

void TodayScreenModel::setHistory(HistoryStore* history) {
    if (history_ == history) return;
    // Ends only the connection kept in saves_. Before the first history is set the handle is
    // empty, and disconnecting it does nothing.
    disconnect(saves_);
    history_ = history;
    if (history) saves_ = connect(history, &HistoryStore::saved, this, &TodayScreenModel::readHistory);
    emit historyChanged();
    rebuild();
}

// The card received the old calendar when it was made, so it has to be made again, not just the
// statistics.
void TodayScreenModel::setCalendar(Calendar calendar) {
    calendar_ = calendar;
    rebuild();
}

void TodayScreenModel::rebuild() {
    // The member is null before the card's destructor runs, so card() cannot hand out the object
    // being deleted.
    delete std::exchange(card_, nullptr);
    // Each guarded pointer is read once, so the check and the use see the same object.
    ProfileStore* profile = profile_.data();
    HistoryStore* history = history_.data();
    // The card needs both stores. With either one missing card_ stays null, and the signal below
    // still announces that.
    if (profile != nullptr && history != nullptr)
        card_ = new TodayCardModel(*profile, history->context(), history->clock(), calendar_,
                                   QString::fromUtf8(pinHint),
                                   [this](const SportCategory&, const PlanItem& item) { start(item); }, this);
    emit cardChanged();
    readHistory();
}

// Starts by clearing the old results, so a missing history or a failed read cannot leave outdated
// ones on screen. The tiles are filled before the lung test is fetched, so if only that second
// read fails, the statistics remain.
void TodayScreenModel::readHistory() {
    // The grid on screen keeps the old table until historyRead hands it the new one (or removes
    // the grid): deleted at once, it would leave the grid a null table.
    if (lungTest_ != nullptr) std::exchange(lungTest_, nullptr)->deleteLater();
    lungTestDate_.clear();
    tiles_.clear();
    const ProfileStore* profile = profile_.data();
    if (HistoryStore* history = history_.data(); history != nullptr) {
        try {
            tiles_ = TodayStatistics::load(history->context(), history->now(), calendar_).tiles();
            FetchDescriptor<LungTestRecord> latest;
            // Newest first with a limit of one, so only the latest test is fetched however long
            // the history is.
            latest.sortBy(&LungTestRecord::Values::date, SortOrder::reverse).limit(1);
            const auto tests = history->context().fetch(latest);
            if (!tests.empty()) {
                const LungTestRecord& test = *tests.front();
                // Without a profile store the expected values are those of a default UserProfile.
                UserProfile user;
                if (profile != nullptr) user = profile->profile();
                lungTest_ = new ExpectedValuesGridModel(
                    {test.vitalCapacity(), test.maxInspiratoryPressure(), test.maxExpiratoryPressure()}, user,
                    history->clock(), this);
                lungTestDate_ = dayText(test.date());
            }
        } catch (const DatabaseError&) {
            // An unreadable history shows as an empty one; the card and the buttons still work.
        }
    }
    // Sent on every path, failures included, and last, because the statistics, the lung test and
    // its date all share this signal and are read again when it arrives.
    emit historyRead();
}

QVariantList TodayScreenModel::chips() const {
    QVariantList chips;
    const ProfileStore* profile = profile_.data();
    if (profile == nullptr) return chips;
    for (const std::string& id : profile->pinnedCategories()) {
        const auto category = SportCatalog::category(id);
        // A pinned id that the catalog does not know gets no chip but stays pinned in the store.
        if (!category) continue;
        chips.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(category->id)},
                                 {QStringLiteral("name"), QString::fromStdString(category->name)},
                                 {QStringLiteral("icon"), SymbolFont::glyph(category->symbol)}});
    }
    return chips;
}

QVariantList TodayScreenModel::statistics() const {
    QVariantList tiles;
    // Before a successful read tiles_ is empty, and default statistics supply the same four tiles
    // with zero values, so the layout keeps its rows.
    for (const auto& tile : tiles_.empty() ? TodayStatistics{}.tiles() : tiles_)
        tiles.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(tile.title)},
                                 {QStringLiteral("value"), QString::fromStdString(tile.value)}});
    return tiles;
}

void TodayScreenModel::openCategory(const QString& id) {
    if (AppRouter* router = router_.data(); router != nullptr) router->open(id.toStdString());
}

void TodayScreenModel::unpin(const QString& id) {
    ProfileStore* profile = profile_.data();
    // The check matters because togglePin works both ways: a second call for a chip already gone
    // would pin the sport again.
    if (profile != nullptr && profile->isPinned(id.toStdString()))
        pinFailure_.takeWrite(*profile, [&] { profile->togglePin(id.toStdString()); });
}

void TodayScreenModel::startTraining() {
    if (AppRouter* router = router_.data(); router != nullptr) router->setTab(AppTab::training);
}

// Does nothing when the catalog lacks the exercise or no router is set, so a plan with an unknown
// id leaves the current training request as it was.
void TodayScreenModel::start(const PlanItem& item) {
    const auto exercise = ExerciseCatalog::exercise(item.exerciseID);
    AppRouter* router = router_.data();
    if (exercise && router != nullptr) router->setTraining(TrainingStart::make(*exercise, item));
}

}  // namespace ventaro
