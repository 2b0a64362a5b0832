import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ventaro.UI

// A day picker of three parts: day, month (by name in the user's language) and year. Each change
// gives the whole date as numbers (month 1 to 12).
RowLayout {
    id: field

    required property int day
    required property int month
    required property int year
    required property int daysInMonth
    required property int firstYear
    required property int lastYear
    signal picked(int year, int month, int day)

    spacing: 8

    AppComboBox {
        objectName: "birthDay"
        Accessible.name: "Day"
        Layout.preferredWidth: 72
        model: field.daysInMonth
        displayText: field.day
        currentIndex: field.day - 1
        delegate: ItemDelegate { required property int index; text: index + 1; width: ListView.view.width }
        onActivated: index => field.picked(field.year, field.month, index + 1)
    }
    AppComboBox {
        objectName: "birthMonth"
        Accessible.name: "Month"
        Layout.fillWidth: true
        model: 12
        displayText: Qt.locale().standaloneMonthName(field.month - 1)
        currentIndex: field.month - 1
        delegate: ItemDelegate {
            required property int index
            text: Qt.locale().standaloneMonthName(index)
            width: ListView.view.width
        }
        onActivated: index => field.picked(field.year, index + 1, field.day)
    }
    AppComboBox {
        objectName: "birthYear"
        Accessible.name: "Year"
        Layout.preferredWidth: 100
        model: field.lastYear - field.firstYear + 1
        displayText: field.year
        currentIndex: field.year - field.firstYear
        delegate: ItemDelegate { required property int index; text: field.firstYear + index; width: ListView.view.width }
        onActivated: index => field.picked(field.firstYear + index, field.month, field.day)
    }
}
