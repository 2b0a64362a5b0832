import QtQuick
import Ventaro.UI

// Why a change of the control just above could not be saved, where one failure serves several
// controls: only the control it names shows the reason.
SaveErrorLabel {
    required property SaveFailureText failure
    // The name the screen model gives the control's change.
    required property string place

    text: failure.place === place ? failure.text : ""
}
