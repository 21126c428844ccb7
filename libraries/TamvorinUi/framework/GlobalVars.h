#pragma once

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickFontMetrics;
class QScreen;

namespace TamvorinUi {

// Family of the icon font, as GlobalVars.fontAwesome.name.
class GlobalVarsIconFont : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    using QObject::QObject;
    QString name() const;
};

// Layout modes, breakpoints, sizes, spacings, colours, elevations, fonts and
// glyphs of the whole user interface. QML files read these by name instead of
// writing numbers, so that one change here changes every screen.
//
// QML: the singleton GlobalVars of the module TamvorinUi. Its values are
// constants of the class: a binding that reads one compiles to a plain read
// and subscribes to nothing, and the first binding to read the singleton
// creates it without building a meta-object or evaluating bindings of its
// own.
//
// Desktop systems all take the layout of the Windows build; only the two
// mobile systems decide their mode by the screen, which they take when the
// singleton is made (the window of a mobile system fills the screen).
class GlobalVars : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool _mobileSystem READ _mobileSystem CONSTANT)
    // The primary screen's orientation: wider than high, higher than wide.
    Q_PROPERTY(bool _landscape READ _landscape NOTIFY screenSizeChanged)
    Q_PROPERTY(bool _portrait READ _portrait NOTIFY screenSizeChanged)

    // Layout modes
    Q_PROPERTY(bool isDesktopMode READ isDesktopMode CONSTANT)
    Q_PROPERTY(bool isTabletMode READ isTabletMode CONSTANT)
    Q_PROPERTY(bool isPhoneMode READ isPhoneMode CONSTANT)

    // Breakpoints (maxPhoneHeight: largest height of a phone layout, a phone
    // held sideways, a window below the smallest application height of the
    // mobile systems), sizes of controls; grid constants (each value is the number in its
    // name); spacings (columns and outer margins take the large application
    // spacing, rows and inner paddings the medium one); colours; elevation
    // levels; font sizes and weights; icon glyphs of the icon font.
    Q_PROPERTY(int maxPhoneWidth READ maxPhoneWidth CONSTANT)
    Q_PROPERTY(int maxPhoneHeight READ maxPhoneHeight CONSTANT)
    Q_PROPERTY(int maxTabletWidth READ maxTabletWidth CONSTANT)
    Q_PROPERTY(int minDesktopWidth READ minDesktopWidth CONSTANT)
    Q_PROPERTY(int appTitleHeight READ appTitleHeight CONSTANT)
    Q_PROPERTY(int drawerWidth READ drawerWidth CONSTANT)
    Q_PROPERTY(int toolBarHeight READ toolBarHeight CONSTANT)
    Q_PROPERTY(int startButtonSize READ startButtonSize CONSTANT)
    Q_PROPERTY(int toolBarButtonWidth READ toolBarButtonWidth CONSTANT)
    Q_PROPERTY(int iconButtonWidth READ iconButtonWidth CONSTANT)
    Q_PROPERTY(int iconButtonWidthSmall READ iconButtonWidthSmall CONSTANT)
    Q_PROPERTY(int iconButtonHeight READ iconButtonHeight CONSTANT)
    Q_PROPERTY(int iconButtonHeightSmall READ iconButtonHeightSmall CONSTANT)
    Q_PROPERTY(int pushButtonWidth READ pushButtonWidth CONSTANT)
    Q_PROPERTY(int pushButtonWidthSmall READ pushButtonWidthSmall CONSTANT)
    Q_PROPERTY(int pushButtonHeight READ pushButtonHeight CONSTANT)
    Q_PROPERTY(int textFieldHeight READ textFieldHeight CONSTANT)
    Q_PROPERTY(int iconIndicatorSize READ iconIndicatorSize CONSTANT)
    Q_PROPERTY(int minApplicationWidth READ minApplicationWidth CONSTANT)
    Q_PROPERTY(int minApplicationHeight READ minApplicationHeight CONSTANT)
    Q_PROPERTY(int width20 READ width20 CONSTANT)
    Q_PROPERTY(int width24 READ width24 CONSTANT)
    Q_PROPERTY(int width28 READ width28 CONSTANT)
    Q_PROPERTY(int width32 READ width32 CONSTANT)
    Q_PROPERTY(int width36 READ width36 CONSTANT)
    Q_PROPERTY(int width38 READ width38 CONSTANT)
    Q_PROPERTY(int width40 READ width40 CONSTANT)
    Q_PROPERTY(int width42 READ width42 CONSTANT)
    Q_PROPERTY(int width48 READ width48 CONSTANT)
    Q_PROPERTY(int width58 READ width58 CONSTANT)
    Q_PROPERTY(int width60 READ width60 CONSTANT)
    Q_PROPERTY(int width68 READ width68 CONSTANT)
    Q_PROPERTY(int width108 READ width108 CONSTANT)
    Q_PROPERTY(int width124 READ width124 CONSTANT)
    Q_PROPERTY(int width132 READ width132 CONSTANT)
    Q_PROPERTY(int width140 READ width140 CONSTANT)
    Q_PROPERTY(int width144 READ width144 CONSTANT)
    Q_PROPERTY(int width254 READ width254 CONSTANT)
    Q_PROPERTY(int width278 READ width278 CONSTANT)
    Q_PROPERTY(int width280 READ width280 CONSTANT)
    Q_PROPERTY(int minWidth180 READ minWidth180 CONSTANT)
    Q_PROPERTY(int space0 READ space0 CONSTANT)
    Q_PROPERTY(int space2 READ space2 CONSTANT)
    Q_PROPERTY(int space3 READ space3 CONSTANT)
    Q_PROPERTY(int space4 READ space4 CONSTANT)
    Q_PROPERTY(int space6 READ space6 CONSTANT)
    Q_PROPERTY(int space8 READ space8 CONSTANT)
    Q_PROPERTY(int space9 READ space9 CONSTANT)
    Q_PROPERTY(int space12 READ space12 CONSTANT)
    Q_PROPERTY(int space16 READ space16 CONSTANT)
    Q_PROPERTY(int space18 READ space18 CONSTANT)
    Q_PROPERTY(int space24 READ space24 CONSTANT)
    Q_PROPERTY(int space32 READ space32 CONSTANT)
    Q_PROPERTY(int space48 READ space48 CONSTANT)
    Q_PROPERTY(int space64 READ space64 CONSTANT)
    Q_PROPERTY(int space96 READ space96 CONSTANT)
    Q_PROPERTY(int appSmallSpacing READ appSmallSpacing CONSTANT)
    Q_PROPERTY(int appMediumSpacing READ appMediumSpacing CONSTANT)
    Q_PROPERTY(int appLargeSpacing READ appLargeSpacing CONSTANT)
    Q_PROPERTY(int appExtraLargeSpacing READ appExtraLargeSpacing CONSTANT)
    Q_PROPERTY(QColor colorSkyBlue READ colorSkyBlue CONSTANT)
    Q_PROPERTY(QColor colorSteelBlue READ colorSteelBlue CONSTANT)
    Q_PROPERTY(QColor colorBlackGrey READ colorBlackGrey CONSTANT)
    Q_PROPERTY(QColor colorSignalViolet READ colorSignalViolet CONSTANT)
    Q_PROPERTY(QColor colorShadow READ colorShadow CONSTANT)
    Q_PROPERTY(QColor colorChromeLow READ colorChromeLow CONSTANT)
    Q_PROPERTY(QColor colorChromeMedium READ colorChromeMedium CONSTANT)
    Q_PROPERTY(QColor colorChromeHigh READ colorChromeHigh CONSTANT)
    Q_PROPERTY(QColor colorChromeDisabledLow READ colorChromeDisabledLow CONSTANT)
    Q_PROPERTY(QColor colorListLow READ colorListLow CONSTANT)
    Q_PROPERTY(QColor colorAltMediumLow READ colorAltMediumLow CONSTANT)
    Q_PROPERTY(QColor colorBaseLow READ colorBaseLow CONSTANT)
    Q_PROPERTY(QColor colorListMedium READ colorListMedium CONSTANT)
    Q_PROPERTY(QColor colorBaseMediumLow READ colorBaseMediumLow CONSTANT)
    Q_PROPERTY(QColor colorCobalt READ colorCobalt CONSTANT)
    Q_PROPERTY(int elevation0 READ elevation0 CONSTANT)
    Q_PROPERTY(int elevation1 READ elevation1 CONSTANT)
    Q_PROPERTY(int elevation2 READ elevation2 CONSTANT)
    Q_PROPERTY(int elevation3 READ elevation3 CONSTANT)
    Q_PROPERTY(int elevation6 READ elevation6 CONSTANT)
    Q_PROPERTY(int elevation8 READ elevation8 CONSTANT)
    Q_PROPERTY(int fontSizeXS READ fontSizeXS CONSTANT)
    Q_PROPERTY(int fontSizeS READ fontSizeS CONSTANT)
    Q_PROPERTY(int fontSizeM READ fontSizeM CONSTANT)
    Q_PROPERTY(int fontSizeL READ fontSizeL CONSTANT)
    Q_PROPERTY(int fontSizeXL READ fontSizeXL CONSTANT)
    Q_PROPERTY(int fontSizeXXL READ fontSizeXXL CONSTANT)
    Q_PROPERTY(int smallerTextFontSize READ smallerTextFontSize CONSTANT)
    Q_PROPERTY(int defaultTextFontSize READ defaultTextFontSize CONSTANT)
    Q_PROPERTY(int titleTextFontSize READ titleTextFontSize CONSTANT)
    Q_PROPERTY(int appTitleTextFontSize READ appTitleTextFontSize CONSTANT)
    Q_PROPERTY(int largeTextFontSize READ largeTextFontSize CONSTANT)
    Q_PROPERTY(int fontWeightLight READ fontWeightLight CONSTANT)
    Q_PROPERTY(int fontWeightNormal READ fontWeightNormal CONSTANT)
    Q_PROPERTY(int fontWeightMedium READ fontWeightMedium CONSTANT)
    Q_PROPERTY(int fontWeightDemiBold READ fontWeightDemiBold CONSTANT)
    Q_PROPERTY(int fontWeightBold READ fontWeightBold CONSTANT)
    Q_PROPERTY(int iconFontSizeS READ iconFontSizeS CONSTANT)
    Q_PROPERTY(int iconFontSizeM READ iconFontSizeM CONSTANT)
    Q_PROPERTY(int iconFontSizeL READ iconFontSizeL CONSTANT)
    Q_PROPERTY(int iconFontSize22 READ iconFontSize22 CONSTANT)
    Q_PROPERTY(QString fontIcon_ArrowDown READ fontIcon_ArrowDown CONSTANT)
    Q_PROPERTY(QString fontIcon_ArrowUp READ fontIcon_ArrowUp CONSTANT)
    Q_PROPERTY(QString fontIcon_Average READ fontIcon_Average CONSTANT)
    Q_PROPERTY(QString fontIcon_Check READ fontIcon_Check CONSTANT)
    Q_PROPERTY(QString fontIcon_ExclamationTriangle READ fontIcon_ExclamationTriangle CONSTANT)
    Q_PROPERTY(QString fontIcon_Hourglass READ fontIcon_Hourglass CONSTANT)
    // The icon font of the resources (its family: fontAwesome.name).
    Q_PROPERTY(TamvorinUi::GlobalVarsIconFont *fontAwesome READ fontAwesome CONSTANT)
    // Font of the PDF reports (a FontMetrics); maxCharInputSize measures with
    // it. Arial, or its metric twin Liberation Sans of the resources on
    // systems without Arial, so that report field widths come out the same.
    // Made when first read.
    Q_PROPERTY(QObject *reportFontMetrics READ reportFontMetrics CONSTANT)
    // Folder of the image picker; the application controller is a context
    // property of the program and is missing where the controls run alone.
    // Read from it each time.
    Q_PROPERTY(QUrl picturesPath READ picturesPath NOTIFY picturesPathChanged)

public:
    explicit GlobalVars(QQmlEngine *engine, QObject *parent = nullptr);
    ~GlobalVars() override;
    static GlobalVars *create(QQmlEngine *engine, QJSEngine *);

    // Android or iOS
    static bool _mobileSystem();
    bool _landscape() const;
    bool _portrait() const;
    bool isDesktopMode() const { return m_desktopMode; }
    bool isTabletMode() const { return m_tabletMode; }
    bool isPhoneMode() const { return m_phoneMode; }
    int maxTabletWidth() const { return _mobileSystem() ? 1440 : 1007; }
    int minDesktopWidth() const { return _mobileSystem() ? 1440 : 1008; }
    int maxPhoneWidth() const { return 767; }
    int maxPhoneHeight() const { return 479; }
    int appTitleHeight() const { return m_desktopMode ? 40 : 48; }
    int drawerWidth() const { return 280; }
    int toolBarHeight() const { return m_desktopMode ? 40 : 48; }
    int startButtonSize() const { return m_desktopMode ? 124 : 132; }
    int toolBarButtonWidth() const { return m_phoneMode ? 60 : 48; }
    int iconButtonWidth() const { return m_desktopMode ? 48 : 60; }
    int iconButtonWidthSmall() const { return m_desktopMode ? 40 : 48; }
    int iconButtonHeight() const { return m_desktopMode ? 48 : 60; }
    int iconButtonHeightSmall() const { return m_desktopMode ? 40 : 48; }
    int pushButtonWidth() const { return m_desktopMode ? 132 : 144; }
    int pushButtonWidthSmall() const { return m_desktopMode ? 108 : 124; }
    int pushButtonHeight() const { return m_desktopMode ? 40 : 48; }
    int textFieldHeight() const { return m_desktopMode ? 40 : 48; }
    int iconIndicatorSize() const { return m_desktopMode ? 32 : 40; }
    int minApplicationWidth() const { return m_desktopMode ? 960 : 384; }
    int minApplicationHeight() const { return m_desktopMode ? 540 : 480; }
    int width20() const { return 20; }
    int width24() const { return 24; }
    int width28() const { return 28; }
    int width32() const { return 32; }
    int width36() const { return 36; }
    int width38() const { return 38; }
    int width40() const { return 40; }
    int width42() const { return 42; }
    int width48() const { return 48; }
    int width58() const { return 58; }
    int width60() const { return 60; }
    int width68() const { return 68; }
    int width108() const { return 108; }
    int width124() const { return 124; }
    int width132() const { return 132; }
    int width140() const { return 140; }
    int width144() const { return 144; }
    int width254() const { return 254; }
    int width278() const { return 278; }
    int width280() const { return 280; }
    int minWidth180() const { return 180; }
    int space0() const { return 0; }
    int space2() const { return 2; }
    int space3() const { return 3; }
    int space4() const { return 4; }
    int space6() const { return 6; }
    int space8() const { return 8; }
    int space9() const { return 9; }
    int space12() const { return 12; }
    int space16() const { return 16; }
    int space18() const { return 18; }
    int space24() const { return 24; }
    int space32() const { return 32; }
    int space48() const { return 48; }
    int space64() const { return 64; }
    int space96() const { return 96; }
    int appSmallSpacing() const { return m_desktopMode ? 2 : 3; }
    int appMediumSpacing() const { return m_desktopMode ? 4 : 6; }
    int appLargeSpacing() const { return m_desktopMode ? 8 : 12; }
    int appExtraLargeSpacing() const { return m_desktopMode ? 16 : 24; }
    static QColor colorSkyBlue() { return QColor(QStringLiteral("#0086E6")); }
    static QColor colorSteelBlue() { return QColor(QStringLiteral("#232C3F")); }
    static QColor colorBlackGrey() { return QColor(QStringLiteral("#2B2B2B")); }
    static QColor colorSignalViolet() { return QColor(QStringLiteral("#B514C9")); }
    static QColor colorShadow() { return QColor(QStringLiteral("#80000000")); }
    static QColor colorChromeLow() { return QColor(QStringLiteral("#FFF2F2F2")); }
    static QColor colorChromeMedium() { return QColor(QStringLiteral("#FFE6E6E6")); }
    static QColor colorChromeHigh() { return QColor(QStringLiteral("#FFCCCCCC")); }
    static QColor colorChromeDisabledLow() { return QColor(QStringLiteral("#FF7A7A7A")); }
    static QColor colorListLow() { return QColor(QStringLiteral("#19000000")); }
    static QColor colorAltMediumLow() { return QColor(QStringLiteral("#66FFFFFF")); }
    static QColor colorBaseLow() { return QColor(QStringLiteral("#33000000")); }
    static QColor colorListMedium() { return colorBaseLow(); }
    static QColor colorBaseMediumLow() { return QColor(QStringLiteral("#66000000")); }
    static QColor colorCobalt() { return QColor(QStringLiteral("#FF3E65FF")); }
    int elevation0() const { return 0; }
    int elevation1() const { return 1; }
    int elevation2() const { return 2; }
    int elevation3() const { return 3; }
    int elevation6() const { return 6; }
    int elevation8() const { return 8; }
    int fontSizeXS() const { return m_desktopMode ? 10 : 12; }
    int fontSizeS() const { return m_desktopMode ? 12 : 14; }
    int fontSizeM() const { return m_desktopMode ? 14 : 16; }
    int fontSizeL() const { return m_desktopMode ? 16 : 18; }
    int fontSizeXL() const { return m_desktopMode ? 20 : 24; }
    int fontSizeXXL() const { return m_desktopMode ? 24 : 34; }
    int smallerTextFontSize() const { return fontSizeS(); }
    int defaultTextFontSize() const { return fontSizeM(); }
    int titleTextFontSize() const { return fontSizeL(); }
    int appTitleTextFontSize() const { return fontSizeXL(); }
    int largeTextFontSize() const { return fontSizeXXL(); }
    int fontWeightLight() const { return QFont::Light; }
    int fontWeightNormal() const { return QFont::Normal; }
    int fontWeightMedium() const { return QFont::Medium; }
    int fontWeightDemiBold() const { return QFont::DemiBold; }
    int fontWeightBold() const { return QFont::Bold; }
    int iconFontSizeS() const { return m_desktopMode ? 14 : 16; }
    int iconFontSizeM() const { return m_desktopMode ? 18 : 22; }
    int iconFontSizeL() const { return m_desktopMode ? 24 : 28; }
    int iconFontSize22() const { return iconFontSizeM(); }
    QString fontIcon_ArrowDown() const { return QString(QChar(0xF063)); }
    QString fontIcon_ArrowUp() const { return QString(QChar(0xF062)); }
    QString fontIcon_Average() const { return QString(QChar(0x00D8)); }
    QString fontIcon_Check() const { return QString(QChar(0xF00C)); }
    QString fontIcon_ExclamationTriangle() const { return QString(QChar(0xF071)); }
    QString fontIcon_Hourglass() const { return QString(QChar(0xF254)); }
    GlobalVarsIconFont *fontAwesome() const { return m_iconFont; }
    QObject *reportFontMetrics();
    QUrl picturesPath() const;

    // The same colour with its alpha (0..1) replaced.
    Q_INVOKABLE QJSValue setColorAlpha(const QJSValue &color, const QJSValue &alpha);
    // Whole millimetres of a length in pixels.
    Q_INVOKABLE QJSValue mmFromPixels(const QJSValue &pixels);
    // Whole pixels of a length in millimetres.
    Q_INVOKABLE QJSValue pixelsFromMm(const QJSValue &mm);
    // How many characters an input may hold so that it still fits a field of
    // the PDF report: one more than now while the text plus three average
    // characters is narrower than the field (57.15 mm unless given), else the
    // limit stays.
    Q_INVOKABLE QJSValue maxCharInputSize(const QJSValue &text, const QJSValue &currentMaxInputLength);
    Q_INVOKABLE QJSValue maxCharInputSize(const QJSValue &text, const QJSValue &currentMaxInputLength,
                                          const QJSValue &reportFieldWidthInMM);

Q_SIGNALS:
    void screenSizeChanged();
    // Never emitted: the value is read from the application controller,
    // whose folder does not change.
    void picturesPathChanged();

private:
    enum Helper { ColorAlpha, MmFromPixels, PixelsFromMm, MaxCharInputSize, HelperCount };
    QJSValue callHelper(Helper helper, const QJSValueList &arguments);
    QSize screenSize() const;

    QQmlEngine *m_engine;
    QPointer<QScreen> m_screen;
    bool m_desktopMode = true;
    bool m_tabletMode = false;
    bool m_phoneMode = false;
    GlobalVarsIconFont *m_iconFont;
    QQuickFontMetrics *m_reportFontMetrics = nullptr;
    QJSValue m_helpers[HelperCount];
};

} // namespace TamvorinUi
