import QtQuick
import QtQuick.Controls
import TamvorinUi
import TamvorinUi.Components.Input

// The three master-data forms in a real window, one at a time ("scene"),
// hosted as the settings, share and collection pages will host them: the
// window offers showMessage, showInfo, callDelayedTask, appletColumns and an
// applet controller. The screenshot program fills a form through these
// functions, saves, opens it anew and grabs each step.
ApplicationWindow {
    id: window

    property string scene: "servicecompany"
    property var messages: []
    property var infos: []
    readonly property int appletColumns: width < GlobalVars.maxPhoneWidth ? 1 : 2
    property QtObject appletController: QtObject {
        property bool enableReportTableLayout: false
        property bool isCustomerSignatureRequested: true
    }
    // The form on screen.
    readonly property var form: formLoader.item

    function showMessage(title, text) {
        messages = messages.concat([title + ": " + text])
        console.log("message: " + title + ": " + text)
    }
    function showInfo(text) {
        infos = infos.concat([text])
        toastLabel.text = text
        toast.visible = true
    }
    function callDelayedTask(interval, callback) {
        delayedTask.createObject(window, { interval: Math.max(1, interval), task: callback })
    }

    // Closes the form and makes it anew, as a page that is left and opened again.
    function reopen() {
        formLoader.active = false
        formLoader.active = true
    }
    function scrollTo(y) {
        flickable.contentY = Math.max(0, Math.min(y, flickable.contentHeight - flickable.height))
    }
    function leaveFields() {
        focusSink.forceActiveFocus()
    }
    function typeInto(row, text) {
        row.textField.forceActiveFocus()
        row.text = text
    }

    // --- the steps of the screenshot program ---

    function fillServiceCompany(texts, logo) {
        for (let i = 0; i < texts.length; ++i)
            typeInto(form.field(i), texts[i])
        leaveFields()
        form.logoPicker.collapsed = false
        form.logoPicker.imageSource = logo
        return true
    }
    function serviceTexts() {
        const texts = []
        for (let i = 0; i < form.inputCount; ++i)
            texts.push(form.field(i).text)
        return texts
    }
    function fillLocation(locations, contacts, comment) {
        for (let i = 0; i < locations.length; ++i)
            typeInto(form.locationField(i), locations[i])
        for (let j = 0; j < contacts.length; ++j)
            typeInto(form.contactField(j), contacts[j])
        form.commentArea.forceActiveFocus()
        form.commentArea.text = comment
        leaveFields()
        return true
    }
    function locationTexts() {
        const locations = []
        const contacts = []
        for (let i = 0; i < form.locationInputCount; ++i)
            locations.push(form.locationField(i).text)
        for (let j = 0; j < form.contactInputCount; ++j)
            contacts.push(form.contactField(j).text)
        return [locations, contacts, form.commentArea.text]
    }
    function openLocationList() {
        form.showLocationList()
        return true
    }
    function pickLocation(row) {
        form.locationList.currentIndex = row
        form.locationList.itemSelected(row)
        return true
    }
    function fillMeasurement(comment, resultIndex, graphs, photo) {
        typeInto(form.commentField, comment)
        leaveFields()
        form.measurementResultChooserCurrentIndex = resultIndex
        for (let i = 0; i < graphs.length; ++i)
            form.addMeasurementGraph(graphs[i][0], graphs[i][1])
        form.firstPhotoPicker.collapsed = false
        form.firstPhotoPicker.imageSource = photo
        const graphsSection = findItem(form, "graphsSection")
        if (graphsSection)
            graphsSection.collapsed = false
        return true
    }
    function saveMeasurement() {
        return form.saveCurrentMeasurement(false)
    }
    function measurementTexts() {
        return [form.typeField.text, form.dateField.text, form.commentField.text, form.measurementResult,
                form.graphRepeater.count, String(form.firstPhotoPicker.imageSource)]
    }
    function findItem(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            const found = findItem(children[i], name)
            if (found)
                return found
        }
        return null
    }

    width: 1100
    height: 900
    visible: true
    title: "Input forms"

    Component {
        id: delayedTask
        Timer {
            property var task
            running: true
            onTriggered: {
                destroy()
                task()
            }
        }
    }

    Component {
        id: serviceCompanyPage
        ServiceCompanyInput { }
    }
    Component {
        id: locationPage
        LocationInput {
            specialVisible: true
            measurementType: "Abgas"
        }
    }
    Component {
        id: measurementPage
        MeasurementInput {
            measurementType: "Abgasmessung"
        }
    }

    TextInput {
        id: focusSink
        width: 1
        height: 1
        opacity: 0
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        anchors.margins: GlobalVars.appLargeSpacing
        contentWidth: width
        contentHeight: formLoader.height + GlobalVars.space48
        clip: true

        Loader {
            id: formLoader
            width: flickable.width
            sourceComponent: window.scene === "location" ? locationPage
                             : window.scene === "measurement" ? measurementPage : serviceCompanyPage
        }
    }

    Rectangle {
        id: toast
        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: GlobalVars.space48
        width: toastLabel.implicitWidth + 2 * GlobalVars.space18
        height: toastLabel.implicitHeight + GlobalVars.space18
        radius: height / 2
        color: "#323232"
        visible: false

        TvLabel {
            id: toastLabel
            anchors.centerIn: parent
            color: "white"
        }
        Timer {
            running: toast.visible
            interval: 3000
            onTriggered: toast.visible = false
        }
    }
}
