pragma Singleton
import QtQuick

// The widget's type sizes (the phone's text styles in points) and its two text colours.
QtObject {
    readonly property color primary: "#1c1c1e"
    readonly property color secondary: "#8a8a8a"
    readonly property color background: "#f2f2f7"
    readonly property string symbolFamily: "Material Icons"
    readonly property int caption2: 11
    readonly property int caption: 12
    readonly property int subheadline: 15
    readonly property int callout: 16
    readonly property int body: 17
    readonly property int headline: 17
    readonly property int title3: 20
    readonly property int title2: 22
    readonly property int title: 28
}
