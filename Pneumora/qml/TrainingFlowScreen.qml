import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// Replaced by the real training flow when it is built: the exercise's name and a way out.
Page {
    id: flow

    required property string exerciseName
    signal dismissed()

    title: exerciseName

    header: ToolBar {
        // Flat: the raised look needs a shader the software renderer lacks.
        Material.elevation: 0
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "closeTrainingButton"
                text: SymbolFont.icon("xmark")
                font.family: SymbolFont.family
                font.pixelSize: 24
                onClicked: flow.dismissed()
            }
            Label {
                Layout.fillWidth: true
                text: flow.title
                textFormat: Text.PlainText
                elide: Label.ElideRight
                font.pixelSize: 20
                font.bold: true
            }
        }
    }
}
