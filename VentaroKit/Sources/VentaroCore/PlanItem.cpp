/*
 * Joins minutes and level into one line, with the separator only between two present parts.
 */
#include "VentaroCore/PlanItem.h"

namespace ventaro {

std::string PlanItem::detailText() const {
    std::string text;
    if (minutes) text = std::to_string(*minutes) + " min";
    if (level) text += (text.empty() ? "" : " · ") + title(*level);
    return text;
}

}  // namespace ventaro
