import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TamvorinUi

// A month calendar with week numbers, a year list and the buttons "Today",
// "Cancel" and "OK". Month and year navigation keep the chosen day; where the
// new month is shorter, the month's last day is taken instead (31 January,
// next: 28 or 29 February).
Pane {
    id: root

    // The chosen date; its time of day is kept, users set it themselves.
    property date selectedDate: new Date()
    // Day, month and year of selectedDate (displayDay is the day kept when
    // month or year change).
    property int displayDay: 1
    property int displayMonth: 0
    property int selectedYear: 1970
    property int displayYear: 1970
    property int calendarWidth: parent ? parent.width : 0
    property int calendarHeight: parent ? parent.height : 0
    // The user confirmed the date (OK or Today); the dialog clears it at each opening.
    property bool isOK: false

    // Years of the year list: 1970 to twenty years after the year of creation.
    readonly property int firstListYear: 1970
    readonly property var listYears: _makeYears()
    readonly property bool yearListOpen: yearList.opened
    // The year that was current when the year list opened.
    property int yearAtListOpening: selectedYear

    readonly property alias monthGrid: monthGrid
    readonly property alias yearList: yearList
    readonly property alias todayButton: todayButton
    readonly property alias cancelButton: cancelButton
    readonly property alias okButton: okButton
    readonly property alias previousMonthButton: previousMonthButton
    readonly property alias nextMonthButton: nextMonthButton
    readonly property alias yearButton: yearButton

    signal closeDatePicker()

    function _makeYears() {
        const years = []
        const last = new Date().getFullYear() + 20
        for (let year = firstListYear; year <= last; ++year)
            years.push(year)
        return years
    }

    // Days of a month (0 ... 11) of a year, leap years included.
    function daysInMonth(year, month) {
        const probe = new Date(2000, 0, 1)
        probe.setFullYear(year, month + 1, 0)
        return probe.getDate()
    }

    // `day` of `month` in `year` at the time of day of selectedDate; a day the
    // month does not have becomes its last day (no overflow into the next month).
    function dateIn(year, month, day) {
        const result = new Date(selectedDate.getTime())
        result.setFullYear(year, month, Math.min(Math.max(1, day), daysInMonth(year, month)))
        return result
    }

    function previousMonth() {
        if (displayMonth === 0)
            selectedDate = dateIn(selectedYear - 1, 11, displayDay)
        else
            selectedDate = dateIn(selectedYear, displayMonth - 1, displayDay)
        slide.slideBy(monthGrid.width)
    }

    function nextMonth() {
        if (displayMonth === 11)
            selectedDate = dateIn(selectedYear + 1, 0, displayDay)
        else
            selectedDate = dateIn(selectedYear, displayMonth + 1, displayDay)
        slide.slideBy(-monthGrid.width)
    }

    function chooseYear(year) {
        selectedYear = year
        selectedDate = dateIn(year, displayMonth, displayDay)
        yearList.opened = false
    }

    function chooseDay(year, month, day) {
        // Days of the neighbouring months are shown faded and cannot be chosen.
        if (month !== displayMonth || year !== selectedYear)
            return
        selectedDate = dateIn(year, month, day)
    }

    function toggleYearList() {
        if (yearList.opened) {
            yearList.opened = false
            return
        }
        yearAtListOpening = selectedYear
        yearList.opened = true
        // A year outside the list (reached by month navigation) shows the nearest end.
        const index = Math.max(0, Math.min(listYears.length - 1, selectedYear - firstListYear))
        yearList.positionViewAtIndex(index, ListView.Center)
    }

    function today() {
        selectedDate = new Date()
        isOK = true
    }

    function confirm() {
        isOK = true
        closeDatePicker()
    }

    function _takeDate() {
        displayDay = selectedDate.getDate()
        displayMonth = selectedDate.getMonth()
        selectedYear = selectedDate.getFullYear()
        displayYear = selectedDate.getFullYear()
    }

    onSelectedDateChanged: _takeDate()
    Component.onCompleted: _takeDate()

    padding: 0
    Material.background: "transparent"
    Material.elevation: 0

    TvElevatedItem {
        id: card
        objectName: "calendarCard"
        width: root.calendarWidth
        height: root.calendarHeight
        elevation: GlobalVars.elevation2
        backgroundRadius: TvStyle.card.radius

        Column {
            id: column
            anchors.fill: parent

            // Year and the chosen date
            TvElevatedItem {
                id: headerCard
                width: column.width
                height: headerColumn.implicitHeight + 2 * GlobalVars.appLargeSpacing
                elevation: GlobalVars.elevation1
                backgroundRadius: TvStyle.card.radius

                Column {
                    id: headerColumn
                    x: 2 * GlobalVars.appLargeSpacing
                    anchors.verticalCenter: parent.verticalCenter

                    TvLabel {
                        objectName: "headerYear"
                        text: root.displayYear
                        font: TvStyle.textTheme.subtitle1
                        opacity: 0.8
                    }
                    TvLabel {
                        objectName: "headerDate"
                        text: root.selectedDate.toLocaleDateString(Qt.locale(), "ddd") + ", "
                              + root.selectedDate.toLocaleDateString(Qt.locale(), "d") + ". "
                              + root.selectedDate.toLocaleDateString(Qt.locale(), "MMM")
                        font: TvStyle.textTheme.headline6
                    }
                }
            }

            // Previous month, month title with the year button, next month
            Item {
                id: titleCard
                width: column.width
                height: GlobalVars.width48 + 2 * GlobalVars.appLargeSpacing

                TvFloatingActionButton {
                    id: previousMonthButton
                    objectName: "previousMonthButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Previous month")
                    mini: true
                    highlighted: true
                    x: GlobalVars.appLargeSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    icon.source: TvIcons.chevronLeft
                    onClicked: root.previousMonth()
                }

                Rectangle {
                    id: monthTitle
                    objectName: "monthTitle"
                    anchors.left: previousMonthButton.right
                    anchors.right: nextMonthButton.left
                    anchors.margins: GlobalVars.appLargeSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    height: GlobalVars.iconButtonHeightSmall
                    color: "#e6f4ff"
                    radius: TvStyle.card.radius
                    border.width: yearList.opened ? 2 : 1
                    border.color: TvStyle.dividersColor()

                    TvLabel {
                        objectName: "monthTitleText"
                        anchors.left: parent.left
                        anchors.right: yearButton.left
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: monthGrid.title
                        font.pixelSize: 18
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.toggleYearList()
                    }

                    ToolButton {
                        id: yearButton
                        objectName: "yearButton"
                        ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                        ToolTip.delay: 600
                        ToolTip.text: qsTranslate("TamvorinUi::ButtonTips", "Choose the year")
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.height
                        height: parent.height
                        // The chevron turns up while the list is open; the change fades.
                        property url chevron: yearList.opened ? TvIcons.source("chevron-up") : TvIcons.chevronDown
                        padding: 0
                        icon.source: chevron
                        icon.color: TvStyle.foregroundColor
                        onClicked: root.toggleYearList()

                        TvFadeBehavior on chevron { fadeTarget: yearButton.contentItem }
                    }
                }

                TvFloatingActionButton {
                    id: nextMonthButton
                    objectName: "nextMonthButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Next month")
                    mini: true
                    highlighted: true
                    anchors.right: parent.right
                    anchors.rightMargin: GlobalVars.appLargeSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    icon.source: TvIcons.chevronRight
                    onClicked: root.nextMonth()
                }
            }

            // Weekday names above the month grid, week numbers beside it
            Item {
                id: calendarArea
                width: column.width
                height: column.height - headerCard.height - titleCard.height - footerCard.height
                clip: true

                Row {
                    id: weekdayRow
                    x: 0
                    Item { width: weekNumbers.width + weekNumbers.x; height: 1 }
                    DayOfWeekRow {
                        objectName: "dayOfWeekRow"
                        width: monthGrid.width
                        locale: monthGrid.locale
                        delegate: TvLabel {
                            required property string shortName
                            text: shortName
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }

                WeekNumberColumn {
                    id: weekNumbers
                    objectName: "weekNumberColumn"
                    x: GlobalVars.space24
                    y: weekdayRow.height
                    height: monthGrid.height
                    month: root.displayMonth
                    year: root.selectedYear
                    locale: monthGrid.locale
                    delegate: TvLabel {
                        required property int weekNumber
                        text: weekNumber
                        font.italic: true
                        opacity: 0.6
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Item {
                    id: gridFrame
                    x: weekNumbers.x + weekNumbers.width
                    y: weekdayRow.height
                    width: calendarArea.width - x - GlobalVars.space24
                    height: calendarArea.height - y - GlobalVars.appLargeSpacing

                    MonthGrid {
                        id: monthGrid
                        objectName: "monthGrid"
                        width: gridFrame.width
                        height: gridFrame.height
                        month: root.displayMonth
                        year: root.selectedYear
                        locale: Qt.locale()

                        delegate: Item {
                            id: dayCell
                            required property int day
                            required property int month
                            required property int year
                            required property bool today
                            readonly property bool inShownMonth: month === monthGrid.month
                            readonly property bool selected: day === root.selectedDate.getDate()
                                                             && month === root.selectedDate.getMonth()
                                                             && year === root.selectedDate.getFullYear()

                            objectName: "dayCell"
                            opacity: inShownMonth ? 1 : 0

                            Rectangle {
                                objectName: "selectionCircle"
                                anchors.centerIn: parent
                                width: Math.min(dayCell.width, dayCell.height) * 1.2
                                height: width
                                radius: width / 2
                                color: TvStyle.accentColor
                                opacity: dayCell.selected ? 1 : 0
                                Behavior on opacity { NumberAnimation { duration: 150 } }
                            }
                            Text {
                                objectName: "dayText"
                                anchors.fill: parent
                                text: dayCell.day
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                fontSizeMode: Text.Fit
                                minimumPixelSize: 12
                                font.pixelSize: Math.max(12, Math.min(dayCell.height, dayCell.width) * 0.5)
                                font.bold: dayCell.today
                                color: dayCell.selected ? "white"
                                       : dayCell.today ? TvStyle.accentColor
                                       : TvStyle.foregroundColor
                                Behavior on color { ColorAnimation { duration: 150 } }
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: dayCell.inShownMonth
                                onClicked: root.chooseDay(dayCell.year, dayCell.month, dayCell.day)
                            }
                        }
                    }

                    // The grid slides out sideways and jumps back to its place.
                    SequentialAnimation {
                        id: slide
                        property real distance: 0
                        function slideBy(pixels) {
                            distance = pixels
                            restart()
                        }
                        NumberAnimation {
                            target: monthGrid
                            property: "x"
                            from: 0
                            to: slide.distance
                            duration: 75
                        }
                        PropertyAction { target: monthGrid; property: "x"; value: 0 }
                    }
                }

                // The year list lies over the grid area.
                ListView {
                    id: yearList
                    objectName: "yearList"
                    property bool opened: false

                    anchors.fill: parent
                    anchors.bottomMargin: GlobalVars.space18
                    clip: true
                    visible: opened || opacity > 0
                    opacity: opened ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                    model: root.listYears
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: ScrollIndicator { }

                    delegate: Rectangle {
                        id: yearRow
                        required property int modelData
                        readonly property bool current: modelData === root.yearAtListOpening
                        objectName: "yearRow"
                        width: ListView.view.width
                        height: 1.5 * GlobalVars.space48
                        color: current ? "#e6f4ff" : "white"

                        TvLabel {
                            anchors.centerIn: parent
                            text: yearRow.modelData
                            font: TvStyle.textTheme.subtitle1
                            scale: yearRow.current ? 1.5 : 1
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.chooseYear(yearRow.modelData)
                        }
                    }
                }
            }

            // Today, Cancel, OK
            TvElevatedItem {
                id: footerCard
                width: column.width
                height: GlobalVars.pushButtonHeight + 2 * GlobalVars.appLargeSpacing
                elevation: GlobalVars.elevation1
                backgroundRadius: TvStyle.card.radius

                Row {
                    id: footerRow
                    readonly property real buttonWidth: (width - 2 * spacing) / 3
                    anchors.fill: parent
                    anchors.margins: GlobalVars.appLargeSpacing
                    spacing: GlobalVars.appLargeSpacing

                    TvElevatedButton {
                        id: todayButton
                        objectName: "todayButton"
                        width: footerRow.buttonWidth
                        text: qsTranslate("TamvorinUi::DatePickerItem", "Today")
                        onClicked: root.today()
                    }
                    TvElevatedButton {
                        id: cancelButton
                        objectName: "cancelButton"
                        width: footerRow.buttonWidth
                        text: qsTranslate("TamvorinUi::DatePickerItem", "Cancel")
                        onClicked: root.closeDatePicker()
                    }
                    TvElevatedButton {
                        id: okButton
                        objectName: "okButton"
                        width: footerRow.buttonWidth
                        highlighted: true
                        text: qsTranslate("TamvorinUi::DatePickerItem", "OK")
                        onClicked: root.confirm()
                    }
                }
            }
        }
    }
}
