import QtQuick
import QtQuick.Controls

// A worded button of a top bar ("Close", "Cancel", "Done"): in the size of the bar's other
// buttons, and kept off the window's edge and the title beside it.
ToolButton {
    font.pixelSize: 17
    leftPadding: 16
    rightPadding: 16
}
