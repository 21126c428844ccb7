import QtQuick
import QtTest
import TamvorinUi

// The theme (TvStyle), the icon sources (TvIcons) and the enumeration values
// (TvEnums): every value the controls read, in both themes, and the change
// signals of what the application window sets.
TestCase {
    name: "TvStyle"

    function cleanup() {
        TvStyle.darkTheme = false
        TvStyle.fontFamily = ""
        TvStyle.primaryColorLight = GlobalVars.colorChromeMedium
        TvStyle.primaryColorDark = GlobalVars.colorSteelBlue
        TvStyle.accentColorLight = GlobalVars.colorCobalt
        TvStyle.accentColorDark = GlobalVars.colorSkyBlue
    }

    function test_colours_data() {
        return [
            { tag: "primaryColorLight", light: "#e6e6e6", dark: "#e6e6e6" },
            { tag: "primaryColorDark", light: "#232c3f", dark: "#232c3f" },
            { tag: "accentColorLight", light: "#3e65ff", dark: "#3e65ff" },
            { tag: "accentColorDark", light: "#0086e6", dark: "#0086e6" },
            { tag: "primaryColor", light: "#e6e6e6", dark: "#232c3f" },
            { tag: "accentColor", light: "#3e65ff", dark: "#0086e6" },
            { tag: "backgroundColor", light: "#ffffff", dark: "#303030" },
            { tag: "foregroundColor", light: "#de000000", dark: "#ffffff" },
            { tag: "foregroundColorDark", light: "#ffffff", dark: "#ffffff" },
            { tag: "foregroundColorLight", light: "#de000000", dark: "#de000000" },
            { tag: "dialogColor", light: "#ffffff", dark: "#424242" },
            { tag: "errorColor", light: "#d32f2f", dark: "#ef5350" },
            { tag: "orange", light: "#ff9800", dark: "#ff9800" },
            { tag: "green", light: "#43a047", dark: "#43a047" },
            { tag: "blue", light: "#1e88e5", dark: "#1e88e5" },
            { tag: "buttonColor", light: "#e0e0e0", dark: "#4a4a4a" },
            { tag: "buttonDisabledColor", light: "#1f000000", dark: "#1fffffff" },
            { tag: "buttonAccentColor", light: "#3e65ff", dark: "#0086e6" },
            { tag: "buttonTextColor", light: "#ffffff", dark: "#ffffff" }
        ]
    }

    function test_colours(data) {
        compare(String(TvStyle[data.tag]), data.light, "light " + data.tag)
        TvStyle.darkTheme = true
        compare(String(TvStyle[data.tag]), data.dark, "dark " + data.tag)
    }

    // The text colours are texts, which is what callers hand on (e.g. to
    // GlobalVars.setColorAlpha).
    function test_textColoursAreTexts_data() {
        return [
            { tag: "primaryTextColor", light: "#DE000000", dark: "#FFFFFF" },
            { tag: "primaryTextColorReversed", light: "#FFFFFF", dark: "#DE000000" },
            { tag: "secondaryTextColor", light: "#8A000000", dark: "#B3FFFFFF" },
            { tag: "hintTextColor", light: "#61000000", dark: "#80FFFFFF" },
            { tag: "disabledTextColor", light: "#61000000", dark: "#80FFFFFF" },
            { tag: "dividersColor", light: "#1F000000", dark: "#1FFFFFFF" },
            { tag: "disabledDividersColor", light: "#14000000", dark: "#14FFFFFF" }
        ]
    }

    function test_textColoursAreTexts(data) {
        compare(typeof TvStyle[data.tag](), "string")
        compare(TvStyle[data.tag](), data.light)
        TvStyle.darkTheme = true
        compare(TvStyle[data.tag](), data.dark)
    }

    function test_rippleColor_data() {
        return [
            { tag: "primary", background: TvStyle.RippleBackground.Primary, light: "#1F000000", dark: "#33FFFFFF" },
            { tag: "accent", background: TvStyle.RippleBackground.Accent, light: "#3d3e65ff", dark: "#3d0086e6" },
            { tag: "accent light", background: TvStyle.RippleBackground.AccentLight, light: "#1f3e65ff", dark: "#1f0086e6" },
            { tag: "background", background: TvStyle.RippleBackground.Background, light: "#14000000", dark: "#1FFFFFFF" },
            { tag: "unknown number", background: 7, light: "#1F000000", dark: "#33FFFFFF" },
            { tag: "number as text", background: "1", light: "#1F000000", dark: "#33FFFFFF" },
            { tag: "nothing", background: undefined, light: "#1F000000", dark: "#33FFFFFF" }
        ]
    }

    function test_rippleColor(data) {
        compare(TvStyle.RippleBackground.Primary, 0)
        compare(TvStyle.RippleBackground.Background, 3)
        compare(String(TvStyle.rippleColor(data.background)), data.light)
        TvStyle.darkTheme = true
        compare(String(TvStyle.rippleColor(data.background)), data.dark)
    }

    function test_textTheme_data() {
        return [
            { tag: "headline1", pixelSize: 96, weight: Font.Light },
            { tag: "headline2", pixelSize: 60, weight: Font.Light },
            { tag: "headline3", pixelSize: 48, weight: Font.Normal },
            { tag: "headline4", pixelSize: 34, weight: Font.Normal },
            { tag: "headline5", pixelSize: 24, weight: Font.Normal },
            { tag: "headline6", pixelSize: 20, weight: Font.Medium },
            { tag: "subtitle1", pixelSize: 16, weight: Font.Normal },
            { tag: "subtitle2", pixelSize: 14, weight: Font.Medium },
            { tag: "body1", pixelSize: 16, weight: Font.Normal },
            { tag: "body2", pixelSize: 14, weight: Font.Normal },
            { tag: "button", pixelSize: 14, weight: Font.Medium, capitalization: Font.AllUppercase },
            { tag: "caption", pixelSize: 12, weight: Font.Normal },
            { tag: "overline", pixelSize: 10, weight: Font.Normal, capitalization: Font.AllUppercase },
            { tag: "hint1", pixelSize: 11, weight: Font.Normal },
            { tag: "hint2", pixelSize: 10, weight: Font.Normal }
        ]
    }

    // Each font of the type scale is the one Qt.font makes of its attributes,
    // with the family of the style when it has one.
    function test_textTheme(data) {
        const attributes = {
            pixelSize: data.pixelSize,
            weight: data.weight,
            capitalization: data.capitalization === undefined ? Font.MixedCase : data.capitalization
        }
        compare(TvStyle.textTheme[data.tag], Qt.font(attributes))
        compare(TvStyle.textTheme[data.tag].pixelSize, data.pixelSize)

        let fontsChanged = 0
        const count = () => ++fontsChanged
        TvStyle.textTheme[data.tag + "Changed"].connect(count)
        TvStyle.fontFamily = "Liberation Sans"
        attributes.family = "Liberation Sans"
        compare(TvStyle.textTheme[data.tag], Qt.font(attributes))
        compare(TvStyle.textTheme[data.tag].family, "Liberation Sans")
        TvStyle.fontFamily = ""
        delete attributes.family
        compare(TvStyle.textTheme[data.tag], Qt.font(attributes))
        TvStyle.textTheme[data.tag + "Changed"].disconnect(count)
        compare(fontsChanged, 2)
    }

    function test_metrics() {
        compare(TvStyle.card.radius, 4)
        compare(TvStyle.rawButton.cornerRadius, 4)
        compare(TvStyle.toolBarHeight, 48)
        const field = { backgroundBorderHeight: 2, implicitWidth: 120, topPadding: 8, topPaddingTitle: 24,
                        bottomPadding: 8, iconSize: 20, iconWidth: 24, spacing: 4 }
        for (const name in field)
            compare(TvStyle.textField[name], field[name], name)
    }

    SignalSpy { id: darkSpy; target: TvStyle; signalName: "darkThemeChanged" }
    SignalSpy { id: primarySpy; target: TvStyle; signalName: "primaryColorChanged" }
    SignalSpy { id: accentSpy; target: TvStyle; signalName: "accentColorChanged" }
    SignalSpy { id: themePrimarySpy; target: TvStyle.colorTheme; signalName: "primaryChanged" }
    SignalSpy { id: themeBackgroundSpy; target: TvStyle.colorTheme; signalName: "backgroundChanged" }

    // What the window sets notifies the colours that follow from it, once per
    // change and only when the colour that follows changes.
    function test_themeChangesNotify() {
        for (const spy of [darkSpy, primarySpy, accentSpy, themePrimarySpy, themeBackgroundSpy])
            spy.clear()
        TvStyle.darkTheme = false
        compare(darkSpy.count, 0)
        TvStyle.darkTheme = true
        compare(darkSpy.count, 1)
        compare(primarySpy.count, 1)
        compare(accentSpy.count, 1)
        compare(themePrimarySpy.count, 1)
        compare(themeBackgroundSpy.count, 1)
        compare(String(TvStyle.colorTheme.primary), "#232c3f")
        compare(String(TvStyle.colorTheme.background), "#303030")
        compare(String(TvStyle.colorTheme.foreground), "#ffffff")

        // The light colours do not show in the dark theme.
        TvStyle.primaryColorLight = "red"
        compare(primarySpy.count, 1)
        TvStyle.primaryColorDark = "green"
        compare(primarySpy.count, 2)
        compare(String(TvStyle.primaryColor), "#008000")
        TvStyle.accentColorDark = "red"
        compare(accentSpy.count, 2)
        compare(String(TvStyle.colorTheme.accent), "#ff0000")
        compare(String(TvStyle.buttonAccentColor), "#ff0000")

        TvStyle.darkTheme = false
        compare(String(TvStyle.primaryColor), "#ff0000")
        compare(String(TvStyle.colorTheme.primary), "#ff0000")
        compare(primarySpy.count, 3)
    }

    function test_iconSources_data() {
        return [
            { tag: "alert", file: "alert" },
            { tag: "alertCircle", file: "alert-circle" },
            { tag: "calendar", file: "calendar" },
            { tag: "check", file: "check" },
            { tag: "checkCircle", file: "check-circle" },
            { tag: "checkboxMarked", file: "checkbox-marked" },
            { tag: "chevronDown", file: "chevron-down" },
            { tag: "chevronLeft", file: "chevron-left" },
            { tag: "chevronRight", file: "chevron-right" },
            { tag: "close", file: "close" },
            { tag: "pencil", file: "pencil" },
            { tag: "trashCan", file: "trash-can" }
        ]
    }

    // Every named icon is the file of its name, which exists in the
    // resources, and source() makes the same address.
    function test_iconSources(data) {
        const expected = "qrc:/TamvorinUi/icons/" + data.file + ".svg"
        compare(String(TvIcons[data.tag]), expected)
        compare(TvIcons.source(data.file), expected)
        compare(typeof TvIcons.source(data.file), "string")
        const image = Qt.createQmlObject("import QtQuick; Image { sourceSize.width: 8 }", this)
        image.source = TvIcons[data.tag]
        tryCompare(image, "status", Image.Ready)
        image.destroy()
    }

    function test_iconSourceTakesAnyValueAsText() {
        compare(TvIcons.source(undefined), "qrc:/TamvorinUi/icons/undefined.svg")
        compare(TvIcons.source(3), "qrc:/TamvorinUi/icons/3.svg")
    }

    function test_enumerationValues() {
        const values = {
            deviceTypeNone: 0, deviceTypeSkarveth: 1, deviceTypeQorbsDeviceUsb: 2, deviceTypeQorbsDeviceBt: 3,
            deviceTypeQorbsModule: 4, deviceTypeUnspecified: 5,
            workflowNone: 0, workflowSettings: 1, workflowPreMeasurement: 2, workflowMeasurement: 3,
            workflowPostMeasurement: 4, workflowError: 5
        }
        for (const name in values)
            compare(TvEnums[name], values[name], name)
    }

    function test_sensorModuleFamily_data() {
        return [
            { tag: "module", type: 4, family: true },
            { tag: "device over Bluetooth", type: 3, family: true },
            { tag: "device over USB", type: 2, family: false },
            { tag: "Skarveth", type: 1, family: false },
            { tag: "none", type: 0, family: false },
            { tag: "number as text", type: "4", family: false },
            { tag: "nothing", type: undefined, family: false }
        ]
    }

    function test_sensorModuleFamily(data) {
        compare(TvEnums.isSensorModuleFamily(data.type), data.family)
    }
}
