import QtQuick
import TamvorinUi
import TamvorinUi.Components.Input

// The service request of a device-line instrument: the service company, the
// reason for the request and the device's own data.
TvAppletPage {
    id: page

    property string serviceDataText: ""
    readonly property alias serviceCompanyInput: serviceSection
    // [device data, service reason]; a single blank stands for "nothing".
    property var serviceDataValues: [" ", " "]
    readonly property alias reasonArea: reasonArea

    function clearServiceData() {
        reasonArea.text = ""
        serviceDataText = ""
        serviceDataValues = [" ", " "]
    }

    title: qsTranslate("TamvorinUi::ServiceSharePage", "Service request")
    iconSource: TvIcons.source("share-variant")

    Column {
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing

        ServiceCompanyInput {
            id: serviceSection
            objectName: "serviceShareCompanyInput"
            width: parent ? parent.width : 0
            inlineServicePage: true
            collapsible: true
            collapsed: true
        }

        TvSectionClean {
            objectName: "serviceDataSection"
            width: parent ? parent.width : 0
            title: qsTranslate("TamvorinUi::ServiceSharePage", "Service data")
            collapsible: true

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                TvTitledItem {
                    width: parent.width
                    title: qsTranslate("TamvorinUi::ServiceSharePage", "Service reason") + ":"
                    TvTextArea {
                        id: reasonArea
                        objectName: "serviceReasonArea"
                        width: parent ? parent.width : 0
                        height: 75
                        wrapMode: TextEdit.Wrap
                        onTextChanged: page.serviceDataValues = [page.serviceDataValues[0], text]
                    }
                }
                TvTitledItem {
                    width: parent.width
                    title: qsTranslate("TamvorinUi::ServiceSharePage", "Device specific data") + ":"
                    TvTextArea {
                        objectName: "serviceDeviceDataArea"
                        width: parent ? parent.width : 0
                        text: page.serviceDataText
                        onTextChanged: page.serviceDataValues = [text, page.serviceDataValues[1]]
                    }
                }
            }
        }
    }
}
