/*
 * Keeps the current card content for the view and recomputes it as a whole in refresh(). That runs
 * once on construction, then on changes to the pins or focus and whenever a model context reports
 * a save. The getters only convert the stored content to Qt types, so they stay consistent with
 * each other until the next changed signal.
 */
#include "VentaroUI/TodayCardModel.h"

#include <QVariantMap>

#include "VentaroStorage/DatabaseError.h"

namespace ventaro {

TodayCardModel::TodayCardModel(ProfileStore& profile, ModelContext& context, const Clock& clock, Calendar calendar,
                               QString pinHint, Start start, QObject* parent)
    : QObject(parent),
      profile_(profile),
      context_(context),
      clock_(clock),
      calendar_(calendar),
      pinHint_(std::move(pinHint)),
      start_(std::move(start)),
      saves_(ModelContext::observeSaves([this](const ModelContext&) { refresh(); })) {
    connect(&profile_, &ProfileStore::pinnedCategoriesChanged, this, &TodayCardModel::refresh);
    connect(&profile_, &ProfileStore::focusByCategoryChanged, this, &TodayCardModel::refresh);
    refresh();
}

void TodayCardModel::refresh() {
    // Read once, so the history lookup and the plan use the same day even when midnight passes in
    // between.
    const Date now = clock_.now();
    std::set<std::int64_t> trained;
    try {
        // If this throws, trained stays empty and the code below runs as usual.
        trained = TodayCard::exercisesTrainedToday(context_, now, calendar_);
    } catch (const DatabaseError&) {
        // Without a readable history nothing counts as done; the plan still shows.
    }
    content_ = TodayCard::content(profile_.pinnedCategories(), profile_.focusByCategory(), now, calendar_, trained,
                                  pinHint_.toStdString());
    emit changed();
}

// Gives the view a string in place of the enum; the sessions case leaves the switch for the final
// return, so each path yields a value.
QString TodayCardModel::state() const {
    switch (content_.state) {
        case TodayCardContent::State::noPins: return QStringLiteral("noPins");
        case TodayCardContent::State::restDay: return QStringLiteral("restDay");
        case TodayCardContent::State::sessions: break;
    }
    return QStringLiteral("sessions");
}

QString TodayCardModel::message() const { return QString::fromStdString(content_.message); }

// The maps carry no index or id; start() takes the position in this list, which matches
// content_.rows one to one.
QVariantList TodayCardModel::rows() const {
    QVariantList rows;
    for (const TodayCardRow& row : content_.rows)
        rows.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(row.name)},
                                {QStringLiteral("detail"), QString::fromStdString(row.detail)},
                                {QStringLiteral("caption"), QString::fromStdString(row.caption)},
                                {QStringLiteral("categoryName"), QString::fromStdString(row.session.category.name)},
                                {QStringLiteral("symbol"), QString::fromStdString(row.symbol)},
                                {QStringLiteral("done"), row.done},
                                {QStringLiteral("button"), QString::fromStdString(row.button)}});
    return rows;
}

void TodayCardModel::start(int row) {
    // The negative check comes before the cast, which would turn -1 into a huge index. A row
    // outside the current content, such as one left from a longer list, is ignored, as is a call
    // without a start callback.
    if (row < 0 || static_cast<std::size_t>(row) >= content_.rows.size() || !start_) return;
    // A copy, not a reference: if the callback saves training data, refresh() replaces content_
    // while the session is still in use.
    const TodaySession session = content_.rows[static_cast<std::size_t>(row)].session;
    start_(session.category, session.item);
}

}  // namespace ventaro
