import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The lung test: the introduction with its three steps, then the runner of one test until its
// result's "Done". Leaving the screen cancels the test.
Page {
    id: screen

    title: "Lung Test"

    LungTestScreenModel {
        id: lungTest
        services: ScreenServices
    }

    // Hidden behind another screen or tab, or popped: the test is left.
    onVisibleChanged: visible ? lungTest.appear() : lungTest.disappear()
    Component.onCompleted: if (visible) lungTest.appear()
    Component.onDestruction: lungTest.disappear()

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: Math.max(16, (scroll.availableWidth - width) / 2)
            width: Math.min(TypeSize.readableWidth, scroll.availableWidth - 32)
            spacing: 0

            Item { Layout.preferredHeight: 16 }

            Loader {
                objectName: "lungTestIntro"
                active: lungTest.runner === null
                visible: active
                Layout.fillWidth: true
                sourceComponent: ColumnLayout {
                    spacing: 16

                    Label {
                        Layout.fillWidth: true
                        text: "The test has three steps and takes about two minutes."
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 20
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: lungTest.introRows
                            RowLayout {
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: 12
                                Rectangle {
                                    Layout.preferredWidth: 26
                                    Layout.preferredHeight: 26
                                    radius: 13
                                    color: "transparent"
                                    border.color: Material.accent
                                    border.width: 2
                                    Accessible.ignored: true
                                    Label {
                                        anchors.centerIn: parent
                                        text: modelData.number
                                        textFormat: Text.PlainText
                                        font.pixelSize: 14
                                        font.bold: true
                                        color: Material.accent
                                    }
                                }
                                Label {
                                    objectName: "introRow_" + modelData.number
                                    Layout.fillWidth: true
                                    text: modelData.text
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: "Sit upright. Before each step the app zeroes the reading, so hold the trainer still and do not breathe into it until the instruction appears."
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: ColorRoles.color("secondary")
                    }
                    PlayerButton {
                        objectName: "beginButton"
                        Layout.fillWidth: true
                        prominent: true
                        text: "Begin"
                        enabled: lungTest.canBegin
                        onClicked: lungTest.begin()
                    }
                    Label {
                        objectName: "connectHint"
                        visible: !lungTest.canBegin
                        Layout.fillWidth: true
                        text: "Connect your trainer first."
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: ColorRoles.color("secondary")
                    }
                }
            }

            Loader {
                objectName: "lungTestRunner"
                active: lungTest.runner !== null
                visible: active
                Layout.fillWidth: true
                sourceComponent: LungTestRunner {
                    runner: lungTest.runner
                    onDone: lungTest.close()
                }
            }

            Item { Layout.preferredHeight: 16 }
        }
    }
}
