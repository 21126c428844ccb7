import QtQuick
import QtTest
import Qt.labs.platform as Platform
import TamvorinUi
import TamvorinUi.Media

// The file picker on its own: buttons that only signal, the one file dialog
// for reading and writing (its accept handler is called, the dialog is not
// driven) and the platform hook.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: pickerComponent
        Column {
            width: 600
            property alias picker: picker
            FilePickerItem { id: picker }
        }
    }

    SignalSpy { id: openSpy; signalName: "openFileNameChanged" }
    SignalSpy { id: openClickSpy; signalName: "buttonOpenClicked" }
    SignalSpy { id: userClickSpy; signalName: "buttonUserDefinedClicked" }

    TestCase {
        name: "FilePickerItem"
        when: windowShown

        property var picker: null

        function init() {
            picker = createTemporaryObject(pickerComponent, root).picker
            openSpy.target = picker
            openSpy.clear()
            openClickSpy.target = picker
            openClickSpy.clear()
            userClickSpy.target = picker
            userClickSpy.clear()
            waitForRendering(picker)
        }

        function cleanup() {
            if (picker)
                picker.fileDialog.close()
            picker = null
        }

        function choose(url) {
            picker.fileDialog.file = url
            picker.fileDialog.accepted()
        }

        function test_defaultsAndButtonsThatOnlySignal() {
            compare(picker.buttonOpen.text, "Open")
            compare(picker.fileNameField.title, "Filename")
            verify(picker.fileNameField.readOnly)
            verify(!picker.buttonUserDefined.visible)
            picker.buttonUserDefinedVisible = true
            picker.buttonUserDefinedText = "Export"
            verify(picker.buttonUserDefined.visible)
            compare(picker.buttonUserDefined.text, "Export")
            waitForRendering(picker)
            // The field lies below the buttons.
            verify(picker.fileNameField.mapToItem(picker, 0, 0).y
                   >= picker.buttonOpen.mapToItem(picker, 0, 0).y + picker.buttonOpen.height)

            mouseClick(picker.buttonOpen)
            mouseClick(picker.buttonUserDefined)
            compare(openClickSpy.count, 1)
            compare(userClickSpy.count, 1)
            verify(!picker.fileDialog.visible)
            compare(picker.fileNameField.text, "")
        }

        function test_dialogStartsInTheDocuments() {
            compare(String(picker.fileDialog.folder),
                    String(Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)))
        }

        function test_openAndSaveShareOneDialog_data() {
            return [
                { tag: "open db", save: false, suffix: "db", url: "file:///home/tech/Tamvorin.db" },
                { tag: "open csv", save: false, suffix: "csv", url: "file:///home/tech/customers.csv" },
                { tag: "save db", save: true, suffix: "db", url: "file:///home/tech/backup.db" },
                { tag: "save csv", save: true, suffix: "csv", url: "file:///home/tech/template.csv" }
            ]
        }

        function test_openAndSaveShareOneDialog(data) {
            const dialog = picker.fileDialog
            if (data.save)
                picker.openSaveDialog(data.suffix)
            else
                picker.openFilePicker(data.suffix)
            compare(picker.fileDialog, dialog)
            compare(dialog.fileMode, data.save ? Platform.FileDialog.SaveFile : Platform.FileDialog.OpenFile)
            compare(dialog.defaultSuffix, data.suffix)
            compare(dialog.nameFilters, ["*." + data.suffix, "*"])
            choose(data.url)
            compare(data.save ? picker.saveFileName : picker.openFileName, data.url)
            compare(data.save ? picker.openFileName : picker.saveFileName, "")
        }

        function test_cancelChangesNothing() {
            picker.openFileName = "file:///home/tech/old.db"
            picker.openFilePicker("db")
            picker.fileDialog.file = "file:///home/tech/other.db"
            picker.fileDialog.rejected()
            compare(picker.openFileName, "file:///home/tech/old.db")
            compare(picker.saveFileName, "")
        }

        function test_sameFileTwiceIsNoChangeUntilTheOwnerEmptiesIt() {
            picker.openFilePicker("db")
            choose("file:///home/tech/Tamvorin.db")
            picker.openFilePicker("db")
            choose("file:///home/tech/Tamvorin.db")
            compare(openSpy.count, 1)
            picker.openFileName = ""
            picker.openFilePicker("db")
            choose("file:///home/tech/Tamvorin.db")
            compare(openSpy.count, 3)
        }

        function test_platformHookDeliversTheFileToOpen() {
            picker.filePickerInterface.returnFileName("content://documents/Tamvorin.db")
            compare(picker.openFileName, "content://documents/Tamvorin.db")
            compare(openSpy.count, 1)
        }
    }
}
