import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// A program's page: what it is, the focus the Today plan follows, this week with today's sessions
// marked done, the suggested exercises by purpose, and its pin in the bar. Every exercise starts
// from here through the router.
Page {
    id: screen

    required property string categoryID
    required property AppRouter router
    required property QtObject profile
    required property HistoryStore history

    // The tab's bar shows it beside the title.
    readonly property Component toolbarAction: page.known ? pinButton : null

    title: page.name

    CategoryScreenModel {
        id: page
        categoryID: screen.categoryID
        router: screen.router
        profile: screen.profile
        history: screen.history
    }

    Component {
        id: pinButton
        GlyphButton {
            objectName: "pinToolbarButton"
            flat: true
            glyph: page.pinIcon
            text: page.pinLabel
            onClicked: page.togglePin()
        }
    }

    ColumnLayout {
        objectName: "unknownCategory"
        visible: !page.known
        anchors.centerIn: parent
        spacing: 8
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: SymbolFont.icon("questionmark.circle")
            textFormat: Text.PlainText
            font.family: SymbolFont.family
            font.pixelSize: Math.round(48 * TypeSize.scale)
            color: Material.secondaryTextColor
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Unknown category"
            font.pixelSize: Math.round(20 * TypeSize.scale)
            font.bold: true
        }
    }

    // The pin is changed in the bar above: its reason stands right under it, however far the page
    // is scrolled.
    SaveErrorLabel {
        id: pinError
        objectName: "pinError"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        leftPadding: 16
        rightPadding: 16
        topPadding: 8
        bottomPadding: 8
        text: page.pinFailure.text
    }

    Flickable {
        id: scroll
        objectName: "categoryScroll"
        visible: page.known
        anchors.top: pinError.visible ? pinError.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 32
        flickableDirection: Flickable.VerticalFlick
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: Math.max(16, (scroll.width - width) / 2)
            y: 16
            width: Math.min(TypeSize.readableWidth, scroll.width - 32)
            spacing: 20

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignHCenter
                    text: page.icon
                    textFormat: Text.PlainText
                    font.family: SymbolFont.family
                    font.pixelSize: Math.round(30 * TypeSize.scale)
                    color: Material.accent
                }
                Label {
                    objectName: "categoryDescription"
                    Layout.fillWidth: true
                    text: page.description
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Material.secondaryTextColor
                }
            }

            GlyphButton {
                objectName: "freedivingLink"
                visible: page.showsFreedivingLink
                Layout.fillWidth: true
                Layout.minimumHeight: 52
                highlighted: true
                Material.elevation: 0
                glyph: SymbolFont.icon("water.waves")
                text: "Apnea test, personal best, and tables"
                onClicked: screen.StackView.view.push(Qt.resolvedUrl("FreedivingScreen.qml"), { title: "Freediving" })
            }

            SegmentedPicker {
                objectName: "focusSegments"
                visible: page.picker === "segmented"
                label: "Focus"
                options: page.picker === "segmented" ? page.focusNames : []
                currentIndex: page.focusIndex
                onActivated: index => page.focusIndex = index
            }

            RowLayout {
                objectName: "focusMenuRow"
                visible: page.picker === "menu"
                Layout.fillWidth: true
                Label { text: "Focus" }
                Item { Layout.fillWidth: true }
                AppComboBox {
                    objectName: "focusMenu"
                    Layout.maximumWidth: 220
                    model: page.picker === "menu" ? page.focusNames : []
                    currentIndex: page.focusIndex
                    onActivated: index => page.focusIndex = index
                }
            }

            SaveErrorLabel {
                objectName: "focusError"
                text: page.focusFailure.text
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                CapsuleBadge {
                    objectName: "originBadge"
                    Layout.alignment: Qt.AlignTop
                    text: page.badge
                    fill: page.badgeColor
                    fillOpacity: page.badgeOpacity
                }
                Label {
                    objectName: "focusSummary"
                    Layout.fillWidth: true
                    text: page.summary
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: Math.round(13 * TypeSize.scale)
                }
            }

            Label {
                Layout.fillWidth: true
                text: "This week"
                wrapMode: Text.WordWrap
                font.pixelSize: Math.round(20 * TypeSize.scale)
                font.bold: true
            }

            Flickable {
                id: strip
                objectName: "weekStrip"
                property bool placed: false
                // Today's card at the leading edge, once, when the strip first has its width.
                function place() {
                    if (placed || width <= 0 || page.todayIndex < 0) return
                    contentX = Math.max(0, Math.min(page.todayIndex * (140 + days.spacing), contentWidth - width))
                    placed = true
                }
                Layout.fillWidth: true
                Layout.preferredHeight: days.height
                contentWidth: days.width
                contentHeight: days.height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                onWidthChanged: place()
                onContentWidthChanged: place()

                Row {
                    id: days
                    spacing: 8
                    Repeater {
                        model: page.week
                        CategoryDayCard {
                            onStart: entry => page.startPlanned(index, entry)
                        }
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                text: "Suggested exercises"
                wrapMode: Text.WordWrap
                font.pixelSize: Math.round(20 * TypeSize.scale)
                font.bold: true
            }

            Repeater {
                model: page.suggestions
                ColumnLayout {
                    id: suggestion
                    required property int index
                    required property string heading
                    required property string name
                    required property string reason
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        visible: suggestion.heading.length > 0
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        topPadding: 4
                        text: suggestion.heading
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(16 * TypeSize.scale)
                        font.weight: Font.DemiBold
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: suggestionRow.implicitHeight + 20
                        radius: 10
                        color: ColorRoles.color("quaternary", 0.5)
                        RowLayout {
                            id: suggestionRow
                            anchors.fill: parent
                            anchors.margins: 10
                            spacing: 8
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop
                                spacing: 2
                                Label {
                                    Layout.fillWidth: true
                                    text: suggestion.name
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    font.weight: Font.Medium
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: suggestion.reason
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    font.pixelSize: Math.round(13 * TypeSize.scale)
                                    color: Material.secondaryTextColor
                                }
                            }
                            Button {
                                objectName: "startSuggestion_" + suggestion.index
                                Layout.alignment: Qt.AlignTop
                                text: "Start"
                                Material.elevation: 0
                                onClicked: page.startSuggestion(suggestion.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
