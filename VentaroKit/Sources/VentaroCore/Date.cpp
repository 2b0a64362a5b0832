#include "VentaroCore/Date.h"

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

std::optional<std::int64_t> Date::identityKey() const {
    return checkedRound<std::int64_t>(secondsSinceReference * 1000.0);
}

}  // namespace ventaro
