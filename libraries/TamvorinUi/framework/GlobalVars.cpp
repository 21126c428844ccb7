/*
 * Computes the values of the interface singleton that depend on the device: layout mode,
 * orientation, report font and conversions between pixels and millimetres. The constructor takes
 * the primary screen once and, on mobile systems, derives the mode flags from it; the size getters
 * in the header then choose by those flags. The invokable methods gather screen figures or a
 * script handle to this object and pass them to callHelper, which runs a cached script function in
 * the QML engine. The text measuring helper calls back into this object for its font metrics and
 * millimetres.
 */
#include "GlobalVars.h"

#include "libraries/TamvorinUi/services/ApplicationFonts.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QtQuick/private/qquickfontmetrics_p.h>

namespace TamvorinUi {

namespace {

// The helpers are script functions, so that they take any value a binding
// hands them (a colour as text, a missing argument) exactly as script does.
// Each is compiled the first time it is called.
const char *const helperSources[] = {
    // setColorAlpha(color, alpha)
    "(function (color, alpha) {\n"
    "    return Qt.hsla(color.hslHue, color.hslSaturation, color.hslLightness, alpha)\n"
    "})",
    // mmFromPixels(pixels) with the screen's pixel ratio and density
    "(function (pixels, devicePixelRatio, pixelDensity) {\n"
    "    return Math.round(pixels * devicePixelRatio / pixelDensity)\n"
    "})",
    // pixelsFromMm(mm) with the screen's pixel ratio and density
    "(function (mm, devicePixelRatio, pixelDensity) {\n"
    "    return Math.round(mm * pixelDensity / devicePixelRatio)\n"
    "})",
    // maxCharInputSize(text, currentMaxInputLength, reportFieldWidthInMM)
    "(function (vars, text, currentMaxInputLength, reportFieldWidthInMM = 57.15) {\n"
    "    const metrics = vars.reportFontMetrics\n"
    "    const textWidthInMM = vars.mmFromPixels(metrics.advanceWidth(text)\n"
    "                                            + 3 * metrics.averageCharacterWidth)\n"
    "    if (reportFieldWidthInMM > textWidthInMM)\n"
    "        return text.length + 1\n"
    "    return currentMaxInputLength\n"
    "})",
};

} // namespace

QString GlobalVarsIconFont::name() const
{
    return ApplicationFonts::iconFamily();
}

GlobalVars::GlobalVars(QQmlEngine *engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_screen(QGuiApplication::primaryScreen()),
      m_iconFont(new GlobalVarsIconFont(this))
{
    // A geometry change re-evaluates bindings on the orientation, while the mode flags below are
    // worked out just this once.
    if (m_screen)
        connect(m_screen.data(), &QScreen::geometryChanged, this, &GlobalVars::screenSizeChanged);
    if (_mobileSystem()) {
        // The desktop and tablet tests take the longer side, the phone test the shorter one. A
        // 1280 x 800 screen is a tablet: 1280 is below 1440 but above 767, and 800 exceeds the
        // phone limit of 767.
        const QSize size = screenSize();
        m_desktopMode = _landscape() ? size.width() >= minDesktopWidth() : size.height() >= minDesktopWidth();
        m_tabletMode = _landscape() ? (size.width() > maxPhoneWidth() && size.width() <= maxTabletWidth())
                                    : (size.height() > maxPhoneWidth() && size.height() <= maxTabletWidth());
        m_phoneMode = _portrait() ? size.width() <= maxPhoneWidth() : size.height() <= maxPhoneWidth();
    }
}

GlobalVars::~GlobalVars() = default;

bool GlobalVars::_mobileSystem()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

// The QML engine calls this for the singleton and owns the result, which therefore gets no parent.
GlobalVars *GlobalVars::create(QQmlEngine *engine, QJSEngine *)
{
    return new GlobalVars(engine);
}

QSize GlobalVars::screenSize() const
{
    // The pointer clears itself if the screen goes away; the size is then 0 x 0, and neither
    // landscape nor portrait holds, as with a square screen.
    return m_screen ? m_screen->size() : QSize(0, 0);
}

bool GlobalVars::_landscape() const
{
    const QSize size = screenSize();
    return size.width() > size.height();
}

bool GlobalVars::_portrait() const
{
    const QSize size = screenSize();
    return size.width() < size.height();
}

QObject *GlobalVars::reportFontMetrics()
{
    if (!m_reportFontMetrics) {
        m_reportFontMetrics = new QQuickFontMetrics(this);
        // font() returns a copy, so the changed font has to be set back to take effect.
        QFont font = m_reportFontMetrics->font();
        font.setFamily(ApplicationFonts::reportFamily());
        font.setPointSizeF(10);
        m_reportFontMetrics->setFont(font);
    }
    return m_reportFontMetrics;
}

QUrl GlobalVars::picturesPath() const
{
    if (!m_engine)
        return {};
    // If the context property is absent or holds no object, the lookup gives null and the result
    // is an empty URL.
    const QVariant controller = m_engine->rootContext()->contextProperty(QStringLiteral("ApplicationController"));
    if (QObject *object = controller.value<QObject *>())
        return object->property("picturesPath").toUrl();
    return {};
}

QJSValue GlobalVars::callHelper(Helper helper, const QJSValueList &arguments)
{
    if (!m_engine)
        return {};
    // A reference, so that the compiled function stays in its slot; a slot is undefined until its
    // first use.
    QJSValue &function = m_helpers[helper];
    if (function.isUndefined())
        function = m_engine->evaluate(QString::fromLatin1(helperSources[helper]));
    const QJSValue result = function.call(arguments);
    // call() hands a script exception back as a value; throwing it again lets the calling script
    // see it.
    if (result.isError())
        m_engine->throwError(result);
    return result;
}

QJSValue GlobalVars::setColorAlpha(const QJSValue &color, const QJSValue &alpha)
{
    return callHelper(ColorAlpha, {color, alpha});
}

// The screen's figures as Qt Quick's Screen of an object outside any window
// gives them: those of the primary screen.
QJSValue GlobalVars::mmFromPixels(const QJSValue &pixels)
{
    const double ratio = m_screen ? m_screen->devicePixelRatio() : 1.0;
    // Dots per inch over 25.4 gives dots per millimetre: at 96 dpi and ratio 1, 100 pixels are 100
    // / 3.78, rounded to 26 mm.
    const double density = m_screen ? m_screen->physicalDotsPerInch() / 25.4 : 0.0;
    return callHelper(MmFromPixels, {pixels, ratio, density});
}

// The inverse conversion: at 96 dpi and ratio 1, 10 mm become 38 pixels. Without a screen the
// density of 0 makes the result 0.
QJSValue GlobalVars::pixelsFromMm(const QJSValue &mm)
{
    const double ratio = m_screen ? m_screen->devicePixelRatio() : 1.0;
    const double density = m_screen ? m_screen->physicalDotsPerInch() / 25.4 : 0.0;
    return callHelper(PixelsFromMm, {mm, ratio, density});
}

QJSValue GlobalVars::maxCharInputSize(const QJSValue &text, const QJSValue &currentMaxInputLength)
{
    // The width is left out so that the script's default of 57.15 applies. A text of 4 characters
    // that still fits gives 5.
    return callHelper(MaxCharInputSize, {m_engine->toScriptValue(static_cast<QObject *>(this)), text, currentMaxInputLength});
}

QJSValue GlobalVars::maxCharInputSize(const QJSValue &text, const QJSValue &currentMaxInputLength,
                                      const QJSValue &reportFieldWidthInMM)
{
    return callHelper(MaxCharInputSize,
                      {m_engine->toScriptValue(static_cast<QObject *>(this)), text, currentMaxInputLength, reportFieldWidthInMM});
}

} // namespace TamvorinUi
