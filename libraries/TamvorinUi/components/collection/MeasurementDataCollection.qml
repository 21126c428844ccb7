import QtQuick
import QtQuick.Controls.Material
import TamvorinUi
import TamvorinUi.Components.Input
import TamvorinUi.Components.DataView

// The stored measurements without a project, in the measurement collection
// dialog: the measuring location of a measurement about to be stored, the
// list of stored measurements, and the summary of one of them. Everything is
// read and stored through "measurementInterface" and "locationInterface";
// the hosting applet's share page asks the questions and stores the
// measurement. The dialog decides the store mode and calls
// saveCurrentMeasurement from its Save button.
Item {
    id: root
    objectName: "measurementDataCollection"

    // The hosting applet's controller and the applet itself (its share page).
    property var appletController: null
    property var currentApplet: null
    // True: the current measurement is about to be added to the collection.
    property bool storeMeasurementCollection: false
    readonly property alias stackViewDepth: stackView.depth
    readonly property alias stackView: stackView
    // The location of the shown record, as locationInterface lists it
    // (index 1..6 are shown); empty when the record names none we know.
    property var locationValues: []

    readonly property var sharePage: currentApplet && currentApplet.sharePage ? currentApplet.sharePage : null
    readonly property var _measurements: typeof measurementInterface !== "undefined" ? measurementInterface : null
    readonly property var _locations: typeof locationInterface !== "undefined" ? locationInterface : null

    property Component headerComponent: Component {
        TvSectionToolBarSmall {
            iconButtonsOnly: true
            toolbarAlignment: Qt.AlignCenter
            TvElevatedButton {
                objectName: "deleteAllButton"
                text: qsTranslate("TamvorinUi::SharePage", "Delete all")
                onClicked: root.askDeleteAll()
            }
        }
    }
    property Component footerComponent: Component {
        CollectionFooter { collection: root }
    }
    readonly property var components: [locationPageComponent, listPageComponent, summaryPageComponent]

    // Stores the location typed on the location page and the applet's
    // measurement, then lists the collection (reloaded half a second later,
    // once the database has it).
    function saveCurrentMeasurement() {
        const page = stackView.currentItem
        if (page && typeof page.saveCurrentLocation === "function")
            page.saveCurrentLocation()
        if (sharePage) {
            sharePage.locationInput.prepareLocationInput(true)
            sharePage.measurementInput.saveCurrentMeasurement(false)
        }
        stackView.push(listPageComponent)
        _later(500, function() {
            if (root._measurements)
                root._measurements.loadStoredMeasurements(root._measurements.measurementType)
        })
    }

    function askDeleteAll() {
        if (sharePage)
            sharePage.showWarningDialog(qsTranslate("TamvorinUi::SharePage", "Delete all"),
                                        qsTranslate("TamvorinUi::SharePage", "Do you really want to delete all measurements?"),
                                        "clear_all_measurements")
    }

    // Shows the record of a row of the list with its own location: the
    // record's location key picks it, not its row (the locations are not
    // listed in the order of the records).
    function showRecord(row) {
        const measurements = _measurements
        if (!measurements)
            return
        measurements.selectFilteredMeasurement(row)
        const record = measurements.measurement
        const key = record ? record.measLocKey : 0
        if (_locations && key > 0 && _locations.selectLocationByKey(key))
            locationValues = _locations.getLocationValues()
        else
            locationValues = []
        stackView.push(summaryPageComponent)
    }

    function removeRecord(row) {
        const measurements = _measurements
        if (!measurements || !measurements.filteredMeasurements)
            return
        const sourceRow = measurements.filteredMeasurements.getSourceModelIndex(row)
        if (sourceRow >= 0)
            measurements.removeMeasurement(sourceRow)
    }

    function goBack() {
        const page = stackView.currentItem
        if (page && page.flickable)
            page.flickable.contentY = 0
        stackView.pop()
        _later(250, function() {
            const shown = stackView.currentItem
            if (shown && shown.listViewCurrentIndex !== undefined)
                shown.listViewCurrentIndex = -1
        })
    }

    // The footer's words: what to do on the location page, else the page's title.
    function footerTitle() {
        const page = stackView.currentItem
        if (storeMeasurementCollection && stackView.depth === 1)
            return qsTranslate("TamvorinUi::Collection", "Fill in %1 and save").arg(page ? page.title : "")
        if (stackView.depth > 1 && page)
            return page.title
        return ""
    }

    // The address of a stored graph: the measurement interface resolves the
    // stored "/temp/<key>/..." form and relative paths against the
    // application data folder and builds the URL, so "#" or "%" in a folder
    // name stay part of the path.
    function graphSource(path) {
        if (!path || !_measurements)
            return ""
        return _measurements.pictureUrl(path, "")
    }

    function _later(interval, callback) {
        const task = function() {
            if (root)
                callback()
        }
        if (typeof callDelayedTask === "function")
            callDelayedTask(interval, task)
        else
            timerComponent.createObject(root, { interval: interval, task: task })
    }

    function _open() {
        if (!visible || stackView.depth > 0)
            return
        stackView.push(storeMeasurementCollection ? locationPageComponent : listPageComponent, {}, StackView.Immediate)
    }

    anchors.fill: parent

    // The host may set the store mode right after making the page: the
    // first page is chosen on the next turn.
    onVisibleChanged: {
        if (visible)
            Qt.callLater(_open)
        else
            stackView.clear(StackView.Immediate)
    }
    Component.onCompleted: Qt.callLater(_open)

    Connections {
        target: root._locations
        ignoreUnknownSignals: true
        function onLocationChanged() {
            if (root.stackView.depth > 0)
                root.locationValues = root._locations.getLocationValues()
        }
    }

    Component {
        id: timerComponent
        Timer {
            property var task
            running: true
            onTriggered: {
                task()
                destroy()
            }
        }
    }

    // The footer of every page (an inline component sees no ids of this
    // file: it is handed the collection).
    component CollectionFooter: ToolBar {
        id: footer
        objectName: "collectionFooter"
        property var collection: null
        signal backButtonClicked()
        Material.background: TvStyle.primaryColor
        implicitHeight: GlobalVars.toolBarHeight
        padding: 0

        ToolButton {
            id: backButton
            objectName: "collectionBackButton"
            ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
            ToolTip.delay: 600
            ToolTip.text: qsTranslate("TamvorinUi::ButtonTips", "Back")
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            icon.source: TvIcons.chevronLeft
            highlighted: true
            visible: !!footer.collection && footer.collection.stackViewDepth > 1
            onClicked: footer.collection.goBack()
        }
        TvLabel {
            objectName: "collectionFooterTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: GlobalVars.iconButtonWidth
            anchors.rightMargin: GlobalVars.iconButtonWidth
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font: TvStyle.textTheme.subtitle2
            color: TvStyle.primaryTextColor()
            text: footer.collection ? footer.collection.footerTitle() : ""
        }
    }

    Component {
        id: locationPageComponent

        TvAppletPage {
            id: locationPage
            objectName: "collectionLocationPage"
            contentPadding: 0
            title: locationForm.title

            function saveCurrentLocation() {
                locationForm.saveCurrentLocation()
            }

            LocationInput {
                id: locationForm
                objectName: "collectionLocationInput"
                width: parent ? parent.width : 0
                addressVisible: false
                collapsible: false
                collapsed: false
                Component.onCompleted: prepareLocationInput(true)
                onUndoClicked: {
                    if (measLocChanged && root.sharePage)
                        root.sharePage.showWarningDialog(qsTranslate("TamvorinUi::CustomerInputSection", "Undo"),
                                                         qsTranslate("TamvorinUi::CustomerInputSection", "Do you want to undo current changes?"),
                                                         "undo_loc")
                }
            }

            footer: CollectionFooter { collection: root }
        }
    }

    Component {
        id: listPageComponent

        TvAppletPage {
            id: listPage
            objectName: "collectionListPage"
            contentPadding: 0
            title: qsTranslate("TamvorinUi::Collection", "Stored measurements")

            property alias listViewCurrentIndex: listView.currentIndex
            readonly property alias listView: listView
            readonly property bool _onTop: StackView.status === StackView.Active

            TvSectionClean {
                id: listSection
                objectName: "collectionListSection"
                width: parent ? parent.width : 0
                title: listPage.title
                header: Loader {
                    objectName: "collectionListHeader"
                    sourceComponent: root.headerComponent
                }

                TvVerticalListView {
                    id: listView
                    objectName: "collectionListView"
                    width: parent ? parent.width : 0
                    // The section takes its height from the list's implicit
                    // height: with only a height, its frame closed below the
                    // header and the rows lay over its edge.
                    implicitHeight: !visible ? 0
                                             : Math.max(0, listPage.height
                                                           - (listSection.header ? listSection.header.height : 0)
                                                           - 3 * GlobalVars.space24 - listPage._footerHeight)
                    height: implicitHeight
                    visible: !!root._measurements && !!root._measurements.measurementModel
                             && root._measurements.measurementModel.count > 0
                    focus: true
                    currentIndex: -1
                    clip: true
                    model: listPage._onTop && root._measurements ? root._measurements.filteredMeasurements : null
                    // A new model makes its first row current; no row is chosen yet.
                    onModelChanged: currentIndex = -1

                    delegate: TvItemDelegate {
                        id: row
                        required property int index
                        required property var dataObject
                        readonly property var values: dataObject ? dataObject.values : []
                        objectName: "collectionRow"
                        width: ListView.view ? ListView.view.width : 0
                        text: values.length > 0 ? values[0] : ""
                        secondaryText: values.length > 1 ? values[1] : ""
                        drawSeparator: true
                        textFont: TvStyle.textTheme.subtitle2
                        highlighted: ListView.isCurrentItem
                        rightPadding: GlobalVars.iconButtonWidth + GlobalVars.appMediumSpacing
                        onClicked: {
                            listView.currentIndex = index
                            root.showRecord(index)
                        }

                        ToolButton {
                            objectName: "collectionRemoveButton"
                            ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                            ToolTip.delay: 600
                            ToolTip.text: qsTranslate("TamvorinUi::ButtonTips", "Remove from the collection")
                            anchors.right: parent.right
                            anchors.rightMargin: GlobalVars.appMediumSpacing
                            anchors.verticalCenter: parent.verticalCenter
                            width: GlobalVars.iconButtonWidth
                            flat: true
                            icon.source: TvIcons.trashCan
                            onClicked: root.removeRecord(row.index)
                        }
                    }
                }
            }

            footer: CollectionFooter { collection: root }
        }
    }

    Component {
        id: summaryPageComponent

        TvAppletPage {
            id: summaryPage
            objectName: "collectionSummaryPage"
            contentPadding: 0
            title: qsTranslate("TamvorinUi::Collection", "Summary")

            readonly property var record: root._measurements ? root._measurements.measurement : null
            readonly property var labels: root._measurements ? root._measurements.getMeasurementTranslations() : []
            readonly property var locationLabels: root._locations ? root._locations.getLocationTranslations() : []
            readonly property var graphPaths: root._measurements ? root._measurements.graphImagePaths(record) : []
            readonly property string result: record ? record.measResult : ""
            readonly property int _columns: typeof appletColumns !== "undefined" ? appletColumns : 2

            function _label(list, index) {
                return list && list[index] !== undefined ? list[index] : ""
            }
            function _resultColour(text) {
                return text === "pass" ? "green" : text === "fail" ? "red" : "black"
            }

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                TvSectionClean {
                    objectName: "collectionLocationSection"
                    width: parent.width
                    title: qsTranslate("TamvorinUi::LocationInput", "Location")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appMediumSpacing
                        Repeater {
                            model: ["office-building", "home-group", "home", "home-map-marker", "information",
                                "information"]
                            delegate: InputFieldRow {
                                required property int index
                                required property string modelData
                                objectName: "collectionLocationField"
                                width: parent ? parent.width : 0
                                iconName: modelData
                                readOnly: true
                                title: summaryPage._label(summaryPage.locationLabels, index + 6) + ":"
                                text: root.locationValues && root.locationValues.length > index + 1
                                      ? root.locationValues[index + 1] : ""
                            }
                        }
                    }
                }

                TvSectionClean {
                    objectName: "collectionDataSection"
                    width: parent.width
                    title: qsTranslate("TamvorinUi::Collection", "Data")

                    DataView {
                        objectName: "collectionDataView"
                        width: parent ? parent.width : 0
                        large: true
                        dataViewInterface: root._measurements ? root._measurements.dataViewInterface : null
                    }
                }

                TvSectionClean {
                    objectName: "collectionMeasurementSection"
                    width: parent.width
                    title: qsTranslate("TamvorinUi::MeasurementInput", "Measurement")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appLargeSpacing

                        TvSubSectionClean {
                            width: parent.width
                            title: summaryPage._label(summaryPage.labels, 0)

                            Grid {
                                id: detailsGrid
                                width: parent ? parent.width : 0
                                columns: summaryPage._columns
                                columnSpacing: GlobalVars.appMediumSpacing
                                rowSpacing: GlobalVars.appMediumSpacing
                                readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

                                InputFieldRow {
                                    objectName: "collectionDateField"
                                    width: detailsGrid.cellWidth
                                    iconName: "credit-card-clock"
                                    readOnly: true
                                    title: summaryPage._label(summaryPage.labels, 1) + ":"
                                    text: summaryPage.record ? summaryPage.record.measDate : ""
                                }
                                InputFieldRow {
                                    objectName: "collectionTypeField"
                                    width: detailsGrid.cellWidth
                                    iconName: "information"
                                    readOnly: true
                                    title: summaryPage._label(summaryPage.labels, 2) + ":"
                                    text: summaryPage.record ? summaryPage.record.measType : ""
                                }
                                InputFieldRow {
                                    objectName: "collectionCommentField"
                                    width: detailsGrid.cellWidth
                                    iconName: "information"
                                    readOnly: true
                                    title: summaryPage._label(summaryPage.labels, 5) + ":"
                                    text: summaryPage.record ? summaryPage.record.measComment : ""
                                }
                                TvTitledItem {
                                    width: detailsGrid.cellWidth
                                    title: summaryPage._label(summaryPage.labels, 6) + ":"

                                    Item {
                                        width: parent ? parent.width : 0
                                        implicitHeight: Math.max(resultBox.visible ? resultBox.implicitHeight : 0,
                                                                 resultArea.visible ? resultArea.implicitHeight : 0)
                                        height: implicitHeight

                                        ComboBox {
                                            id: resultBox
                                            objectName: "collectionResultBox"
                                            readonly property var words: ["pass", "fail"]
                                            width: parent.width
                                            enabled: false
                                            visible: words.indexOf(summaryPage.result) >= 0
                                            model: [qsTranslate("TamvorinUi::MeasurementInput", "pass"),
                                                qsTranslate("TamvorinUi::MeasurementInput", "fail")]
                                            currentIndex: words.indexOf(summaryPage.result)
                                            readonly property color textColour: currentIndex === 0 ? "green"
                                                                              : currentIndex === 1 ? "red"
                                                                              : TvStyle.foregroundColor
                                            contentItem: TvLabel {
                                                leftPadding: GlobalVars.space12
                                                verticalAlignment: Text.AlignVCenter
                                                text: resultBox.displayText
                                                color: resultBox.textColour
                                            }
                                        }
                                        TvTextArea {
                                            id: resultArea
                                            objectName: "collectionResultText"
                                            width: parent.width
                                            visible: !resultBox.visible
                                            readOnly: true
                                            wrapMode: TextEdit.WordWrap
                                            text: summaryPage.result.length > 0
                                                  ? qsTranslate("TamvorinUi::MeasurementInput", summaryPage.result) : ""
                                            color: summaryPage._resultColour(summaryPage.result)
                                        }
                                    }
                                }
                            }
                        }

                        TvSubSectionClean {
                            width: parent.width
                            title: summaryPage._label(summaryPage.labels, 3)

                            Column {
                                width: parent ? parent.width : 0
                                spacing: GlobalVars.appMediumSpacing

                                TvLabel {
                                    objectName: "noGraphsLabel"
                                    width: parent.width
                                    visible: summaryPage.graphPaths.length === 0
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                    text: qsTranslate("TamvorinUi::MeasurementInput", "No measurement graphs available")
                                }
                                Repeater {
                                    model: summaryPage.graphPaths
                                    delegate: TvTitledItem {
                                        id: graphItem
                                        required property int index
                                        required property string modelData
                                        objectName: "collectionGraph"
                                        visible: modelData.length > 0
                                        title: (summaryPage.record ? summaryPage.record.measType : "") + " " + (index + 1)
                                        width: Math.min(GlobalVars.width254 * 2, parent ? parent.width : 0)

                                        Image {
                                            objectName: "collectionGraphImage"
                                            width: parent ? parent.width - 2 * GlobalVars.space6 : 0
                                            x: GlobalVars.space6
                                            height: graphItem.width * 9 / 16
                                            fillMode: Image.PreserveAspectFit
                                            verticalAlignment: Image.AlignVCenter
                                            cache: false
                                            sourceSize.height: height
                                            source: root.graphSource(graphItem.modelData)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            footer: CollectionFooter { collection: root }
        }
    }

    StackView {
        id: stackView
        objectName: "collectionStackView"
        anchors.fill: parent
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        enabled: root.visible && stackView.depth > (root.storeMeasurementCollection ? 2 : 1)
        onActivated: root.goBack()
    }
}
