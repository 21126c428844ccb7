import QtQuick
import QtQuick.Layouts
import QtTest
import TamvorinUi

// Sections: title bar, collapse logic with its timings, and the clean look.
Item {
    id: root
    width: 600
    height: 800

    Component {
        id: sectionComponent
        TvSection {
            title: "Measurement"
            Rectangle { objectName: "content"; implicitWidth: 100; implicitHeight: 120 }
        }
    }

    Component {
        id: cleanComponent
        TvSectionClean {
            title: "Measurement"
            Rectangle { implicitWidth: 100; implicitHeight: 120 }
        }
    }

    Component {
        id: headerComponent
        TvSectionClean {
            title: "With tool bar"
            header: TvSectionToolBar {
                TvElevatedButton { text: "Start" }
            }
            Rectangle { objectName: "content"; implicitWidth: 100; implicitHeight: 50 }
        }
    }

    Component {
        id: layoutComponent
        ColumnLayout {
            width: 400
            property alias section: inLayout
            TvSectionClean {
                id: inLayout
                Layout.fillWidth: true
                title: "In a layout"
                Rectangle { implicitWidth: 100; implicitHeight: 40 }
            }
        }
    }

    TestCase {
        name: "Sections"
        when: windowShown

        function titleHeight(section) {
            return section.label.implicitHeight
        }

        function test_fixedGeometry() {
            const section = createTemporaryObject(sectionComponent, root)
            compare(section.width, root.width)
            compare(section.implicitWidth, root.width)
            compare(section.padding, 12)
            compare(section.bottomPadding, 12)
            compare(section.spacing, -1)
            compare(section.topPadding, 12 + titleHeight(section) - 1)
            compare(section.implicitHeight, 120 + section.topPadding + 12)
            compare(section.label.width, section.width)
            compare(section.Layout.margins, 2)
            compare(section.background.elevation, 2)
        }

        function test_sectionInALayoutTakesTheLayoutWidth() {
            const layout = createTemporaryObject(layoutComponent, root)
            tryCompare(layout.section, "width", 400 - 2 * 2)
        }

        function test_headerLiesAboveTheContent() {
            const section = createTemporaryObject(headerComponent, root)
            const page = section.innerPage
            tryVerify(() => page.contentItem.y >= section.header.height && section.header.height > 0)
            compare(section.header.parent, page)
        }

        function test_notCollapsibleIgnoresClicksAndHidesChevron() {
            const section = createTemporaryObject(sectionComponent, root)
            verify(!section.label.chevron.visible)
            compare(section.label.leftPadding, 6)
            compare(section.label.rightPadding, 6)
            mouseClick(section.label)
            verify(!section.collapsed)
            section.toggleCollapsed()
            verify(!section.collapsed)
        }

        // A long title (a long language) wraps beside the chevron; the chevron
        // keeps the width of a one-line bar, or the title's height and the
        // room beside the chevron would wait on each other.
        function test_longTitleWrapsBesideAChevronOfOneLine_data() {
            return [ { tag: "two lines", words: 8 }, { tag: "many lines", words: 30 } ]
        }
        function test_longTitleWrapsBesideAChevronOfOneLine(data) {
            failOnWarning(/Binding loop/)
            const oneLine = createTemporaryObject(sectionComponent, root, { collapsible: true, width: 220 })
            const words = []
            for (let i = 0; i < data.words; ++i)
                words.push("Messprotokoll")
            const section = createTemporaryObject(sectionComponent, root, { collapsible: true, width: 220,
                                                                            title: words.join(" ") })
            tryVerify(() => section.label.lineCount > 1)
            // On one line the chevron is square.
            compare(oneLine.label.chevron.width, Math.max(32, oneLine.label.height))
            compare(section.label.chevron.width, oneLine.label.chevron.width)
            compare(section.label.chevron.height, section.label.height)
            compare(section.label.rightPadding, section.label.chevron.width + 6)
            verify(section.label.height > oneLine.label.height)
        }

        function test_clickOnTitleCollapsesAndExpands() {
            const section = createTemporaryObject(sectionComponent, root, { collapsible: true })
            const expandedHeight = section.implicitHeight
            verify(section.label.chevron.visible)
            compare(section.label.rightPadding, section.label.chevron.width + 6)
            compare(section.label.leftPadding, section.label.rightPadding)

            mouseClick(section.label)
            verify(section.collapsed)
            tryCompare(section, "implicitHeight", titleHeight(section))
            compare(section.contentItem.opacity, 0)
            compare(section.label.chevron.contentItem.rotation, 90)
            compare(section.label.opacity, 0.75)
            verify(!section.innerPage.enabled)

            // A click on the chevron toggles exactly once.
            mouseClick(section.label.chevron)
            verify(!section.collapsed)
            tryCompare(section, "implicitHeight", expandedHeight)
            tryCompare(section.contentItem, "opacity", 1)
            compare(section.label.chevron.contentItem.rotation, 0)
            verify(section.innerPage.enabled)
        }

        function test_collapseTimings_data() {
            return [
                { tag: "collapse: content fades", name: "collapseFade", property: "opacity", duration: 150 },
                { tag: "collapse: card shrinks", name: "collapseHeight", property: "implicitHeight", duration: 200 },
                { tag: "collapse: chevron turns", name: "collapseRotation", property: "rotation", duration: 200 },
                { tag: "expand: card grows", name: "expandHeight", property: "implicitHeight", duration: 200 },
                { tag: "expand: chevron turns", name: "expandRotation", property: "rotation", duration: 200 },
                { tag: "expand: content fades in", name: "expandFade", property: "opacity", duration: 150 }
            ]
        }

        // 150 ms fade, then 200 ms of height and chevron together: 350 ms.
        function test_collapseTimings(data) {
            const section = createTemporaryObject(sectionComponent, root, { collapsible: true })
            const animation = section.collapseAnimations[data.name]
            verify(animation, data.name)
            compare(animation.property, data.property)
            compare(animation.duration, data.duration)
            compare(animation.easing.type, Easing.OutCubic)
        }

        // Snapshots of content opacity and card height at every change.
        Component {
            id: recorder
            QtObject {
                property var section
                property var snapshots: []
                function take() { snapshots.push({ opacity: section.contentItem.opacity, height: section.implicitHeight }) }
                property Connections heightWatch: Connections {
                    target: section
                    function onImplicitHeightChanged() { take() }
                }
                property Connections opacityWatch: Connections {
                    target: section ? section.contentItem : null
                    function onOpacityChanged() { take() }
                }
            }
        }

        function test_contentFadesBeforeTheCardShrinksAndGrowsBeforeItFadesIn() {
            const section = createTemporaryObject(sectionComponent, root, { collapsible: true })
            const expandedHeight = section.implicitHeight
            const collapsedHeight = titleHeight(section)
            const log = createTemporaryObject(recorder, root, { section: section })

            section.collapsed = true
            tryCompare(section, "implicitHeight", collapsedHeight)
            let shrinking = log.snapshots.filter(s => s.height > collapsedHeight && s.height < expandedHeight)
            verify(shrinking.length > 0, "the card shrinks in steps")
            verify(shrinking.every(s => s.opacity === 0), "content is faded out while the card shrinks")

            log.snapshots = []
            section.collapsed = false
            tryCompare(section.contentItem, "opacity", 1)
            let fading = log.snapshots.filter(s => s.opacity > 0 && s.opacity < 1)
            verify(fading.length > 0, "the content fades in steps")
            verify(fading.every(s => s.height === expandedHeight), "the card is grown before the content fades in")
        }

        function test_turningCollapsibleOffExpandsACollapsedSection() {
            const section = createTemporaryObject(sectionComponent, root, { collapsible: true })
            const expandedHeight = section.implicitHeight
            section.collapsed = true
            tryCompare(section, "implicitHeight", titleHeight(section))
            section.collapsible = false
            verify(!section.collapsed)
            tryCompare(section, "implicitHeight", expandedHeight)

            // On an expanded section nothing else changes.
            section.collapsible = true
            section.collapsible = false
            verify(!section.collapsed)
        }

        function test_declaredCollapsedStartsCollapsedWithoutAnimation() {
            const section = createTemporaryObject(sectionComponent, root, { collapsed: true })
            compare(section.implicitHeight, titleHeight(section))
            compare(section.contentItem.opacity, 0)
            verify(section.uiReady)
            mouseClick(section.label)
            verify(section.collapsed)
        }

        function test_disabledSectionDimsItsTitle() {
            const section = createTemporaryObject(sectionComponent, root, { collapsible: true, enabled: false })
            compare(section.label.opacity, 0.2)
            compare(section.label.chevron.opacity, 0.2)
            compare(section.titleBackgroundOpacity, 0.2)
            compare(section.label.fill.opacity, 0.2)
            section.enabled = true
            compare(section.titleBackgroundOpacity, 1.0)
            compare(section.label.opacity, 1.0)
        }

        function test_titleDividerShowsWhileExpanded() {
            const section = createTemporaryObject(sectionComponent, root, { collapsible: true })
            const divider = findChild(section.label, "titleDivider")
            verify(divider.visible)
            compare(divider.x, 4)
            compare(divider.width, section.label.width - 8)
            section.collapsed = true
            verify(!divider.visible)
            section.collapsed = false
            section.titleBottomLine = false
            verify(!divider.visible)
        }

        function test_cleanSectionLook() {
            const section = createTemporaryObject(cleanComponent, root, { collapsible: true })
            const accent = TvStyle.accentColor
            verify(Qt.colorEqual(section.color, accent))
            compare(section.titleRadius, 6)
            compare(section.backgroundRadius, 6)
            compare(section.titleBackgroundOpacity, 0.2)
            compare(section.titleBorderWidth, 0)
            compare(section.backgroundBorderWidth, 1)
            fuzzyCompare(section.backgroundBorderColor.a, 0.75, 0.01)
            fuzzyCompare(section.backgroundBorderColor.b, accent.b, 0.01)

            section.collapsed = true
            // Border width jumps, colours animate.
            compare(section.backgroundBorderWidth, 0)
            verify(!Qt.colorEqual(section.color, TvStyle.backgroundColor), "colour animates")
            tryVerify(() => Qt.colorEqual(section.color, TvStyle.backgroundColor))
            tryCompare(section.backgroundBorderColor, "a", 0)
            section.enabled = false
            compare(section.titleBackgroundOpacity, 0.2)
        }
    }
}
