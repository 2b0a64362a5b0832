import QtQuick
import Ventaro.UI

// A shaded stripe between two values: across the full height between two x values, or across the
// full width between two y values.
Item {
    id: chart

    required property real from
    required property real to
    required property chartDomain domain
    property bool vertical: true
    property color color: "gray"
    readonly property rect band: vertical ? ChartGeometry.xBand(from, to, domain, width, height)
                                          : ChartGeometry.yBand(from, to, domain, width, height)

    Rectangle {
        x: chart.band.x
        y: chart.band.y
        width: chart.band.width
        height: chart.band.height
        color: chart.color
    }
}
