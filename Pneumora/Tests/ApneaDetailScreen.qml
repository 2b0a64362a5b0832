import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One stored apnea test: its summary, the vitals with the figures of the hold, the vitals CSV and
// its deletion after a confirmation.
Page {
    id: screen

    required property ApneaDetailModel detail

    Connections {
        target: screen.detail
        function onDismissRequested() { screen.StackView.view.pop() }
    }

    ScrollView {
        id: scroll
        objectName: "detailScroll"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: Math.max(16, (scroll.availableWidth - width) / 2)
            width: Math.min(TypeSize.readableWidth, scroll.availableWidth - 32)
            spacing: 20

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Item {
                    visible: !screen.detail.hasVitals
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "shareVitalsButton"
                    visible: screen.detail.hasVitals
                    Layout.fillWidth: true
                    flat: true
                    font.capitalization: Font.MixedCase
                    text: "Share vitals CSV"
                    contentItem: SymbolLabel {
                        symbol: "square.and.arrow.up"
                        text: "Share vitals CSV"
                        color: ColorRoles.color("accent")
                    }
                    onClicked: screen.detail.shareVitals()
                }
                ToolButton {
                    id: moreButton
                    objectName: "moreButton"
                    text: SymbolFont.icon("ellipsis.circle")
                    font.family: SymbolFont.family
                    font.pixelSize: 22
                    Accessible.name: "More"
                    onClicked: moreMenu.popup(moreButton, 0, moreButton.height)
                    AppMenu {
                        id: moreMenu
                        MenuItem {
                            objectName: "deleteTestItem"
                            text: "Delete test…"
                            onTriggered: confirmation.open()
                        }
                    }
                }
            }
            Label {
                objectName: "detailMessage"
                visible: text !== ""
                Layout.fillWidth: true
                text: screen.detail.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: ColorRoles.color("red")
            }

            FormSection {
                objectName: "summarySection"
                Repeater {
                    model: screen.detail.summary
                    ValueRow {
                        required property var modelData
                        label: modelData.label
                        value: modelData.value
                    }
                }
            }

            FormSection {
                objectName: "vitalsSection"
                visible: screen.detail.hasVitals
                Loader {
                    Layout.fillWidth: true
                    active: screen.detail.timeline !== null
                    sourceComponent: VitalsTimeline {
                        model: screen.detail.timeline
                        // Half the timeline's base height, which grows with the text.
                        stripHeight: 160 * TypeSize.scale / 2
                    }
                }
                OxygenLagToggle {
                    Layout.fillWidth: true
                    toggle: screen.detail.lagToggle
                    isOn: screen.detail.shiftsOxygen
                    onToggled: on => screen.detail.shiftsOxygen = on
                }
            }
            Label {
                visible: screen.detail.showsOxygenNote
                Layout.topMargin: -14
                leftPadding: 16
                Layout.fillWidth: true
                text: "A finger sensor shows the blood of 20 to 40 seconds ago, so the low of a hold comes after it. The lag is measured from the hold end to the low, when the hold cost 2 points or more."
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: ColorRoles.color("secondary")
            }

            Repeater {
                model: screen.detail.sections
                FormSection {
                    required property var modelData
                    objectName: "figures_" + modelData.title
                    heading: modelData.title
                    Repeater {
                        model: modelData.rows
                        ValueRow {
                            required property var modelData
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }
            }

            FormSection {
                objectName: "noVitalsSection"
                visible: !screen.detail.hasVitals
                heading: "Vitals"
                Label {
                    Layout.fillWidth: true
                    text: "No heart rate was recorded for this test."
                    wrapMode: Text.Wrap
                    color: ColorRoles.color("secondary")
                }
            }

            Item { Layout.preferredHeight: 8 }
        }
    }

    ModalDialog {
        id: confirmation
        objectName: "deleteConfirmation"
        preferredWidth: 360
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: "Delete this apnea test?"
        Label {
            width: parent.width
            text: screen.detail.deleteMessage
            wrapMode: Text.Wrap
        }
        footer: DialogButtonBox {
            Button {
                objectName: "cancelDeleteButton"
                flat: true
                font.capitalization: Font.MixedCase
                text: "Cancel"
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "confirmDeleteButton"
                flat: true
                font.capitalization: Font.MixedCase
                text: "Delete"
                Material.foreground: ColorRoles.color("red")
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: {
                    confirmation.close()
                    screen.detail.deleteRecord()
                }
            }
        }
    }
}
