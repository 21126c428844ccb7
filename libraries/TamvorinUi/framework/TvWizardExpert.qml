import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import TamvorinUi

// Several sections as a guided sequence. In wizard mode one section at a time
// under a row of numbered steps, each with "Back" and "Continue" ("Finish" on
// the last); in expert mode all sections below one another, with one
// "Finish" under the last. The children are the sections; a section title
// begins with its step label and a colon ("2: Pressure"). The arrangement is
// chosen by expertMode when the wizard is complete; a later switch changes
// only the footers and which sections are expanded.
//
// The sections are placed by the wizard itself (a Qt Quick Controls
// Container would take the items of its own arrangement for sections).
Control {
    id: wizard

    // The sections, in step order.
    default property list<Item> sections
    property int currentIndex: 0
    readonly property int count: sections.length

    property bool expertMode: false
    // The last footer has a "Back" beside "Finish".
    property bool customizedLastBackButton: false
    // The footers are laid out for subsections.
    property bool useSubSections: false
    // In wizard mode the sections that are not current are disabled.
    property bool defaultEnabled: true
    property int toolbarAlignment: Qt.AlignCenter
    // Set when the user pressed "Finish".
    property bool finished: false
    // The next "Continue" click does not advance (see cancel()).
    property bool cancelAction: false
    property bool continueEnabled: true

    property Component backButtonComponent: Component {
        TvElevatedButton {
            text: qsTranslate("TamvorinUi::WizardExpert", "Back")
            onClicked: wizard._stepBack()
        }
    }
    property Component continueButtonComponent: Component {
        TvElevatedButton {
            text: qsTranslate("TamvorinUi::WizardExpert", "Continue")
            enabled: wizard.continueEnabled
            onPressed: wizard.continueTriggered(wizard.currentIndex)
            onClicked: wizard._continue()
        }
    }
    property Component lastBackButtonComponent: Component {
        TvElevatedButton {
            text: qsTranslate("TamvorinUi::WizardExpert", "Back")
            visible: wizard.customizedLastBackButton
            onClicked: wizard._stepBack()
        }
    }
    property Component finishButtonComponent: Component {
        TvElevatedButton {
            text: qsTranslate("TamvorinUi::WizardExpert", "Finish")
            highlighted: true
            onClicked: wizard.finished = true
        }
    }

    // The arrangement chosen at completion: true for the expert column.
    readonly property bool arrangedAsExpert: _arrangedAsExpert
    // Step labels and flags of the indicator row.
    readonly property var steps: _steps
    readonly property bool footersAdded: _footersAdded
    readonly property var currentItem: itemAt(currentIndex)

    // Emitted on the press of a "Continue" button, before the step changes;
    // a handler that finds the step's input unacceptable calls cancel().
    signal continueTriggered(int index)

    function cancel() {
        cancelAction = true
    }

    function reset() {
        currentIndex = 0
        finished = false
        continueEnabled = true
    }

    property bool _arrangedAsExpert: false
    property var _steps: []
    property bool _footersAdded: false

    function _stepBack() {
        if (currentIndex > 0)
            currentIndex = currentIndex - 1
    }

    function _continue() {
        if (cancelAction) {
            cancelAction = false
            return
        }
        if (currentIndex < count - 1)
            currentIndex = currentIndex + 1
    }

    function itemAt(index) {
        return index >= 0 && index < sections.length ? sections[index] : null
    }

    function _updateVisibility() {
        for (let i = 0; i < count; ++i) {
            const section = itemAt(i)
            if (!section)
                continue
            if (expertMode) {
                section.collapsed = false
                section.enabled = true
            } else if (i === currentIndex) {
                section.collapsed = false
                section.enabled = true
            } else {
                section.collapsed = true
                section.enabled = !defaultEnabled
            }
        }
    }

    function _addFooters() {
        for (let i = 0; i < count; ++i) {
            const section = itemAt(i)
            if (!section || section.footer)
                continue
            section.footer = _footerComponent.createObject(section, { index: i, isLast: i === count - 1 })
        }
        _footersAdded = true
    }

    function _later(interval, callback) {
        // A task that comes after this item was destroyed does nothing.
        const task = function() {
            if (wizard)
                callback()
        }
        if (typeof callDelayedTask === "function")
            callDelayedTask(interval, task)
        else
            _timerComponent.createObject(wizard, { interval: interval, task: task })
    }

    width: parent ? parent.width : GlobalVars.minApplicationWidth
    implicitWidth: GlobalVars.minApplicationWidth
    padding: 0

    onExpertModeChanged: _updateVisibility()
    onCurrentIndexChanged: _updateVisibility()

    Component.onCompleted: {
        const steps = []
        for (let i = 0; i < count; ++i) {
            const section = itemAt(i)
            const title = section.title !== undefined ? String(section.title) : ""
            const colon = title.indexOf(":")
            steps.push({ text: colon >= 0 ? title.substring(0, colon) : "", done: i === count - 1 })
        }
        _steps = steps
        _arrangedAsExpert = expertMode
        const holder = expertMode ? expertColumn : sectionRow
        for (let j = 0; j < count; ++j) {
            const section = itemAt(j)
            section.parent = holder
            section.width = Qt.binding(() => wizard.width)
        }
        if (!expertMode)
            currentIndex = 0
        _updateVisibility()
        _later(125, function() {
            wizard._addFooters()
            wizard._updateVisibility()
        })
    }

    contentItem: Item {
        objectName: "wizardArrangement"
        implicitWidth: wizard.width
        implicitHeight: wizard._arrangedAsExpert ? expertColumn.implicitHeight : wizardColumn.implicitHeight

        // Wizard mode: the step row and one section at a time.
        Column {
            id: wizardColumn
            objectName: "wizardColumn"
            visible: !wizard._arrangedAsExpert
            width: parent.width
            spacing: GlobalVars.appLargeSpacing

            Row {
                id: stepRow
                objectName: "wizardStepRow"
                x: (parent.width - width) / 2
                topPadding: GlobalVars.appLargeSpacing
                spacing: GlobalVars.appLargeSpacing

                Repeater {
                    model: wizard.steps.length
                    delegate: Row {
                        id: step
                        required property int index
                        readonly property bool current: index === (wizard.steps.length > 0 ? wizard.currentIndex : 0)
                        readonly property bool last: index === wizard.steps.length - 1
                        objectName: "wizardStep" + index
                        spacing: GlobalVars.appMediumSpacing

                        Rectangle {
                            objectName: "stepCircle"
                            width: GlobalVars.width32
                            height: GlobalVars.width32
                            radius: width / 2
                            color: step.current ? (step.last ? GlobalVars.colorSignalViolet
                                                             : Qt.rgba(TvStyle.accentColor.r, TvStyle.accentColor.g,
                                                                       TvStyle.accentColor.b, 0.33))
                                                : TvStyle.dividersColor()
                            Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }

                            IconImage {
                                objectName: "stepIcon"
                                anchors.fill: parent
                                sourceSize.width: GlobalVars.width32
                                sourceSize.height: GlobalVars.width32
                                source: step.last && step.current ? TvIcons.check
                                                                  : TvIcons.source("numeric-" + Math.min(9, step.index + 1))
                                color: step.last ? (step.current ? "white" : TvStyle.hintTextColor())
                                                 : (step.current ? TvStyle.primaryTextColor() : TvStyle.hintTextColor())
                                Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
                            }
                        }

                        TvLabel {
                            objectName: "stepLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: text.length > 0
                            text: wizard.steps[step.index] ? wizard.steps[step.index].text : ""
                            color: step.current ? TvStyle.primaryTextColor() : TvStyle.hintTextColor()
                        }
                    }
                }
            }

            // The sections side by side; the current one slides into view.
            Item {
                objectName: "wizardSectionView"
                width: parent.width
                height: wizard.currentItem ? wizard.currentItem.height : 0
                clip: true

                Row {
                    id: sectionRow
                    objectName: "wizardSectionRow"
                    x: -wizard.currentIndex * wizard.width
                    Behavior on x {
                        NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
                    }
                }
            }
        }

        // Expert mode: all sections below one another.
        Column {
            id: expertColumn
            objectName: "expertColumn"
            visible: wizard._arrangedAsExpert
            width: parent.width
            spacing: GlobalVars.appLargeSpacing
        }
    }

    // Footer of a section: the wizard bar (Back, Continue or Finish) outside
    // expert mode, the expert bar (Finish) under the last section in it.
    Component {
        id: _footerComponent
        Column {
            id: footer
            property int index: 0
            property bool isLast: false
            readonly property var wizardBar: wizardBar
            readonly property var expertBar: expertBar
            objectName: "wizardFooter"
            width: parent ? parent.width : 0

            TvSectionToolBar {
                id: wizardBar
                objectName: "wizardBar"
                visible: !wizard.expertMode
                useInFooter: true
                useInSubSection: wizard.useSubSections
                toolbarAlignment: wizard.toolbarAlignment
            }
            TvSectionToolBar {
                id: expertBar
                objectName: "expertBar"
                visible: wizard.expertMode && footer.isLast
                useInFooter: true
                useInSubSection: wizard.useSubSections
                toolbarAlignment: wizard.toolbarAlignment
            }

            Component.onCompleted: {
                const back = (isLast && wizard.customizedLastBackButton ? wizard.lastBackButtonComponent
                                                                       : wizard.backButtonComponent)
                             .createObject(wizardBar)
                back.objectName = "wizardBackButton"
                if (index === 0) {
                    // Keeps its place, so that all footers look alike.
                    back.enabled = false
                    back.opacity = 0.0
                }
                const forward = (isLast ? wizard.finishButtonComponent : wizard.continueButtonComponent)
                                .createObject(wizardBar)
                forward.objectName = isLast ? "wizardFinishButton" : "wizardContinueButton"
                if (isLast) {
                    const lastBack = wizard.lastBackButtonComponent.createObject(expertBar)
                    lastBack.objectName = "expertBackButton"
                    const finish = wizard.finishButtonComponent.createObject(expertBar)
                    finish.objectName = "expertFinishButton"
                }
            }
        }
    }

    Component {
        id: _timerComponent
        Timer {
            id: timer
            property var task
            running: true
            onTriggered: {
                const task = timer.task
                timer.destroy()
                task()
            }
        }
    }
}
