pragma Singleton
import QtQuick
import TamvorinUi

// The theme of the control set: colours of the light and dark theme, the
// Material-design text themes and the metrics of cards, buttons and fields.
// The application window chooses the theme and its primary and accent colours
// at start-up; the defaults are the program's light theme, so that controls
// shown outside the window (tests, previews) look the same.
QtObject {
    id: style

    enum RippleBackground {
        Primary,
        Accent,
        AccentLight,
        Background
    }

    // Theme choice, set by the application window
    property bool darkTheme: false
    property color primaryColorLight: GlobalVars.colorChromeMedium
    property color primaryColorDark: GlobalVars.colorSteelBlue
    property color accentColorLight: GlobalVars.colorCobalt
    property color accentColorDark: GlobalVars.colorSkyBlue

    readonly property color primaryColor: darkTheme ? primaryColorDark : primaryColorLight
    readonly property color accentColor: darkTheme ? accentColorDark : accentColorLight
    readonly property color backgroundColor: darkTheme ? "#303030" : "#FFFFFF"
    readonly property color foregroundColor: darkTheme ? foregroundColorDark : foregroundColorLight
    readonly property color foregroundColorDark: "#FFFFFF"
    readonly property color foregroundColorLight: "#DE000000"
    readonly property color dialogColor: darkTheme ? "#424242" : "#FFFFFF"

    readonly property color errorColor: darkTheme ? "#EF5350" : "#D32F2F"
    readonly property color orange: "#FF9800"
    readonly property color green: "#43A047"
    readonly property color blue: "#1E88E5"

    readonly property color buttonColor: darkTheme ? "#4A4A4A" : "#E0E0E0"
    readonly property color buttonDisabledColor: darkTheme ? "#1FFFFFFF" : "#1F000000"
    readonly property color buttonAccentColor: accentColor
    readonly property color buttonTextColor: "#FFFFFF"

    component ColorTheme: QtObject {
        property color primary
        property color accent
        property color background
        property color foreground
    }
    component TextTheme: QtObject {
        property font headline1
        property font headline2
        property font headline3
        property font headline4
        property font headline5
        property font headline6
        property font subtitle1
        property font subtitle2
        property font body1
        property font body2
        property font button
        property font caption
        property font overline
        property font hint1
        property font hint2
    }
    component CardMetrics: QtObject {
        property int radius
    }
    component ButtonMetrics: QtObject {
        property int cornerRadius
    }
    component TextFieldMetrics: QtObject {
        property real backgroundBorderHeight
        property int implicitWidth
        property int topPadding
        property int topPaddingTitle
        property int bottomPadding
        property int iconSize
        property int iconWidth
        property int spacing
    }

    // The current colours of the colour theme
    readonly property ColorTheme colorTheme: ColorTheme {
        primary: style.primaryColor
        accent: style.accentColor
        background: style.backgroundColor
        foreground: style.foregroundColor
    }

    function primaryTextColor() { return darkTheme ? "#FFFFFF" : "#DE000000" }
    function primaryTextColorReversed() { return darkTheme ? "#DE000000" : "#FFFFFF" }
    function secondaryTextColor() { return darkTheme ? "#B3FFFFFF" : "#8A000000" }
    function hintTextColor() { return darkTheme ? "#80FFFFFF" : "#61000000" }
    function disabledTextColor() { return darkTheme ? "#80FFFFFF" : "#61000000" }
    function dividersColor() { return darkTheme ? "#1FFFFFFF" : "#1F000000" }
    function disabledDividersColor() { return darkTheme ? "#14FFFFFF" : "#14000000" }

    function rippleColor(background) {
        switch (background) {
        case TvStyle.RippleBackground.Accent:
            return Qt.rgba(accentColor.r, accentColor.g, accentColor.b, 0.24)
        case TvStyle.RippleBackground.AccentLight:
            return Qt.rgba(accentColor.r, accentColor.g, accentColor.b, 0.12)
        case TvStyle.RippleBackground.Background:
            return darkTheme ? "#1FFFFFFF" : "#14000000"
        default:
            return darkTheme ? "#33FFFFFF" : "#1F000000"
        }
    }

    // Font family of the text themes; empty takes the application's font.
    property string fontFamily: ""

    function _font(pixelSize, weight, capitalization) {
        // Every attribute is set, so that nothing is taken over from a style's
        // own font (Material capitalises button texts).
        let f = {
            pixelSize: pixelSize,
            weight: weight,
            capitalization: capitalization === undefined ? Font.MixedCase : capitalization
        }
        if (fontFamily.length > 0)
            f.family = fontFamily
        return Qt.font(f)
    }

    // Material-design type scale
    readonly property TextTheme textTheme: TextTheme {
        headline1: style._font(96, Font.Light)
        headline2: style._font(60, Font.Light)
        headline3: style._font(48, Font.Normal)
        headline4: style._font(34, Font.Normal)
        headline5: style._font(24, Font.Normal)
        headline6: style._font(20, Font.Medium)
        subtitle1: style._font(16, Font.Normal)
        subtitle2: style._font(14, Font.Medium)
        body1: style._font(16, Font.Normal)
        body2: style._font(14, Font.Normal)
        button: style._font(14, Font.Medium, Font.AllUppercase)
        caption: style._font(12, Font.Normal)
        overline: style._font(10, Font.Normal, Font.AllUppercase)
        // Small texts under icons (tab buttons)
        hint1: style._font(11, Font.Normal)
        hint2: style._font(10, Font.Normal)
    }

    readonly property CardMetrics card: CardMetrics {
        radius: 4
    }

    // Implicit height of the Material tool bars (tabs, list headers).
    readonly property int toolBarHeight: 48

    readonly property ButtonMetrics rawButton: ButtonMetrics {
        cornerRadius: 4
    }

    // Metrics of the text fields
    readonly property TextFieldMetrics textField: TextFieldMetrics {
        backgroundBorderHeight: 2
        implicitWidth: 120
        topPadding: 8
        topPaddingTitle: 24
        bottomPadding: 8
        iconSize: 20
        iconWidth: 24
        spacing: 4
    }
}
