import QtQuick
import TamvorinUi

// The instruments an applet works with, one per line, and in some editions a
// link to the maker's product pages.
TvSubSectionClean {
    id: view

    property var controller: typeof appletController !== "undefined" ? appletController : null
    property var compatibleDeviceNames: controller && controller.compatibleDeviceNames
                                        ? controller.compatibleDeviceNames : []

    // Product information: which page the link leads to.
    property bool showPyrovaneProductInfo: false
    property bool showLineTestingQorbsProductInfo: false

    // Web server of the maker's redirection pages and the product sites used
    // when no page matches the locale (placeholders of this program).
    readonly property string _redirectionFolder: "www.tamvorin.example/files/92_dl_Tamvorin_redirections/"
    readonly property string _sensorSystemSite: "www.tamvorin.example/qorbs"
    readonly property string _pyrovaneSite: "www.tamvorin.example/pyrovane"

    // Pages by the end of the locale's name, tried from the top.
    readonly property var _redirections: [
        { suffix: "de_DE", qorbs: "de_DE_QORBs.html", pyrovane: "de_DE_QORBs.html" },
        { suffix: "_NL", qorbs: "nl_NL_QORBs.html", pyrovane: "nl_NL_Pyrovane.html" },
        { suffix: "fr_BE", qorbs: "fr_BE_QORBs.html", pyrovane: "fr_BE_Pyrovane.html" },
        { suffix: "nl_BE", qorbs: "nl_BE_QORBs.html", pyrovane: "nl_BE_Pyrovane.html" },
        { suffix: "_FR", qorbs: "fr_FR_QORBs.html", pyrovane: "fr_FR_Pyrovane.html" },
        { suffix: "_CN", qorbs: "zh_QORBs.html", pyrovane: "zh_Pyrovane.html" },
        { suffix: "_RO", qorbs: "ro_RO_QORBs.html", pyrovane: "ro_RO_Pyrovane.html" },
        { suffix: "_PL", qorbs: "pl_PL_QORBs.html", pyrovane: "pl_PL_Pyrovane.html" },
        { suffix: "_CZ", qorbs: "cs_CZ_QORBs.html", pyrovane: "cs_CZ_Pyrovane.html" },
        { suffix: "de_AT", qorbs: "de_AT_QORBs.html", pyrovane: "de_AT_Pyrovane.html" },
        { suffix: "_CH", qorbs: "ch_QORBs.html", pyrovane: "ch_Pyrovane.html" },
        { suffix: "da_DK", qorbs: "da_DK_QORBs.html", pyrovane: "da_DK_Pyrovane.html" },
        { suffix: "_ES", qorbs: "es_ES_QORBs.html", pyrovane: "es_ES_Pyrovane.html" },
        { suffix: "_IT", qorbs: "it_IT_QORBs.html", pyrovane: "it_IT_Pyrovane.html" },
        { suffix: "en_GB", qorbs: "en_GB_QORBs.html", pyrovane: "en_GB_Pyrovane.html" },
        { suffix: "en_AU", qorbs: "en_AU_QORBs.html", pyrovane: "en_AU_Pyrovane.html" },
        { suffix: "he_IL", qorbs: "he_IL_QORBs.html", pyrovane: "he_IL_Pyrovane.html" }
    ]
    property string localeName: Qt.locale().name

    function _redirection(kind) {
        for (const entry of _redirections) {
            if (localeName.endsWith(entry.suffix))
                return _redirectionFolder + entry[kind]
        }
        return kind === "qorbs" ? _sensorSystemSite : _pyrovaneSite
    }

    readonly property string redirectLinkQorbs: _redirection("qorbs")
    readonly property string redirectLinkPyrovane: _redirection("pyrovane")
    readonly property string redirectLinkLineTesting: localeName.endsWith("de_DE") || localeName.endsWith("de_AT")
                                                      || localeName.endsWith("de_CH")
                                                      ? _redirectionFolder + "de_DE_QORBs_Druck.html"
                                                      : _sensorSystemSite
    readonly property string productPageLinkCaption:
        showPyrovaneProductInfo ? qsTranslate("ProductPageLink", "For more information about Pyrovane®")
        : showLineTestingQorbsProductInfo ? qsTranslate("ProductPageLink", "For more information about compatible pressure QORBs®")
        : qsTranslate("ProductPageLink", "For more information about compatible QORBs®")
    readonly property string productPageLinkDescription:
        showPyrovaneProductInfo ? qsTranslate("ProductPageLink", "Discover the possibilities with Pyrovane®")
        : showLineTestingQorbsProductInfo ? qsTranslate("ProductPageLink", "Discover the World of QORBs® for professional line testing")
        : qsTranslate("ProductPageLink", "Discover the World of QORBs®")
    readonly property string productPageLinkValue: showPyrovaneProductInfo ? redirectLinkPyrovane
                                                  : showLineTestingQorbsProductInfo ? redirectLinkLineTesting
                                                  : redirectLinkQorbs

    // Chooses the product page by the listed instruments, once, when the
    // product information is loaded.
    function _chooseProductInfo() {
        const names = compatibleDeviceNames ? Array.from(compatibleDeviceNames) : []
        const appletTitle = typeof currentAppletLoader !== "undefined" && currentAppletLoader
                            ? currentAppletLoader.title : ""
        for (let i = 0; i < names.length; ++i) {
            const entry = String(names[i])
            if ((entry.includes("DR") || entry.includes("HB"))
                    && appletTitle === qsTranslate("Applet::NormativePressureTests", "Normative pressure tests")) {
                showLineTestingQorbsProductInfo = true
                return
            }
            if (entry.includes("VT"))
                return
            if (entry.includes("WG23") && entry.includes("WG24")) {
                showPyrovaneProductInfo = true
                names[i] = "Pyrovane R2, Pyrovane R2x"
                compatibleDeviceNames = names
                return
            }
        }
    }

    title: qsTranslate("TamvorinUi::CompatibleDevicesView", "Compatible Measurement Devices")
    visible: compatibleDeviceNames && compatibleDeviceNames.length > 0
    collapsible: true

    // A positioner, not a layout: the names come and go with the instrument.
    Column {
        id: names
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing

        Repeater {
            model: view.compatibleDeviceNames
            delegate: TvLabel {
                required property var modelData
                objectName: "compatibleDeviceName"
                width: names.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: modelData
            }
        }

        Loader {
            id: productInfo
            objectName: "productInfoLoader"
            width: names.width
            active: view.compatibleDeviceNames && view.compatibleDeviceNames.length > 0
                    && Qt.application.name === "Tamvorin pulse"
            onLoaded: view._chooseProductInfo()

            sourceComponent: TvLabel {
                id: linkLabel
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.RichText
                text: view.productPageLinkCaption + ":<br><a href=\"https://" + view.productPageLinkValue + "\">"
                      + view.productPageLinkDescription + "</a>"
                onLinkActivated: link => Qt.openUrlExternally(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: linkLabel.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }
}
