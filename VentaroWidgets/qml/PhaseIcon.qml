import QtQuick
import Ventaro.Widgets

// The phase's symbol in the phase colour.
SymbolText {
    required property SessionActivityModel activity

    objectName: "phaseIcon"
    text: activity.phaseIcon
    color: activity.phaseColor
}
