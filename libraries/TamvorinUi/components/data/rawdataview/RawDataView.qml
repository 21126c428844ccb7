import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// The bytes last received from the current instrument, as text, with a
// button that copies them to the clipboard.
TvSectionClean {
    id: view

    property var dataViewInterface: rawInterface
    // Taken only while the view is shown: a hidden view (the analyser's data
    // page outside the admin mode) would lay out the bytes of every reception
    // and make the window draw a frame each time, showing nothing new. Shown
    // again, the view takes the latest bytes at once.
    property string rawData: visible && dataViewInterface && dataViewInterface.rawData !== undefined
                             ? dataViewInterface.rawData : ""

    title: qsTranslate("TamvorinUi::RawDataView", "Raw data")
    collapsible: true
    width: parent ? parent.width : implicitWidth

    RawDataViewInterface {
        id: rawInterface
    }

    header: TvSectionToolBar {
        objectName: "rawDataToolBar"
        visible: view.rawData.length > 0

        TvElevatedButton {
            objectName: "copyRawDataButton"
            text: qsTranslate("RawDataView", "Copy to clipboard")
            onClicked: view.dataViewInterface.copyRawDataToClipboard()
        }
    }

    Column {
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing

        TvLabel {
            objectName: "rawDataText"
            width: parent.width
            wrapMode: Text.WrapAnywhere
            // Bytes of the instrument, never markup.
            textFormat: Text.PlainText
            visible: view.rawData.length > 0
            text: view.rawData
        }
        TvLabel {
            objectName: "noRawDataLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.rawData.length === 0
            text: qsTranslate("TamvorinUi::RawDataView", "No data")
        }
    }
}
