pragma Singleton
import QtQuick
import QtQuick.Window
import TamvorinUi.Services

// Layout modes, breakpoints, sizes, spacings, colours, elevations, fonts and
// glyphs of the whole user interface. QML files read these by name instead of
// writing numbers, so that one change here changes every screen.
QtObject {
    id: vars

    // Desktop systems all take the layout of the Windows build; only the two
    // mobile systems decide their mode by the screen.
    readonly property bool _mobileSystem: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property bool _landscape: Screen.width > Screen.height
    readonly property bool _portrait: Screen.width < Screen.height

    // Layout modes
    readonly property bool isDesktopMode: !_mobileSystem
                                          || (_landscape ? Screen.width >= minDesktopWidth
                                                         : Screen.height >= minDesktopWidth)
    readonly property bool isTabletMode: _mobileSystem
                                         && (_landscape ? (Screen.width > maxPhoneWidth && Screen.width <= maxTabletWidth)
                                                        : (Screen.height > maxPhoneWidth && Screen.height <= maxTabletWidth))
    readonly property bool isPhoneMode: _mobileSystem
                                        && (_portrait ? Screen.width <= maxPhoneWidth
                                                      : Screen.height <= maxPhoneWidth)

    // Breakpoints
    readonly property int maxPhoneWidth: 767
    // Largest height of a phone layout: a phone held sideways, a window
    // below the smallest application height of the mobile systems.
    readonly property int maxPhoneHeight: 479
    readonly property int maxTabletWidth: _mobileSystem ? 1440 : 1007
    readonly property int minDesktopWidth: _mobileSystem ? 1440 : 1008

    // Sizes of controls
    readonly property int appTitleHeight: isDesktopMode ? 40 : 48
    readonly property int drawerWidth: 280
    readonly property int toolBarHeight: isDesktopMode ? 40 : 48
    readonly property int startButtonSize: isDesktopMode ? 124 : 132
    readonly property int toolBarButtonWidth: isPhoneMode ? 60 : 48
    readonly property int iconButtonWidth: isDesktopMode ? 48 : 60
    readonly property int iconButtonWidthSmall: isDesktopMode ? 40 : 48
    readonly property int iconButtonHeight: isDesktopMode ? 48 : 60
    readonly property int iconButtonHeightSmall: isDesktopMode ? 40 : 48
    readonly property int pushButtonWidth: isDesktopMode ? 132 : 144
    readonly property int pushButtonWidthSmall: isDesktopMode ? 108 : 124
    readonly property int pushButtonHeight: isDesktopMode ? 40 : 48
    readonly property int textFieldHeight: isDesktopMode ? 40 : 48
    readonly property int iconIndicatorSize: isDesktopMode ? 32 : 40
    readonly property int minApplicationWidth: isDesktopMode ? 960 : 384
    readonly property int minApplicationHeight: isDesktopMode ? 540 : 480

    // Grid constants: each value is the number in its name
    readonly property int width20: 20
    readonly property int width24: 24
    readonly property int width28: 28
    readonly property int width32: 32
    readonly property int width36: 36
    readonly property int width38: 38
    readonly property int width40: 40
    readonly property int width42: 42
    readonly property int width48: 48
    readonly property int width58: 58
    readonly property int width60: 60
    readonly property int width68: 68
    readonly property int width108: 108
    readonly property int width124: 124
    readonly property int width132: 132
    readonly property int width140: 140
    readonly property int width144: 144
    readonly property int width254: 254
    readonly property int width278: 278
    readonly property int width280: 280
    readonly property int minWidth180: 180

    readonly property int space0: 0
    readonly property int space2: 2
    readonly property int space3: 3
    readonly property int space4: 4
    readonly property int space6: 6
    readonly property int space8: 8
    readonly property int space9: 9
    readonly property int space12: 12
    readonly property int space16: 16
    readonly property int space18: 18
    readonly property int space24: 24
    readonly property int space32: 32
    readonly property int space48: 48
    readonly property int space64: 64
    readonly property int space96: 96

    // Application spacings: columns and outer margins take the large spacing,
    // rows and inner paddings the medium one.
    readonly property int appSmallSpacing: isDesktopMode ? 2 : 3
    readonly property int appMediumSpacing: isDesktopMode ? 4 : 6
    readonly property int appLargeSpacing: isDesktopMode ? 8 : 12
    readonly property int appExtraLargeSpacing: isDesktopMode ? 16 : 24

    // Colours
    readonly property color colorSkyBlue: "#0086E6"
    readonly property color colorSteelBlue: "#232C3F"
    readonly property color colorBlackGrey: "#2B2B2B"
    readonly property color colorSignalViolet: "#B514C9"
    readonly property color colorShadow: "#80000000"
    readonly property color colorChromeLow: "#FFF2F2F2"
    readonly property color colorChromeMedium: "#FFE6E6E6"
    readonly property color colorChromeHigh: "#FFCCCCCC"
    readonly property color colorChromeDisabledLow: "#FF7A7A7A"
    readonly property color colorListLow: "#19000000"
    readonly property color colorAltMediumLow: "#66FFFFFF"
    readonly property color colorBaseLow: "#33000000"
    readonly property color colorListMedium: colorBaseLow
    readonly property color colorBaseMediumLow: "#66000000"
    readonly property color colorCobalt: "#FF3E65FF"

    // Elevation levels
    readonly property int elevation0: 0
    readonly property int elevation1: 1
    readonly property int elevation2: 2
    readonly property int elevation3: 3
    readonly property int elevation6: 6
    readonly property int elevation8: 8

    // Fonts
    // The icon font of the resources (its family: fontAwesome.name).
    readonly property var fontAwesome: QtObject {
        readonly property string name: ApplicationFonts.iconFamily
    }

    readonly property int fontSizeXS: isDesktopMode ? 10 : 12
    readonly property int fontSizeS: isDesktopMode ? 12 : 14
    readonly property int fontSizeM: isDesktopMode ? 14 : 16
    readonly property int fontSizeL: isDesktopMode ? 16 : 18
    readonly property int fontSizeXL: isDesktopMode ? 20 : 24
    readonly property int fontSizeXXL: isDesktopMode ? 24 : 34

    readonly property int smallerTextFontSize: fontSizeS
    readonly property int defaultTextFontSize: fontSizeM
    readonly property int titleTextFontSize: fontSizeL
    readonly property int appTitleTextFontSize: fontSizeXL
    readonly property int largeTextFontSize: fontSizeXXL

    readonly property int fontWeightLight: Font.Light
    readonly property int fontWeightNormal: Font.Normal
    readonly property int fontWeightMedium: Font.Medium
    readonly property int fontWeightDemiBold: Font.DemiBold
    readonly property int fontWeightBold: Font.Bold

    readonly property int iconFontSizeS: isDesktopMode ? 14 : 16
    readonly property int iconFontSizeM: isDesktopMode ? 18 : 22
    readonly property int iconFontSizeL: isDesktopMode ? 24 : 28
    readonly property int iconFontSize22: iconFontSizeM

    // Font of the PDF reports; maxCharInputSize measures with it. Arial, or
    // its metric twin Liberation Sans of the resources on systems without
    // Arial, so that report field widths come out the same.
    property var reportFontMetrics: FontMetrics {
        font.family: ApplicationFonts.reportFamily
        font.pointSize: 10
    }

    // Icon glyphs of the icon font
    readonly property string fontIcon_ArrowDown: "\uf063"
    readonly property string fontIcon_ArrowUp: "\uf062"
    readonly property string fontIcon_Average: "\u00d8"
    readonly property string fontIcon_Check: "\uf00c"
    readonly property string fontIcon_ExclamationTriangle: "\uf071"
    readonly property string fontIcon_Hourglass: "\uf254"

    // Folder of the image picker; the application controller is a context
    // property of the program and is missing where the controls run alone.
    readonly property url picturesPath: typeof ApplicationController !== "undefined" && ApplicationController
                                        ? ApplicationController.picturesPath : ""

    // The same colour with its alpha (0..1) replaced.
    function setColorAlpha(color, alpha) {
        return Qt.hsla(color.hslHue, color.hslSaturation, color.hslLightness, alpha)
    }

    // Whole millimetres of a length in pixels.
    function mmFromPixels(pixels) {
        return Math.round(pixels * Screen.devicePixelRatio / Screen.pixelDensity)
    }

    // Whole pixels of a length in millimetres.
    function pixelsFromMm(mm) {
        return Math.round(mm * Screen.pixelDensity / Screen.devicePixelRatio)
    }

    // How many characters an input may hold so that it still fits a field of
    // the PDF report: one more than now while the text plus three average
    // characters is narrower than the field, else the limit stays.
    function maxCharInputSize(text, currentMaxInputLength, reportFieldWidthInMM = 57.15) {
        const textWidthInMM = mmFromPixels(reportFontMetrics.advanceWidth(text)
                                           + 3 * reportFontMetrics.averageCharacterWidth)
        if (reportFieldWidthInMM > textWidthInMM)
            return text.length + 1
        return currentMaxInputLength
    }
}
