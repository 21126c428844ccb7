import QtQuick
import QtTest
import TamvorinUi

// Subsections and the subsection delegate of choice lists.
Item {
    id: root
    width: 600
    height: 800

    Component {
        id: subSectionComponent
        TvSubSectionClean {
            title: "Ambient conditions"
            Rectangle { implicitWidth: 100; implicitHeight: 80 }
        }
    }

    Component {
        id: delegateComponent
        TvSubSectionCleanDelegate {
            title: "Flue gas"
            Rectangle { implicitWidth: 100; implicitHeight: 80 }
        }
    }

    Component { id: spyComponent; SignalSpy { } }

    TestCase {
        name: "SubSections"
        when: windowShown

        function test_declaredCollapsedShowsOnlyItsTitle() {
            const sub = createTemporaryObject(subSectionComponent, root, { collapsible: true, collapsed: true })
            compare(sub.implicitHeight, sub.label.implicitHeight)
            compare(sub.label.chevron.contentItem.rotation, 90)
            compare(sub.label.opacity, 0.75)
            mouseClick(sub.label, 10, sub.label.height / 2)
            verify(!sub.collapsed)
            tryCompare(sub.contentItem, "opacity", 1)
            compare(sub.label.chevron.contentItem.rotation, 0)
            verify(sub.implicitHeight > sub.label.implicitHeight + 80)
        }

        function test_cleanLookAndPaddings() {
            const sub = createTemporaryObject(subSectionComponent, root)
            compare(sub.padding, 12)
            compare(sub.spacing, -1)
            compare(sub.titleRadius, 6)
            compare(sub.backgroundRadius, 6)
            compare(sub.backgroundBorderWidth, 0)
            compare(sub.titleBorderWidth, 0)
            verify(Qt.colorEqual(sub.color, TvStyle.backgroundColor))
            verify(Qt.colorEqual(sub.backgroundColor, "transparent"))
            compare(sub.elevation, 2)
            compare(sub.label.leftPadding, 3)
            compare(sub.label.rightPadding, 3)
            compare(sub.label.font.pixelSize, TvStyle.textTheme.subtitle2.pixelSize)
            mouseClick(sub.label)
            verify(!sub.collapsed)
        }

        function test_elevationZeroHidesTheWholeBackground() {
            const sub = createTemporaryObject(subSectionComponent, root)
            verify(sub.background.visible)
            sub.elevation = 0
            verify(!sub.background.visible)
            verify(sub.label.visible)
        }

        function test_delegateTitleClickEmitsClickedOnly() {
            const delegate = createTemporaryObject(delegateComponent, root)
            const spy = createTemporaryObject(spyComponent, root, { target: delegate, signalName: "clicked" })
            mouseClick(delegate.titleDelegateItem)
            compare(spy.count, 1)
            verify(!delegate.collapsed)
            verify(!delegate.chevron.visible)
            compare(delegate.titleDelegateItem.leftPadding, 9)
            compare(delegate.titleDelegateItem.rightPadding, 9)
        }

        function test_delegateChevronTogglesWithoutClicked() {
            const delegate = createTemporaryObject(delegateComponent, root, { collapsible: true })
            const spy = createTemporaryObject(spyComponent, root, { target: delegate, signalName: "clicked" })
            verify(delegate.chevron.visible)
            compare(delegate.chevron.width, 24)
            compare(delegate.titleDelegateItem.rightPadding, 24 + 9)
            mouseClick(delegate.chevron)
            verify(delegate.collapsed)
            compare(spy.count, 0)
            tryCompare(delegate.chevron.contentItem, "rotation", 90)
        }

        function test_delegateHighlightAndListDrivenCollapse() {
            const delegate = createTemporaryObject(delegateComponent, root)
            const background = findChild(delegate.titleDelegateItem, "titleBackground")
            compare(background.opacity, 0.75)
            verify(Qt.colorEqual(background.fillColor, "transparent"))
            delegate.highlighted = true
            verify(delegate.titleDelegateItem.highlighted)
            compare(background.opacity, 0.2)
            verify(Qt.colorEqual(background.fillColor, TvStyle.accentColor))

            // Not collapsible, yet the list collapses it with the animations.
            compare(delegate.collapseControlButtonContentItem, delegate.chevron.contentItem)
            delegate.collapsed = true
            tryCompare(delegate, "implicitHeight", delegate.label.implicitHeight)
            compare(delegate.chevron.contentItem.rotation, 90)
        }
    }
}
