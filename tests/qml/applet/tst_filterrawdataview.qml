import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.FilterDataView
import TamvorinUi.Components.RawDataView
import "../WindowFrames.js" as WindowFrames

// The filter and raw-data views with the program's own interfaces, fed by
// an instrument the test plays: the filtered values, the received bytes as
// plain text, the copy button, "No data".
Item {
    id: root
    width: 900
    height: 600

    Component { id: filterViewComponent; FilterDataView { } }
    Component { id: rawViewComponent; RawDataView { } }

    TestCase {
        name: "FilterAndRawDataView"
        when: windowShown

        // The views follow the provider's device changes: the instrument
        // becomes current once the view exists.
        function makeView(component) {
            TestInstrument.receiveRawData("")
            const view = createTemporaryObject(component, root)
            TestInstrument.attach()
            return view
        }

        function test_filterViewShowsTheListedValues() {
            const view = makeView(filterViewComponent)
            verify(view.dataViewInterface)
            view.dataViewInterface.setFilterData1IDs(["75", "7"])
            TestInstrument.deliverValues([75, 80, 7])
            compare(view.groupRepeater.count, 1)
            const group = view.groupRepeater.itemAt(0)
            compare(group.dataInputList.length, 2)
            compare(findChild(group, "dataViewField").dataInput.entityId, "05_75_00")
        }

        function test_rawDataWithoutBytesShowsNoData() {
            const view = makeView(rawViewComponent)
            compare(view.title, "Raw data")
            verify(view.collapsible)
            verify(!view.header.visible)
            verify(findChild(view, "noRawDataLabel").visible)
            verify(!findChild(view, "rawDataText").visible)
        }

        function test_rawDataIsShownAsPlainTextAndCopied() {
            const view = makeView(rawViewComponent)
            TestInstrument.receiveRawData("<b>DATA1</b>;12.5\u00c4")
            const text = findChild(view, "rawDataText")
            verify(text.visible)
            compare(text.text, "<b>DATA1</b>;12.5\u00c4")
            compare(text.textFormat, Text.PlainText)
            verify(view.header.visible)
            verify(!findChild(view, "noRawDataLabel").visible)
            const copy = findChild(view.header, "copyRawDataButton")
            compare(copy.text, "Copy to clipboard")
            mouseClick(copy)
            compare(TestInstrument.clipboardText(), "<b>DATA1</b>;12.5\u00c4")
        }

        // Hidden (outside the admin mode), the view takes no bytes: receptions
        // draw no frame. Shown, it has the latest bytes at once.
        function test_hiddenViewDrawsNothingForNewBytes_data() {
            return [
                { tag: "view hidden", hideParent: false },
                { tag: "page hidden", hideParent: true }
            ]
        }

        function test_hiddenViewDrawsNothingForNewBytes(data) {
            const holder = createTemporaryQmlObject("import QtQuick; Item { anchors.fill: parent }", root)
            TestInstrument.receiveRawData("")
            const view = createTemporaryObject(rawViewComponent, holder)
            TestInstrument.attach()
            TestInstrument.receiveRawData("DATA0;1.0")
            if (data.hideParent)
                holder.visible = false
            else
                view.visible = false
            WindowFrames.settle(this, root.Window.window)
            const frames = WindowFrames.counter(root.Window.window)
            for (let i = 1; i <= 3; ++i) {
                TestInstrument.receiveRawData("DATA" + i + ";" + i + ".5")
                wait(150)
            }
            frames.stop()
            compare(frames.count, 0)

            holder.visible = true
            view.visible = true
            const text = findChild(view, "rawDataText")
            verify(text.visible)
            compare(text.text, "DATA3;3.5")
            verify(view.header.visible)
            verify(!findChild(view, "noRawDataLabel").visible)
        }
    }
}
