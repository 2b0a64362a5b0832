#pragma once

// How the screens that the More tab pushes by name reach the app's objects: the app hands in a
// feature's services at start-up (tests their own) and takes them back before they go; the
// screens' models, made in QML, take them from here. Main thread only.

#include <QtGlobal>

namespace ventaro {

template <class Services>
class ScreenServices {
public:
    // Null takes them back.
    static void set(Services* services) { slot() = services; }
    // A screen made before the app handed them in is a programming error.
    static Services& get() {
        if (slot() == nullptr) qFatal("A screen was made before the app handed in its services.");
        return *slot();
    }

private:
    static Services*& slot() {
        static Services* services = nullptr;
        return services;
    }
};

}  // namespace ventaro
