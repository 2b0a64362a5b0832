import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A combo box whose list opens over its own opaque background.
ComboBox {
    popup.background: PopupBackground {}
}
