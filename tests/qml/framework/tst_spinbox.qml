import QtQuick
import QtQuick.Controls.Material
import QtTest
import TamvorinUi

// The spin box: limits, validator, indicators, keys, typing and its lines.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: spinComponent
        TvSpinBox { width: 240; hoverEnabled: true }
    }

    Component {
        id: boundComponent
        TvSpinBox { property int source: 150; value: source }
    }

    Component {
        id: mirroredComponent
        TvSpinBox {
            width: 240
            LayoutMirroring.enabled: true
        }
    }

    SignalSpy { id: modifiedSpy; signalName: "valueModified" }

    TestCase {
        name: "SpinBox"
        when: windowShown

        function init() {
            modifiedSpy.clear()
        }

        function create(properties) {
            const box = createTemporaryObject(spinComponent, root, properties)
            modifiedSpy.target = box
            return box
        }

        function test_defaultLimitsClampABoundValue() {
            const box = createTemporaryObject(boundComponent, root)
            compare(box.from, 0)
            compare(box.to, 99)
            compare(box.stepSize, 1)
            compare(box.value, 99)
            verify(!box.editable)
        }

        function test_indicatorsAreDisabledAtTheLimits_data() {
            return [
                { tag: "upper", value: 99, indicator: "up", other: "down", unchanged: 99 },
                { tag: "lower", value: 0, indicator: "down", other: "up", unchanged: 0 }
            ]
        }

        function test_indicatorsAreDisabledAtTheLimits(data) {
            const box = create({ value: data.value })
            const indicator = box[data.indicator].indicator
            verify(!indicator.enabled)
            verify(box[data.other].indicator.enabled)
            const bar = findChild(indicator, data.indicator === "up" ? "plusBar" : "minusBar")
            verify(Qt.colorEqual(bar.color, box.Material.spinBoxDisabledIconColor))
            mouseClick(indicator)
            compare(box.value, data.unchanged)
            compare(modifiedSpy.count, 0)
        }

        function test_buttonsKeysAndWheelChangeTheValue() {
            const box = create({ value: 10 })
            mouseClick(box.up.indicator)
            compare(box.value, 11)
            mouseClick(box.down.indicator)
            mouseClick(box.down.indicator)
            compare(box.value, 9)
            box.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(box.value, 10)
            keyClick(Qt.Key_Down)
            compare(box.value, 9)
            box.wheelEnabled = true
            mouseWheel(box, box.width / 2, box.height / 2, 0, 120)
            compare(box.value, 10)
            compare(modifiedSpy.count, 6)
            // A value set from outside is not a user change.
            box.value = 50
            compare(modifiedSpy.count, 6)
        }

        function test_textCannotBeTypedWhenNotEditable() {
            const box = create({ value: 5 })
            box.forceActiveFocus()
            keyClick(Qt.Key_7)
            keyClick(Qt.Key_Return)
            compare(box.value, 5)
            compare(box.displayText, "5")
            compare(modifiedSpy.count, 0)
        }

        function test_typedValueIsAcceptedAndReported() {
            const box = create({ editable: true, value: 5 })
            const input = findChild(box, "valueInput")
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_Return)
            compare(box.value, 42)
            compare(modifiedSpy.count, 1)
        }

        function test_validatorRefusesValuesBeyondTheLimits() {
            const box = create({ editable: true, value: 5 })
            const input = findChild(box, "valueInput")
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_0)
            compare(input.text, "15")
            keyClick(Qt.Key_Minus)
            compare(input.text, "15")
        }

        function test_validatorTakesTheLimitsInEitherOrder() {
            const box = create({ from: 1440, to: 0 })
            compare(box.validator.bottom, 0)
            compare(box.validator.top, 1440)
            compare(box.validator.locale, box.locale.name)
        }

        function test_mirroredLayoutSwapsTheButtons() {
            const box = createTemporaryObject(mirroredComponent, root)
            verify(box.mirrored)
            compare(box.up.indicator.x, 0)
            compare(box.down.indicator.x, box.width - box.down.indicator.width)
            compare(box.leftPadding, box.up.indicator.width)
            compare(box.rightPadding, box.down.indicator.width)
        }

        function test_paddingsFollowTheButtons() {
            const box = create()
            compare(box.leftPadding, box.down.indicator.width)
            compare(box.rightPadding, box.up.indicator.width)
            compare(box.topPadding, 8)
            compare(box.bottomPadding, 16)
            compare(box.up.indicator.width, box.height)
        }

        function test_hoverThickensTheUnderlineWithoutAccentLine() {
            const box = create()
            const underline = findChild(box, "underline")
            const accent = findChild(box, "accentLine")
            compare(underline.height, 1)
            // The underline's bottom lies 8 pixels above the control's bottom.
            compare(underline.y + underline.height, box.height - 8)
            mouseMove(box, box.width / 2, box.height / 2)
            tryCompare(box, "hovered", true)
            compare(underline.height, box.backgroundBorderHeight)
            compare(accent.width, 0)
            verify(Qt.colorEqual(underline.color, TvStyle.hintTextColor()))
        }

        function test_focusShowsTheAccentLineAtFullWidth() {
            const box = create()
            const underline = findChild(box, "underline")
            const accent = findChild(box, "accentLine")
            box.forceActiveFocus()
            compare(accent.width, underline.width)
            compare(accent.x, 0)
            compare(accent.height, box.backgroundBorderHeight)
            verify(Qt.colorEqual(accent.color, TvStyle.accentColor))
            box.focus = false
            // Shrinks towards the middle over 300 ms.
            tryCompare(accent, "width", 0)
            compare(accent.x, underline.width / 2)
        }
    }
}
