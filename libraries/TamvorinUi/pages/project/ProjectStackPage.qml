import QtQuick
import TamvorinUi

// One stack page of the project-management page. Its content (a list or a
// form) exists only while the host shows this page: leaving the page
// destroys it, coming back builds it again from the interfaces' models and
// current records. List pages show their content in a titled section that
// fills the page.
TvAppletPage {
    id: page

    // The ProjectManagementPage that owns this page.
    property var parentItem: null
    // Position of the page in the project-management page's StackPage order.
    property int stackIndex: -1
    // Form pages: the form opens as a new entry.
    property bool newEntry: false
    // Title of the section around the content; empty: no section.
    property string sectionTitle
    property Component pageComponent: null
    readonly property bool isCurrent: !!parentItem && parentItem.currentStackPage === stackIndex
    readonly property var pageItem: contentLoader.item

    // Room the content has inside the section.
    readonly property real listHeight: Math.max(0, page.availableHeight - 2 * page.contentPadding
                                                   - section.topPadding - section.bottomPadding)

    TvSectionClean {
        id: section
        objectName: "projectStackSection"
        title: page.sectionTitle
        visible: !!page.pageComponent

        Item {
            width: parent ? parent.width : 0
            height: page.listHeight

            Loader {
                id: contentLoader
                objectName: "projectStackContent"
                anchors.fill: parent
                active: page.isCurrent && !!page.pageComponent
                visible: status === Loader.Ready
                sourceComponent: page.pageComponent
            }
        }
    }
}
