import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The Sports tab: every program in its group with its pin. A row, or a category request from a
// link or another tab, opens the program's page on this tab's stack.
Page {
    id: screen

    required property AppRouter router
    required property QtObject profile
    required property HistoryStore history

    function openCategory(id) {
        screen.StackView.view.push(Qt.resolvedUrl("CategoryScreen.qml"), {
            categoryID: id, router: screen.router, profile: screen.profile, history: screen.history })
    }

    SportsScreenModel {
        id: sports
        router: screen.router
        profile: screen.profile
        onOpenedChanged: if (opened.length > 0) screen.openCategory(opened)
    }

    // Back on the list, no requested page is open any more, so the same request opens it again.
    Connections {
        target: screen.StackView.view
        function onDepthChanged() {
            if (screen.StackView.view.depth === 1) sports.opened = ""
        }
    }
    StackView.onActivated: sports.takeRequest()
    onVisibleChanged: if (visible && screen.StackView.view) sports.takeRequest()

    RowList {
        id: list
        objectName: "sportsList"
        // One readable column on a wide window.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(TypeSize.readableWidth, parent.width)
        clip: true
        model: sports.categories
        ScrollBar.vertical: ScrollBar {}

        header: Item {
            width: list.width
            height: hint.implicitHeight + 24
            Label {
                id: hint
                objectName: "sportsHint"
                x: 16
                y: 16
                width: parent.width - 32
                text: sports.hint
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: Math.round(15 * TypeSize.scale)
                color: Material.secondaryTextColor
            }
        }

        section.property: "group"
        section.delegate: Label {
            required property string section
            objectName: "section_" + section
            width: list.width
            leftPadding: 16
            topPadding: 12
            bottomPadding: 4
            text: section
            textFormat: Text.PlainText
            font.pixelSize: Math.round(13 * TypeSize.scale)
            font.weight: Font.DemiBold
            color: Material.secondaryTextColor
        }

        delegate: SportsRow {
            width: ListView.view.width
            saveError: sports.pinFailureCategory === categoryID ? sports.pinFailure.text : ""
            onOpen: screen.openCategory(categoryID)
            onTogglePin: sports.togglePin(categoryID)
        }
    }
}
