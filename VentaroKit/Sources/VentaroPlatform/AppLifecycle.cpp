/*
 * Filters out repeated states, and stores the new one before emitting so that reentrant calls
 * compare against it.
 */
#include "VentaroPlatform/AppLifecycle.h"

namespace ventaro {

void AppLifecycle::moveTo(bool background) {
    if (background == inBackground_) return;
    inBackground_ = background;
    if (background)
        emit didEnterBackground();
    else
        emit willEnterForeground();
}

}  // namespace ventaro
