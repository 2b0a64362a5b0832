import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora

// The five tabs, each with its own navigation stack, the training flow sheet over all of them
// while the router holds a training request, and the exercise builder sheet while it is open.
Item {
    id: root

    required property AppRouter router
    required property TrainingFlowHost trainingFlows
    required property QtObject profile
    required property HistoryStore history
    required property FileSharing sharing
    required property CustomExerciseBuilderHost builders

    // Holds the keyboard when no control does, so that Escape still goes back.
    focus: true
    // Escape goes back one screen on the current tab.
    Keys.onEscapePressed: event => event.accepted = tabStacks.itemAt(root.router.tabIndex).goBack()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StackLayout {
            objectName: "tabStacks"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.router.tabIndex

            Repeater {
                id: tabStacks
                model: RootTabs.tabs
                TabStack {
                    required property var modelData
                    objectName: modelData.name + "Stack"
                    screen: {
                        switch (modelData.name) {
                        case "today": return todayScreen
                        case "training": return trainingScreen
                        case "sports": return sportsScreen
                        case "history": return historyScreen
                        default: return moreScreen
                        }
                    }
                    screenTitle: modelData.title
                }
            }
        }

        TabBar {
            objectName: "tabBar"
            Layout.fillWidth: true
            currentIndex: root.router.tabIndex
            onCurrentIndexChanged: root.router.tabIndex = currentIndex

            Repeater {
                model: RootTabs.tabs
                TabBarButton {
                    required property var modelData
                    objectName: modelData.name + "Tab"
                    title: modelData.title
                    glyph: modelData.icon
                }
            }
        }
    }

    Component {
        id: todayScreen
        TodayScreen {
            router: root.router
            profile: root.profile
            history: root.history
        }
    }
    Component {
        id: trainingScreen
        TrainingScreen {
            router: root.router
            history: root.history
            builders: root.builders
        }
    }
    Component {
        id: sportsScreen
        SportsScreen {
            router: root.router
            profile: root.profile
            history: root.history
        }
    }
    Component { id: historyScreen; HistoryScreen {} }
    Component { id: moreScreen; MoreScreen {} }

    Sheet {
        shown: trainingLayer.active
        Loader {
            id: trainingLayer
            objectName: "trainingLayer"
            anchors.fill: parent
            focus: true
            active: root.router.hasTraining && root.trainingFlows.flow !== null
            sourceComponent: TrainingFlowScreen {
                flow: root.trainingFlows.flow
                builders: root.builders
            }
        }
    }

    Sheet {
        shown: builderLayer.active
        Loader {
            id: builderLayer
            objectName: "builderLayer"
            anchors.fill: parent
            focus: true
            active: root.builders.shown && root.builders.builder !== null
            sourceComponent: CustomExerciseBuilderScreen { builder: root.builders.builder }
        }
    }

    ShareSheet { sharing: root.sharing }
}
