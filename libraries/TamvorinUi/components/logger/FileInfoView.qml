import QtQuick
import TamvorinUi
import TamvorinUi.Components.DataView

// The header values of the loaded logged file (instrument, sensor, log meta data).
DataView {
    id: view
    objectName: "fileInfoView"

    dataViewInterface: typeof appletController !== "undefined" && appletController
                       ? appletController.fileInfoViewInterface : null
}
