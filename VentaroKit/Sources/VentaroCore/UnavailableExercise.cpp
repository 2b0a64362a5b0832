/*
 * Maps each app availability to a fixed title; the views point to literals, so they stay valid.
 */
#include "VentaroCore/UnavailableExercise.h"

namespace ventaro {

std::string_view title(VentaroApps apps) {
    switch (apps) {
        case VentaroApps::both:
            return "Legacy + new app";
        case VentaroApps::legacyOnly:
            return "Legacy only";
        case VentaroApps::newOnly:
            break;
    }
    return "New app only";
}

}  // namespace ventaro
