import QtQuick
import QtQuick.Controls

// A radio button whose text wraps instead of being cut on a narrow screen or at large text.
RadioButton {
    id: button

    contentItem: Label {
        leftPadding: button.indicator.width + button.spacing
        text: button.text
        font: button.font
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
}
