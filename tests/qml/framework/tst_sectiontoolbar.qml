import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// Widths, columns and placement of the tool bars of sections.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: child
        Item { implicitWidth: 100; implicitHeight: 40 }
    }

    Component {
        id: parentItem
        Item { width: 300; height: 200 }
    }

    Component {
        id: toolBar
        TvSectionToolBar { }
    }

    TestCase {
        name: "SectionToolBar"
        when: windowShown

        // A tool bar in a parent of the given width with n children of the
        // given implicit width, created in one go as a page would declare it.
        function makeToolBar(component, parentWidth, n, childWidth, properties) {
            // (TvSectionToolBar resizes whenever its children change.)
            const holder = createTemporaryObject(parentItem, root, { width: parentWidth })
            const bar = component.createObject(null, properties || {})
            for (let i = 0; i < n; ++i)
                child.createObject(bar, { implicitWidth: childWidth })
            bar.parent = holder
            if (bar.resizeChildren)
                bar.resizeChildren()
            return bar
        }

        function test_threeButtonsInNarrowParentWrapIntoTwoColumns() {
            const bar = makeToolBar(toolBar, 300, 3, 100)
            compare(bar.childrenWidth, 132)
            compare(bar.columns, 2)        // min(3, floor(304 / 136))
            for (let i = 0; i < 3; ++i)
                compare(bar.children[i].width, 132)
            compare(bar.spacing, 4)
            tryCompare(bar, "implicitWidth", 268)
            compare(bar.x, 16)
            verify(bar.children[2].y > bar.children[0].y, "third button on the second row")
        }

        function test_singleButtonGetsTheWideMinimum_data() {
            return [
                { tag: "narrow parent", parentWidth: 200, childWidth: 100, inSub: false, expected: 278 },
                { tag: "narrow parent, subsection", parentWidth: 200, childWidth: 100, inSub: true, expected: 254 },
                { tag: "wide button, narrower parent", parentWidth: 350, childWidth: 400, inSub: false, expected: 350 },
                { tag: "wide button, wider parent", parentWidth: 500, childWidth: 400, inSub: false, expected: 400 }
            ]
        }

        function test_singleButtonGetsTheWideMinimum(data) {
            const bar = makeToolBar(toolBar, data.parentWidth, 1, data.childWidth, { useInSubSection: data.inSub })
            compare(bar.childrenWidth, data.expected)
            compare(bar.children[0].width, data.expected)
            compare(bar.columns, 1)
        }

        function test_minimumOfSeveralButtonsFollowsDefaultWidth_data() {
            return [
                { tag: "default", defaultWidth: 132, inSub: false, expected: 132 },
                { tag: "default, subsection", defaultWidth: 132, inSub: true, expected: 124 },
                { tag: "wide", defaultWidth: 254, inSub: false, expected: 254 },
                { tag: "small dialog", defaultWidth: 108, inSub: false, expected: 108 }
            ]
        }

        function test_minimumOfSeveralButtonsFollowsDefaultWidth(data) {
            const bar = makeToolBar(toolBar, 1000, 2, 50,
                                    { defaultWidth: data.defaultWidth, useInSubSection: data.inSub })
            compare(bar.childrenWidth, data.expected)
        }

        function test_paddingsAndAlignment() {
            const header = makeToolBar(toolBar, 600, 2, 100)
            compare(header.topPadding, 0)
            compare(header.bottomPadding, 9)
            const footer = makeToolBar(toolBar, 600, 2, 100, { useInFooter: true })
            compare(footer.topPadding, 9)
            compare(footer.bottomPadding, 0)

            const left = makeToolBar(toolBar, 600, 2, 100, { toolbarAlignment: Qt.AlignLeft })
            tryCompare(left, "implicitWidth", 268)
            compare(left.x, 0)
            const right = makeToolBar(toolBar, 600, 2, 100, { toolbarAlignment: Qt.AlignRight })
            tryCompare(right, "implicitWidth", 268)
            compare(right.x, 600 - 268)
            const other = makeToolBar(toolBar, 600, 2, 100, { toolbarAlignment: Qt.AlignTop })
            tryCompare(other, "implicitWidth", 268)
            compare(other.x, (600 - 268) / 2)
        }

        function test_onlyChildItemsCountAndInvisibleOnesToo() {
            const empty = makeToolBar(toolBar, 600, 0, 100)
            compare(empty.columns, 1)

            const holder = createTemporaryObject(parentItem, root, { width: 1000 })
            const bar = Qt.createQmlObject(`
                import QtQuick
                import QtQuick.Controls
                import TamvorinUi
                TvSectionToolBar {
                    ButtonGroup { }
                    Item { implicitWidth: 100 }
                    Item { implicitWidth: 100; visible: false }
                }`, holder)
            bar.resizeChildren()
            compare(bar.columns, 2)
            compare(bar.children[1].width, 132)
        }

        function test_narrowingParentKeepsWidthsAndLosesColumns() {
            const bar = makeToolBar(toolBar, 600, 3, 100)
            compare(bar.columns, 3)
            bar.parent.width = 200
            compare(bar.childrenWidth, 132)
            compare(bar.children[0].width, 132)
            compare(bar.columns, 1)
        }

        // The small tool bar measures its children once, on completion, so
        // they are declared with it, as pages do.
        function makeSmallToolBar(parentWidth, n, childWidth, properties) {
            const holder = createTemporaryObject(parentItem, root, { width: parentWidth })
            let children = ""
            for (let i = 0; i < n; ++i)
                children += "Item { implicitWidth: " + childWidth + "; implicitHeight: 40 }\n"
            let settings = ""
            for (const key in properties)
                settings += key + ": " + properties[key] + "\n"
            return Qt.createQmlObject("import QtQuick\nimport TamvorinUi\nTvSectionToolBarSmall {\n"
                                      + settings + children + "}", holder)
        }

        function test_smallToolBarWithIconButtons() {
            const bar = makeSmallToolBar(200, 5, 40, { iconButtonsOnly: true })
            compare(bar.maxChildrenImplicitWidth, 40)
            compare(bar.childrenWidth, 60)
            compare(bar.columns, 3)        // floor(204 / 64)
            compare(bar.children[0].width, 60)
            tryVerify(() => bar.children[3].y > bar.children[0].y, 1000, "two rows")
            compare(bar.bottomPadding, 9)
            compare(bar.topPadding, 0)
        }

        function test_smallToolBarFollowsTheParentWidth() {
            const bar = makeSmallToolBar(400, 2, 150, {})
            compare(bar.maxChildrenImplicitWidth, 150)
            compare(bar.childrenWidth, 150)
            bar.parent.width = 100
            compare(bar.childrenWidth, 100)
            compare(bar.children[1].width, 100)
            bar.parent.width = 20
            compare(bar.childrenWidth, 60)
            const single = makeSmallToolBar(400, 1, 30, { iconButtonsOnly: true })
            compare(single.childrenWidth, 48)
            const singlePush = makeSmallToolBar(400, 1, 30, {})
            compare(singlePush.childrenWidth, 132)
            const inSub = makeSmallToolBar(400, 2, 30, { useInSubSection: true })
            compare(inSub.childrenWidth, 48)
        }

        function test_realButtonsInAHeader() {
            const holder = createTemporaryObject(parentItem, root, { width: 300 })
            const bar = Qt.createQmlObject(`
                import QtQuick
                import TamvorinUi
                TvSectionToolBar {
                    TvElevatedButton { text: "Start" }
                    TvElevatedButton { text: "Hold" }
                    TvElevatedButton { text: "Reset" }
                }`, holder)
            compare(bar.childrenWidth, 132)
            compare(bar.columns, 2)
            compare(bar.children[2].width, 132)
        }
    }
}
