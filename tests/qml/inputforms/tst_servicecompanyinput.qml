import QtQuick
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Input

// The service company form on the real "serviceInterface": the eleven
// fields and what reaches "ServiceValues.xml" and the report data template,
// the blank of an emptied field, the status icons, the report's length limit,
// the logo (a picture only) and the signature picture after the dialog.
Item {
    id: host
    width: 1000
    height: 2600

    // What the window would have shown.
    property var messages: []
    property var infos: []
    property int appletColumns: 2
    property QtObject appletController: QtObject {
        property bool enableReportTableLayout: false
        property bool isCustomerSignatureRequested: false
    }

    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }
    function showInfo(text) {
        infos = infos.concat([text])
    }
    function callDelayedTask(interval, callback) {
        timerComponent.createObject(host, { interval: interval, task: callback })
    }

    readonly property var companyTexts: ["Wärme & Co", "Huber", "Anna", "Lindenweg", "12a", "8010", "Graz",
                                         "+43 316 1234", "+43 316 1235", "info@waerme.example", "www.waerme.example"]
    readonly property var companyIds: ["TEST_COMPANY_FIELD", "TEST_NAME_FIELD", "TEST_FIRSTNAME_FIELD",
                                       "TEST_STREET_FIELD", "TEST_STREETNR_FIELD", "TEST_POSTCODE_FIELD",
                                       "TEST_CITY_FIELD", "TEST_PHONE_FIELD", "TEST_FAX_FIELD", "TEST_EMAIL_FIELD",
                                       "TEST_WEB_FIELD"]

    Component {
        id: timerComponent
        Timer {
            property var task
            running: true
            onTriggered: {
                destroy()
                task()
            }
        }
    }

    // Where the focus goes when a test leaves a field.
    TextInput {
        id: elsewhere
        y: host.height - 20
        width: 100
        height: 20
    }

    Component {
        id: formComponent
        ServiceCompanyInput {
            width: host.width
        }
    }

    Component {
        id: companyComponent
        ServiceCompanyObject { }
    }

    TestCase {
        name: "ServiceCompanyInput"
        when: windowShown

        function init() {
            FormTools.resetFiles()
            host.messages = []
            host.infos = []
            host.appletController.enableReportTableLayout = false
        }

        function storeCompany(texts) {
            const company = createTemporaryObject(companyComponent, host, {
                contactName: texts[0], lastName: texts[1], firstName: texts[2], street: texts[3],
                streetNo: texts[4], postCode: texts[5], city: texts[6], phone: texts[7], fax: texts[8],
                eMail: texts[9], homepage: texts[10]
            })
            serviceInterface.onServiceEntered(company)
        }

        function makeForm(properties) {
            const form = createTemporaryObject(formComponent, host, properties ? properties : {})
            verify(form)
            waitForRendering(form)
            return form
        }

        function leave(row) {
            row.textField.forceActiveFocus()
            elsewhere.forceActiveFocus()
        }

        function test_storedCompanyFillsTheElevenFieldsWhenShown() {
            storeCompany(host.companyTexts)
            const form = makeForm()
            const labels = serviceInterface.getServiceContactTranslations()
            compare(form.inputLabels.length, 11)
            compare(labels[0], "Service Company")
            for (let i = 0; i < 11; ++i) {
                compare(form.field(i).title, labels[i] + ":", "title " + i)
                compare(form.field(i).text, host.companyTexts[i], "field " + i)
            }
            // The company name spans the row; the others share it.
            compare(form.field(0).width, form.field(1).width * 2 + GlobalVars.appLargeSpacing)
            verify(form.serviceChanged, "loading the fields counts as a change")
        }

        function test_companyWithoutNameIsNotLoadedButTheLogoIs() {
            const logo = FormTools.writePicture("firma.png", "PNG", 90, 22, "navy")
            serviceInterface.setServiceCompanyLogo(logo)
            const stored = String(serviceInterface.getServiceCompanyLogo())
            const texts = host.companyTexts.slice()
            texts[0] = ""
            storeCompany(texts)
            const form = makeForm()
            for (let i = 0; i < 11; ++i)
                compare(form.field(i).text, "", "field " + i)
            compare(String(form.logoPicker.imageSource), stored)
        }

        function test_everyFieldLeftStoresTheCompanyInBothFiles() {
            const form = makeForm()
            for (let i = 0; i < 11; ++i) {
                form.field(i).textField.forceActiveFocus()
                form.field(i).text = host.companyTexts[i]
            }
            elsewhere.forceActiveFocus()
            for (let i = 0; i < 11; ++i) {
                compare(FormTools.parameter("service", host.companyIds[i]), host.companyTexts[i], host.companyIds[i])
                compare(FormTools.parameter("template", host.companyIds[i]), host.companyTexts[i], host.companyIds[i])
            }
            compare(FormTools.parameter("template", "INSP_NAMETECHN_FIELD").indexOf("Huber") >= 0, true)
            compare(FormTools.xmlProblems("service"), "")
            compare(FormTools.xmlProblems("template"), "")
        }

        function test_emptiedFieldIsStoredAsBlankAndClearedOnFocus() {
            storeCompany(host.companyTexts)
            let form = makeForm()
            form.field(3).textField.forceActiveFocus()
            form.field(3).text = ""
            elsewhere.forceActiveFocus()
            compare(FormTools.parameter("service", "TEST_STREET_FIELD"), " ")
            compare(FormTools.parameter("template", "TEST_STREET_FIELD"), " ")

            form.visible = false
            form.visible = true
            compare(form.field(3).text, " ")
            form.field(3).textField.forceActiveFocus()
            compare(form.field(3).text, "")
        }

        function test_statusIconShowsAnEditOfItsLength() {
            const form = makeForm()
            const row = form.field(1)
            row.textField.forceActiveFocus()
            keyClick(Qt.Key_H)
            compare(row.text, "h")
            compare(row.statusIcon.state, "success")
            // Same length, other text: no edit to show.
            row.text = "k"
            compare(row.statusIcon.state, "none")
            keyClick(Qt.Key_A)
            compare(row.statusIcon.state, "success")
            elsewhere.forceActiveFocus()
            row.textField.forceActiveFocus()
            compare(row.statusIcon.state, "none")
        }

        function test_fieldLengthFollowsTheReportLayout_data() {
            return [
                { tag: "25 fit", table: false, length: 25, tooLong: false },
                { tag: "26 too long", table: false, length: 26, tooLong: true },
                { tag: "table layout, 35 fit", table: true, length: 35, tooLong: false },
                { tag: "table layout, 36 too long", table: true, length: 36, tooLong: true }
            ]
        }

        function test_fieldLengthFollowsTheReportLayout(data) {
            host.appletController.enableReportTableLayout = data.table
            storeCompany(host.companyTexts)
            const form = makeForm()
            const row = form.field(6)
            const text = "Sankt Johann im Pongau Nord-Ost Bezirk".substring(0, data.length)
            compare(text.length, data.length)
            row.textField.forceActiveFocus()
            row.text = text
            elsewhere.forceActiveFocus()
            compare(row.textField.errorState, data.tooLong)
            compare(row.textField.shownHelperText, data.tooLong ? "Input text is too long" : "")
            // An over-long text is not stored: the report keeps the city it has room for.
            compare(FormTools.parameter("service", "TEST_CITY_FIELD"), data.tooLong ? "Graz" : text)
            compare(FormTools.parameter("template", "TEST_CITY_FIELD"), data.tooLong ? "Graz" : text)
        }

        function test_logoIsTakenOnlyWhenItIsASmallPicture_data() {
            return [
                { tag: "png", name: "logo.png", format: "PNG", taken: true },
                { tag: "jpeg", name: "logo.jpg", format: "JPG", taken: true },
                { tag: "bmp", name: "logo.bmp", format: "BMP", taken: true },
                { tag: "text named png", name: "liesmich.png", format: "", taken: false }
            ]
        }

        function test_logoIsTakenOnlyWhenItIsASmallPicture(data) {
            const before = FormTools.writePicture("vorher.png", "PNG", 40, 10, "green")
            serviceInterface.setServiceCompanyLogo(before)
            const stored = FormTools.parameter("service", "TEST_LOGO_FIELD")
            const form = makeForm()
            compare(String(form.logoPicker.imageSource), stored)
            form.serviceChanged = false

            const picked = data.format.length > 0 ? FormTools.writePicture(data.name, data.format, 60, 15, "red")
                                                  : FormTools.writeText(data.name, "Dies ist kein Bild.")
            form.logoPicker.imageSource = picked
            if (data.taken) {
                const logo = FormTools.parameter("service", "TEST_LOGO_FIELD")
                verify(FormTools.sameBytes(logo, String(picked)), "the logo copy equals the picked picture")
                verify(!FormTools.sameBytes(logo, String(before)))
                compare(FormTools.parameter("template", "TEST_LOGO_FIELD"), logo)
                compare(FormTools.templateCell("TEST_LOGO_FIELD"), FormTools.fileOf(logo))
                verify(form.serviceChanged)
                compare(host.messages.length, 0)
            } else {
                compare(host.messages.length, 1)
                verify(FormTools.sameBytes(stored, String(before)), "the stored logo file is untouched")
                compare(host.messages[0].title, "Logo size and format")
                compare(host.messages[0].text,
                        "Max. size: 45 x 11 mm (auto scale for bigger logos)\nImage formats: BMP, JPG, PNG")
                compare(FormTools.parameter("service", "TEST_LOGO_FIELD"), stored)
                compare(FormTools.parameter("template", "TEST_LOGO_FIELD"), stored)
                compare(String(form.logoPicker.imageSource), stored)
            }
        }

        function test_logoInformationButtonShowsTheFormats() {
            serviceInterface.setServiceCompanyLogo(FormTools.writePicture("info.png", "PNG", 40, 10, "green"))
            const form = makeForm()
            form.logoPicker.collapsed = false
            const button = findChild(form.logoPicker, "logoInfoButton")
            verify(button)
            tryVerify(function() { return button.visible && button.width > 0 })
            mouseClick(button)
            compare(host.messages.length, 1)
            compare(host.messages[0].title, "Logo size and format")
        }

        function test_signaturePictureIsReadAfreshAfterOk() {
            const form = makeForm()
            const image = form.signatureImage
            // No signature yet: the placeholder.
            tryCompare(image, "status", Image.Ready)
            compare(String(image.source), form.placeholderImage)

            form.openSignatureDialog()
            const dialog = form.signatureDialog
            verify(dialog)
            tryCompare(dialog, "opened", true)
            const pad = dialog.signature
            tryVerify(function() { return pad.padReady }, 3000)
            mousePress(pad, 40, 40)
            mouseMove(pad, 120, 80)
            mouseMove(pad, 200, 60)
            mouseRelease(pad, 200, 60)
            // The pad draws the last stroke piece a moment later.
            wait(100)
            const saved = signalSpyComponent.createObject(host, { target: pad, signalName: "signatureSaved" })
            dialog.accept()
            compare(String(image.source), form.placeholderImage)
            saved.wait(3000)
            tryVerify(function() { return String(image.source).endsWith(FormTools.imagesPath() + "/Signature1.png") }, 2000)
            tryCompare(image, "status", Image.Ready)
            verify(FormTools.fileExists(FormTools.imagesPath() + "/Signature1.png"))
            saved.destroy()
        }

        // The signature cannot be written (here a folder holds its name):
        // the technician is told, and the picture shows what is there.
        function test_signatureThatCannotBeSavedIsReported() {
            verify(FormTools.makeFolder(FormTools.imagesPath() + "/Signature1.png"))
            const form = makeForm()
            form.openSignatureDialog()
            const dialog = form.signatureDialog
            tryCompare(dialog, "opened", true)
            const pad = dialog.signature
            tryVerify(function() { return pad.padReady }, 3000)
            mousePress(pad, 40, 40)
            mouseMove(pad, 160, 90)
            mouseRelease(pad, 160, 90)
            wait(100)
            const failed = signalSpyComponent.createObject(host, { target: pad, signalName: "signatureSaveFailed" })
            dialog.accept()
            failed.wait(3000)
            tryCompare(host.messages, "length", 1)
            compare(host.messages[0].title, "Signature")
            verify(host.messages[0].text.startsWith(
                       "The signature could not be saved; the signature saved before stays."), host.messages[0].text)
            tryVerify(function() { return String(form.signatureImage.source) === form.placeholderImage }, 2000)
            failed.destroy()
        }

        function test_inlinePageHoldsTheSignatureInsideTheForm() {
            const form = makeForm({ inlineServicePage: true })
            compare(form.title, "Service Company")
            const inline = findChild(form, "inlineSignatureSection")
            const separate = findChild(form, "signatureSection")
            verify(inline.visible)
            verify(!separate.visible)
            verify(form.logoPicker.collapsed)
            verify(form.signatureItem.parent !== null)
            compare(inline.title, "Maintainer signature")
        }

        function test_formOfAnotherHostNeitherLoadsNorBlanks() {
            storeCompany(host.companyTexts)
            const record = createTemporaryObject(companyComponent, host)
            const form = makeForm({ defaultServicePage: false, serviceCompanyObject: record })
            for (let i = 0; i < 11; ++i)
                compare(form.field(i).text, "", "field " + i)
            verify(!form.logoPicker.visible)
            verify(!findChild(form, "signatureSection").visible)
            form.field(1).text = "Neu"
            form.setServiceObject()
            compare(record.lastName, "Neu")
            compare(record.street, "", "an empty field stays empty off the default page")
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy { }
    }
}
