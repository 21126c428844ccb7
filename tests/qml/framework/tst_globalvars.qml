import QtQuick
import QtTest
import TamvorinUi

// The shared sizes, breakpoints, colours and helpers. The tests run on the
// Linux desktop, which takes the desktop (Windows) values.
TestCase {
    name: "GlobalVars"

    function test_desktopTakesWindowsModesAndBreakpoints() {
        verify(GlobalVars.isDesktopMode)
        verify(!GlobalVars.isTabletMode)
        verify(!GlobalVars.isPhoneMode)
        compare(GlobalVars.maxPhoneWidth, 767)
        compare(GlobalVars.maxTabletWidth, 1007)
        compare(GlobalVars.minDesktopWidth, 1008)
    }

    function test_modeDependentSizesTakeDesktopValues_data() {
        return [
            { tag: "appTitleHeight", value: 40 },
            { tag: "drawerWidth", value: 280 },
            { tag: "toolBarHeight", value: 40 },
            { tag: "startButtonSize", value: 124 },
            { tag: "toolBarButtonWidth", value: 48 },
            { tag: "iconButtonWidth", value: 48 },
            { tag: "iconButtonWidthSmall", value: 40 },
            { tag: "iconButtonHeight", value: 48 },
            { tag: "iconButtonHeightSmall", value: 40 },
            { tag: "pushButtonWidth", value: 132 },
            { tag: "pushButtonWidthSmall", value: 108 },
            { tag: "pushButtonHeight", value: 40 },
            { tag: "textFieldHeight", value: 40 },
            { tag: "iconIndicatorSize", value: 32 },
            { tag: "minApplicationWidth", value: 960 },
            { tag: "minApplicationHeight", value: 540 },
            { tag: "appSmallSpacing", value: 2 },
            { tag: "appMediumSpacing", value: 4 },
            { tag: "appLargeSpacing", value: 8 },
            { tag: "appExtraLargeSpacing", value: 16 },
            { tag: "fontSizeXS", value: 10 },
            { tag: "fontSizeS", value: 12 },
            { tag: "fontSizeM", value: 14 },
            { tag: "fontSizeL", value: 16 },
            { tag: "fontSizeXL", value: 20 },
            { tag: "fontSizeXXL", value: 24 },
            { tag: "smallerTextFontSize", value: 12 },
            { tag: "defaultTextFontSize", value: 14 },
            { tag: "titleTextFontSize", value: 16 },
            { tag: "appTitleTextFontSize", value: 20 },
            { tag: "largeTextFontSize", value: 24 },
            { tag: "iconFontSizeS", value: 14 },
            { tag: "iconFontSizeM", value: 18 },
            { tag: "iconFontSizeL", value: 24 },
            { tag: "iconFontSize22", value: 18 },
            { tag: "elevation0", value: 0 },
            { tag: "elevation1", value: 1 },
            { tag: "elevation2", value: 2 },
            { tag: "elevation3", value: 3 },
            { tag: "elevation6", value: 6 },
            { tag: "elevation8", value: 8 }
        ]
    }

    function test_modeDependentSizesTakeDesktopValues(data) {
        compare(GlobalVars[data.tag], data.value)
    }

    function test_gridConstantsEqualTheNumberInTheirName() {
        const names = ["width20", "width24", "width28", "width32", "width36", "width38", "width40",
                       "width42", "width48", "width58", "width60", "width68", "width108", "width124",
                       "width132", "width140", "width144", "width254", "width278", "width280",
                       "minWidth180", "space0", "space2", "space3", "space4", "space6", "space8",
                       "space9", "space12", "space16", "space18", "space24", "space32", "space48",
                       "space64", "space96"]
        for (const name of names)
            compare(GlobalVars[name], Number(name.replace(/^[a-zA-Z]+/, "")), name)
    }

    function test_colours_data() {
        return [
            { tag: "colorSkyBlue", value: "#0086e6" },
            { tag: "colorSteelBlue", value: "#232c3f" },
            { tag: "colorBlackGrey", value: "#2b2b2b" },
            { tag: "colorSignalViolet", value: "#b514c9" },
            { tag: "colorShadow", value: "#80000000" },
            { tag: "colorChromeLow", value: "#f2f2f2" },
            { tag: "colorChromeMedium", value: "#e6e6e6" },
            { tag: "colorChromeHigh", value: "#cccccc" },
            { tag: "colorChromeDisabledLow", value: "#7a7a7a" },
            { tag: "colorListLow", value: "#19000000" },
            { tag: "colorAltMediumLow", value: "#66ffffff" },
            { tag: "colorBaseLow", value: "#33000000" },
            { tag: "colorListMedium", value: "#33000000" },
            { tag: "colorBaseMediumLow", value: "#66000000" },
            { tag: "colorCobalt", value: "#3e65ff" }
        ]
    }

    function test_colours(data) {
        verify(Qt.colorEqual(GlobalVars[data.tag], data.value),
               data.tag + " is " + GlobalVars[data.tag])
    }

    function test_iconGlyphsAreTheFontCodePoints() {
        compare(GlobalVars.fontIcon_ArrowDown.charCodeAt(0), 0xF063)
        compare(GlobalVars.fontIcon_ArrowUp.charCodeAt(0), 0xF062)
        compare(GlobalVars.fontIcon_Average, "\u00D8")
        compare(GlobalVars.fontIcon_Check.charCodeAt(0), 0xF00C)
        compare(GlobalVars.fontIcon_ExclamationTriangle.charCodeAt(0), 0xF071)
        compare(GlobalVars.fontIcon_Hourglass.charCodeAt(0), 0xF254)
    }

    function test_fontsComeFromTheResources() {
        compare(GlobalVars.fontAwesome.name, "FontAwesome")
        compare(GlobalVars.reportFontMetrics.font.family, "Arial")
        compare(GlobalVars.fontWeightBold, Font.Bold)
        compare(GlobalVars.fontWeightDemiBold, Font.DemiBold)
        compare(GlobalVars.reportFontMetrics.font.pointSize, 10)
        verify(GlobalVars.reportFontMetrics.averageCharacterWidth > 0)
    }

    function test_setColorAlphaKeepsTheColour() {
        const c = GlobalVars.setColorAlpha(GlobalVars.colorSignalViolet, 0.4)
        fuzzyCompare(c.a, 0.4, 0.01)
        fuzzyCompare(c.r, GlobalVars.colorSignalViolet.r, 0.01)
        fuzzyCompare(c.g, GlobalVars.colorSignalViolet.g, 0.01)
        fuzzyCompare(c.b, GlobalVars.colorSignalViolet.b, 0.01)
    }

    // Callers hand over colours and colour texts (TvStyle's text colours):
    // a text has no hue, saturation or lightness of its own, so the result
    // is Qt.hsla of nothing, as script makes it.
    function test_setColorAlphaOfValuesAndTexts_data() {
        return [
            { tag: "colour", colour: GlobalVars.colorCobalt, alpha: 0.12 },
            { tag: "shadow", colour: GlobalVars.colorShadow, alpha: 0.6 },
            { tag: "text", colour: "#14000000", alpha: 0.5 },
            { tag: "text of a colour", colour: "#DE000000", alpha: 0.3 }
        ]
    }

    function test_setColorAlphaOfValuesAndTexts(data) {
        const c = data.colour
        const expected = Qt.hsla(c.hslHue, c.hslSaturation, c.hslLightness, data.alpha)
        compare(String(GlobalVars.setColorAlpha(c, data.alpha)), String(expected))
    }

    // The mobile systems decide the layout by the screen; the desktop takes
    // the desktop layout on any screen.
    function test_screenValues() {
        compare(GlobalVars._mobileSystem, false)
        compare(GlobalVars._landscape, Screen.width > Screen.height)
        compare(GlobalVars._portrait, Screen.width < Screen.height)
    }

    function test_millimetreConversionsRoundToWholeUnits() {
        const pixelsPerMm = Screen.pixelDensity / Screen.devicePixelRatio
        compare(GlobalVars.pixelsFromMm(10), Math.round(10 * pixelsPerMm))
        compare(GlobalVars.mmFromPixels(Math.round(25 * pixelsPerMm)), 25)
        compare(GlobalVars.mmFromPixels(0), 0)
    }

    function test_maxCharInputSizeGrowsWhileTheTextFitsTheReportField() {
        // Empty text: three average characters are far narrower than 57.15 mm.
        compare(GlobalVars.maxCharInputSize("", 10), 1)
        compare(GlobalVars.maxCharInputSize("Boiler room", 11), 12)
        const longText = "A customer name that is far too long for one field of the report form"
        compare(GlobalVars.maxCharInputSize(longText, 40), 40)
        // The field must be wider than the text, not as wide: equal keeps the limit.
        const width = GlobalVars.mmFromPixels(GlobalVars.reportFontMetrics.advanceWidth("Boiler room")
                                              + 3 * GlobalVars.reportFontMetrics.averageCharacterWidth)
        compare(GlobalVars.maxCharInputSize("Boiler room", 11, width), 11)
        compare(GlobalVars.maxCharInputSize("Boiler room", 11, width + 1), 12)
    }

    function test_picturesPathIsEmptyWithoutApplicationController() {
        compare(String(GlobalVars.picturesPath), "")
    }
}
