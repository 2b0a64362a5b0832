import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI
import Pneumora

// The app's main window; the composition root hands in its long-lived objects.
AppWindow {
    id: window

    required property AppRouter router
    required property QtObject device
    required property QtObject profile
    required property QtObject oximeter
    required property QtObject autoConnect
    required property TrainingFlowHost trainingFlows
    required property HistoryStore history
    required property FileSharing sharing
    required property CustomExerciseBuilderHost builders

    // Its place, size and smallest size come from the composition root, which knows the screen.
    visible: true
    title: Qt.application.displayName

    RootTabView {
        anchors.fill: parent
        router: window.router
        trainingFlows: window.trainingFlows
        profile: window.profile
        history: window.history
        sharing: window.sharing
        builders: window.builders
    }

    FocusRingTarget {
        id: focusRing
        window: window
    }
    // Worn by the focused control itself, so it moves, scrolls and clips with it.
    Rectangle {
        objectName: "focusRing"
        parent: focusRing.target
        visible: parent !== null
        x: -3
        y: -3
        z: 1000
        width: parent ? parent.width + 6 : 0
        height: parent ? parent.height + 6 : 0
        radius: focusRing.radius + 3
        color: "transparent"
        border.width: 2
        border.color: Material.accent
    }
}
