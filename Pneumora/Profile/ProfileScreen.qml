import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pneumora
import Ventaro.UI

// The profile form: about you, training, sound and haptics, and the expected lung values. Every
// change is stored at once; there is nothing to save or cancel.
Page {
    id: screen

    title: "Profile"

    ProfileScreenModel {
        id: profile
        services: ScreenServices
    }

    ScrollView {
        id: scroll
        objectName: "profileScroll"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: Math.max(16, (scroll.availableWidth - width) / 2)
            width: Math.min(TypeSize.readableWidth, scroll.availableWidth - 32)
            spacing: 24

            Item { Layout.preferredHeight: 0 }

            FormSection {
                heading: "About you"
                footer: "The lung test compares your results with the expected values for your age, sex, and height. This data stays on this computer."

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Label { Layout.fillWidth: true; Layout.preferredWidth: 0; text: "Sex"; textFormat: Text.PlainText; wrapMode: Text.Wrap }
                    AppComboBox {
                        objectName: "sexPicker"
                        Accessible.name: "Sex"
                        Layout.preferredWidth: Math.max(170, widestOptionWidth)
                        model: profile.sexOptions
                        currentIndex: profile.sexIndex
                        onActivated: index => profile.sexIndex = index
                    }
                }
                SettingErrorLabel {
                    objectName: "sexError"
                    failure: profile.profileFailure
                    place: "sex"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Label { text: "Birth date"; textFormat: Text.PlainText }
                    BirthDateField {
                        Layout.fillWidth: true
                        day: profile.birthDay
                        month: profile.birthMonth
                        year: profile.birthYear
                        daysInMonth: profile.daysInBirthMonth
                        firstYear: profile.firstBirthYear
                        lastYear: profile.lastBirthYear
                        onPicked: (year, month, day) => profile.pickBirthDate(year, month, day)
                    }
                }
                SettingErrorLabel {
                    objectName: "birthDateError"
                    failure: profile.profileFailure
                    place: "birthDate"
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Label { Layout.fillWidth: true; Layout.preferredWidth: 0; text: "Height (cm)"; textFormat: Text.PlainText; wrapMode: Text.Wrap }
                    TextField {
                        id: height
                        objectName: "heightField"
                        Accessible.name: "Height"
                        placeholderText: "Height"
                        Layout.preferredWidth: 120
                        horizontalAlignment: TextInput.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: profile.heightText
                        // The model shows the stored height again after text it did not take or a
                        // refused write; an assignment here would cut the field from it.
                        onEditingFinished: profile.setHeightText(text)
                    }
                }
                SettingErrorLabel {
                    objectName: "heightError"
                    failure: profile.profileFailure
                    place: "height"
                }
            }

            FormSection {
                heading: "Training"
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Label { Layout.fillWidth: true; Layout.preferredWidth: 0; text: "Default level"; textFormat: Text.PlainText; wrapMode: Text.Wrap }
                    AppComboBox {
                        objectName: "levelPicker"
                        Accessible.name: "Default level"
                        Layout.preferredWidth: Math.max(170, widestOptionWidth)
                        model: profile.levelOptions
                        currentIndex: profile.levelIndex
                        onActivated: index => profile.levelIndex = index
                    }
                }
                SaveErrorLabel {
                    objectName: "levelError"
                    text: profile.levelFailure.text
                }
            }

            SoundSettingsSection {
                objectName: "soundSettings"
                sound: profile.sound
            }

            FormSection {
                heading: "Expected values"
                Repeater {
                    model: profile.expectedValues
                    ValueRow {
                        required property var modelData
                        required property int index
                        objectName: "expected_" + index
                        label: modelData.label
                        value: modelData.value
                    }
                }
            }

            Item { Layout.preferredHeight: 8 }
        }
    }
}
