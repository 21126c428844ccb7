import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// A page of an applet that does not scroll: its content fills it.
Page {
    id: page

    default property alias pageContent: pane.contentData
    property int contentPadding: GlobalVars.space9
    // The icon of the page's tab (its title is the Page's).
    property string iconSource

    padding: 0

    Pane {
        id: pane
        objectName: "appletPagePane"
        anchors.fill: parent
        padding: page.contentPadding
    }
}
