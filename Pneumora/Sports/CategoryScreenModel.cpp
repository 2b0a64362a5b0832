/*
 * Feeds a sport's program page from a category id, the profile, the history and a calendar. A
 * change of id, profile, history, calendar or chosen focus goes through rebuild(), which looks up
 * the category and focus, refills the suggestions and ends in markDone(). A save in the history
 * runs markDone() alone, which redraws the week and emits changed(). The user's choices are
 * written to the profile, and its signals bring them back to the page.
 */
#include "Pneumora/Sports/CategoryScreenModel.h"

#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/SportCatalog.h"
#include "VentaroCore/TodayPlan.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroUI/SymbolFont.h"
#include "VentaroUI/TodayCard.h"

namespace ventaro {

// Both list models are children of this object, so Qt deletes them with it and they exist before
// the first setter runs.
CategoryScreenModel::CategoryScreenModel(QObject* parent)
    : QObject(parent), week_(new WeekStripModel(this)), suggestions_(new SuggestionListModel(this)) {}

void CategoryScreenModel::setCategoryID(const QString& id) {
    if (categoryID_ == id) return;
    categoryID_ = id;
    rebuild();
}

// Nothing on show depends on the router, which is used only when a training starts, so no rebuild
// is needed.
void CategoryScreenModel::setRouter(AppRouter* router) {
    if (router_ == router) return;
    router_ = router;
    emit routerChanged();
}

QObject* CategoryScreenModel::profile() const { return profile_.data(); }

// An object of another type turns into null in the cast and is treated as no profile.
void CategoryScreenModel::setProfile(QObject* profile) {
    auto* store = qobject_cast<ProfileStore*>(profile);
    if (profile_ == store) return;
    // Otherwise a replaced profile that lives on would keep triggering rebuilds of this page.
    if (profile_) disconnect(profile_, nullptr, this, nullptr);
    profile_ = store;
    if (store) {
        // Another focus changes the week and the suggestions, while a pin changes only the
        // button's label and icon, so for a pin it is enough to announce the change.
        connect(store, &ProfileStore::focusByCategoryChanged, this, &CategoryScreenModel::rebuild);
        connect(store, &ProfileStore::pinnedCategoriesChanged, this, &CategoryScreenModel::changed);
    }
    rebuild();
}

void CategoryScreenModel::setHistory(HistoryStore* history) {
    if (history_ == history) return;
    if (history_) disconnect(history_, nullptr, this, nullptr);
    history_ = history;
    // A save can alter the done marks but not the category or focus, so it skips the rebuild.
    if (history) connect(history, &HistoryStore::saved, this, &CategoryScreenModel::markDone);
    rebuild();
}

void CategoryScreenModel::setCalendar(Calendar calendar) {
    calendar_ = calendar;
    rebuild();
}

// An unknown id leaves the category and the focus empty, and both lists are then cleared.
void CategoryScreenModel::rebuild() {
    category_ = SportCatalog::category(categoryID_.toStdString());
    focus_.reset();
    if (category_) {
        // Stays empty when there is no profile or no saved choice for this category. Otherwise it
        // is a view into the profile's map, so it has to be used before that map changes.
        std::optional<std::string_view> chosen;
        const ProfileStore* profile = profile_.data();
        if (profile != nullptr)
            if (const auto found = profile->focusByCategory().find(category_->id);
                found != profile->focusByCategory().end())
                chosen = found->second;
        focus_ = category_->focus(chosen);
    }
    suggestions_->setEntries(focus_ ? CategoryPage::suggestions(*focus_) : std::vector<CategoryPage::SuggestionEntry>{});
    // changed() is emitted in there, after the suggestions are already new, so listeners do not
    // see the new focus beside old suggestions.
    markDone();
}

// The week depends on the day and on the history, so a save redraws it.
void CategoryScreenModel::markDone() {
    // Without a history there is no clock to ask, so the week shows no today and no done marks.
    today_.reset();
    std::set<std::int64_t> trained;
    if (HistoryStore* history = history_.data(); history != nullptr) {
        // The time is read once, so the marked weekday and the sessions counted for it belong to
        // the same day even around midnight.
        const Date now = history->now();
        // Set before the database is read, so a failed read still leaves today's card marked.
        today_ = TodayPlan::weekdayIndex(now, calendar_);
        try {
            trained = TodayCard::exercisesTrainedToday(history->context(), now, calendar_);
        } catch (const DatabaseError&) {
            // Without a readable history nothing counts as done; the week still shows.
        }
    }
    week_->setDays(focus_ ? CategoryPage::week(*focus_, today_, trained) : std::vector<CategoryPage::DayCard>{});
    emit changed();
}

QString CategoryScreenModel::name() const { return category_ ? QString::fromStdString(category_->name) : QString(); }

QString CategoryScreenModel::description() const {
    return category_ ? QString::fromStdString(category_->description) : QString();
}

QString CategoryScreenModel::icon() const {
    return SymbolFont::glyph(category_ ? category_->symbol : "questionmark.circle");
}

// Needs the category to be found as well as the id to match.
bool CategoryScreenModel::showsFreedivingLink() const {
    return category_ && categoryID_.toStdString() == CategoryPage::freedivingID;
}

QString CategoryScreenModel::picker() const {
    // An unknown category counts as zero focuses, which gives no picker.
    switch (CategoryPage::picker(category_ ? category_->focuses.size() : 0)) {
        case CategoryPage::Picker::none: return QStringLiteral("none");
        case CategoryPage::Picker::segmented: return QStringLiteral("segmented");
        case CategoryPage::Picker::menu: break;
    }
    return QStringLiteral("menu");
}

// The names keep the order of the focuses, so a row in the picker is the index that chooseFocus()
// takes and focusIndex() returns.
QStringList CategoryScreenModel::focusNames() const {
    QStringList names;
    if (category_)
        for (const SportFocus& focus : category_->focuses) names.append(QString::fromStdString(focus.name));
    return names;
}

// Finds the focus by id, because focus_ is held apart from the category's list. -1 means that
// nothing is selected.
int CategoryScreenModel::focusIndex() const {
    if (!category_ || !focus_) return -1;
    for (std::size_t i = 0; i < category_->focuses.size(); ++i)
        if (category_->focuses[i].id == focus_->id) return static_cast<int>(i);
    return -1;
}

QString CategoryScreenModel::summary() const { return focus_ ? QString::fromStdString(focus_->summary) : QString(); }

QString CategoryScreenModel::badge() const {
    return focus_ ? QString::fromUtf8(CategoryPage::badge(focus_->origin).text) : QString();
}

QString CategoryScreenModel::badgeColor() const {
    return focus_ ? QString::fromUtf8(CategoryPage::badge(focus_->origin).color) : QString();
}

double CategoryScreenModel::badgeOpacity() const { return focus_ ? CategoryPage::badge(focus_->origin).opacity : 0; }

// Asks the profile on each read instead of keeping a copy, so the label and the icon are right as
// soon as changed() arrives.
bool CategoryScreenModel::pinned() const {
    const ProfileStore* profile = profile_.data();
    return profile != nullptr && profile->isPinned(categoryID_.toStdString());
}

QString CategoryScreenModel::pinLabel() const { return pinned() ? QStringLiteral("Unpin") : QStringLiteral("Pin"); }

QString CategoryScreenModel::pinIcon() const { return SymbolFont::glyph(pinned() ? "pin.fill" : "pin"); }

// An index outside the list, such as the -1 of an empty selection, is ignored, and so is a choice
// without a profile.
void CategoryScreenModel::chooseFocus(int index) {
    ProfileStore* profile = profile_.data();
    if (!category_ || profile == nullptr || index < 0 || static_cast<std::size_t>(index) >= category_->focuses.size())
        return;
    // A copy, because the profile's change signal runs rebuild(), which assigns category_ anew.
    const std::string focusID = category_->focuses[static_cast<std::size_t>(index)].id;
    focusFailure_.takeWrite(*profile, [&] {
        // Only this category's entry is set; the choices for other sports stay. The page itself is
        // not touched here, since it follows the profile's signal.
        profile->editFocusByCategory([&](ProfileStore::FocusMap& map) { map[category_->id] = focusID; });
    });
}

// The plan item goes along, so the training can start with the planned level and minutes. A day or
// entry the strip does not have starts nothing.
void CategoryScreenModel::startPlanned(int day, int entry) {
    if (const auto item = week_->item(day, entry)) start(item->exerciseID, *item);
}

// A suggestion has no plan item, so the training gets only the exercise.
void CategoryScreenModel::startSuggestion(int row) {
    if (const auto id = suggestions_->exerciseID(row)) start(*id, std::nullopt);
}

// Both ways to start end here. An exercise the catalog lacks, shown as "?" on the page, or a
// missing router makes the tap do nothing.
void CategoryScreenModel::start(std::int64_t exerciseID, std::optional<PlanItem> item) {
    const auto exercise = ExerciseCatalog::exercise(exerciseID);
    AppRouter* router = router_.data();
    if (exercise && router != nullptr) router->setTraining(TrainingStart::make(*exercise, std::move(item)));
}

// Uses the plain id, as pinned() does, so the button switches exactly what its label reports.
void CategoryScreenModel::togglePin() {
    if (ProfileStore* profile = profile_.data(); profile != nullptr)
        pinFailure_.takeWrite(*profile, [&] { profile->togglePin(categoryID_.toStdString()); });
}

}  // namespace ventaro
