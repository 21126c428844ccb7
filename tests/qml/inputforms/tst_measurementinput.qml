import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.Input

// The measurement form on the real "measurementInterface": the value list
// (type, date, comment, result, colour), the graph list by position, removing
// one graph and all of them, the photos, and what a saved measurement leaves
// in its database row, its folder and the report data template.
Item {
    id: host
    width: 1000
    height: 2400

    property var messages: []
    property int appletColumns: 2
    property QtObject appletController: QtObject {
        property bool enableReportTableLayout: false
        property bool isCustomerSignatureRequested: false
    }

    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }

    Component {
        id: formComponent
        MeasurementInput {
            width: host.width
            measurementType: "Druckprüfung"
        }
    }

    TestCase {
        name: "MeasurementInput"
        when: windowShown

        function init() {
            FormTools.resetFiles()
            host.messages = []
            host.appletController.isCustomerSignatureRequested = false
        }

        function makeForm(properties) {
            const form = createTemporaryObject(formComponent, host, properties ? properties : {})
            verify(form)
            waitForRendering(form)
            return form
        }

        function graphFile(name, color) {
            return FormTools.fileOf(String(FormTools.writePicture(name, "PNG", 160, 90, color)))
        }

        function shownGraphTitles(form) {
            const titles = []
            for (let i = 0; i < form.graphRepeater.count; ++i)
                titles.push(form.graphRepeater.itemAt(i).title)
            return titles
        }

        function test_valueListHoldsTypeDateCommentResultAndColour_data() {
            return [
                { tag: "chosen fail", visible: true, chooser: 1, result: "", values: ["fail", "red"] },
                { tag: "chosen pass", visible: true, chooser: 0, result: "", values: ["pass", "green"] },
                { tag: "none chosen", visible: true, chooser: -1, result: "", values: [" ", " "] },
                { tag: "applet result", visible: false, chooser: -1, result: "pass", values: ["pass", " "] }
            ]
        }

        function test_valueListHoldsTypeDateCommentResultAndColour(data) {
            const form = makeForm({ measurementResultVisible: data.visible })
            if (data.result.length > 0)
                form.measurementResult = data.result
            form.measurementResultChooserCurrentIndex = data.chooser
            form.commentField.text = "Brenner gereinigt"
            form.prepareMeasurementValues()
            const values = form.measurementValues
            compare(values.length, 5)
            compare(values[0], "Druckprüfung")
            verify(values[1].length > 4, "date and time: " + values[1])
            compare(values[2], "Brenner gereinigt")
            compare(values[3], data.values[0])
            compare(values[4], data.values[1])
            if (!data.visible)
                compare(form.resultText.text, "pass")
        }

        function test_labelsDateAndTypeFields() {
            const form = makeForm()
            compare(form.inputLabels, ["Overview", "Date", "Type", "Graphs", "Photo", "Comment", "Test result"])
            compare(form.typeField.text, "Druckprüfung")
            verify(form.dateField.readOnly)
            const shown = form.dateField.text
            verify(shown.length > 0)
            compare(form.measurementValues, [" ", " ", " ", " ", " "])
            // A blank comment empties itself when it gets the focus.
            compare(form.commentField.text, " ")
            form.commentField.textField.forceActiveFocus()
            compare(form.commentField.text, "")
        }

        function test_graphsTakeTheirPositionAndTitle() {
            const form = makeForm()
            const first = graphFile("eins.png", "red")
            const second = graphFile("zwei.png", "blue")
            form.addMeasurementGraph(second, "Druck 2", 2)
            form.addMeasurementGraph(first, "Druck 1", 1)
            compare(form.measurementGraphTitles, ["Druck 1", "Druck 2"])
            compare(form.measurementGraphPaths, [first, second])
            compare(form.measurementGraphPathsLength, 2)
            compare(shownGraphTitles(form), ["Druck 1", "Druck 2"])

            // The same title replaces the picture; index 0 stores nothing.
            const third = graphFile("drei.png", "green")
            form.addMeasurementGraph(third, "Druck 1")
            compare(form.measurementGraphPaths, [third, second])
            form.addMeasurementGraph(first, "Nirgends", 0)
            compare(form.measurementGraphTitles, ["Druck 1", "Druck 2"])
            compare(form.measurementGraphPathsLength, 2)
        }

        function test_removingOneGraphThenAll() {
            const form = makeForm()
            form.addMeasurementGraph(graphFile("a.png", "red"), "Verlauf A")
            form.addMeasurementGraph(graphFile("b.png", "blue"), "Verlauf B")
            let list = form.removeMeasurementGraph("Verlauf A")
            compare(list[0], ["Verlauf B"])
            compare(form.graphRepeater.count, 1)
            compare(shownGraphTitles(form), ["Verlauf B"])

            list = form.removeMeasurementGraph("all")
            compare(list, [[" "], [" "]])
            compare(form.graphRepeater.count, 0)
            verify(findChild(form, "noGraphsLabel").visible)
            compare(form.removeMeasurementGraph("all"), [], "nothing left to remove")

            const next = graphFile("c.png", "green")
            form.addMeasurementGraph(next, "Verlauf C")
            compare(form.measurementGraphTitles[0], "Verlauf C")
            compare(form.measurementGraphPaths[0], next)
            compare(form.measurementGraphPathsLength, 1)
        }

        function test_secondPhotoAppearsOnceTheFirstHoldsAPicture() {
            const form = makeForm()
            verify(form.firstPhotoPicker.visible)
            verify(!form.secondPhotoPicker.visible)
            form.firstPhotoPicker.imageSource = FormTools.writePicture("foto1.jpg", "JPG", 64, 48, "orange")
            tryCompare(form.firstPhotoPicker, "imageStatus", Image.Ready)
            verify(form.secondPhotoPicker.visible)
            form.firstPhotoPicker.collapsed = false
            compare(form.secondPhotoPicker.collapsed, false)
            form.signatureDialogActive = true
            verify(!form.firstPhotoPicker.visible)
            verify(!form.secondPhotoPicker.visible)
        }

        function test_signatureCheckBoxWritesTheController() {
            const form = makeForm()
            verify(!form.signatureCheckBox.checked)
            mouseClick(form.signatureCheckBox)
            verify(host.appletController.isCustomerSignatureRequested)
            verify(form.customerSignatureRequested)
        }

        function test_savedMeasurementKeepsGraphsPhotoAndTexts() {
            const form = makeForm()
            const first = graphFile("druck1.png", "red")
            const second = graphFile("druck2.png", "blue")
            form.addMeasurementGraph(first, "Druck 1")
            form.addMeasurementGraph(second, "Druck 2")
            const photo = FormTools.writePicture("anlage.jpg", "JPG", 64, 48, "orange")
            form.firstPhotoPicker.imageSource = photo
            form.commentField.text = "Anlage dicht"
            form.measurementResultChooserCurrentIndex = 0
            const before = Number(FormTools.sqlValue("SELECT count(*) FROM measurements"))

            verify(form.saveCurrentMeasurement(false))
            compare(Number(FormTools.sqlValue("SELECT count(*) FROM measurements")), before + 1)
            const row = "(SELECT max(measKey) FROM measurements)"
            compare(FormTools.sqlValue("SELECT measType || '|' || measComment || '|' || measResult FROM measurements "
                                       + "WHERE measKey = " + row),
                    "Druckprüfung|Anlage dicht|pass")
            compare(FormTools.sqlValue("SELECT orderKey IS NULL OR orderKey = 0 FROM measurements WHERE measKey = "
                                       + row), "1")
            // The copies in the measurement's folder equal what was picked.
            const graph1 = FormTools.sqlValue("SELECT CAST(measGraphImg1 AS TEXT) FROM measurements WHERE measKey = " + row)
            const graph2 = FormTools.sqlValue("SELECT CAST(measGraphImg2 AS TEXT) FROM measurements WHERE measKey = " + row)
            const image = FormTools.sqlValue("SELECT CAST(inspectionImage AS TEXT) FROM measurements WHERE measKey = "
                                             + row)
            verify(FormTools.sameBytes(FormTools.appDataPath() + graph1, first), graph1)
            verify(FormTools.sameBytes(FormTools.appDataPath() + graph2, second), graph2)
            verify(FormTools.sameBytes(image, String(photo)), image)
            // The report data template holds the texts and the photo.
            compare(FormTools.parameter("template", "DEF_NOTES_FIELD"), "Anlage dicht")
            compare(FormTools.parameter("template", "INSP_RESULT_COLOR_FIELD"), "green")
            compare(FormTools.templateCell("INSP_IMAGE_FIELD"), FormTools.fileOf(String(photo)))
            compare(FormTools.xmlProblems("template"), "")
        }

        function test_clearingBlanksTheMeasurementInTheReport() {
            const form = makeForm()
            form.addMeasurementGraph(graphFile("x.png", "red"), "Druck")
            form.commentField.text = "Vorher"
            form.measurementResultChooserCurrentIndex = 1
            form.setMeasurementPageValues()
            compare(FormTools.parameter("template", "DEF_NOTES_FIELD"), "Vorher")
            form.clearMeasurementResult()
            form.clearMeasurementPageValues(true)
            compare(FormTools.parameter("template", "DEF_NOTES_FIELD"), " ")
            compare(form.commentField.text, " ")
            compare(form.measurementResultChooserCurrentIndex, -1)
            compare(form.measurementGraphTitles, [])
            compare(form.graphRepeater.count, 0)
            compare(form.measurementValues, [" ", " ", " ", " ", " "])
        }
    }
}
