import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.FilterDataView
import TamvorinUi.Components.RawDataView

// The filter view with an interface of its own, and the raw-data view: the
// received bytes as plain text, the copy button, "No data".
Item {
    id: root
    width: 900
    height: 600

    Component { id: filterViewComponent; FilterDataView { } }
    Component { id: rawViewComponent; RawDataView { } }

    TestCase {
        name: "FilterAndRawDataView"
        when: windowShown

        function test_filterViewMakesItsOwnInterface() {
            const view = createTemporaryObject(filterViewComponent, root)
            verify(view.dataViewInterface)
            view.dataViewInterface.setFilterData1IDs(["75", "76"])
            compare(view.dataViewInterface.filterIds, ["75", "76"])
            verify(view.isEmpty)
        }

        function test_rawDataWithoutBytesShowsNoData() {
            const view = createTemporaryObject(rawViewComponent, root)
            compare(view.title, "Raw data")
            verify(view.collapsible)
            verify(!view.header.visible)
            verify(findChild(view, "noRawDataLabel").visible)
            verify(!findChild(view, "rawDataText").visible)
        }

        function test_rawDataIsShownAsPlainTextAndCopied() {
            const view = createTemporaryObject(rawViewComponent, root)
            view.dataViewInterface.receive("<b>DATA1</b>;12.5")
            const text = findChild(view, "rawDataText")
            verify(text.visible)
            compare(text.text, "<b>DATA1</b>;12.5")
            compare(text.textFormat, Text.PlainText)
            verify(view.header.visible)
            verify(!findChild(view, "noRawDataLabel").visible)
            const copy = findChild(view.header, "copyRawDataButton")
            compare(copy.text, "Copy to clipboard")
            mouseClick(copy)
            compare(view.dataViewInterface.copyCount, 1)
        }
    }
}
