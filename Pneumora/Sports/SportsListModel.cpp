/*
 * Copies the catalog into group order once, at construction, and answers each role from that copy
 * by row number. Pin state is not copied: it is asked of the profile on every read, so a pin
 * change only has to announce the pin roles for the view to read them again. Rows never move
 * afterwards, which is why no insert or reset is signalled.
 */
#include "Pneumora/Sports/SportsListModel.h"

#include "VentaroCore/RawEnum.h"
#include "VentaroCore/SportCatalog.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {

SportsListModel::SportsListModel(QObject* parent) : QAbstractListModel(parent) {
    // Going through the whole catalog once per group keeps the catalog's order within each group
    // without a sort.
    for (const auto group : allCases<SportCategory::Group>())
        for (const SportCategory& category : SportCatalog::all())
            if (category.group == group) categories_.push_back(category);
}

std::string SportsListModel::subtitle(const SportCategory& category) {
    // A single focus of another origin gives a space, not an empty string. A category with no
    // focuses passes this test and ends as an empty string.
    if (category.focuses.size() == 1) return category.focuses.front().origin == ExerciseOrigin::ventaro ? "Classic program" : " ";
    std::string text;
    for (const SportFocus& focus : category.focuses) text += (text.empty() ? "" : " · ") + focus.name;
    return text;
}

void SportsListModel::setProfile(ProfileStore* profile) {
    if (profile_ == profile) return;
    // Without this, a replaced profile that is still alive would keep refreshing the rows.
    if (profile_) disconnect(profile_, nullptr, this, nullptr);
    profile_ = profile;
    if (profile) connect(profile, &ProfileStore::pinnedCategoriesChanged, this, &SportsListModel::pinsChanged);
    // Announced for a null profile too, since rows that read as pinned must now read as unpinned.
    pinsChanged();
}

void SportsListModel::pinsChanged() {
    // With no rows the last index would be row -1, which is not a valid range to announce.
    if (categories_.empty()) return;
    emit dataChanged(index(0), index(rowCount() - 1), {pinnedRole, pinLabelRole, pinIconRole, swipeIconRole});
}

int SportsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(categories_.size());
}

QVariant SportsListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const SportCategory& category = categories_[static_cast<std::size_t>(index.row())];
    const ProfileStore* profile = profile_.data();
    const bool pinned = profile != nullptr && profile->isPinned(category.id);
    switch (role) {
        case idRole: return QString::fromStdString(category.id);
        case nameRole: return QString::fromStdString(category.name);
        case iconRole: return SymbolFont::glyph(category.symbol);
        case subtitleRole: return QString::fromStdString(subtitle(category));
        case groupRole: return QString::fromUtf8(rawValue(category.group));
        case pinnedRole: return pinned;
        case pinLabelRole: return pinned ? QStringLiteral("Unpin") : QStringLiteral("Pin");
        case pinIconRole: return SymbolFont::glyph(pinned ? "pin.fill" : "pin");
        // Shows what the swipe will do, while the pin icon shows the present state: a pinned row
        // has "pin.fill" there and "pin.slash" here.
        case swipeIconRole: return SymbolFont::glyph(pinned ? "pin.slash" : "pin");
        default: return {};
    }
}

QHash<int, QByteArray> SportsListModel::roleNames() const {
    return {{idRole, "categoryID"},        {nameRole, "name"},         {iconRole, "glyph"},
            {subtitleRole, "subtitle"}, {groupRole, "group"},   {pinnedRole, "pinned"},
            {pinLabelRole, "pinLabel"}, {pinIconRole, "pinIcon"}, {swipeIconRole, "swipeIcon"}};
}

}  // namespace ventaro
