/*
 * Copies categories out of the built-in sport catalog into plain entities, all through from().
 * Lookup by id follows the caller's list, while listing and searching by name follow the catalog.
 */
#include "Pneumora/Shortcuts/SportCategoryEntity.h"

#include <QString>

#include "VentaroCore/SportCatalog.h"

namespace ventaro {

SportCategoryEntity SportCategoryEntity::from(const SportCategory& category) {
    return {category.id, category.name, category.symbol};
}

namespace SportCategoryQuery {

// An unknown id leaves no gap, so the result can be shorter than the list and its places need not
// line up with it.
std::vector<SportCategoryEntity> entities(const std::vector<std::string>& ids) {
    std::vector<SportCategoryEntity> found;
    for (const std::string& id : ids)
        if (const auto category = SportCatalog::category(id)) found.push_back(SportCategoryEntity::from(*category));
    return found;
}

std::vector<SportCategoryEntity> suggestedEntities() {
    std::vector<SportCategoryEntity> all;
    for (const SportCategory& category : SportCatalog::all()) all.push_back(SportCategoryEntity::from(category));
    return all;
}

// Only the name is searched, not the id. An empty text is contained in every name and so returns
// the whole catalog.
std::vector<SportCategoryEntity> entities(std::string_view matching) {
    // Qt's comparison folds case over all of Unicode, not only ASCII.
    const QString text = QString::fromUtf8(matching.data(), static_cast<qsizetype>(matching.size()));
    std::vector<SportCategoryEntity> found;
    for (const SportCategory& category : SportCatalog::all())
        if (QString::fromStdString(category.name).contains(text, Qt::CaseInsensitive))
            found.push_back(SportCategoryEntity::from(category));
    return found;
}

}  // namespace SportCategoryQuery

}  // namespace ventaro
