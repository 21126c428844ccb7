import QtQuick
import QtTest
import TamvorinUi
import "../WindowFrames.js" as WindowFrames

// Shadow table, elevated surfaces and the colour rules of the buttons.
Item {
    id: root
    width: 600
    height: 400

    Component { id: effectComponent; TvElevationEffect { width: 100; height: 50 } }
    Component { id: itemComponent; TvElevatedItem { width: 100; height: 50 } }
    Component { id: buttonComponent; TvElevatedButton { text: "Start" } }
    Component { id: fabComponent; TvFloatingActionButton { } }

    TestCase {
        name: "Elevation"
        when: windowShown

        // Offset, blur and spread of the three shadows of each level.
        readonly property var table: [
            [0,0,0, 0,0,0, 0,0,0], [1,3,0, 1,1,0, 2,1,-1], [1,5,0, 2,2,0, 3,1,-2], [1,8,0, 3,4,0, 3,3,-2],
            [2,4,-1, 4,5,0, 1,10,0], [3,5,-1, 5,8,0, 1,14,0], [3,5,-1, 6,10,0, 1,18,0], [4,5,-2, 7,10,1, 2,16,1],
            [5,5,-3, 8,10,1, 3,14,2], [5,6,-3, 9,12,1, 3,16,2], [6,6,-3, 10,14,1, 4,18,3], [6,7,-4, 11,15,1, 4,20,3],
            [7,8,-4, 12,17,2, 5,22,4], [7,8,-4, 13,19,2, 5,24,4], [7,9,-4, 14,21,2, 5,26,4], [8,9,-5, 15,22,2, 6,28,5],
            [8,10,-5, 16,24,2, 6,30,5], [8,11,-5, 17,26,2, 6,32,5], [9,11,-5, 18,28,2, 7,34,6], [9,12,-6, 19,29,2, 7,36,6],
            [10,13,-6, 20,31,3, 8,38,7], [10,13,-6, 21,33,3, 8,40,7], [10,14,-6, 22,35,3, 8,42,7], [11,14,-7, 23,36,3, 9,44,8],
            [11,15,-7, 24,38,3, 9,46,8]
        ]

        function test_shadowTableHas25Levels() {
            const effect = createTemporaryObject(effectComponent, root)
            compare(effect._shadows.length, 25)
            // Every effect reads the one table of the engine; none builds its own.
            const other = createTemporaryObject(effectComponent, root, { elevation: 7 })
            verify(other._shadows === effect._shadows, "a table of its own per effect")
            verify(other._alphas === effect._alphas, "alphas of their own per effect")
            for (let level = 0; level < 25; ++level) {
                effect.elevation = level
                for (let s = 0; s < 3; ++s) {
                    const shadow = findChild(effect, "shadow" + s)
                    const row = table[level]
                    compare(shadow.offsetY, row[3 * s], "level " + level + " shadow " + s + " offset")
                    compare(shadow.blurRadius, row[3 * s + 1], "level " + level + " shadow " + s + " blur")
                    compare(shadow.spreadRadius, row[3 * s + 2], "level " + level + " shadow " + s + " spread")
                    compare(shadow.offsetX, 0)
                }
            }
        }

        function test_shadowAlphas() {
            const effect = createTemporaryObject(effectComponent, root, { elevation: 2 })
            const alphas = [0.2, 0.14, 0.12]
            for (let s = 0; s < 3; ++s) {
                const color = findChild(effect, "shadow" + s).color
                fuzzyCompare(color.a, alphas[s], 0.005)
                compare(color.r, 0)
            }
        }

        function test_levelsOutsideTheTableAreClamped_data() {
            return [
                { tag: "above 24", elevation: 30, level: 24 },
                { tag: "negative", elevation: -3, level: 0 }
            ]
        }

        function test_levelsOutsideTheTableAreClamped(data) {
            const effect = createTemporaryObject(effectComponent, root, { elevation: data.elevation })
            compare(effect._shadow, effect._shadows[data.level])
            compare(findChild(effect, "shadow1").blurRadius, table[data.level][4])
        }

        function test_levelZeroDrawsNoShadow() {
            const effect = createTemporaryObject(effectComponent, root, { elevation: 0 })
            verify(!findChild(effect, "shadow0").visible)
            effect.elevation = 3
            verify(findChild(effect, "shadow0").visible)
        }

        // A surface that changes its size (a dialog, a growing section, a
        // window resize) draws its shadows in the frame of the change and asks
        // for no further frame, at a level with shadows and at level 0.
        function test_resizedSurfaceDrawsOneFrame_data() {
            return [
                { tag: "level 4", elevation: 4 },
                { tag: "level 0 after 4", elevation: 0 }
            ]
        }

        function test_resizedSurfaceDrawsOneFrame(data) {
            const item = createTemporaryObject(itemComponent, root, { elevation: 4 })
            item.elevation = data.elevation
            const window = root.Window.window
            WindowFrames.settle(this, window)
            for (const width of [140, 180, 120]) {
                const frames = WindowFrames.counter(window)
                item.width = width
                tryVerify(() => frames.count > 0, 3000, "the resize is drawn")
                wait(300)
                frames.stop()
                compare(frames.count, 1, "frames after the resize to " + width)
            }
        }

        function test_elevatedItemDefaultsAndLevelZero() {
            const item = createTemporaryObject(itemComponent, root, { backgroundRadius: 6 })
            compare(item.elevation, 6)
            compare(item.background.radius, 6)
            // The surface is drawn straight into the window at every level.
            verify(!item.background.layer.enabled)
            item.elevation = 0
            compare(item.background.radius, 0)
            verify(!item.background.layer.enabled)
        }

        function test_buttonColourRules_data() {
            const style = TvStyle
            return [
                { tag: "normal", props: {}, fg: style.primaryTextColor(), bg: style.buttonColor },
                { tag: "highlighted", props: { highlighted: true }, fg: "white", bg: GlobalVars.colorSignalViolet },
                { tag: "checked", props: { checkable: true, checked: true }, fg: "white", bg: style.dividersColor() },
                { tag: "flat", props: { flat: true }, fg: style.primaryTextColor(), bg: "transparent" },
                { tag: "flat highlighted", props: { flat: true, highlighted: true }, fg: style.colorTheme.accent, bg: "transparent" },
                { tag: "reversed", props: { colorReversed: true }, fg: style.primaryTextColorReversed(), bg: style.buttonColor },
                { tag: "disabled highlighted", props: { enabled: false, highlighted: true }, fg: style.disabledTextColor(), bg: style.buttonDisabledColor },
                { tag: "disabled checked", props: { enabled: false, checkable: true, checked: true }, fg: style.disabledTextColor(), bg: style.buttonDisabledColor },
                { tag: "disabled flat", props: { enabled: false, flat: true }, fg: style.disabledTextColor(), bg: style.buttonDisabledColor }
            ]
        }

        function test_buttonColourRules(data) {
            const button = createTemporaryObject(buttonComponent, root, data.props)
            verify(Qt.colorEqual(button.foregroundColor, data.fg), "text " + button.foregroundColor)
            verify(Qt.colorEqual(button.backgroundColor, data.bg), "fill " + button.backgroundColor)
            compare(button.font.pixelSize, TvStyle.textTheme.body2.pixelSize)
            verify(button.accentRipple)
        }

        function test_flatButtonTakesTheBackgroundWhilePressed() {
            const button = createTemporaryObject(buttonComponent, root, { flat: true })
            mousePress(button)
            verify(Qt.colorEqual(button.backgroundColor, TvStyle.backgroundColor))
            mouseRelease(button)
            verify(Qt.colorEqual(button.backgroundColor, "transparent"))
        }

        function test_floatingActionButtonIsACircle() {
            const fab = createTemporaryObject(fabComponent, root)
            compare(fab.width, 72)
            compare(fab.height, 72)
            compare(fab.radius, 36)
            fab.mini = true
            compare(fab.width, 48)
            compare(fab.radius, 24)
        }

        function test_flatFloatingActionButtonKeepsTheBackground() {
            const fab = createTemporaryObject(fabComponent, root, { flat: true, enabled: false })
            verify(Qt.colorEqual(fab.backgroundColor, TvStyle.backgroundColor))
            verify(Qt.colorEqual(fab.foregroundColor, TvStyle.disabledTextColor()))
            const highlighted = createTemporaryObject(fabComponent, root,
                { highlighted: true, customHighlightColor: GlobalVars.colorSignalViolet, customForegroundColor: "white" })
            verify(Qt.colorEqual(highlighted.backgroundColor, GlobalVars.colorSignalViolet))
            verify(Qt.colorEqual(highlighted.foregroundColor, "white"))
        }
    }
}
