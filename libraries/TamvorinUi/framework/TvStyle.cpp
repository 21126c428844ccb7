/*
 * Holds the light or dark theme and the type scale, and tells bindings which values changed.
 * TvStyle stores a light and a dark variant of the primary and accent colours and picks between
 * them by one flag. Its setters compare the picked colours before and after a write, so a change
 * of the hidden variant stays quiet. The colour theme stores no colours and forwards the style's
 * signals, while the text theme caches fonts built by makeFont until the family changes.
 */
#include "TvStyle.h"

#include "GlobalVars.h"


namespace TamvorinUi {

// Runs while the style is still being constructed, so it may keep the pointer and connect, but not
// read colours yet.
TvStyleColorTheme::TvStyleColorTheme(TvStyle *style) : QObject(style), m_style(style)
{
    connect(style, &TvStyle::primaryColorChanged, this, &TvStyleColorTheme::primaryChanged);
    connect(style, &TvStyle::accentColorChanged, this, &TvStyleColorTheme::accentChanged);
    // Background and foreground depend on the theme flag alone, so one signal serves both.
    connect(style, &TvStyle::darkThemeChanged, this, &TvStyleColorTheme::backgroundChanged);
    connect(style, &TvStyle::darkThemeChanged, this, &TvStyleColorTheme::foregroundChanged);
}

QColor TvStyleColorTheme::primary() const
{
    return m_style->primaryColor();
}

QColor TvStyleColorTheme::accent() const
{
    return m_style->accentColor();
}

QColor TvStyleColorTheme::background() const
{
    return m_style->backgroundColor();
}

QColor TvStyleColorTheme::foreground() const
{
    return m_style->foregroundColor();
}

TvStyleTextTheme::TvStyleTextTheme(TvStyle *style) : QObject(style), m_style(style)
{
}

void TvStyleTextTheme::invalidate()
{
    // Without a valid cache no font has been read since the last change, so there is nobody to
    // notify.
    if (!m_valid)
        return;
    // Cleared before the signals, because a binding may read a font while handling the first one;
    // that read rebuilds the whole cache with the new family.
    m_valid = false;
    Q_EMIT headline1Changed();
    Q_EMIT headline2Changed();
    Q_EMIT headline3Changed();
    Q_EMIT headline4Changed();
    Q_EMIT headline5Changed();
    Q_EMIT headline6Changed();
    Q_EMIT subtitle1Changed();
    Q_EMIT subtitle2Changed();
    Q_EMIT body1Changed();
    Q_EMIT body2Changed();
    Q_EMIT buttonChanged();
    Q_EMIT captionChanged();
    Q_EMIT overlineChanged();
    Q_EMIT hint1Changed();
    Q_EMIT hint2Changed();
}

// Fills the cache for all roles on the first read after an invalidation; RoleCount itself is not a
// valid argument.
QFont TvStyleTextTheme::font(Role role) const
{
    if (!m_valid) {
        struct Scale
        {
            int pixelSize;
            QFont::Weight weight;
            QFont::Capitalization capitalization;
        };
        // Indexed by Role, so rows must keep the enum's order: Button is 10 and gets 14 pixels,
        // medium, upper case. A missing row would be zero-filled and ask for pixel size 0.
        static constexpr Scale scale[RoleCount] = {
            {96, QFont::Light, QFont::MixedCase},    // headline1
            {60, QFont::Light, QFont::MixedCase},    // headline2
            {48, QFont::Normal, QFont::MixedCase},   // headline3
            {34, QFont::Normal, QFont::MixedCase},   // headline4
            {24, QFont::Normal, QFont::MixedCase},   // headline5
            {20, QFont::Medium, QFont::MixedCase},   // headline6
            {16, QFont::Normal, QFont::MixedCase},   // subtitle1
            {14, QFont::Medium, QFont::MixedCase},   // subtitle2
            {16, QFont::Normal, QFont::MixedCase},   // body1
            {14, QFont::Normal, QFont::MixedCase},   // body2
            {14, QFont::Medium, QFont::AllUppercase}, // button
            {12, QFont::Normal, QFont::MixedCase},   // caption
            {10, QFont::Normal, QFont::AllUppercase}, // overline
            {11, QFont::Normal, QFont::MixedCase},   // hint1
            {10, QFont::Normal, QFont::MixedCase},   // hint2
        };
        for (int i = 0; i < RoleCount; ++i)
            m_fonts[i] = m_style->makeFont(scale[i].pixelSize, scale[i].weight, scale[i].capitalization);
        m_valid = true;
    }
    return m_fonts[role];
}

// The helper objects are children of the style and are deleted with it.
TvStyle::TvStyle(QObject *parent)
    : QObject(parent),
      m_primaryColorLight(GlobalVars::colorChromeMedium()),
      m_primaryColorDark(GlobalVars::colorSteelBlue()),
      m_accentColorLight(GlobalVars::colorCobalt()),
      m_accentColorDark(GlobalVars::colorSkyBlue()),
      m_colorTheme(new TvStyleColorTheme(this)),
      m_textTheme(new TvStyleTextTheme(this)),
      m_card(new TvStyleCardMetrics(this)),
      m_rawButton(new TvStyleButtonMetrics(this)),
      m_textField(new TvStyleTextFieldMetrics(this))
{
}

void TvStyle::setDarkTheme(bool dark)
{
    if (dark == m_darkTheme)
        return;
    // Read before the flag flips, since both getters choose by it. If both variants are equal,
    // switching the theme emits no colour change.
    const QColor primary = primaryColor();
    const QColor accent = accentColor();
    m_darkTheme = dark;
    Q_EMIT darkThemeChanged();
    if (primaryColor() != primary)
        Q_EMIT primaryColorChanged();
    if (accentColor() != accent)
        Q_EMIT accentColorChanged();
}

// The member is one of the four stored variants. Setting the dark accent in the light theme emits
// accentColorDarkChanged, but not accentColorChanged, as accentColor() still returns the light
// one.
void TvStyle::setThemeColor(QColor &member, const QColor &value, void (TvStyle::*changed)())
{
    if (value == member)
        return;
    const QColor primary = primaryColor();
    const QColor accent = accentColor();
    member = value;
    Q_EMIT(this->*changed)();
    if (primaryColor() != primary)
        Q_EMIT primaryColorChanged();
    if (accentColor() != accent)
        Q_EMIT accentColorChanged();
}

void TvStyle::setPrimaryColorLight(const QColor &color)
{
    setThemeColor(m_primaryColorLight, color, &TvStyle::primaryColorLightChanged);
}

void TvStyle::setPrimaryColorDark(const QColor &color)
{
    setThemeColor(m_primaryColorDark, color, &TvStyle::primaryColorDarkChanged);
}

void TvStyle::setAccentColorLight(const QColor &color)
{
    setThemeColor(m_accentColorLight, color, &TvStyle::accentColorLightChanged);
}

void TvStyle::setAccentColorDark(const QColor &color)
{
    setThemeColor(m_accentColorDark, color, &TvStyle::accentColorDarkChanged);
}

void TvStyle::setFontFamily(const QString &family)
{
    if (family == m_fontFamily)
        return;
    m_fontFamily = family;
    Q_EMIT fontFamilyChanged();
    // Must follow the assignment: fonts read during these signals take the family from the style.
    m_textTheme->invalidate();
}

QVariant TvStyle::rippleColor(const QJSValue &background) const
{
    // Anything but a number becomes -1, which matches no enumerator and ends at the last return,
    // as Primary (0) does.
    const double value = background.isNumber() ? background.toNumber() : -1;
    const auto is = [value](RippleBackground background) { return value == int(background); };
    if (is(RippleBackground::Accent) || is(RippleBackground::AccentLight)) {
        const QColor accent = accentColor();
        // Accent (1) gets alpha 0.24 and AccentLight (2) half of that. This branch returns a
        // QColor, the ones below a text.
        return QColor::fromRgbF(accent.redF(), accent.greenF(), accent.blueF(),
                                is(RippleBackground::Accent) ? 0.24f : 0.12f);
    }
    // The texts are #AARRGGBB: 1F is 31 of 255, about 12 percent opacity.
    if (is(RippleBackground::Background))
        return m_darkTheme ? QStringLiteral("#1FFFFFFF") : QStringLiteral("#14000000");
    return m_darkTheme ? QStringLiteral("#33FFFFFF") : QStringLiteral("#1F000000");
}

QFont TvStyle::makeFont(int pixelSize, int weight, int capitalization) const
{
    // Every attribute is set, so that nothing is taken over from a style's
    // own font (Material capitalises button texts). The same attributes as
    // script's Qt.font({pixelSize, weight, capitalization, family}) sets.
    QFont font;
    font.setCapitalization(QFont::Capitalization(capitalization));
    // With an empty family the font keeps the application's default one.
    if (!m_fontFamily.isEmpty())
        font.setFamily(m_fontFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace TamvorinUi
