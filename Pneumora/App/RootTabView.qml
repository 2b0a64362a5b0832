import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pneumora

// The five tabs, each with its own navigation stack, and the training flow over all of them
// while the router holds a training request.
Item {
    id: root

    required property AppRouter router
    required property TrainingFlowHost trainingFlows
    required property QtObject profile
    required property HistoryStore history

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StackLayout {
            objectName: "tabStacks"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.router.tabIndex

            Repeater {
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
    Component { id: trainingScreen; TrainingScreen { router: root.router } }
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

    Loader {
        objectName: "trainingLayer"
        anchors.fill: parent
        active: root.router.hasTraining && root.trainingFlows.flow !== null
        sourceComponent: TrainingFlowScreen {
            flow: root.trainingFlows.flow
            history: root.history
        }
    }
}
