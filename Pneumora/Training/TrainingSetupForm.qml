import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The setup of a training session: what the exercise is, its level and length, the dials to set,
// its phases and notes, and the button that starts it.
Page {
    id: form

    required property TrainingSetupModel setup

    background: Rectangle { color: Material.theme === Material.Dark ? "#000000" : "#f2f2f7" }
    // Also for the form of a request that replaces the shown one.
    Component.onCompleted: {
        // Tab reaches "Start" after the form above it.
        ReadingOrder.arrange([contentItem, footer])
        setup.appear()
    }
    onSetupChanged: {
        setup.appear()
        scroll.contentY = 0
    }

    Flickable {
        id: scroll
        objectName: "setupScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: Math.max(16, (parent.width - width) / 2)
            y: 16
            width: Math.min(TypeSize.readableWidth, parent.width - 32)
            spacing: 20

            FormSection {
                Label {
                    objectName: "exerciseDescription"
                    Layout.fillWidth: true
                    text: form.setup.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                ValueRow {
                    visible: form.setup.chapterTitle !== ""
                    label: "Pattern"
                    value: form.setup.chapterTitle
                }
                ValueRow {
                    objectName: "sourceRow"
                    label: "Source"
                    value: form.setup.sourceTitle
                }
                Label {
                    objectName: "originNote"
                    visible: form.setup.originNote !== ""
                    Layout.fillWidth: true
                    text: form.setup.originNote
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 15
                    color: Material.secondaryTextColor
                }
            }

            FormSection {
                heading: "Settings"
                Label { text: "Level" }
                TabBar {
                    objectName: "levelPicker"
                    Layout.fillWidth: true
                    currentIndex: form.setup.levelIndex
                    onCurrentIndexChanged: form.setup.levelIndex = currentIndex
                    Repeater {
                        model: form.setup.levelTitles
                        SegmentButton {
                            required property string modelData
                            text: modelData
                        }
                    }
                }
                RowLayout {
                    visible: form.setup.choosesLength
                    Layout.fillWidth: true
                    Label { Layout.fillWidth: true; text: "Length" }
                    AppComboBox {
                        objectName: "lengthPicker"
                        model: form.setup.lengthTitles
                        currentIndex: form.setup.lengthIndex
                        onActivated: index => form.setup.lengthIndex = index
                    }
                }
                ValueRow {
                    objectName: "roundsRow"
                    visible: !form.setup.choosesLength
                    label: "Length"
                    value: form.setup.roundsText
                }
            }

            FormSection {
                heading: "Set the dials on your trainer"
                DialInstruction {
                    objectName: "dialInstruction"
                    Layout.alignment: Qt.AlignHCenter
                    boxes: form.setup.dialBoxes
                }
            }

            FormSection {
                heading: "Phases"
                Repeater {
                    model: form.setup.phaseRows
                    RowLayout {
                        required property var modelData
                        objectName: "phaseRow_" + modelData.id
                        Layout.fillWidth: true
                        Accessible.role: modelData.isHeader ? Accessible.Heading : Accessible.StaticText
                        Accessible.name: modelData.label + " " + modelData.value
                        Label {
                            Layout.fillWidth: true
                            text: modelData.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: modelData.isHeader ? 12 : 16
                            font.bold: modelData.isHeader
                            color: modelData.isHeader ? Material.secondaryTextColor : Material.foreground
                        }
                        Label {
                            text: modelData.value
                            textFormat: Text.PlainText
                            color: Material.secondaryTextColor
                        }
                    }
                }
            }

            FormSection {
                visible: form.setup.notes.length > 0
                Repeater {
                    model: form.setup.notes
                    Label {
                        required property var modelData
                        objectName: "note"
                        Layout.fillWidth: true
                        text: modelData.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: modelData.warning ? Material.color(Material.Orange) : Material.secondaryTextColor
                    }
                }
            }
        }
    }

    footer: Rectangle {
        implicitHeight: 80
        color: Material.theme === Material.Dark ? "#121212" : "#f9f9f9"
        Button {
            id: startButton
            objectName: "startButton"
            // As wide as the form's column on a wide window.
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            width: Math.min(TypeSize.readableWidth, parent.width - 40)
            text: form.setup.startLabel
            enabled: form.setup.startEnabled
            font.pixelSize: 17
            onClicked: form.setup.begin()
            // Drawn here: the raised look needs a shader the software renderer lacks.
            background: Rectangle {
                radius: 12
                color: parent.enabled ? Material.accent : Material.buttonDisabledColor
            }
            contentItem: Label {
                text: parent.text
                font: parent.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: parent.enabled ? "white" : Material.hintTextColor
            }
        }
    }
}
