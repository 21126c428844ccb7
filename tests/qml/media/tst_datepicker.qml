import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinUi.Media

// The date picker: month and year navigation (the kept day, and the month's
// last day where the kept one is missing), the year list, clicks on days,
// and the dialog's confirmation per opening.
Item {
    id: root
    width: 1024
    height: 800

    Component {
        id: dialogComponent
        DatePickerDialog { }
    }

    SignalSpy { id: closedSpy; signalName: "dialogClosed" }

    TestCase {
        name: "DatePicker"
        when: windowShown

        property var dialog: null
        property var picker: null

        function init() {
            dialog = createTemporaryObject(dialogComponent, root)
            picker = dialog.datePicker
            closedSpy.target = dialog
            closedSpy.clear()
        }

        function cleanup() {
            dialog = null
            picker = null
        }

        // Items below `parent` (visual children, depth first) with the object name.
        function itemsNamed(parent, name) {
            const found = []
            const visit = function(item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === name)
                        found.push(child)
                    visit(child)
                }
            }
            visit(parent)
            return found
        }

        function openDialog() {
            dialog.open()
            tryCompare(dialog, "opened", true)
        }

        function shown(date) {
            return [date.getFullYear(), date.getMonth() + 1, date.getDate()]
        }

        function dayCell(day, month) {
            const cells = itemsNamed(picker.monthGrid, "dayCell")
            for (const cell of cells) {
                if (cell.day === day && cell.month === month)
                    return cell
            }
            return null
        }

        function test_startsOnTodayWithTheDialogHidden() {
            const now = new Date()
            compare(dialog.visible, false)
            compare(shown(picker.selectedDate), shown(now))
            compare(picker.displayDay, now.getDate())
            compare(picker.displayMonth, now.getMonth())
            compare(picker.selectedYear, now.getFullYear())
            compare(picker.displayYear, now.getFullYear())
            verify(!picker.isOK)
        }

        function test_monthNavigation_data() {
            return [
                { tag: "next keeps the day", from: [2024, 3, 15], next: true, to: [2024, 4, 15] },
                { tag: "previous keeps the day", from: [2024, 3, 15], next: false, to: [2024, 2, 15] },
                { tag: "previous from January", from: [2024, 1, 10], next: false, to: [2023, 12, 10] },
                { tag: "next from December", from: [2023, 12, 10], next: true, to: [2024, 1, 10] },
                { tag: "31 into April", from: [2024, 3, 31], next: true, to: [2024, 4, 30] },
                { tag: "31 back into November", from: [2024, 12, 31], next: false, to: [2024, 11, 30] },
                { tag: "31 January into a leap February", from: [2024, 1, 31], next: true, to: [2024, 2, 29] },
                { tag: "31 January into a common February", from: [2023, 1, 31], next: true, to: [2023, 2, 28] },
                { tag: "beyond the year list", from: [2046, 12, 1], next: true, to: [2047, 1, 1] },
                { tag: "before the year list", from: [1970, 1, 5], next: false, to: [1969, 12, 5] }
            ]
        }

        function test_monthNavigation(data) {
            dialog.setNewSelectedDate(new Date(data.from[0], data.from[1] - 1, data.from[2], 9, 30))
            openDialog()
            mouseClick(data.next ? picker.nextMonthButton : picker.previousMonthButton)
            compare(shown(picker.selectedDate), data.to)
            compare(picker.displayMonth, data.to[1] - 1)
            compare(picker.selectedYear, data.to[0])
            compare(picker.displayYear, data.to[0])
            compare(picker.displayDay, data.to[2])
            compare(picker.monthGrid.month, data.to[1] - 1)
            compare(picker.monthGrid.year, data.to[0])
            // The time of day stays the caller's.
            compare(picker.selectedDate.getHours(), 9)
            compare(picker.selectedDate.getMinutes(), 30)
        }

        function test_clampedDayIsTheNewKeptDay() {
            dialog.setNewSelectedDate(new Date(2023, 0, 31))
            picker.nextMonth()
            compare(shown(picker.selectedDate), [2023, 2, 28])
            picker.nextMonth()
            compare(shown(picker.selectedDate), [2023, 3, 28])
            picker.previousMonth()
            picker.previousMonth()
            compare(shown(picker.selectedDate), [2023, 1, 28])
        }

        function test_yearListRunsFrom1970ToTwentyYearsAhead() {
            const last = new Date().getFullYear() + 20
            compare(picker.listYears.length, last - 1970 + 1)
            compare(picker.listYears[0], 1970)
            compare(picker.listYears[picker.listYears.length - 1], last)
            compare(picker.yearList.count, picker.listYears.length)
        }

        function test_yearListOpensOnTheShownYearAndChoosesAYear() {
            dialog.setNewSelectedDate(new Date(2024, 1, 29))
            openDialog()
            verify(!picker.yearList.opened)
            mouseClick(picker.yearButton)
            verify(picker.yearList.opened)
            tryCompare(picker.yearList, "opacity", 1)
            compare(picker.yearAtListOpening, 2024)
            // The row of the shown year is in view and marked.
            const rows = itemsNamed(picker.yearList.contentItem, "yearRow")
            let marked = null
            for (const row of rows) {
                if (row.current)
                    marked = row
            }
            verify(marked)
            compare(marked.modelData, 2024)
            const top = marked.mapToItem(picker.yearList, 0, 0).y
            verify(top >= 0 && top + marked.height <= picker.yearList.height, "row at " + top)

            // 29 February of 2024 in a common year becomes 28 February.
            picker.yearList.positionViewAtIndex(2023 - 1970, ListView.Center)
            waitForRendering(picker.yearList)
            let row2023 = null
            for (const row of itemsNamed(picker.yearList.contentItem, "yearRow")) {
                if (row.modelData === 2023)
                    row2023 = row
            }
            verify(row2023)
            mouseClick(row2023)
            verify(!picker.yearList.opened)
            compare(shown(picker.selectedDate), [2023, 2, 28])
            compare(picker.selectedYear, 2023)
        }

        function test_titleClickTogglesTheYearList() {
            openDialog()
            const title = findChild(picker, "monthTitle")
            mouseClick(title, 10, title.height / 2)
            verify(picker.yearList.opened)
            mouseClick(title, 10, title.height / 2)
            verify(!picker.yearList.opened)
        }

        function test_clickOnADayChoosesIt() {
            dialog.setNewSelectedDate(new Date(2024, 2, 15))
            openDialog()
            const cell = dayCell(20, 2)
            verify(cell)
            mouseClick(cell)
            compare(shown(picker.selectedDate), [2024, 3, 20])
            compare(picker.displayDay, 20)
            verify(cell.selected)
            verify(!dayCell(15, 2).selected)
        }

        function test_fadedDaysOfOtherMonthsCannotBeChosen() {
            // March 2024 begins on a Friday: the grid shows days of February before it.
            dialog.setNewSelectedDate(new Date(2024, 2, 15))
            openDialog()
            const cell = dayCell(26, 1)
            verify(cell)
            compare(cell.opacity, 0)
            mouseClick(cell)
            compare(shown(picker.selectedDate), [2024, 3, 15])
        }

        function test_okConfirmsAndReportsTheDate() {
            dialog.setNewSelectedDate(new Date(2024, 4, 3))
            openDialog()
            mouseClick(picker.okButton)
            tryCompare(dialog, "visible", false)
            compare(closedSpy.count, 1)
            compare(shown(dialog.selectedDateObject), [2024, 5, 3])
            compare(dialog.selectedDate, new Date(2024, 4, 3).toLocaleDateString(Qt.locale(), Locale.ShortFormat))
        }

        function test_cancelReportsNothingEvenAfterAnEarlierOk() {
            openDialog()
            mouseClick(picker.okButton)
            tryCompare(dialog, "visible", false)
            compare(closedSpy.count, 1)

            openDialog()
            verify(!picker.isOK)
            mouseClick(picker.nextMonthButton)
            mouseClick(picker.cancelButton)
            tryCompare(dialog, "visible", false)
            compare(closedSpy.count, 1)
        }

        function test_todayConfirmsEvenWhenCancelledAfterwards() {
            dialog.setNewSelectedDate(new Date(2020, 6, 1))
            openDialog()
            mouseClick(picker.todayButton)
            verify(dialog.visible)
            verify(picker.isOK)
            compare(shown(picker.selectedDate), shown(new Date()))
            mouseClick(picker.cancelButton)
            tryCompare(dialog, "visible", false)
            compare(closedSpy.count, 1)
            compare(shown(dialog.selectedDateObject), shown(new Date()))
        }

        function test_headerShowsYearAndDate() {
            dialog.setNewSelectedDate(new Date(2024, 1, 5))
            openDialog()
            compare(findChild(picker, "headerYear").text, "2024")
            const date = new Date(2024, 1, 5)
            compare(findChild(picker, "headerDate").text,
                    date.toLocaleDateString(Qt.locale(), "ddd") + ", 5. " + date.toLocaleDateString(Qt.locale(), "MMM"))
        }

        function test_dialogSizeFollowsTheWindow() {
            compare(dialog.width, 432)
            compare(dialog.height, 624)
        }
    }
}
