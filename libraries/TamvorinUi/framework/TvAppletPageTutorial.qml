import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// A page of an applet that explains a step: an image with a caption and the
// way back to the first page.
TvAppletPage {
    id: page

    property url imageSource
    property string text

    header: Row {
        padding: GlobalVars.space6
        TvElevatedButton {
            objectName: "backToOverviewButton"
            text: qsTranslate("Applet::Tutorial", "Back to overview")
            onClicked: setCurrentAppletPageIndex(0)
        }
    }

    Image {
        objectName: "tutorialImage"
        width: page.width - 2 * page.contentPadding
        height: page.height - page._headerHeight - page._footerHeight - 2 * page.contentPadding
        source: page.imageSource
        fillMode: Image.PreserveAspectFit
    }

    footer: TvLabel {
        objectName: "tutorialText"
        text: page.text
        padding: GlobalVars.space12
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font: TvStyle.textTheme.subtitle1
        background: Rectangle {
            color: "grey"
            opacity: 0.5
        }
    }
}
