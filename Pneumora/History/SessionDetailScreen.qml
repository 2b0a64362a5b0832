import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// One saved training session: summary, pressure chart, vitals with their holds and the breaths;
// its toolbar shares the session's CSV tables and deletes it after asking.
Page {
    id: screen

    required property SessionDetailModel detail

    title: detail.title

    // Shown in the navigation bar by the tab's stack.
    property Component toolbarAction: RowLayout {
        spacing: 0
        ToolButton {
            id: shareButton
            objectName: "shareMenuButton"
            enabled: screen.detail.canShare
            text: SymbolFont.icon("square.and.arrow.up")
            font.family: SymbolFont.family
            font.pixelSize: 22
            Accessible.name: "Share"
            onClicked: shareMenu.popup(shareButton, 0, shareButton.height)
            AppMenu {
                id: shareMenu
                objectName: "shareMenu"
                Repeater {
                    model: screen.detail.shareItems
                    SymbolMenuItem {
                        required property var modelData
                        objectName: "share_" + modelData.kind
                        enabled: modelData.enabled
                        symbol: modelData.symbol
                        text: modelData.title
                        onTriggered: screen.detail.share(modelData.kind)
                    }
                }
            }
        }
        ToolButton {
            id: moreButton
            objectName: "moreMenuButton"
            text: SymbolFont.icon("ellipsis.circle")
            font.family: SymbolFont.family
            font.pixelSize: 22
            Accessible.name: "More"
            onClicked: moreMenu.popup(moreButton, 0, moreButton.height)
            AppMenu {
                id: moreMenu
                SymbolMenuItem {
                    objectName: "deleteSessionItem"
                    symbol: "trash"
                    text: "Delete session…"
                    Material.foreground: Material.color(Material.Red)
                    onTriggered: screen.detail.askDelete()
                }
            }
        }
    }

    Connections {
        target: screen.detail
        function onDeleted() { screen.StackView.view.pop() }
    }

    ScrollView {
        id: scroll
        objectName: "sessionDetailScroll"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: Math.max(16, (scroll.availableWidth - width) / 2)
            width: Math.min(700, scroll.availableWidth - 32)
            spacing: 16

            Item { Layout.preferredHeight: 0 }

            FormSection {
                ValueRow { objectName: "dateRow"; label: "Date"; value: screen.detail.dateText }
                ValueRow { objectName: "levelRow"; label: screen.detail.levelLabel; value: screen.detail.levelAndDial }
                ValueRow { objectName: "resultRow"; label: "Result"; value: screen.detail.resultText }
            }

            Label {
                objectName: "deleteError"
                visible: text.length > 0
                Layout.fillWidth: true
                text: screen.detail.deleteError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: ColorRoles.color("red")
            }

            FormSection {
                objectName: "pressureSection"
                visible: screen.detail.hasTrace
                heading: "Pressure"
                HistoryChart {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    chart: screen.detail.traceChart
                }
            }

            FormSection {
                objectName: "vitalsSection"
                visible: screen.detail.hasVitals
                Loader {
                    Layout.fillWidth: true
                    active: screen.detail.hasVitals
                    sourceComponent: VitalsTimeline {
                        model: screen.detail.timeline
                        stripHeight: 80
                    }
                }
                Label {
                    objectName: "heartRateSummary"
                    font.family: DigitFont.family
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: screen.detail.heartRateSummary
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "oxygenSummary"
                    font.family: DigitFont.family
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: screen.detail.oxygenSummary
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                OxygenLagToggle {
                    Layout.fillWidth: true
                    toggle: screen.detail.lagToggle
                    isOn: screen.detail.shiftsOxygen
                    onToggled: on => screen.detail.shiftsOxygen = on
                }
            }
            Label {
                objectName: "vitalsFooter"
                visible: screen.detail.hasVitals && text.length > 0
                Layout.fillWidth: true
                leftPadding: 16
                rightPadding: 16
                text: screen.detail.vitalsFooter
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Material.secondaryTextColor
            }

            FormSection {
                objectName: "holdsSection"
                visible: screen.detail.holds.length > 0
                heading: "Breath holds"
                HeartRateHoldsView {
                    Layout.fillWidth: true
                    rows: screen.detail.holds
                }
            }

            FormSection {
                objectName: "breathsSection"
                heading: screen.detail.breathsHeader
                Label {
                    objectName: "noBreaths"
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: screen.detail.noBreathsText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Material.secondaryTextColor
                }
                Repeater {
                    model: screen.detail.breaths
                    BreathRow {
                        required property var modelData
                        Layout.fillWidth: true
                        breath: modelData
                    }
                }
            }

            Item { Layout.preferredHeight: 8 }
        }
    }

    ModalDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        visible: screen.detail.confirmsDelete
        title: "Delete this session?"
        contentItem: Label {
            wrapMode: Text.Wrap
            text: "The session is removed from your history. This cannot be undone."
        }
        footer: DialogButtonBox {
            Button {
                font.capitalization: Font.MixedCase
                objectName: "confirmDeleteButton"
                text: "Delete"
                flat: true
                Material.foreground: Material.color(Material.Red)
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: screen.detail.confirmDelete()
            }
            Button {
                font.capitalization: Font.MixedCase
                objectName: "cancelDeleteButton"
                text: "Cancel"
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onClosed: screen.detail.cancelDelete()
    }
}
