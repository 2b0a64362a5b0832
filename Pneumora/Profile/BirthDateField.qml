import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ventaro.UI

// A day picker of three parts: day, month (by name in the user's language) and year. Each change
// gives the whole date as numbers (month 1 to 12). Each part is as wide as its widest value; where
// the three do not fit side by side, the year goes to the next line.
Flow {
    id: field

    required property int day
    required property int month
    required property int year
    required property int daysInMonth
    required property int firstYear
    required property int lastYear
    signal picked(int year, int month, int day)

    spacing: 8

    // A pick the profile refused leaves the date as stored, which each list marks again.
    function markStored() {
        dayBox.currentIndex = Qt.binding(() => field.day - 1)
        monthBox.currentIndex = Qt.binding(() => field.month - 1)
        yearBox.currentIndex = Qt.binding(() => field.year - field.firstYear)
    }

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
        width: widestOptionWidth
        model: Array.from({ length: field.daysInMonth }, (_, index) => String(index + 1))
        displayText: field.day
        currentIndex: field.day - 1
        delegate: Entry { box: dayBox; text: index + 1 }
        onActivated: index => {
            field.picked(field.year, field.month, index + 1)
            field.markStored()
        }
    }
    AppComboBox {
        id: monthBox
        objectName: "birthMonth"
        Accessible.name: "Month"
        width: widestOptionWidth
        model: Array.from({ length: 12 }, (_, index) => Qt.locale().standaloneMonthName(index))
        displayText: Qt.locale().standaloneMonthName(field.month - 1)
        currentIndex: field.month - 1
        delegate: Entry { box: monthBox; text: Qt.locale().standaloneMonthName(index) }
        onActivated: index => {
            field.picked(field.year, index + 1, field.day)
            field.markStored()
        }
    }
    AppComboBox {
        id: yearBox
        objectName: "birthYear"
        Accessible.name: "Year"
        width: widestOptionWidth
        model: Array.from({ length: field.lastYear - field.firstYear + 1 }, (_, index) => String(field.firstYear + index))
        displayText: field.year
        currentIndex: field.year - field.firstYear
        delegate: Entry { box: yearBox; text: field.firstYear + index }
        onActivated: index => {
            field.picked(field.firstYear + index, field.month, field.day)
            field.markStored()
        }
    }
}
