#pragma once

// Judges changes of observed properties once, on the main thread, after they have been applied:
// a change signal only posts a judgement to the clock, so a burst of changes that arrives before
// the judgement runs is judged once, by the values at that moment. Changes made while judging
// are judged again afterwards. Destroying the observer stops it, including a judgement already
// posted. The state found when watching begins is not judged; only later changes are.

#include <functional>
#include <memory>

#include <QObject>

#include "VentaroPlatform/Clock.h"

namespace ventaro {

class ChangeObserver {
public:
    ChangeObserver(Clock& clock, std::function<void()> judge);
    ChangeObserver(const ChangeObserver&) = delete;
    ChangeObserver& operator=(const ChangeObserver&) = delete;

    // Watches one change signal, for example watch(device, &VentaroDevice::statusChanged).
    template <class Sender, class Signal>
    void watch(const Sender* sender, Signal signal) {
        QObject::connect(sender, signal, &connections_, [this] { changed(); });
    }

private:
    struct Judgement {
        bool posted = false;
        std::function<void()> judge;
    };

    void changed();

    Clock& clock_;
    std::shared_ptr<Judgement> judgement_;
    QObject connections_;  // the signal connections end with it
};

}  // namespace ventaro
