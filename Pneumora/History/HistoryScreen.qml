import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The History tab: strength and capacity over the lung tests, the lung tests and the training
// sessions (each opening its detail), deletes by swipe, menu, edit mode or the Delete key (which
// asks first), and the export and import of the history.
Page {
    id: screen

    objectName: "historyScreen"

    property bool editing: false
    // The sync sheet is shown; it owns its sync for exactly that long.
    property bool syncing: false
    readonly property LungTestListModel tests: history.lungTests
    readonly property SessionListModel sessions: history.sessions
    readonly property HistoryTransfer transfer: history.transfer
    readonly property string deleteError: tests.deleteError || sessions.deleteError

    HistoryScreenModel {
        id: history
        services: ScreenServices
    }

    readonly property Component toolbarAction: RowLayout {
        spacing: 0
        ToolbarTextButton {
            objectName: "editButton"
            text: screen.editing ? "Done" : "Edit"
            font.capitalization: Font.MixedCase
            onClicked: screen.editing = !screen.editing
        }
        ToolButton {
            id: exportButton
            objectName: "exportMenuButton"
            text: SymbolFont.icon("square.and.arrow.up")
            font.family: SymbolFont.family
            font.pixelSize: 22
            Accessible.name: "Export and import"
            onClicked: exportMenu.popup(exportButton, 0, exportButton.height)
            AppMenu {
                id: exportMenu
                objectName: "exportMenu"
                SymbolMenuItem {
                    objectName: "shareSessionsItem"
                    enabled: screen.sessions.count > 0
                    symbol: "tablecells"
                    text: "Share all sessions as CSV"
                    onTriggered: screen.sessions.shareAllSessions()
                }
                MenuSeparator {}
                Label {
                    objectName: "moveHistorySection"
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 4
                    bottomPadding: 4
                    text: "Move history to another device"
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Material.secondaryTextColor
                }
                SymbolMenuItem {
                    objectName: "syncItem"
                    symbol: "arrow.triangle.2.circlepath"
                    text: "Sync with Mac"
                    onTriggered: screen.syncing = true
                }
                SymbolMenuItem {
                    objectName: "exportHistoryItem"
                    enabled: !screen.transfer.isExporting
                    symbol: "arrow.up.doc"
                    text: "Export history file"
                    onTriggered: screen.transfer.exportHistory()
                }
                SymbolMenuItem {
                    objectName: "importHistoryItem"
                    enabled: !screen.transfer.isImporting
                    symbol: "arrow.down.doc"
                    text: "Import history file"
                    onTriggered: importDialog.open()
                }
            }
        }
    }

    // The Delete key on a row asks first, naming the record; the answer deletes that record,
    // wherever arriving data has moved its row meanwhile.
    function recordsOf(kind) { return kind === "lungTest" ? screen.tests : screen.sessions }
    function askDelete(kind, row) {
        const records = screen.recordsOf(kind)
        deleteQuestion.ask(kind, records.key(row), records.deleteQuestion(row))
    }

    function openSession(index) {
        const detail = screen.sessions.detail(index)
        if (detail) screen.StackView.view.push(detailPage, { detail: detail })
    }

    Component {
        id: detailPage
        SessionDetailScreen {}
    }

    RowList {
        id: list
        objectName: "historyList"
        // One readable column on a wide window.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(TypeSize.readableWidth, parent.width)
        // Rows are made only for what shows: a history may hold hundreds of thousands.
        model: history.rows
        clip: true
        ScrollBar.vertical: ScrollBar { objectName: "historyScrollBar" }

        header: HistoryHeader {
            width: list.width
            tests: screen.tests
        }

        section.property: "section"
        section.delegate: HistoryListHeading {
            required property string section
            objectName: section === "Lung tests" ? "lungTestsSection" : "sessionsHeading"
            width: list.width
            text: section
            deleteError: section === "Lung tests" ? "" : screen.deleteError
        }

        // The list gives the keys to its current row; the row it loads takes them.
        delegate: Loader {
            id: entry
            required property string kind
            required property int row
            required property string date
            required property string summary
            required property string name
            required property string levelAndDial
            width: list.width
            sourceComponent: kind === "lungTest" ? lungTestRow : sessionRow
            Component {
                id: lungTestRow
                LungTestRow {
                    focus: true
                    index: entry.row
                    date: entry.date
                    summary: entry.summary
                    tests: screen.tests
                    editing: screen.editing
                    onDeleteAsked: screen.askDelete("lungTest", entry.row)
                }
            }
            Component {
                id: sessionRow
                SessionRow {
                    focus: true
                    index: entry.row
                    name: entry.name
                    date: entry.date
                    levelAndDial: entry.levelAndDial
                    summary: entry.summary
                    sessions: screen.sessions
                    editing: screen.editing
                    onOpened: screen.openSession(entry.row)
                    onDeleteAsked: screen.askDelete("session", entry.row)
                }
            }
        }

        footer: ColumnLayout {
            width: list.width
            spacing: 0
            // Without sessions no row brings their heading.
            HistoryListHeading {
                visible: screen.sessions.count === 0
                Layout.fillWidth: true
                text: "Training sessions"
                deleteError: screen.deleteError
            }
            EmptyText {
                objectName: "sessionsEmpty"
                visible: screen.sessions.count === 0
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 6
                text: "No training sessions yet."
            }
            Item { Layout.preferredHeight: 16 }
        }
    }

    RowDeleteQuestion {
        id: deleteQuestion
        onConfirmed: (kind, key) => screen.recordsOf(kind).removeKey(key)
    }

    Sheet {
        id: syncSheet
        objectName: "syncSheet"
        shown: screen.syncing
        Loader {
            objectName: "syncLoader"
            anchors.fill: parent
            focus: true
            active: screen.syncing
            sourceComponent: SyncScreen { onDone: screen.syncing = false }
        }
    }

    DesktopFileDialog {
        id: importDialog
        objectName: "importDialog"
        kind: DesktopFileDialog.OpenFile
        title: "Import history file"
        transientParent: screen.Window.window
        nameFilters: ["JSON files (*.json)"]
        folder: screen.transfer.importFolder
        onAccepted: screen.transfer.importFile(selectedFile)
    }

    ModalDialog {
        id: alert
        objectName: "importAlert"
        visible: screen.transfer.hasMessage
        title: screen.transfer.messageTitle
        standardButtons: Dialog.Ok
        contentItem: Label {
            objectName: "importAlertText"
            text: screen.transfer.messageText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        onClosed: screen.transfer.dismissMessage()
    }
}
