import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.AppletStatusView
import TamvorinUi.Components.Charts
import TamvorinUi.Components.DataView
import TamvorinUi.Pages.Share

// The applet of NormativePressureTestsApplet.qml, made in the context of its
// TvAppletLoader (`loader`). Six pages in a stack: field of usage, test,
// preparations (data view and the four-step wizard with the pressurizing
// gauge), the stabilization and measurement graphs, and the share page. The
// test starts only while the pressure lies in its start window: from the
// test pressure up to below 1.1 times it.
TvApplet {
    id: applet
    objectName: "normativePressureTestsApplet"

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property bool expertMode: !!controller && controller.expertMode
    // The locale that chooses the test list's country; set by tests.
    property string localeName: Qt.locale().name
    property var stabiChartView: null
    property var measureChartView: null
    readonly property var pressureTestsDataModel: controller ? controller.pressureTestsDataModel : null
    readonly property var filteredPressureTestsDataModel: controller ? controller.filteredPressureTestsDataModel : null
    readonly property var preparationWizard: wizardLoader.item
    // The title of the preparations page, with the chosen test's name.
    property string preparationsTitle: qsTranslate("Applet::NormativePressureTests", "Pressure test preparations")

    readonly property int fieldPageIndex: 0
    readonly property int testPageIndex: 1
    readonly property int preparationsPageIndex: 2
    readonly property int stabilizationPageIndex: 3
    readonly property int measurementPageIndex: 4
    readonly property int sharePageIndex: 5

    readonly property alias fieldOfUsageList: fieldOfUsageList
    readonly property alias pressureTestSelectionLoader: pressureTestSelectionLoader
    readonly property alias wizardLoader: wizardLoader
    readonly property alias dataViewLoader: dataViewLoader
    readonly property alias preparationsPage: preparationsPage
    readonly property alias stabilizationPage: stabilizationPage
    readonly property alias measurementPage: measurementPage
    readonly property alias sharePageItem: sharePageItem
    readonly property alias unitDialog: unitDialog

    readonly property bool inSettings: workflowState === TvEnums.workflowNone
                                       || workflowState === TvEnums.workflowSettings
    // Back: through the selection before a test, and from the share page
    // (or the measurement after a stabilization) once it ended.
    readonly property bool backEnabled: (currentStackSelectionPageIndex > 0 && inSettings)
                                        || (workflowState === TvEnums.workflowPostMeasurement
                                            && (currentStackSelectionPageIndex > measurementPageIndex
                                                || (!!controller && controller.usePreMeasurement
                                                    && currentStackSelectionPageIndex > stabilizationPageIndex)))
    readonly property bool expertStartShown: expertMode && currentStackSelectionPageIndex === preparationsPageIndex
                                             && inSettings
    readonly property bool resultButtonsShown: workflowState === TvEnums.workflowPostMeasurement
                                               && currentStackSelectionPageIndex !== sharePageIndex

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    confirmAppletChange: true
    enabled: true
    useStackSelection: true
    defaultVisibleHandling: false
    defaultIsCompatibleHandling: false
    sharePage: sharePageItem
    stackSelectionPages: [fieldPage, testPage, preparationsPage, stabilizationPage, measurementPage, sharePageItem]
    stackBackButton.enabled: backEnabled
    appletFABsVisible: resultButtonsShown || expertStartShown
    rejectActionButton.visible: resultButtonsShown
    acceptActionButton.icon.source: expertStartShown ? TvIcons.source("play-circle") : TvIcons.check

    // --- rules ------------------------------------------------------------------

    // What the test list is filtered by after a click on a field of usage:
    // its text, and for a German locale the country ("de_AT": "AT").
    function filterStringFor(fieldOfUse) {
        const parts = localeName.split("_")
        const text = qsTranslate("Applet::NormativePressureTests", fieldOfUse)
        return parts[0] === "de" && parts.length > 1 ? text + parts[1] : text
    }

    // The start window: from the test pressure up to below 1.1 times it, in
    // the unit of the test pressure (the pressure unit while a test is chosen).
    // Compared in tenths, so that 165.0 is outside the window of 150 (1.1 * 150
    // is a little more than 165 in floating point).
    function isInStartWindow(pressure, testPressure) {
        return pressure >= testPressure && pressure * 10 < testPressure * 11
    }

    // A typed test pressure is needed where the test asks for one.
    function isTestPressureAccepted() {
        return !preparationWizard || preparationWizard.testPressureAccepted
    }

    // Untyped: the page's flickable is scrolled by a plain property write.
    readonly property var _preparationsFlickable: preparationsPage.flickable

    function scrollPreparationsToEnd() {
        const flick = _preparationsFlickable
        if (flick)
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
    }

    // Every way to start: the Start button, the play button, the module's button.
    function startTest() {
        if (!controller || workflowState !== TvEnums.workflowSettings && !(expertMode && workflowState === TvEnums.workflowNone))
            return false
        if (!isTestPressureAccepted()) {
            scrollPreparationsToEnd()
            _message(qsTranslate("Applet::NormativePressureTests", "Warning"),
                     qsTranslate("Applet::NormativePressureTests", "Enter a valid test pressure before starting."))
            return false
        }
        if (!isInStartWindow(controller.currentPressureValue, controller.currentTestPressureValue)) {
            scrollPreparationsToEnd()
            _message(qsTranslate("Applet::NormativePressureTests", "Warning"),
                     qsTranslate("Applet::NormativePressureTests",
                                 "Before continuing apply selected test pressure to pressure system!"))
            return false
        }
        if (preparationWizard)
            preparationWizard.finished = true
        controller.incrementWorkflowState(TvEnums.workflowSettings)
        return true
    }

    function isModalDialogOpen() {
        const window = applet.application
        return unitDialog.visible || (!!window && !!window.isModalDialogVisible)
    }

    // The module's button: the next wizard step, the start, the share page or a new measurement.
    function handleModuleButton() {
        if (!controller || isModalDialogOpen())
            return
        if (workflowState === TvEnums.workflowSettings && preparationWizard) {
            const wizard = preparationWizard
            if (wizard.currentIndex < wizard.count - 1 && !wizard.expertMode)
                wizard.currentIndex = wizard.currentIndex + 1
            else
                startTest()
        } else if (workflowState === TvEnums.workflowPostMeasurement) {
            if (currentStackSelectionPageIndex !== sharePageIndex)
                setCurrentStackSelectionPageIndex(sharePageIndex)
            else
                sharePageItem.newMeasurementRequest()
        } else {
            controller.incrementCurrentWorkflowState()
        }
    }

    // The test shown at the current entry of the test list becomes the chosen one.
    function selectPressureTest() {
        const list = pressureTestSelectionLoader.item
        const model = filteredPressureTestsDataModel
        const test = list && model && list.currentIndex >= 0 ? model.get(list.currentIndex) : null
        if (!test) {
            console.debug("selectPressureTest: object is null")
            return
        }
        const name = qsTranslate("Applet::NormativePressureTests", test.testName)
        preparationsTitle = qsTranslate("Applet::NormativePressureTests", "%1 preparations").arg(name)
        if (application && application.titleLabel !== undefined && application.titleLabel)
            application.titleLabel.text = name
        sharePageItem.measurementType = name
        sharePageItem.reportTitle = name
        setCurrentStackSelectionPageIndex(preparationsPageIndex)
        controller.selectedPressureTest = test
    }

    function prepareInput(section, name) {
        if (section && typeof section[name] === "function")
            section[name](applet.visible)
    }

    function resetWizard() {
        if (preparationWizard)
            preparationWizard.reset()
    }

    function resetCharts() {
        if (stabiChartView)
            stabiChartView.resetGraph()
        if (measureChartView)
            measureChartView.resetGraph()
    }

    function followWorkflowState(state, oldState) {
        switch (state) {
        case TvEnums.workflowNone:
            resetWizard()
            break
        case TvEnums.workflowSettings:
            resetWizard()
            if (oldState !== TvEnums.workflowNone) {
                setCurrentStackSelectionPageIndex(preparationsPageIndex)
                resetCharts()
                sharePageItem.measurementResultChooserCurrentIndex = -1
            } else if (applet.visible && !controller.isConnected) {
                setCurrentStackSelectionPageIndex(fieldPageIndex)
            }
            break
        case TvEnums.workflowPreMeasurement:
            setCurrentStackSelectionPageIndex(stabilizationPageIndex)
            if (stabiChartView)
                stabiChartView.startGraph()
            _info(qsTranslate("Applet::Tightness", "Stabilization phase started"))
            break
        case TvEnums.workflowMeasurement:
            if (oldState === TvEnums.workflowPreMeasurement && stabiChartView)
                stabiChartView.stopGraph()
            setCurrentStackSelectionPageIndex(measurementPageIndex)
            if (measureChartView)
                measureChartView.startGraph()
            _info(qsTranslate("Applet::Tightness", "Measurement phase started"))
            break
        case TvEnums.workflowPostMeasurement:
            if (measureChartView)
                measureChartView.stopGraph()
            _info(qsTranslate("Applet::Tightness", "Measurement phase finished"))
            break
        case TvEnums.workflowError:
            if (oldState === TvEnums.workflowPreMeasurement) {
                if (stabiChartView)
                    stabiChartView.stopGraph()
                _message(qsTranslate("Applet::Tightness", "Error"),
                         qsTranslate("Applet::Tightness", "An error occured during stabilization phase. Please try again."))
            } else {
                if (measureChartView)
                    measureChartView.stopGraph()
                _message(qsTranslate("Applet::Tightness", "Error"),
                         qsTranslate("Applet::Tightness", "An error occured during measurement phase. Please try again."))
            }
            break
        default:
            break
        }
    }

    onCurrentStackSelectionPageIndexChanged: {
        const index = currentStackSelectionPageIndex
        if (index < preparationsPageIndex) {
            if (application && application.titleLabel !== undefined && application.titleLabel)
                application.titleLabel.text = applet.title
            sharePageItem.reportTitle = ""
            if (index === testPageIndex && controller)
                controller.onUpdatePressureTestsModel()
        }
        if (index === fieldPageIndex && pressureTestSelectionLoader.item) {
            pressureTestSelectionLoader.item.currentIndex = -1
            sharePageItem.measurementInput.removeMeasurementGraph("all")
        }
        sharePageItem.deleteFocusOnItems()
        if (index === stabilizationPageIndex && stabiChartView && stabiChartView.chart) {
            stabiChartView.chart.setChartRangeSettings()
        } else if (index === measurementPageIndex && measureChartView && measureChartView.chart) {
            measureChartView.chart.setChartRangeSettings()
        } else if (index === sharePageIndex) {
            prepareInput(sharePageItem.serviceInput, "prepareServiceCompanyInput")
            prepareInput(sharePageItem.customerInput, "prepareCustomerInput")
            prepareInput(sharePageItem.locationInput, "prepareLocationInput")
            sharePageItem.measurementResultChooserCurrentIndex = controller && controller.pressureTestSuccessful ? 0 : 1
        }
    }

    onVisibleChanged: {
        stabilizationPage.prepareGraphViewPage(visible)
        measurementPage.prepareGraphViewPage(visible)
        if (!visible)
            sharePageItem.clearSharePage(true)
    }

    onAcceptActionButtonClicked: {
        if (expertStartShown)
            startTest()
        else if (currentStackSelectionPageIndex !== sharePageIndex)
            setCurrentStackSelectionPageIndex(sharePageIndex)
    }
    onRejectActionButtonClicked: sharePageItem.newMeasurementRequest()

    Component.onCompleted: {
        sharePageItem.autoCleanSharePage = false
        sharePageItem.useStandardReportTitle = false
        sharePageItem.showNewMeasurementButton = true
        sharePageItem.measurementType = applet.title
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onWorkflowStateChanged(workflowState, oldWorkflowState) {
            applet.followWorkflowState(Number(workflowState), Number(oldWorkflowState))
        }
        function onIncrementSubWorkflowStateRequested() { applet.handleModuleButton() }
        function onIsVisibleChanged() {
            if (applet.controller.isVisible && !applet.controller.isConnected)
                applet.setCurrentStackSelectionPageIndex(applet.fieldPageIndex)
        }
        function onIsCompatibleChanged() {
            if (applet.currentStackSelectionPageIndex <= applet.preparationsPageIndex)
                return
            applet._later(1000, function() {
                const controller = applet.controller
                if (!controller || controller.isCompatible || !controller.isConnected)
                    return
                if (GlobalVars.isDesktopMode && typeof activateDeviceSelectionPage === "function")
                    activateDeviceSelectionPage()
                else if (!GlobalVars.isDesktopMode && typeof activateStartPage === "function")
                    activateStartPage()
            })
        }
        // The wizard starts again in the new arrangement.
        function onExpertModeChanged() {
            if (applet.currentStackSelectionPageIndex < applet.preparationsPageIndex)
                return
            wizardLoader.active = false
            wizardLoader.active = true
        }
    }

    contextMenu: TvMenu {
        objectName: "normativeContextMenu"
        TvMenuItem {
            objectName: "normativeUnitMenuItem"
            text: unitDialog.title + "..."
            icon.source: TvIcons.source("format-list-checkbox")
            enabled: applet.inSettings
            onTriggered: unitDialog.open()
        }
        TvMenuItem {
            objectName: "normativeExpertModeMenuItem"
            text: qsTranslate("Applet::Tightness", "Expert mode")
            checkable: true
            enabled: applet.currentStackSelectionPageIndex === applet.preparationsPageIndex
            checked: applet.expertMode
            onTriggered: applet.controller.setExpertMode(checked)
        }
    }

    TvDialogFlickable {
        id: unitDialog
        objectName: "normativeUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")

        readonly property int _columns: applet.application && applet.application.applicationColumns !== undefined
                                        ? applet.application.applicationColumns : 1

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appMediumSpacing

            TvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                color: TvStyle.errorColor
                text: qsTranslate("TamvorinUi::UnitChangeDialog", "Changing unit will reset measurement data.")
            }
            TvSubSection {
                width: parent.width
                title: qsTranslate("Applet::Tightness", "Pressure")

                Grid {
                    columns: Math.max(1, unitDialog._columns)
                    Repeater {
                        model: applet.controller ? applet.controller.allowedPressureUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "normativeUnit_" + index
                            required property int index
                            required property string modelData
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!applet.controller && applet.controller.currentUnitPressureIndex === index
                            // The allowed loss is the test's, in its own unit: it stays.
                            onClicked: applet.controller.setCurrentUnitPressureIndex(index, false)
                        }
                    }
                }
            }
        }
    }

    // --- preparation wizard -----------------------------------------------------

    Component {
        id: wizardComponent

        TvWizardExpert {
            id: wizard
            objectName: "normativeWizard"
            expertMode: applet.expertMode
            defaultEnabled: false
            enabled: applet.workflowState === TvEnums.workflowSettings
                     || (applet.workflowState === TvEnums.workflowNone && expertMode)

            readonly property var testPressureRow: applet.controller ? applet.controller.currentTestPressure : null
            readonly property bool testPressureEditable: !!testPressureRow && testPressureRow.editable
            readonly property string testPressureUnit: testPressureRow ? testPressureRow.unit : ""
            // Up to 200 in mbar and hPa (and any other unit), up to 20 in bar.
            readonly property real testPressureTop: testPressureUnit === "bar" ? 20.0 : 200.0
            readonly property bool testPressureAccepted: !testPressureEditable || testPressureField.acceptableInput
            readonly property string testPressureState: !testPressureEditable ? "none"
                                                        : testPressureField.acceptableInput ? "success" : "warning"
            readonly property alias testPressureField: testPressureField
            readonly property alias fieldOfUseField: fieldOfUseField
            readonly property alias testMediumText: testMediumText
            readonly property alias testMediumField: testMediumField
            readonly property alias environmentField: environmentField
            readonly property alias operatingPressureText: operatingPressureText
            readonly property alias operatingPressureField: operatingPressureField
            readonly property alias lineVolumeField: lineVolumeField
            readonly property alias stabilizationField: stabilizationField
            readonly property alias measurementTimeField: measurementTimeField
            readonly property alias allowedLossField: allowedLossField
            readonly property alias gauge: gauge
            readonly property alias gaugeValueLabel: gaugeValueLabel

            readonly property int _columns: applet.width < GlobalVars.maxPhoneWidth ? 1 : 2

            function minutesText(value) {
                return Number(value).toLocaleString(Qt.locale(applet.localeName), "f", 0) + " "
                        + qsTranslate("Applet::Tightness", "minute(s)", "", value)
            }
            function environmentTitle() {
                const row = applet.controller ? applet.controller.currentMeasurementEnv : null
                const type = row ? row.type : ""
                const names = { "nominal_size": QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "nominal size"),
                                "line_material": QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "line material"),
                                "pipelines": QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "pipelines") }
                const name = names[type] ? qsTranslate("Applet::NormativePressureTests", names[type]) : ""
                return qsTranslate("Applet::NormativePressureTests", "Select %1").arg(name)
            }
            // An accepted typed test pressure becomes the test's; anything else is not taken.
            function takeTypedTestPressure() {
                if (!testPressureEditable || !testPressureField.acceptableInput)
                    return
                let number = NaN
                try {
                    number = Number.fromLocaleString(Qt.locale(applet.localeName), testPressureField.text)
                } catch (error) {
                    number = Number(testPressureField.text)
                }
                if (isNaN(number))
                    number = Number(testPressureField.text)
                if (!isNaN(number))
                    applet.controller.currentTestPressureValue = number
            }

            finishButtonComponent: Component {
                TvElevatedButton {
                    objectName: "normativeStartButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Start")
                    highlighted: true
                    visible: !wizard.expertMode
                    enabled: applet.workflowState === TvEnums.workflowSettings
                    onClicked: applet.startTest()
                }
            }

            TvSectionClean {
                objectName: "normativeZeroPointSection"
                title: qsTranslate("Applet::Tightness", "Step 1: Set Zero point")
                header: TvSectionToolBar {
                    TvElevatedButton {
                        objectName: "normativeZeroPointButton"
                        text: qsTranslate("Applet::Tightness", "Zero Point")
                        enabled: applet.workflowState === TvEnums.workflowSettings
                        onClicked: applet.controller.setZeroPoint()
                    }
                }
                Column {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    TvLabel {
                        width: parent.width - 2 * parent.padding
                        wrapMode: Text.WordWrap
                        text: "• " + qsTranslate("Applet::Tightness",
                                                 "Please set the zero point while there is no pressure on the measuring device")
                    }
                    TvLabel {
                        width: parent.width - 2 * parent.padding
                        wrapMode: Text.WordWrap
                        text: "• " + qsTranslate("Applet::NormativePressureTests",
                                                 "Before removing the hoses, carefully release the pressure in the system") + "."
                    }
                }
            }

            TvSectionClean {
                objectName: "normativeSettingsSection"
                title: qsTranslate("Applet::Tightness", "Step 2: Measurement settings")

                Grid {
                    id: settingsGrid
                    objectName: "normativeSettingsGrid"
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    columns: wizard._columns
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appMediumSpacing
                    readonly property real cellWidth: (width - 2 * padding - (columns - 1) * columnSpacing) / columns

                    TvTextField {
                        id: fieldOfUseField
                        objectName: "normativeFieldOfUseField"
                        width: settingsGrid.cellWidth
                        readOnly: true
                        title: qsTranslate("Applet::NormativePressureTests", "Field of usage")
                        text: applet.controller ? qsTranslate("Applet::NormativePressureTests",
                                                              applet.controller.currentTestObject) : ""
                    }
                    Item {
                        width: settingsGrid.columns > 1 ? settingsGrid.cellWidth : 0
                        height: 1
                        visible: settingsGrid.columns > 1
                    }

                    TvTextField {
                        id: testMediumText
                        objectName: "normativeTestMediumText"
                        width: settingsGrid.cellWidth
                        readOnly: true
                        visible: !!applet.controller && applet.controller.testMediums.length === 1
                        title: qsTranslate("Applet::NormativePressureTests", "Test medium")
                        text: applet.controller && applet.controller.testMediums.length > 0
                              ? qsTranslate("Applet::NormativePressureTests", applet.controller.testMediums[0]) : ""
                    }
                    TvTitledComboBox {
                        id: testMediumField
                        objectName: "normativeTestMediumField"
                        width: settingsGrid.cellWidth
                        visible: !!applet.controller && applet.controller.testMediums.length > 1
                        enabled: wizard.enabled && comboBox.count > 1
                        title: qsTranslate("Applet::Tightness", "Select test medium")
                        readonly property var entries: applet.controller ? applet.controller.testMediums : []
                        comboBox.model: entries.map(entry => qsTranslate("Applet::NormativePressureTests", entry))
                        onEntriesChanged: comboBox.currentIndex = 0
                        Connections {
                            target: testMediumField.comboBox
                            function onActivated(index) {
                                if (index >= 0)
                                    applet.controller.setCurrentTestMedium(testMediumField.entries[index])
                            }
                        }
                    }

                    TvTitledComboBox {
                        id: environmentField
                        objectName: "normativeEnvironmentField"
                        width: settingsGrid.cellWidth
                        readonly property var settings: applet.controller ? applet.controller.selectedMeasEnvironments : null
                        visible: !!settings && settings.length > 0
                        enabled: wizard.enabled && !!settings && settings.length > 1
                        title: wizard.environmentTitle()
                        comboBox.model: settings
                        comboBox.textRole: "dataObjectString"
                        comboBox.currentIndex: settings ? Math.max(0, settings.currentIndex) : 0
                        Connections {
                            target: environmentField.comboBox
                            function onActivated(index) {
                                if (index < 0 || !environmentField.settings)
                                    return
                                environmentField.settings.currentIndex = index
                                applet.controller.currentMeasurementEnv = environmentField.settings.get(index)
                            }
                        }
                    }

                    TvTextField {
                        id: operatingPressureText
                        objectName: "normativeOperatingPressureText"
                        width: settingsGrid.cellWidth
                        readOnly: true
                        readonly property var settings: applet.controller ? applet.controller.selectedOperatingPressures : null
                        readonly property var row: applet.controller ? applet.controller.currentOperatingPressure : null
                        visible: !!settings && settings.length === 1
                        title: qsTranslate("Applet::NormativePressureTests", "Operating pressure")
                               + " [" + (row ? row.unit : "") + "]"
                        text: row ? row.value : ""
                    }
                    TvTitledComboBox {
                        id: operatingPressureField
                        objectName: "normativeOperatingPressureField"
                        width: settingsGrid.cellWidth
                        readonly property var settings: applet.controller ? applet.controller.selectedOperatingPressures : null
                        visible: !!settings && settings.length > 1
                        enabled: wizard.enabled && !!settings && settings.length > 1
                        title: qsTranslate("Applet::NormativePressureTests", "Select operating pressure")
                        comboBox.model: settings
                        comboBox.textRole: "dataObjectString"
                        comboBox.currentIndex: settings ? Math.max(0, settings.currentIndex) : 0
                        Connections {
                            target: operatingPressureField.comboBox
                            function onActivated(index) {
                                if (index < 0 || !operatingPressureField.settings)
                                    return
                                operatingPressureField.settings.currentIndex = index
                                applet.controller.currentOperatingPressure = operatingPressureField.settings.get(index)
                            }
                        }
                    }

                    TvTextField {
                        id: testPressureField
                        objectName: "normativeTestPressureField"
                        width: settingsGrid.cellWidth
                        readonly property var settings: applet.controller ? applet.controller.selectedTestPressures : null
                        visible: !!settings && settings.length > 0
                        readOnly: !wizard.testPressureEditable
                        title: qsTranslate("Applet::NormativePressureTests", "Test pressure")
                               + " [" + wizard.testPressureUnit + "]"
                        text: wizard.testPressureRow && !wizard.testPressureEditable
                              ? qsTranslate("Applet::NormativePressureTests", wizard.testPressureRow.value) : ""
                        placeholderText: wizard.testPressureEditable
                                         ? qsTranslate("Applet::NormativePressureTests", "Default is") + " "
                                           + qsTranslate("Applet::NormativePressureTests", wizard.testPressureRow.value)
                                         : ""
                        maximumLength: wizard.testPressureEditable ? 5 : 32767
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        validator: DoubleValidator {
                            bottom: 0.01
                            top: wizard.testPressureTop
                            decimals: 2
                            notation: DoubleValidator.StandardNotation
                            locale: applet.localeName
                        }
                        ownErrorCheck: true
                        inputError: wizard.testPressureState === "warning"
                        helperText: wizard.testPressureState === "warning"
                                    ? qsTranslate("Applet::NormativePressureTests", "enter valid value")
                                    : wizard.testPressureState === "success"
                                      ? qsTranslate("Applet::NormativePressureTests", "value valid") : ""
                        errorText: helperText
                        onEditingFinished: wizard.takeTypedTestPressure()
                    }

                    TvTitledComboBox {
                        id: lineVolumeField
                        objectName: "normativeLineVolumeField"
                        width: settingsGrid.cellWidth
                        readonly property var entries: applet.controller ? applet.controller.lineVolumes : []
                        visible: entries.length > 0
                        enabled: wizard.enabled && entries.length > 1
                        title: qsTranslate("Applet::Tightness", "Select line volume")
                        comboBox.model: entries.map(entry => qsTranslate("Applet::NormativePressureTests", entry))
                        onEntriesChanged: comboBox.currentIndex = 0
                        Connections {
                            target: lineVolumeField.comboBox
                            function onActivated(index) {
                                if (index >= 0)
                                    applet.controller.setCurrentLineVolume(lineVolumeField.entries[index])
                            }
                        }
                    }

                    TvTitledSpinBox {
                        id: stabilizationField
                        objectName: "normativeStabilizationField"
                        width: settingsGrid.cellWidth
                        enabled: !!applet.controller && applet.controller.usePreMeasurement
                        title: qsTranslate("Applet::Tightness", "Stabilization Time")
                        spinBox.editable: false
                        spinBox.from: 0
                        spinBox.to: 1440
                        spinBox.value: applet.controller ? Math.ceil(applet.controller.maximumStabilizationTime / 60) : 0
                        spinBox.textFromValue: function(value, locale) { return wizard.minutesText(value) }
                        Connections {
                            target: stabilizationField.spinBox
                            function onValueModified() {
                                applet.controller.setMaximumStabilizationTime(stabilizationField.spinBox.value * 60)
                            }
                        }
                    }
                    TvTitledSpinBox {
                        id: measurementTimeField
                        objectName: "normativeMeasurementTimeField"
                        width: settingsGrid.cellWidth
                        title: qsTranslate("Applet::Tightness", "Measurement Time")
                        spinBox.editable: false
                        spinBox.from: 0
                        spinBox.to: 1440
                        spinBox.value: applet.controller ? Math.ceil(applet.controller.maximumMeasurementTime / 60) : 0
                        spinBox.textFromValue: function(value, locale) { return wizard.minutesText(value) }
                        Connections {
                            target: measurementTimeField.spinBox
                            function onValueModified() {
                                applet.controller.setMaximumMeasurementTime(measurementTimeField.spinBox.value * 60)
                            }
                        }
                    }

                    TvTextField {
                        id: allowedLossField
                        objectName: "normativeAllowedLossField"
                        width: settingsGrid.cellWidth
                        readOnly: true
                        readonly property var row: applet.controller ? applet.controller.currentAllowedPressureLoss : null
                        title: qsTranslate("Applet::Tightness", "Allowed Pressure Loss") + " [" + (row ? row.unit : "") + "]"
                        text: row ? row.value
                                  : applet.controller ? Number(applet.controller.allowedPressureLoss)
                                                        .toLocaleString(Qt.locale(applet.localeName), "f", 1) : ""
                    }
                }
            }

            TvSectionClean {
                objectName: "normativeConnectSection"
                title: qsTranslate("Applet::Tightness", "Step 3: Connect device to system")
                TvLabel {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    wrapMode: Text.WordWrap
                    text: "• " + qsTranslate("Applet::Tightness", "Connect Measurement Device with System you want to test") + "."
                }
            }

            TvSectionClean {
                objectName: "normativePressurizeSection"
                title: qsTranslate("Applet::Tightness", "Step 4: Pressurize")

                Grid {
                    id: pressurizeGrid
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    columns: applet.width < GlobalVars.maxPhoneWidth ? 1 : 2
                    spacing: GlobalVars.appLargeSpacing
                    readonly property real cellWidth: (width - 2 * padding - (columns - 1) * spacing) / columns

                    Column {
                        width: pressurizeGrid.cellWidth
                        spacing: GlobalVars.appMediumSpacing
                        TvLabel {
                            objectName: "normativePressurizeLabel"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: "• " + qsTranslate("Applet::NormativePressureTests",
                                                     "Pressurize system with set test pressure: %1")
                                  .arg(testPressureField.text + " " + wizard.testPressureUnit)
                        }
                        TvLabel {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: "• " + qsTranslate("Applet::NormativePressureTests",
                                                     "Start measurement after applying test pressure") + "."
                        }
                    }

                    Item {
                        width: pressurizeGrid.cellWidth
                        height: gauge.height

                        TvCircularSlider {
                            id: gauge
                            objectName: "normativeGauge"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: GlobalVars.width278
                            height: width
                            rotation: 180
                            startAngle: 40
                            endAngle: 320
                            interactive: false
                            capStyle: Qt.FlatCap
                            readonly property real testPressure: applet.controller ? applet.controller.currentTestPressureValue : 0
                            minValue: 0
                            maxValue: applet.controller && applet.controller.currentTestPressure ? 2 * testPressure : 100
                            value: applet.controller && applet.controller.hasMeasurementData && testPressure > 0
                                   ? applet.controller.currentPressureValue : 0
                            progressColor: value < testPressure ? "#FF0000"
                                                                : value < 1.1 * testPressure ? "#50FA7B" : "orange"

                            // The needle, from the centre to the value.
                            Rectangle {
                                objectName: "normativeGaugeNeedle"
                                width: GlobalVars.appMediumSpacing
                                height: gauge.height / 2
                                radius: width / 2
                                color: "#16171C"
                                x: gauge.width / 2 - width / 2
                                y: 0
                                antialiasing: true
                                transform: Rotation {
                                    origin.x: GlobalVars.appMediumSpacing / 2
                                    origin.y: gauge.height / 2
                                    angle: Math.max(gauge.startAngle, Math.min(gauge.endAngle, gauge.angle))
                                }
                            }

                            TvLabel {
                                id: gaugeValueLabel
                                objectName: "normativeGaugeValue"
                                anchors.centerIn: parent
                                anchors.verticalCenterOffset: gauge.height / 5
                                rotation: -180
                                font: TvStyle.textTheme.headline5
                                text: Number(gauge.value).toLocaleString(Qt.locale(applet.localeName), "f", 1)
                                      + " " + wizard.testPressureUnit
                            }
                            Repeater {
                                model: [0, 0.5, 1]
                                TvLabel {
                                    required property real modelData
                                    readonly property real a: (gauge.startAngle + modelData * (gauge.endAngle - gauge.startAngle))
                                                              * Math.PI / 180
                                    readonly property real r: gauge.width / 2 - 40
                                    rotation: -180
                                    x: gauge.width / 2 + r * Math.sin(a) - width / 2
                                    y: gauge.height / 2 - r * Math.cos(a) - height / 2
                                    text: Number(gauge.minValue + modelData * (gauge.maxValue - gauge.minValue))
                                          .toLocaleString(Qt.locale(applet.localeName), "f", 1)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // --- pages -------------------------------------------------------------------

    property list<Item> _pages: [
        TvAppletPage {
            id: fieldPage
            objectName: "normativeFieldPage"
            title: qsTranslate("Applet::NormativePressureTests", "Select field of usage")

            TvSectionClean {
                width: parent ? parent.width : 0
                title: qsTranslate("Applet::NormativePressureTests", "Select field of usage")

                TvVerticalListView {
                    id: fieldOfUsageList
                    objectName: "normativeFieldOfUsageList"
                    width: parent ? parent.width : 0
                    height: Math.max(contentHeight, fieldPage.height - 120)
                    spacing: GlobalVars.appLargeSpacing
                    model: applet.pressureTestsDataModel ? applet.pressureTestsDataModel.fieldOfUseList : []
                    currentIndex: -1
                    onCurrentIndexChanged: {
                        if (currentIndex === -1 && applet.controller)
                            applet.controller.currentTestObject = ""
                    }
                    onModelChanged: currentIndex = -1

                    delegate: TvElevatedItem {
                        required property int index
                        required property string modelData
                        width: ListView.view ? ListView.view.width - 2 * GlobalVars.space3 : 0
                        x: GlobalVars.space3
                        height: fieldDelegate.implicitHeight
                        elevation: 1

                        TvItemDelegate {
                            id: fieldDelegate
                            objectName: "normativeField_" + index
                            width: parent.width
                            radius: GlobalVars.space6
                            highlighted: fieldOfUsageList.currentIndex === index
                            font.weight: Font.Medium
                            alignment: Qt.AlignCenter
                            text: qsTranslate("Applet::NormativePressureTests", modelData)
                            onClicked: applet.chooseFieldOfUse(index, modelData)
                        }
                    }
                }
            }
        },
        TvAppletPage {
            id: testPage
            objectName: "normativeTestPage"
            title: qsTranslate("Applet::NormativePressureTests", "Select pressure test for %1")
                   .arg(applet.controller ? qsTranslate("Applet::NormativePressureTests", applet.controller.currentTestObject) : "")

            TvSectionClean {
                width: parent ? parent.width : 0
                title: testPage.title

                Loader {
                    id: pressureTestSelectionLoader
                    objectName: "pressureTestSelectionLoader"
                    width: parent ? parent.width : 0
                    active: applet.currentStackSelectionPageIndex >= applet.testPageIndex
                    sourceComponent: TvVerticalListView {
                        id: testList
                        objectName: "normativeTestList"
                        width: pressureTestSelectionLoader.width
                        height: Math.max(contentHeight, 200)
                        spacing: GlobalVars.appLargeSpacing
                        model: applet.filteredPressureTestsDataModel
                        currentIndex: -1
                        Component.onCompleted: currentIndex = -1
                        onModelChanged: currentIndex = -1
                        onCurrentIndexChanged: {
                            if (currentIndex === -1 && applet.controller)
                                applet.controller.selectedPressureTest = null
                        }

                        delegate: TvSubSectionCleanDelegate {
                            id: testDelegate
                            required property int index
                            required property var dataObject
                            objectName: "normativeTest_" + index
                            width: ListView.view ? ListView.view.width : 0
                            elevation: 1
                            collapsible: true
                            collapsed: testList.currentIndex !== index
                            highlighted: testList.currentIndex === index
                            title: dataObject ? qsTranslate("Applet::NormativePressureTests", dataObject.testName) : ""
                            onClicked: applet.tapTest(index, dataObject)

                            Column {
                                width: parent ? parent.width : 0
                                spacing: GlobalVars.appMediumSpacing
                                visible: !testDelegate.collapsed

                                AppletStatusView {
                                    width: parent.width
                                    controller: applet.controller
                                    title: qsTranslate("Applet::NormativePressureTests", "Device status")
                                    elevation: 0
                                    titleBottomLine: false
                                    backgroundBorderWidth: 0
                                    compatibleDevicesVisible: true
                                }
                                TvElevatedButton {
                                    objectName: "normativeSelectButton_" + testDelegate.index
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    highlighted: true
                                    text: qsTranslate("Applet::NormativePressureTests", "Select")
                                    enabled: !!applet.controller && applet.controller.isCompatible
                                    onClicked: applet.selectPressureTest()
                                }
                            }
                        }
                    }
                }
            }
        },
        TvAppletPage {
            id: preparationsPage
            objectName: "normativePreparationsPage"
            title: applet.preparationsTitle
            enabled: applet.inSettings

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                Loader {
                    id: dataViewLoader
                    objectName: "normativeDataViewLoader"
                    width: parent ? parent.width : 0
                    active: applet.currentStackSelectionPageIndex >= applet.preparationsPageIndex
                    visible: applet.expertMode || (!!applet.preparationWizard && applet.preparationWizard.currentIndex === 0)
                    sourceComponent: DataViewSection {
                        objectName: "normativeDataViewSection"
                        holdButtonComponent: null
                        resetMinMaxButtonComponent: null
                        resetAverageButtonComponent: null
                        editModeToggleComponent: null
                    }
                }

                Loader {
                    id: wizardLoader
                    objectName: "normativeWizardLoader"
                    width: parent ? parent.width : 0
                    active: applet.currentStackSelectionPageIndex >= applet.preparationsPageIndex
                    sourceComponent: wizardComponent
                }
            }
        },
        GraphViewPage {
            id: stabilizationPage
            objectName: "normativeStabilizationPage"
            title: qsTranslate("Applet::Tightness", "Stabilization")
            settingsButtonEnabled: !!applet.controller && applet.workflowState !== TvEnums.workflowMeasurement
            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "normativeSkipButton"
                    text: qsTranslate("Applet::Tightness", "Skip")
                    enabled: applet.workflowState === TvEnums.workflowPreMeasurement
                    onClicked: applet.controller.incrementWorkflowState(TvEnums.workflowPreMeasurement)
                }
            }
            Binding {
                target: stabilizationPage.dataView
                property: "visible"
                value: applet.workflowState === TvEnums.workflowPreMeasurement
            }
            onChartViewCreated: (index) => {
                if (index !== 0 || !chartView)
                    return
                chartView.enableStateHandling = false
                chartView.imageName = "graph1.png"
                if (applet.controller && applet.controller.chartSettings) {
                    applet.controller.chartSettings.autoScaleY1 = false
                    applet.controller.chartSettings.autoScaleY2 = false
                }
                applet.stabiChartView = chartView
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, title, 1)
            }
            onGraphSettingsChanged: {
                if (applet.workflowState === TvEnums.workflowPostMeasurement && applet.measureChartView) {
                    applet.measureChartView.chart.setChartRangeSettings()
                    applet.measureChartView.saveChartToPng()
                }
            }
            onGraphImagesReset: sharePageItem.measurementInput.removeMeasurementGraph("all")
        },
        GraphViewPage {
            id: measurementPage
            objectName: "normativeMeasurementPage"
            title: qsTranslate("Applet::Tightness", "Measurement")
            settingsButtonEnabled: !!applet.controller && applet.workflowState !== TvEnums.workflowPreMeasurement
            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "normativeStopButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Stop")
                    enabled: applet.workflowState === TvEnums.workflowMeasurement
                    onClicked: applet.controller.incrementWorkflowState(TvEnums.workflowMeasurement)
                }
            }
            Binding {
                target: measurementPage.dataView
                property: "visible"
                value: applet.workflowState === TvEnums.workflowMeasurement
                       || applet.workflowState === TvEnums.workflowPostMeasurement
            }
            onChartViewCreated: (index) => {
                if (index !== 0 || !chartView)
                    return
                chartView.enableStateHandling = false
                chartView.imageName = "graph2.png"
                applet.measureChartView = chartView
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, title, 2)
            }
            onGraphSettingsChanged: {
                if (applet.workflowState === TvEnums.workflowPostMeasurement && applet.stabiChartView) {
                    applet.stabiChartView.chart.setChartRangeSettings()
                    applet.stabiChartView.saveChartToPng()
                }
            }
            onGraphImagesReset: sharePageItem.measurementInput.removeMeasurementGraph("all")
        },
        SharePage {
            id: sharePageItem
            objectName: "normativeSharePage"
        }
    ]

    // A click on a field of usage: the test list shows its tests (of the
    // locale's country in German), then the next page.
    function chooseFieldOfUse(index, fieldOfUse) {
        fieldOfUsageList.currentIndex = index
        if (filteredPressureTestsDataModel)
            filteredPressureTestsDataModel.setFilterString(filterStringFor(fieldOfUse))
        controller.currentTestObject = fieldOfUse
        if (pressureTestSelectionLoader.item)
            pressureTestSelectionLoader.item.currentIndex = -1
        _later(250, function() { applet.setCurrentStackSelectionPageIndex(applet.testPageIndex) })
    }

    // A click on a test: it suits the connected module or not.
    function tapTest(index, test) {
        const list = pressureTestSelectionLoader.item
        if (!list || !test)
            return
        list.currentIndex = index
        controller.setCurrentCompatibleDevices(test.compatibleQorbsSens)
        if (!controller.isCompatible)
            return
        _info(qsTranslate("Applet::NormativePressureTests", "%1 preparations")
              .arg(qsTranslate("Applet::NormativePressureTests", test.testName)))
        _later(350, function() { applet.selectPressureTest() })
    }
}
