import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Services

// The wizard: one section at a time with Back, Continue and Finish, the step
// row, the cancel of a step, and the expert mode with all sections.
Item {
    id: root
    width: 900
    height: 900

    DelayedTaskManager { id: tasks }
    function callDelayedTask(interval, callback, args) { tasks.callDelayedTask(interval, callback, args) }

    Component {
        id: wizardComponent
        TvWizardExpert {
            width: 800
            TvSectionClean { title: "1: Fuel"; TvLabel { text: "Natural gas" } }
            TvSectionClean { title: "2: Burner"; TvLabel { text: "Two-stage" } }
            TvSectionClean { title: "Start"; TvLabel { text: "Ready" } }
        }
    }

    SignalSpy { id: continueSpy; signalName: "continueTriggered" }

    TestCase {
        name: "WizardExpert"
        when: windowShown

        function makeWizard(properties) {
            const wizard = createTemporaryObject(wizardComponent, root, properties || {})
            tryVerify(() => wizard.footersAdded, 1000)
            // The footers are laid out before anything is clicked.
            waitForRendering(wizard)
            continueSpy.target = wizard
            continueSpy.clear()
            return wizard
        }

        function bar(wizard, index, name) {
            return findChild(wizard.itemAt(index).footer, name)
        }

        function button(wizard, index, name) {
            return findChild(bar(wizard, index, name === "expertFinishButton" || name === "expertBackButton"
                                         ? "expertBar" : "wizardBar"), name)
        }

        // Clicks at alternating points, so that two clicks never make a
        // double click, once the sections have slid into place.
        property int clickCount: 0
        function click(item) {
            ++clickCount
            mouseClick(item, clickCount % 2 ? 10 : item.width - 10, item.height / 2)
            wait(350)
        }

        function expanded(wizard) {
            const result = []
            for (let i = 0; i < wizard.count; ++i)
                result.push(!wizard.itemAt(i).collapsed)
            return result
        }

        function test_wizardShowsOneSectionWithItsButtons() {
            const wizard = makeWizard()
            compare(wizard.count, 3)
            compare(wizard.currentIndex, 0)
            compare(expanded(wizard), [true, false, false])
            verify(wizard.itemAt(0).enabled)
            verify(!wizard.itemAt(1).enabled)
            // The first Back keeps its place but is neither seen nor usable.
            const firstBack = button(wizard, 0, "wizardBackButton")
            verify(!firstBack.enabled)
            compare(firstBack.opacity, 0)
            compare(button(wizard, 0, "wizardContinueButton").text, "Continue")
            compare(button(wizard, 2, "wizardFinishButton").text, "Finish")
            compare(button(wizard, 2, "wizardBackButton").opacity, 1)
            verify(!bar(wizard, 2, "expertBar").visible)
        }

        function test_stepRowTakesTheLabelsBeforeTheColon() {
            const wizard = makeWizard()
            compare(wizard.steps.map(s => s.text), ["1", "2", ""])
            compare(wizard.steps.map(s => s.done), [false, false, true])
            verify(findChild(wizard, "wizardStepRow").visible)
        }

        function test_continueAndBackWalkTheSteps() {
            const wizard = makeWizard()
            click(button(wizard, 0, "wizardContinueButton"))
            compare(continueSpy.count, 1)
            compare(continueSpy.signalArguments[0][0], 0)
            compare(wizard.currentIndex, 1)
            compare(expanded(wizard), [false, true, false])
            click(button(wizard, 1, "wizardContinueButton"))
            compare(wizard.currentIndex, 2)
            click(button(wizard, 2, "wizardBackButton"))
            compare(wizard.currentIndex, 1)
            click(button(wizard, 1, "wizardContinueButton"))
            click(button(wizard, 2, "wizardFinishButton"))
            verify(wizard.finished)
            wizard.reset()
            compare(wizard.currentIndex, 0)
            verify(!wizard.finished)
        }

        function test_cancelKeepsTheStepOnce() {
            const wizard = makeWizard()
            // The step's input is refused once.
            let presses = 0
            wizard.continueTriggered.connect(function() {
                if (++presses === 1)
                    wizard.cancel()
            })
            const next = button(wizard, 0, "wizardContinueButton")
            click(next)
            compare(wizard.currentIndex, 0)
            verify(!wizard.cancelAction)
            click(next)
            compare(wizard.currentIndex, 1)
        }

        function test_continueDisabledDoesNotReact() {
            const wizard = makeWizard()
            wizard.continueEnabled = false
            const next = button(wizard, 0, "wizardContinueButton")
            verify(!next.enabled)
            click(next)
            compare(continueSpy.count, 0)
            compare(wizard.currentIndex, 0)
        }

        function test_expertModeShowsAllSectionsAndOneFinish() {
            const wizard = makeWizard()
            wizard.expertMode = true
            compare(expanded(wizard), [true, true, true])
            for (let i = 0; i < 3; ++i) {
                verify(wizard.itemAt(i).enabled)
                verify(!bar(wizard, i, "wizardBar").visible)
            }
            verify(!bar(wizard, 0, "expertBar").visible)
            verify(bar(wizard, 2, "expertBar").visible)
            verify(button(wizard, 2, "expertFinishButton").visible)
            // Created as a wizard, it keeps its step row and one section in view.
            verify(!wizard.arrangedAsExpert)
            verify(findChild(wizard, "wizardStepRow").visible)
        }

        function test_wizardCreatedInExpertModeKeepsItsColumn() {
            const wizard = makeWizard({ expertMode: true })
            verify(wizard.arrangedAsExpert)
            compare(expanded(wizard), [true, true, true])
            verify(findChild(wizard, "expertColumn").visible)
            verify(!findChild(wizard, "wizardColumn").visible)
            wizard.expertMode = false
            compare(expanded(wizard), [true, false, false])
            verify(findChild(wizard, "expertColumn").visible)
            verify(bar(wizard, 0, "wizardBar").visible)
        }

        function test_sectionsStayEnabledWithoutDefaultEnabled() {
            const wizard = makeWizard({ defaultEnabled: false })
            compare(expanded(wizard), [true, false, false])
            verify(wizard.itemAt(1).enabled)
            verify(wizard.itemAt(2).enabled)
        }

        function test_customizedLastBackInExpertMode() {
            const wizard = makeWizard({ customizedLastBackButton: true, expertMode: true })
            verify(button(wizard, 2, "expertBackButton").visible)
            const plain = makeWizard({ expertMode: true })
            verify(!button(plain, 2, "expertBackButton").visible)
        }
    }
}
