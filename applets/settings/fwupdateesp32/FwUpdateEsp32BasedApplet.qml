import TamvorinTypes 1.0
import TamvorinUi

// The firmware update of an instrument built around an ESP32, flashed over
// USB: put the instrument into its update mode, connect it, choose an image
// (from the firmware folder, a file or the download server) and start. The
// four applets of this kind are this structure with their differences: the
// device term, texts, pictures, the order of the first two steps and the
// download paths, given by the applet files.
TvAppletLoader {
    id: loader

    // --- Differences, set by each applet ----------------------------------
    property string deviceTerm
    // Names, bullets and pictures of steps 1 and 2 (already translated).
    property var stepNames: ["", ""]
    property var stepBullets: [[], []]
    property var stepPictures: ["", ""]
    // Pictures always shown, each running while its step is current (else
    // shown and running only while their section is expanded).
    property bool picturesAlwaysShown: false
    // The step whose "Continue" checks the connection.
    property int connectionStepIndex: 1
    // The firmware list is read anew after a successful check.
    property bool refreshFolderOnCheck: false
    property bool fetchAvailable: true
    property real toolbarButtonWidth: GlobalVars.width254
    // Paths on the download server: the list file, the image folder; the
    // local name of the list file.
    property string listUrlPath
    property string imageFolderPath
    property string listFileName
    // Messages: {title, text} each.
    property var noInstrumentMessage: ({})
    property var successMessage: ({})
    property var errorMessage: ({})
    property var connectionErrorMessage: ({})

    appletController: FwUpdateEsp32BasedDevicesAppletController {}
    contentUrl: Qt.resolvedUrl("FwUpdateEsp32BasedAppletContent.qml")
}
