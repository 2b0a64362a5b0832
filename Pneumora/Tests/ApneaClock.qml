import QtQuick
import QtQuick.Controls
import Ventaro.UI

// A large minutes-and-seconds clock that screen readers hear as a changing duration.
Label {
    property string label
    property string spokenValue
    property int size: 72

    font.pixelSize: size
    font.family: DigitFont.family
    font.weight: Font.DemiBold
    horizontalAlignment: Text.AlignHCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.description: spokenValue
}
