import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ventaro.UI

// The sessions the pinned programs plan for today, each with its start button, or why there are none.
GroupBox {
    id: card

    required property TodayCardModel model

    objectName: "todayCard"
    title: "Today"

    ColumnLayout {
        width: parent.width
        spacing: 6

        Label {
            objectName: "todayCardMessage"
            visible: card.model.state !== "sessions"
            Layout.fillWidth: true
            Layout.minimumHeight: 50
            text: card.model.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Material.secondaryTextColor
        }

        Repeater {
            model: card.model.rows
            TodayCardRow {
                required property var modelData
                required property int index
                objectName: "todayRow_" + index
                Layout.fillWidth: true
                row: modelData
                onStart: card.model.start(index)
            }
        }
    }
}
