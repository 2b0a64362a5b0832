#pragma once

// The five tabs of the app, in tab-bar order. A tab's raw value is its identity.

#include "VentaroCore/RawEnum.h"

namespace ventaro {

enum class AppTab { today, training, sports, history, more };

template <>
struct RawValues<AppTab> {
    static constexpr std::array<std::pair<AppTab, std::string_view>, 5> table = {{
        {AppTab::today, "today"},
        {AppTab::training, "training"},
        {AppTab::sports, "sports"},
        {AppTab::history, "history"},
        {AppTab::more, "more"},
    }};
};

}  // namespace ventaro
