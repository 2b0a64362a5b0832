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

    // The Delete key on a row asks first; the answer deletes as the row's menu does.
    function askDelete(kind, row) { deleteQuestion.ask(kind, row) }
    function deleteRow(kind, row) { (kind === "lungTest" ? screen.tests : screen.sessions).remove([row]) }

    function openSession(index) {
        const detail = screen.sessions.detail(index)
        if (detail) screen.StackView.view.push(detailPage, { detail: detail })
    }

    Component {
        id: detailPage
        SessionDetailScreen {}
    }

    ListView {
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
        ScrollBar.vertical: ScrollBar {}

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

    // A delete, an import or a sync makes the rows anew (the lung tests, then the sessions), and
    // the list goes back to its top. Once both are made, the first row that showed stands there
    // again, to the pixel: the list does not move, and the rows made in place of the shown ones
    // are where they were for the keys that were on one of them.
    Connections {
        id: listPlace
        target: history.rows
        property int keptRow: -1
        property real keptTop: 0
        function onModelAboutToBeReset() {
            if (listPlace.keptRow >= 0)
                return
            // The first row that shows: the charts or a heading may stand above it.
            let row = -1
            for (let y = list.contentY + 1; row < 0 && y < list.contentY + list.height; y += 8)
                row = list.indexAt(0, y)
            if (row < 0)
                return
            listPlace.keptRow = row
            listPlace.keptTop = list.itemAtIndex(row).mapToItem(list, 0, 0).y
        }
        function onModelReset() { Qt.callLater(listPlace.restore) }
        function restore() {
            const row = Math.min(listPlace.keptRow, list.count - 1)
            listPlace.keptRow = -1
            if (row < 0)
                return
            list.positionViewAtIndex(row, ListView.Beginning)
            const item = list.itemAtIndex(row)
            if (item === null)
                return
            const top = item.mapToItem(list, 0, 0).y
            const end = list.originY + list.contentHeight - list.height
            list.contentY = Math.max(list.originY, Math.min(list.contentY + top - listPlace.keptTop, end))
        }
    }
    // The question is about a row as it was shown: rows made anew meanwhile (an import, a sync) may
    // have moved it, so it goes unanswered.
    Connections {
        target: history.rows
        function onModelReset() { if (deleteQuestion.visible) deleteQuestion.close() }
    }
    RowDeleteQuestion {
        id: deleteQuestion
        onConfirmed: (kind, row) => screen.deleteRow(kind, row)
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
