import QtQuick
import TamvorinUi

// A stack page that holds one form of the project-management page. The form
// exists only while the page is current. `newEntry` reaches the form once,
// when it is made; when the form goes (the page is left) the page's flag is
// reset, so that every later visit edits the current record unless a list
// asks for a new entry again just before it opens the page.
TvAppletPage {
    id: page

    property var parentItem: null
    property int stackIndex: -1
    property bool newEntry: false
    readonly property bool editing: !!formLoader.item && formLoader.item.editing === true
    property Component formComponent: null
    // The form may fill the page while it edits (desktop, applet mode).
    property bool fillWhileEditing: true
    readonly property bool isCurrent: !!parentItem && parentItem.currentStackPage === stackIndex
    readonly property var formItem: formLoader.item

    // The form has been made and holds the page's newEntry.
    signal formReady(var form)

    readonly property bool _filling: fillWhileEditing && editing && GlobalVars.isDesktopMode
                                     && !!parentItem && parentItem.appletMode === true
    // Height of the form area.
    readonly property real formAreaHeight: _filling
                                           ? Math.max(0, page.availableHeight - 3 * GlobalVars.appLargeSpacing)
                                           : (formLoader.item ? formLoader.item.implicitHeight : 0)

    Item {
        objectName: "projectFormArea"
        width: parent ? parent.width : 0
        height: page.formAreaHeight

        Loader {
            id: formLoader
            objectName: "projectFormLoader"
            width: parent.width
            height: page._filling ? parent.height : (item ? item.implicitHeight : 0)
            active: page.isCurrent && !!page.formComponent
            sourceComponent: page.formComponent

            onLoaded: {
                item.parentItem = page.parentItem
                item.newEntry = page.newEntry
                page.formReady(item)
            }
            onItemChanged: {
                if (!item)
                    page.newEntry = false
            }
        }
    }
}
