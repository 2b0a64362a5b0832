#pragma once

// Types of the lower modules that components take as properties, made known to QML.

#include <QtQml/qqml.h>

#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

struct ProfileStoreForeign {
    Q_GADGET
    QML_FOREIGN(ventaro::ProfileStore)
    QML_NAMED_ELEMENT(ProfileStore)
    QML_UNCREATABLE("The app has one profile store, made at start-up.")
};

}  // namespace ventaro
