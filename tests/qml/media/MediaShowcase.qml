import QtQuick
import QtQuick.Controls
import TamvorinUi
import TamvorinUi.Media

// The media items for screenshots: scene "date" (the date dialog), "time"
// (the time dialog), "signature" (the signature dialog with a stroke drawn
// by a script) and "picker" (an image picker with a picture, and a file
// picker).
Rectangle {
    id: root
    width: 1024
    height: 768
    color: TvStyle.backgroundColor

    property string scene: "date"

    function showMessage(title, text) { console.log(title + ": " + text) }

    DatePickerDialog {
        id: dateDialog
        Component.onCompleted: setNewSelectedDate(new Date(2024, 2, 15))
    }

    TimePickerDialog {
        id: timeDialog
        hours: 8
        minutes: 45
    }

    SignatureDialog {
        id: signatureDialog
    }

    // A hand-written looking stroke: a loop and a long wave.
    Timer {
        id: signer
        property int step: 0
        readonly property int steps: 70
        function at(i) {
            const t = i / steps
            return { clientX: 120 + 700 * t + 40 * Math.sin(t * 6 * Math.PI),
                     clientY: 260 + 90 * Math.sin(t * 4 * Math.PI) * (1 - t) + 30 * Math.cos(t * 6 * Math.PI),
                     which: 1 }
        }
        interval: 20
        repeat: true
        onTriggered: {
            const pad = signatureDialog.signature.signaturePad
            if (!pad)
                return
            if (step === 0)
                pad.handleMouseDown(at(0))
            else if (step < steps)
                pad.handleMouseMove(at(step))
            else {
                pad.handleMouseUp(at(steps))
                stop()
            }
            ++step
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: GlobalVars.space24
        contentHeight: pickers.height
        visible: root.scene === "picker"

        Column {
            id: pickers
            width: parent.width
            spacing: GlobalVars.space24

            ImagePickerItem {
                objectName: "showcasePicker"
                title: "Photo"
                commentTitle: "Comment"
                comment: "Boiler room, north wall"
                imageWidth: 417
                imageSource: "qrc:/libraries/TamvorinUi/components/connection/devicecontrol/images/sens_pressure.png"
            }

            TvSubSectionClean {
                title: "File"
                FilePickerItem {
                    buttonOpenText: "Import"
                    buttonUserDefinedVisible: true
                    buttonUserDefinedText: "Export"
                    fileNameField.text: "Tamvorin.db"
                }
            }
        }
    }

    // The dialogs open once the page is in its window.
    Timer {
        running: true
        interval: 200
        onTriggered: root.showScene()
    }

    function showScene() {
        if (scene === "date") {
            dateDialog.open()
        } else if (scene === "time") {
            timeDialog.open()
        } else if (scene === "signature") {
            signatureDialog.open()
            signer.start()
        }
    }
}
