import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One tab's navigation stack under a bar with the current screen's title and a back button.
Page {
    id: tab

    required property Component screen
    required property string screenTitle
    readonly property alias depth: stack.depth

    header: ToolBar {
        // Flat: the raised look needs a shader the software renderer lacks.
        Material.elevation: 0
        RowLayout {
            anchors.fill: parent
            ToolButton {
                id: backButton
                objectName: "backButton"
                // A screen whose session is left through its own buttons hides it.
                visible: stack.depth > 1 && !(stack.currentItem && stack.currentItem.hidesBackButton === true)
                text: SymbolFont.icon("chevron.left")
                font.family: SymbolFont.family
                font.pixelSize: 24
                onClicked: stack.pop()
            }
            Label {
                objectName: "navigationTitle"
                Layout.fillWidth: true
                leftPadding: backButton.visible ? 0 : 16
                text: stack.currentItem ? stack.currentItem.title : ""
                textFormat: Text.PlainText
                // A long title takes a second line rather than losing its end.
                wrapMode: Text.Wrap
                font.pixelSize: 20
                font.bold: true
            }
            // A screen's own bar button, when it names one.
            Loader {
                objectName: "toolbarAction"
                sourceComponent: stack.currentItem ? stack.currentItem.toolbarAction || null : null
            }
        }
    }

    StackView {
        id: stack
        objectName: "navigationStack"
        anchors.fill: parent
        Component.onCompleted: push(tab.screen, { title: tab.screenTitle })
    }
}
