import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import TamvorinUi

// The thin wrappers with settings of their own.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: groupComponent
        Column {
            property alias group: group
            property alias first: first
            property alias second: second
            TvNonExclusiveButtonGroup { id: group }
            TvRadioButton { id: first; text: "Pa"; ButtonGroup.group: group }
            TvRadioButton { id: second; text: "hPa"; ButtonGroup.group: group }
        }
    }

    Component {
        id: sliderComponent
        Item {
            property alias slider: slider
            width: 500
            height: 60
            TvDragRangeSlider { id: slider; first.value: 200; second.value: 400 }
        }
    }

    Component {
        id: menuHolder
        Item {
            property alias menu: menu
            width: 300
            height: 40
            TvMenu { id: menu; TvMenuItem { text: "Share" } }
        }
    }

    Component { id: scrollBarComponent; TvScrollBar { } }
    Component { id: progressComponent; TvProgressBar { } }
    Component { id: checkBoxComponent; TvCheckBox { width: 120; text: "A long text that has to wrap onto more lines" } }
    Component { id: textAreaComponent; TvTextArea { } }
    Component { id: delegateComponent; TvItemDelegate { width: 300; text: "M2150"; secondaryText: "Pressure module" } }

    TestCase {
        name: "BasicControls"
        when: windowShown

        function test_nonExclusiveGroupLetsTheCheckedButtonBeUnchecked() {
            const column = createTemporaryObject(groupComponent, root)
            mouseClick(column.first)
            verify(column.first.checked)
            compare(column.group.checkedButton, column.first)
            mouseClick(column.second)
            verify(column.second.checked)
            verify(!column.first.checked)
            mouseClick(column.second)
            verify(!column.second.checked)
            verify(!column.first.checked)
            compare(column.group.checkedButton, null)
        }

        function dragBar(slider, dx) {
            // In window coordinates: the drag area moves with the handles.
            const area = findChild(slider, "dragArea")
            const start = area.mapToItem(root, area.width / 2, area.height / 2)
            mousePress(root, start.x, start.y)
            const steps = 10
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, start.x + dx * i / steps, start.y)
            mouseRelease(root, start.x + dx, start.y)
        }

        function test_draggingTheBarMovesTheWholeRange() {
            const holder = createTemporaryObject(sliderComponent, root)
            const slider = holder.slider
            compare(slider.width, 500)
            dragBar(slider, 50)
            // The handles travel over the track (the width less a handle), the
            // range over the whole width: a few units of slack.
            fuzzyCompare(slider.first.value, 300, 10)
            fuzzyCompare(slider.second.value, 500, 10)
            fuzzyCompare(slider.second.value - slider.first.value, 200, 0.001)
        }

        function test_draggingStopsAtTheLimitsAndComesBackAtOnce() {
            const holder = createTemporaryObject(sliderComponent, root)
            const slider = holder.slider
            dragBar(slider, -150)
            compare(slider.first.value, 0)
            fuzzyCompare(slider.second.value - slider.first.value, 200, 0.001)
            dragBar(slider, 10)
            fuzzyCompare(slider.first.value, 20, 5)
        }

        function test_disabledRangeBar() {
            const holder = createTemporaryObject(sliderComponent, root)
            holder.slider.enabled = false
            const bar = findChild(holder.slider, "rangeBar")
            compare(bar.opacity, 0.2)
            verify(Qt.colorEqual(bar.color, TvStyle.buttonDisabledColor))
            holder.slider.enabled = true
            compare(bar.opacity, 0.8)
        }

        function test_scrollBarIsAlwaysActiveOnTheDesktop() {
            const bar = createTemporaryObject(scrollBarComponent, root)
            verify(bar.active)
            verify(bar.interactive)
            compare(bar.orientation, Qt.Vertical)
            bar.active = false
            verify(bar.active)
        }

        function test_menuOpensAtTheRightEdgeOfItsParent() {
            const holder = createTemporaryObject(menuHolder, root)
            holder.menu.open()
            tryCompare(holder.menu, "opened", true)
            compare(holder.menu.x, 300 - holder.menu.width)
            compare(holder.menu.transformOrigin, Menu.TopRight)
        }

        function test_progressBarUsesTheHighlightColour() {
            const bar = createTemporaryObject(progressComponent, root)
            verify(Qt.colorEqual(bar.Material.accent, GlobalVars.colorSignalViolet))
        }

        function test_checkBoxTextWraps() {
            const box = createTemporaryObject(checkBoxComponent, root)
            compare(box.contentItem.wrapMode, Text.WordWrap)
            verify(box.contentItem.lineCount > 1)
        }

        function test_textAreaOffersItsFontMetrics() {
            const area = createTemporaryObject(textAreaComponent, root)
            compare(area.font.pixelSize, TvStyle.textTheme.body2.pixelSize)
            compare(area.fontMetrics.font.pixelSize, area.font.pixelSize)
            verify(area.fontMetrics.height > 0)
        }

        function test_itemDelegateShowsBothTexts() {
            const row = createTemporaryObject(delegateComponent, root, { drawSeparator: true })
            compare(findChild(row, "itemText").text, "M2150")
            compare(findChild(row, "itemSecondaryText").text, "Pressure module")
            compare(row.lines, 2)
            verify(findChild(row, "separator").visible)
            compare(row.textWrapMode, Text.WordWrap)
            compare(row.alignment, Qt.AlignLeft)
        }
    }
}
