import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The top of the History tab: the strength and capacity charts, or their empty texts.
ColumnLayout {
    id: header

    required property LungTestListModel tests

    spacing: 12

    Item { Layout.preferredHeight: 4 }

    FormSection {
        objectName: "strengthSection"
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        heading: "Strength"
        HistoryChart {
            objectName: "strengthChart"
            visible: header.tests.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 200 * TypeSize.scale
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            chart: header.tests.strengthChart
        }
        EmptyText {
            objectName: "strengthEmpty"
            visible: header.tests.count === 0
            text: "Take a lung test to start tracking your strength."
        }
    }

    FormSection {
        objectName: "capacitySection"
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        heading: "Lung capacity"
        HistoryChart {
            objectName: "capacityChart"
            visible: header.tests.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 160 * TypeSize.scale
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            chart: header.tests.capacityChart
        }
        EmptyText {
            objectName: "capacityEmpty"
            visible: header.tests.count === 0
            text: "No lung tests yet."
        }
    }
}
