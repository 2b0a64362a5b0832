import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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

    // An entry of a list, the chosen one in the accent colour as in the app's other lists.
    component Entry: MenuItem {
        required property int index
        required property ComboBox box
        width: ListView.view.width
        highlighted: box.highlightedIndex === index
        Material.foreground: box.currentIndex === index ? Material.accent : undefined
    }

    AppComboBox {
        id: dayBox
        objectName: "birthDay"
        Accessible.name: "Day"
        Layout.preferredWidth: 72
        model: field.daysInMonth
        displayText: field.day
        currentIndex: field.day - 1
        delegate: Entry { box: dayBox; text: index + 1 }
        onActivated: index => field.picked(field.year, field.month, index + 1)
    }
    AppComboBox {
        id: monthBox
        objectName: "birthMonth"
        Accessible.name: "Month"
        Layout.fillWidth: true
        model: 12
        displayText: Qt.locale().standaloneMonthName(field.month - 1)
        currentIndex: field.month - 1
        delegate: Entry { box: monthBox; text: Qt.locale().standaloneMonthName(index) }
        onActivated: index => field.picked(field.year, index + 1, field.day)
    }
    AppComboBox {
        id: yearBox
        objectName: "birthYear"
        Accessible.name: "Year"
        Layout.preferredWidth: 100
        model: field.lastYear - field.firstYear + 1
        displayText: field.year
        currentIndex: field.year - field.firstYear
        delegate: Entry { box: yearBox; text: field.firstYear + index }
        onActivated: index => field.picked(field.firstYear + index, field.month, field.day)
    }
}
