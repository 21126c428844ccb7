#pragma once

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace TamvorinUi {

class TvStyle;

// The current colours of the colour theme (TvStyle.colorTheme).
class TvStyleColorTheme : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor primary READ primary NOTIFY primaryChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY accentChanged)
    Q_PROPERTY(QColor background READ background NOTIFY backgroundChanged)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY foregroundChanged)

public:
    explicit TvStyleColorTheme(TvStyle *style);
    QColor primary() const;
    QColor accent() const;
    QColor background() const;
    QColor foreground() const;

Q_SIGNALS:
    void primaryChanged();
    void accentChanged();
    void backgroundChanged();
    void foregroundChanged();

private:
    TvStyle *m_style;
};

// The Material-design type scale (TvStyle.textTheme); the fonts change
// together, with the style's font family.
class TvStyleTextTheme : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QFont headline1 READ headline1 NOTIFY headline1Changed)
    Q_PROPERTY(QFont headline2 READ headline2 NOTIFY headline2Changed)
    Q_PROPERTY(QFont headline3 READ headline3 NOTIFY headline3Changed)
    Q_PROPERTY(QFont headline4 READ headline4 NOTIFY headline4Changed)
    Q_PROPERTY(QFont headline5 READ headline5 NOTIFY headline5Changed)
    Q_PROPERTY(QFont headline6 READ headline6 NOTIFY headline6Changed)
    Q_PROPERTY(QFont subtitle1 READ subtitle1 NOTIFY subtitle1Changed)
    Q_PROPERTY(QFont subtitle2 READ subtitle2 NOTIFY subtitle2Changed)
    Q_PROPERTY(QFont body1 READ body1 NOTIFY body1Changed)
    Q_PROPERTY(QFont body2 READ body2 NOTIFY body2Changed)
    Q_PROPERTY(QFont button READ button NOTIFY buttonChanged)
    Q_PROPERTY(QFont caption READ caption NOTIFY captionChanged)
    Q_PROPERTY(QFont overline READ overline NOTIFY overlineChanged)
    // Small texts under icons (tab buttons)
    Q_PROPERTY(QFont hint1 READ hint1 NOTIFY hint1Changed)
    Q_PROPERTY(QFont hint2 READ hint2 NOTIFY hint2Changed)

public:
    enum Role { Headline1, Headline2, Headline3, Headline4, Headline5, Headline6, Subtitle1, Subtitle2,
                Body1, Body2, Button, Caption, Overline, Hint1, Hint2, RoleCount };

    explicit TvStyleTextTheme(TvStyle *style);

    QFont headline1() const { return font(Headline1); }
    QFont headline2() const { return font(Headline2); }
    QFont headline3() const { return font(Headline3); }
    QFont headline4() const { return font(Headline4); }
    QFont headline5() const { return font(Headline5); }
    QFont headline6() const { return font(Headline6); }
    QFont subtitle1() const { return font(Subtitle1); }
    QFont subtitle2() const { return font(Subtitle2); }
    QFont body1() const { return font(Body1); }
    QFont body2() const { return font(Body2); }
    QFont button() const { return font(Button); }
    QFont caption() const { return font(Caption); }
    QFont overline() const { return font(Overline); }
    QFont hint1() const { return font(Hint1); }
    QFont hint2() const { return font(Hint2); }

    // Makes the fonts again from the style's family (when first read and
    // when the family changes).
    void invalidate();

Q_SIGNALS:
    void headline1Changed();
    void headline2Changed();
    void headline3Changed();
    void headline4Changed();
    void headline5Changed();
    void headline6Changed();
    void subtitle1Changed();
    void subtitle2Changed();
    void body1Changed();
    void body2Changed();
    void buttonChanged();
    void captionChanged();
    void overlineChanged();
    void hint1Changed();
    void hint2Changed();

private:
    QFont font(Role role) const;

    TvStyle *m_style;
    mutable bool m_valid = false;
    mutable QFont m_fonts[RoleCount];
};

class TvStyleCardMetrics : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int radius READ radius CONSTANT)

public:
    using QObject::QObject;
    static int radius() { return 4; }
};

class TvStyleButtonMetrics : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int cornerRadius READ cornerRadius CONSTANT)

public:
    using QObject::QObject;
    static int cornerRadius() { return 4; }
};

class TvStyleTextFieldMetrics : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal backgroundBorderHeight READ backgroundBorderHeight CONSTANT)
    Q_PROPERTY(int implicitWidth READ implicitWidth CONSTANT)
    Q_PROPERTY(int topPadding READ topPadding CONSTANT)
    Q_PROPERTY(int topPaddingTitle READ topPaddingTitle CONSTANT)
    Q_PROPERTY(int bottomPadding READ bottomPadding CONSTANT)
    Q_PROPERTY(int iconSize READ iconSize CONSTANT)
    Q_PROPERTY(int iconWidth READ iconWidth CONSTANT)
    Q_PROPERTY(int spacing READ spacing CONSTANT)

public:
    using QObject::QObject;
    static qreal backgroundBorderHeight() { return 2; }
    static int implicitWidth() { return 120; }
    static int topPadding() { return 8; }
    static int topPaddingTitle() { return 24; }
    static int bottomPadding() { return 8; }
    static int iconSize() { return 20; }
    static int iconWidth() { return 24; }
    static int spacing() { return 4; }
};

// The theme of the control set: colours of the light and dark theme, the
// Material-design text themes and the metrics of cards, buttons and fields.
// The application window chooses the theme and its primary and accent colours
// at start-up; the defaults are the program's light theme, so that controls
// shown outside the window (tests, previews) look the same.
//
// QML: the singleton TvStyle of the module TamvorinUi. The fixed values are
// constants; the theme's colours notify their changes.
class TvStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Theme choice, set by the application window
    Q_PROPERTY(bool darkTheme READ darkTheme WRITE setDarkTheme NOTIFY darkThemeChanged)
    Q_PROPERTY(QColor primaryColorLight READ primaryColorLight WRITE setPrimaryColorLight NOTIFY primaryColorLightChanged)
    Q_PROPERTY(QColor primaryColorDark READ primaryColorDark WRITE setPrimaryColorDark NOTIFY primaryColorDarkChanged)
    Q_PROPERTY(QColor accentColorLight READ accentColorLight WRITE setAccentColorLight NOTIFY accentColorLightChanged)
    Q_PROPERTY(QColor accentColorDark READ accentColorDark WRITE setAccentColorDark NOTIFY accentColorDarkChanged)

    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY primaryColorChanged)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY accentColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY darkThemeChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor NOTIFY darkThemeChanged)
    Q_PROPERTY(QColor foregroundColorDark READ foregroundColorDark CONSTANT)
    Q_PROPERTY(QColor foregroundColorLight READ foregroundColorLight CONSTANT)
    Q_PROPERTY(QColor dialogColor READ dialogColor NOTIFY darkThemeChanged)

    Q_PROPERTY(QColor errorColor READ errorColor NOTIFY darkThemeChanged)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor blue READ blue CONSTANT)

    Q_PROPERTY(QColor buttonColor READ buttonColor NOTIFY darkThemeChanged)
    Q_PROPERTY(QColor buttonDisabledColor READ buttonDisabledColor NOTIFY darkThemeChanged)
    Q_PROPERTY(QColor buttonAccentColor READ accentColor NOTIFY accentColorChanged)
    Q_PROPERTY(QColor buttonTextColor READ buttonTextColor CONSTANT)

    // The current colours of the colour theme
    Q_PROPERTY(TamvorinUi::TvStyleColorTheme *colorTheme READ colorTheme CONSTANT)

    // Font family of the text themes; empty takes the application's font.
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    // Material-design type scale
    Q_PROPERTY(TamvorinUi::TvStyleTextTheme *textTheme READ textTheme CONSTANT)

    Q_PROPERTY(TamvorinUi::TvStyleCardMetrics *card READ card CONSTANT)
    // Implicit height of the Material tool bars (tabs, list headers).
    Q_PROPERTY(int toolBarHeight READ toolBarHeight CONSTANT)
    Q_PROPERTY(TamvorinUi::TvStyleButtonMetrics *rawButton READ rawButton CONSTANT)
    // Metrics of the text fields
    Q_PROPERTY(TamvorinUi::TvStyleTextFieldMetrics *textField READ textField CONSTANT)

public:
    enum class RippleBackground { Primary, Accent, AccentLight, Background };
    Q_ENUM(RippleBackground)

    explicit TvStyle(QObject *parent = nullptr);

    bool darkTheme() const { return m_darkTheme; }
    void setDarkTheme(bool dark);
    QColor primaryColorLight() const { return m_primaryColorLight; }
    void setPrimaryColorLight(const QColor &color);
    QColor primaryColorDark() const { return m_primaryColorDark; }
    void setPrimaryColorDark(const QColor &color);
    QColor accentColorLight() const { return m_accentColorLight; }
    void setAccentColorLight(const QColor &color);
    QColor accentColorDark() const { return m_accentColorDark; }
    void setAccentColorDark(const QColor &color);

    QColor primaryColor() const { return m_darkTheme ? m_primaryColorDark : m_primaryColorLight; }
    QColor accentColor() const { return m_darkTheme ? m_accentColorDark : m_accentColorLight; }
    QColor backgroundColor() const { return color(m_darkTheme ? "#303030" : "#FFFFFF"); }
    QColor foregroundColor() const { return m_darkTheme ? foregroundColorDark() : foregroundColorLight(); }
    static QColor foregroundColorDark() { return color("#FFFFFF"); }
    static QColor foregroundColorLight() { return color("#DE000000"); }
    QColor dialogColor() const { return color(m_darkTheme ? "#424242" : "#FFFFFF"); }
    QColor errorColor() const { return color(m_darkTheme ? "#EF5350" : "#D32F2F"); }
    static QColor orange() { return color("#FF9800"); }
    static QColor green() { return color("#43A047"); }
    static QColor blue() { return color("#1E88E5"); }
    QColor buttonColor() const { return color(m_darkTheme ? "#4A4A4A" : "#E0E0E0"); }
    QColor buttonDisabledColor() const { return color(m_darkTheme ? "#1FFFFFFF" : "#1F000000"); }
    static QColor buttonTextColor() { return color("#FFFFFF"); }

    TvStyleColorTheme *colorTheme() const { return m_colorTheme; }
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &family);
    TvStyleTextTheme *textTheme() const { return m_textTheme; }
    TvStyleCardMetrics *card() const { return m_card; }
    static int toolBarHeight() { return 48; }
    TvStyleButtonMetrics *rawButton() const { return m_rawButton; }
    TvStyleTextFieldMetrics *textField() const { return m_textField; }

    // Colours of texts and dividers, as text ("#DE000000")
    Q_INVOKABLE QString primaryTextColor() const { return m_darkTheme ? QStringLiteral("#FFFFFF") : QStringLiteral("#DE000000"); }
    Q_INVOKABLE QString primaryTextColorReversed() const { return m_darkTheme ? QStringLiteral("#DE000000") : QStringLiteral("#FFFFFF"); }
    Q_INVOKABLE QString secondaryTextColor() const { return m_darkTheme ? QStringLiteral("#B3FFFFFF") : QStringLiteral("#8A000000"); }
    Q_INVOKABLE QString hintTextColor() const { return m_darkTheme ? QStringLiteral("#80FFFFFF") : QStringLiteral("#61000000"); }
    Q_INVOKABLE QString disabledTextColor() const { return m_darkTheme ? QStringLiteral("#80FFFFFF") : QStringLiteral("#61000000"); }
    Q_INVOKABLE QString dividersColor() const { return m_darkTheme ? QStringLiteral("#1FFFFFFF") : QStringLiteral("#1F000000"); }
    Q_INVOKABLE QString disabledDividersColor() const { return m_darkTheme ? QStringLiteral("#14FFFFFF") : QStringLiteral("#14000000"); }

    // Colour of a ripple over the given background (a RippleBackground
    // number): the accent colour with a little alpha over accent
    // backgrounds, else a shade as text.
    Q_INVOKABLE QVariant rippleColor(const QJSValue &background) const;

    // A font of the type scale: the given pixel size, weight and
    // capitalisation and the style's family.
    QFont makeFont(int pixelSize, int weight, int capitalization) const;

Q_SIGNALS:
    void darkThemeChanged();
    void primaryColorLightChanged();
    void primaryColorDarkChanged();
    void accentColorLightChanged();
    void accentColorDarkChanged();
    void primaryColorChanged();
    void accentColorChanged();
    void fontFamilyChanged();

private:
    static QColor color(const char *name) { return QColor(QLatin1String(name)); }
    // Sets a colour and tells whether the primary or accent colour changed.
    void setThemeColor(QColor &member, const QColor &value, void (TvStyle::*changed)());

    bool m_darkTheme = false;
    // The light theme of the program
    QColor m_primaryColorLight;
    QColor m_primaryColorDark;
    QColor m_accentColorLight;
    QColor m_accentColorDark;
    QString m_fontFamily;
    TvStyleColorTheme *m_colorTheme;
    TvStyleTextTheme *m_textTheme;
    TvStyleCardMetrics *m_card;
    TvStyleButtonMetrics *m_rawButton;
    TvStyleTextFieldMetrics *m_textField;
};

} // namespace TamvorinUi
