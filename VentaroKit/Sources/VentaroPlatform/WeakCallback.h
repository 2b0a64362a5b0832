#pragma once

// Callbacks that hold their owner weakly: installed on a device, a timer or a watch, they do
// nothing once the owner is gone, and they never keep it alive. The function receives the owner
// first, then the callback's own arguments; a member function pointer works too:
//   clock.scheduleRepeating(0.05, weakCallback(this, &TrainingController::tick));

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include <QObject>
#include <QPointer>

namespace ventaro {

template <std::derived_from<QObject> Owner, class Function>
auto weakCallback(Owner* owner, Function function) {
    return [owner = QPointer<Owner>(owner), function = std::move(function)](auto&&... arguments) {
        if (Owner* alive = owner.data())
            std::invoke(function, *alive, std::forward<decltype(arguments)>(arguments)...);
    };
}

template <class Owner, class Function>
auto weakCallback(const std::shared_ptr<Owner>& owner, Function function) {
    return [owner = std::weak_ptr<Owner>(owner), function = std::move(function)](auto&&... arguments) {
        if (const std::shared_ptr<Owner> alive = owner.lock())
            std::invoke(function, *alive, std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace ventaro
