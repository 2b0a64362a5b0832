import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// A day picker of three parts: day, month (by name in the user's language) and year. Each change
// gives the whole date.
RowLayout {
    id: field

    required property date value
    signal picked(date value)

    readonly property int year: value.getFullYear()
    readonly property int month: value.getMonth()
    readonly property int day: value.getDate()

    function daysIn(year, month) { return new Date(year, month + 1, 0).getDate() }
    function pick(year, month, day) { field.picked(new Date(year, month, Math.min(day, daysIn(year, month)))) }

    spacing: 8

    AppComboBox {
        objectName: "birthDay"
        Accessible.name: "Day"
        Layout.preferredWidth: 72
        model: field.daysIn(field.year, field.month)
        displayText: field.day
        currentIndex: field.day - 1
        delegate: ItemDelegate { required property int index; text: index + 1; width: ListView.view.width }
        onActivated: index => field.pick(field.year, field.month, index + 1)
    }
    AppComboBox {
        objectName: "birthMonth"
        Accessible.name: "Month"
        Layout.fillWidth: true
        model: 12
        displayText: Qt.locale().standaloneMonthName(field.month)
        currentIndex: field.month
        delegate: ItemDelegate {
            required property int index
            text: Qt.locale().standaloneMonthName(index)
            width: ListView.view.width
        }
        onActivated: index => field.pick(field.year, index, field.day)
    }
    AppComboBox {
        objectName: "birthYear"
        Accessible.name: "Year"
        Layout.preferredWidth: 100
        readonly property int firstYear: 1900
        model: Math.max(field.year, new Date().getFullYear()) - firstYear + 1
        displayText: field.year
        currentIndex: field.year - firstYear
        delegate: ItemDelegate { required property int index; text: 1900 + index; width: ListView.view.width }
        onActivated: index => field.pick(firstYear + index, field.month, field.day)
    }
}
