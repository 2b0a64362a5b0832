#include "VentaroUI/ColorRoles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "VentaroUI/ViewColors.h"

namespace ventaro {
namespace {

struct Role {
    std::string_view name;
    std::string_view color;
    double opacity;
};

// The secondary colour is the shared grey; the quaternary one a faint fill of it.
constexpr std::array<Role, 9> roles = {{
    {"accent", viewColors::accent, 1},
    {"secondary", viewColors::gray, 1},
    {"quaternary", viewColors::gray, 0.2},
    {"green", viewColors::green, 1},
    {"red", viewColors::red, 1},
    {"orange", viewColors::orange, 1},
    {"pink", viewColors::pink, 1},
    {"blue", viewColors::blue, 1},
    {"teal", viewColors::teal, 1},
}};

}  // namespace

QColor ColorRoles::color(const QString& role, double opacity) {
    const std::string name = role.toStdString();
    const auto found = std::find_if(roles.begin(), roles.end(), [&name](const Role& r) { return r.name == name; });
    const Role& chosen = found == roles.end() ? roles[1] : *found;
    QColor result(QLatin1String(chosen.color.data(), static_cast<qsizetype>(chosen.color.size())));
    const double share = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
    result.setAlphaF(static_cast<float>(chosen.opacity * share));
    return result;
}

}  // namespace ventaro
