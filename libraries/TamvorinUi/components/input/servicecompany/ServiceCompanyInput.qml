import QtQuick
import QtQuick.Controls
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Media
import TamvorinUi.Components.Input

// The own firm, the service company, as every report heads it: eleven
// fields, the logo and the maintainer's signature. Whatever is typed is
// stored through "serviceInterface" (the service-values file and the report
// data template) each time a field loses the focus; hosts call
// setServiceCompany() when their page is left with serviceChanged set.
//
// A field longer than the report has room for (25 characters, 35 with the
// report's table layout) shows "Input text is too long" and is not stored:
// the stored text stays until the field is short enough.
Column {
    id: root

    property ContactType serviceCompanyObject: ContactType { }
    property int inputCount: 11
    property alias title: outerSection.title
    property bool inlineServicePage: false
    property bool defaultServicePage: true
    property bool serviceChanged: false
    property alias collapsible: outerSection.collapsible
    property alias collapsed: outerSection.collapsed
    property var inputLabels: serviceInterface.getServiceContactTranslations()
    property var serviceContactValues: ["", "", "", "", "", "", "", "", "", "", ""]
    property string serviceCompanyLogo: ""
    readonly property alias signatureItem: signaturePicture
    readonly property alias signatureImage: signatureImageElement
    property Component signaturePopup: signatureDialogComponent

    readonly property alias logoPicker: logoPicker
    readonly property alias outerSection: outerSection
    // The signature dialog once it was opened (made once, kept with the form).
    property var signatureDialog: null

    // The report has room for this many characters per field.
    readonly property int maximumFieldLength: _tableLayout ? 35 : 25
    readonly property bool _tableLayout: typeof appletController !== "undefined" && appletController
                                         && appletController.enableReportTableLayout === true
    readonly property int _columns: typeof appletColumns !== "undefined" ? appletColumns : 2
    readonly property var _properties: ["contactName", "lastName", "firstName", "street", "streetNo",
                                        "postCode", "city", "phone", "fax", "eMail", "homepage"]
    readonly property var _icons: ["account-box", "account-details", "account-details", "home-account",
                                   "home-account", "city", "city", "phone", "fax", "email", "web"]
    readonly property string placeholderImage: "qrc:/libraries/TamvorinUi/framework/images/loading_image.png"
    readonly property string signatureFileName: "Signature1.png"
    // The logo that serviceInterface answered last: shown when a picked
    // picture is refused.
    property string _storedLogo: ""
    property bool _revertingLogo: false

    // The field of position i (0 the company name).
    function field(i) {
        return fieldRepeater.itemAt(i)
    }

    function prepareServiceCompanyInput(prepare) {
        if (defaultServicePage && prepare) {
            serviceCompanyObject = serviceInterface.getServiceContact()
            _storedLogo = String(serviceInterface.getServiceCompanyLogo())
            // A logo file that went missing (or a default logo that was never
            // installed) is not shown: the picker would only report an error.
            logoPicker.imageSource = serviceInterface.isAcceptableLogo(_storedLogo) ? _storedLogo : ""
        }
        if (prepare && serviceCompanyObject && serviceCompanyObject.contactName !== "")
            serviceContactValues = serviceCompanyObject.values.slice(0, inputCount)
    }

    function deleteFocusOnItems() {
        for (let i = 0; i < inputCount; ++i) {
            const f = field(i)
            if (f)
                f.textField.focus = false
        }
        if (typeof ApplicationController !== "undefined" && ApplicationController)
            ApplicationController.changeKeyboardVisibility(false)
    }

    // The field texts into the record; an emptied field of the default page
    // is a single blank (which clears the stored text), an over-long one is
    // left out (the record keeps the stored text).
    function setServiceObject() {
        for (let i = 0; i < inputCount; ++i) {
            const f = field(i)
            if (!f || f.tooLong)
                continue
            let text = f.text
            if (defaultServicePage && text === "")
                text = " "
            serviceCompanyObject[_properties[i]] = text
        }
    }

    function setServiceCompany() {
        setServiceObject()
        serviceInterface.onServiceEntered(serviceCompanyObject)
        serviceInterface.setServiceCompanyLogo(serviceCompanyLogo)
    }

    function showLogoInformation() {
        _message(qsTranslate("Applet::Settings", "Logo size and format"),
                 qsTranslate("Applet::Settings", "Max. size: 45 x 11 mm (auto scale for bigger logos)") + "\n"
                 + qsTranslate("Applet::Settings", "Image formats: BMP, JPG, PNG"))
    }

    function openSignatureDialog() {
        if (!signatureDialog)
            signatureDialog = signaturePopup.createObject(root)
        if (signatureDialog)
            signatureDialog.open()
    }

    // Shows the signature file afresh (it keeps its name when it is rewritten).
    function reloadSignature() {
        const signature = String(serviceInterface.getMaintainerSignature())
        signatureImageElement.source = ""
        signatureImageElement.source = signature.length > 0 ? signature : placeholderImage
    }

    function _takeLogo(url) {
        if (_revertingLogo || url === "")
            return
        if (url !== _storedLogo && !serviceInterface.isAcceptableLogo(url)) {
            showLogoInformation()
            _revertingLogo = true
            logoPicker.imageSource = _storedLogo
            _revertingLogo = false
            return
        }
        serviceChanged = true
        serviceCompanyLogo = url
        if (!serviceInterface.setServiceCompanyLogo(serviceCompanyLogo))
            showLogoInformation()
        _storedLogo = String(serviceInterface.getServiceCompanyLogo())
    }

    function _message(title, text) {
        if (typeof showMessage === "function")
            showMessage(title, text)
        else
            console.warn(title + ": " + text)
    }

    function _later(interval, callback) {
        const task = function() {
            if (root)
                callback()
        }
        if (typeof callDelayedTask === "function")
            callDelayedTask(interval, task)
        else
            delayedTask.createObject(root, { interval: interval, task: task })
    }

    function _showValues() {
        for (let i = 0; i < inputCount; ++i) {
            const f = field(i)
            if (f)
                f.text = serviceContactValues[i] === undefined ? "" : String(serviceContactValues[i])
        }
    }

    width: parent ? parent.width : 0
    spacing: GlobalVars.appLargeSpacing

    onServiceContactValuesChanged: _showValues()
    onVisibleChanged: {
        prepareServiceCompanyInput(visible)
        if (visible)
            reloadSignature()
    }
    Component.onCompleted: {
        _showValues()
        if (visible)
            prepareServiceCompanyInput(true)
    }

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
        id: signatureDialogComponent
        SignatureDialog {
            objectName: "serviceSignatureDialog"
            fileName: root.signatureFileName
            onReset: signature.clear()
            onAccepted: {
                signatureImageElement.source = root.placeholderImage
                signature.grabCanvasToImage(fileName)
                root._later(200, root.reloadSignature)
            }
            Connections {
                target: signature
                function onSignatureSaveFailed(errorString) {
                    root._message(qsTranslate("TamvorinUi::SignatureDialog", "Signature"),
                                  qsTranslate("Applet::Settings", "The signature could not be saved; the signature saved before stays.")
                                  + "\n" + errorString)
                }
            }
        }
    }

    Component {
        id: logoInfoButton
        TvElevatedButton {
            objectName: "logoInfoButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "About the logo")
            width: GlobalVars.width48
            flat: true
            outlined: true
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source("information")
            onClicked: root.showLogoInformation()
        }
    }

    TvSectionClean {
        id: outerSection
        objectName: "serviceCompanySection"
        width: root.width
        title: root.inlineServicePage ? qsTranslate("Applet::Settings", "Service Company") : ""

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            Flow {
                id: fieldFlow
                width: parent.width
                spacing: GlobalVars.appLargeSpacing

                Repeater {
                    id: fieldRepeater
                    model: root.inputCount

                    InputFieldRow {
                        objectName: "serviceField" + index
                        width: index === 0 || root._columns < 2 ? fieldFlow.width
                                                                 : (fieldFlow.width - fieldFlow.spacing) / 2
                        title: (root.inputLabels[index] !== undefined ? root.inputLabels[index] : "") + ":"
                        iconName: root._icons[index]
                        inputMethodHints: Qt.ImhNoAutoUppercase
                                          | (index === 7 || index === 8 ? Qt.ImhDialableCharactersOnly
                                             : index >= 9 ? Qt.ImhUrlCharactersOnly : Qt.ImhNone)
                        maximumLengthCount: root.maximumFieldLength

                        onTextUpdated: if (text !== "" && text !== " ") root.serviceChanged = true
                        // Every focus change out of a field stores the whole company.
                        onFocusLost: {
                            root.setServiceObject()
                            serviceInterface.onServiceEntered(root.serviceCompanyObject)
                        }
                    }
                }
            }

            ImagePickerItem {
                id: logoPicker
                objectName: "logoPicker"
                width: parent.width
                visible: root.defaultServicePage
                title: qsTranslate("Tamvorin::ServiceCompany", "Logo")
                commentTitle: ""
                defaultImage: String(serviceInterface.getServiceCompanyLogo())
                imageWidth: 1.5 * GlobalVars.width278
                collapsible: true
                collapsed: root.inlineServicePage
                imageOverlayButton: logoInfoButton
                onImageSourceChanged: if (visible) root._takeLogo(String(imageSource))
            }

            TvSubSectionClean {
                id: inlineSignatureSection
                objectName: "inlineSignatureSection"
                width: parent.width
                visible: root.inlineServicePage && root.defaultServicePage
                collapsible: true
                title: serviceInterface.getServiceMaintainerLabel()

                Item {
                    id: inlineSignatureHolder
                    width: parent ? parent.width : 0
                    implicitHeight: root.inlineServicePage ? signaturePicture.height : 0
                    height: implicitHeight
                }
            }
        }
    }

    TvSectionClean {
        id: signatureSection
        objectName: "signatureSection"
        width: root.width
        visible: root.defaultServicePage && !root.inlineServicePage
        title: serviceInterface.getServiceMaintainerLabel()

        Item {
            id: separateSignatureHolder
            width: parent ? parent.width : 0
            implicitHeight: root.inlineServicePage ? 0 : signaturePicture.height
            height: implicitHeight
        }
    }

    // The signature picture, made once; it sits in the section that
    // inlineServicePage chooses.
    Rectangle {
        id: signaturePicture
        objectName: "signaturePicture"
        parent: root.inlineServicePage ? inlineSignatureHolder : separateSignatureHolder
        implicitHeight: 150
        height: implicitHeight
        width: parent ? parent.width : 0
        color: "transparent"

        Image {
            id: signatureImageElement
            objectName: "signatureImage"
            anchors.fill: parent
            anchors.margins: GlobalVars.space6
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            sourceSize.height: signaturePicture.height
            cache: false
            Component.onCompleted: root.reloadSignature()
            onStatusChanged: {
                if (status === Image.Error) {
                    source = ""
                    source = root.placeholderImage
                }
            }
        }
        MouseArea {
            objectName: "signatureMouseArea"
            anchors.fill: parent
            enabled: root.defaultServicePage
            onClicked: root.openSignatureDialog()
        }
    }
}
