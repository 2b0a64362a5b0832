import QtQuick
import QtQuick.Controls
import Pneumora

// The static apnea test over the whole window: the view of the test's current phase.
Pane {
    id: screen

    required property ApneaTestModel test

    padding: 0
    focusPolicy: Qt.NoFocus
    // Holds the keys of its sheet, so that Escape reaches it from any view.
    focus: true

    Loader {
        id: content
        objectName: "apneaContent"
        anchors.fill: parent
        focus: true
        sourceComponent: {
            switch (screen.test.phase) {
            case "breatheUp":
            case "finalBreath": return countdown
            case "hold": return hold
            case "finished": return result
            default: return ready
            }
        }
    }

    // Escape does what the view's Cancel or Discard does; the hold has neither.
    Keys.onEscapePressed: {
        if (screen.test.phase === "breatheUp" || screen.test.phase === "finalBreath")
            screen.test.cancelCountdown()
        else if (screen.test.phase !== "hold")
            screen.test.close()
    }

    Component { id: ready; ApneaReadyView { test: screen.test } }
    Component { id: countdown; ApneaCountdownView { test: screen.test } }
    Component { id: hold; ApneaHoldView { test: screen.test } }
    Component { id: result; ApneaResultView { test: screen.test } }
}
