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

    // Its place, size and smallest size come from the composition root, which knows the screen
    // and shows it once placed.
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
    // Above everything the window draws, in two tones: the one outside contrasts with a light
    // surface, the one inside with a dark or coloured one (a toolbar, a chip, a swipe action).
    Rectangle {
        objectName: "focusRing"
        parent: Overlay.overlay
        visible: focusRing.ring.width > 0 && focusRing.ring.height > 0
        z: 1000000
        x: focusRing.ring.x
        y: focusRing.ring.y
        width: focusRing.ring.width
        height: focusRing.ring.height
        radius: focusRing.radius + 4
        color: "transparent"
        border.width: 2
        border.color: window.Material.foreground
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: focusRing.radius + 2
            color: "transparent"
            border.width: 2
            border.color: window.Material.background
        }
    }
}
