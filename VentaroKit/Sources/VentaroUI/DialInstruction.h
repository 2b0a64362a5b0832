#pragma once

// The two boxes that tell the user how to set the trainer's dials before a session.

#include <QVariantList>

#include "VentaroCore/DialSetting.h"

namespace ventaro::DialInstruction {

// The breath-in box, then the breath-out box: maps with "title", "value" and "accessibleText"
// (title and value, as a screen reader reads the box).
QVariantList boxes(const DialSetting& dial);

}  // namespace ventaro::DialInstruction
