#pragma once

// For the programs that look at the real window in one of the program's
// languages: what the catalogues say a text is in a language, which texts
// the window shows, and which of them do not fit their place.

#include "translations/ProgramLanguages.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace TamvorinTest {

// The locale a user of that program language has ("pl" -> "pl_PL",
// "fr_BE" -> "fr_BE", "zh" -> "zh_CN"), as LANG spells it.
inline QString languageLocaleName(const QString &language)
{
    return QLocale(language).name() + QStringLiteral(".UTF-8");
}

// A text as the program shows it to a user of that language, from the
// compiled catalogues in the resources, asked in the program's order: the
// locale's catalogue ("fr_BE"), the language's ("fr"), English; the source
// text when none translates it. Independent of the translators installed in
// the application.
class CatalogueTexts
{
public:
    explicit CatalogueTexts(const QString &language)
    {
        const QString name = QLocale(language).name();
        for (const QString &suffix : { name, name.left(2), QStringLiteral("en") }) {
            auto translator = std::make_unique<QTranslator>();
            // An exact file only: QTranslator's shortening would load "fr" for "fr_BE".
            const QString file = QStringLiteral(":/translations/TamvorinProject.%1.qm").arg(suffix);
            if (QFile::exists(file) && translator->load(file))
                m_translators.push_back(std::move(translator));
        }
    }
    bool isLoaded() const { return !m_translators.empty(); }
    // Whether a catalogue of the language translates the text.
    bool translates(const char *context, const char *source) const
    {
        return !translated(context, source).isEmpty();
    }
    QString text(const char *context, const char *source) const
    {
        const QString found = translated(context, source);
        return found.isEmpty() ? QString::fromUtf8(source) : found;
    }

private:
    QString translated(const char *context, const char *source) const
    {
        for (const auto &translator : m_translators) {
            const QString found = translator->translate(context, source);
            if (!found.isEmpty())
                return found;
        }
        return QString();
    }
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// Answers one text of one context, and nothing else: stands in for a
// catalogue that does not translate that text yet.
class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(QByteArray context, QByteArray source, QString translation)
        : m_context(std::move(context)), m_source(std::move(source)), m_translation(std::move(translation))
    {
    }
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return m_context == context && m_source == sourceText ? m_translation : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
    QByteArray m_source;
    QString m_translation;
};

// Total length of the translations of a catalogue (.ts) against the total
// length of the source texts they translate: 1.0 when nothing is
// translated, above 1 where the language needs more room than English.
inline double translatedLengthRatio(const QString &tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return 1.0;
    QXmlStreamReader xml(&file);
    qint64 sources = 0;
    qint64 translations = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!unfinished && !translation.isEmpty() && !source.isEmpty()) {
                sources += source.size();
                translations += translation.size();
            }
        }
    }
    return sources > 0 ? double(translations) / double(sources) : 1.0;
}

inline bool isTextItem(const QQuickItem *item)
{
    return item->inherits("QQuickText");
}

// Opacity as drawn: the item's and all its ancestors'.
inline qreal drawnOpacity(const QQuickItem *item)
{
    qreal opacity = 1.0;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// The texts the window shows below `root` (text items that are visible and
// drawn), in tree order.
inline QStringList shownTexts(QQuickItem *root)
{
    QStringList texts;
    if (!root || !root->isVisible())
        return texts;
    if (isTextItem(root) && drawnOpacity(root) > 0.01) {
        const QString text = root->property("text").toString();
        if (!text.trimmed().isEmpty())
            texts.append(text);
    }
    for (QQuickItem *child : root->childItems())
        texts += shownTexts(child);
    return texts;
}

// A text that does not fit its place: the text, what it needs and what it
// has (in pixels), and where it is (the object names of the nearest named
// item and of the control, with their classes).
struct TextOverflow
{
    QString text;
    QString place;
    qreal needed = 0;
    qreal available = 0;
};

inline QString describeItem(const QQuickItem *item)
{
    if (!item)
        return QStringLiteral("(none)");
    const QString name = item->objectName();
    const QString type = QString::fromLatin1(item->metaObject()->className()).section(QStringLiteral("_QML"), 0, 0);
    return name.isEmpty() ? type : QStringLiteral("%1 (%2)").arg(name, type);
}

// A Flickable or ListView whose content scrolls sideways: what lies beyond
// its edges is brought in by scrolling (a horizontal list, a swipe view's
// neighbour pages, a wide table).
inline bool scrollsSideways(const QQuickItem *item)
{
    if (!item->inherits("QQuickFlickable"))
        return false;
    if (item->inherits("QQuickListView") && item->property("orientation").toInt() == Qt::Horizontal)
        return true;
    const int direction = item->property("flickableDirection").toInt();
    // Flickable.HorizontalFlick = 1, VerticalFlick = 2, HorizontalAndVerticalFlick = 3,
    // AutoFlickDirection = 0 (sideways when the content is wider).
    const qreal contentWidth = item->property("contentWidth").toReal();
    return (direction & 1) || (direction == 0 && contentWidth > item->width() + 1);
}

// Every text item below `root` that is shown with neither eliding nor
// wrapping (nor a font that shrinks to fit) and
// - is wider than the item itself (its width was given, smaller than the
//   text), or
// - runs out of the control it belongs to (the nearest Qt Quick Controls
//   ancestor, or the window), unless a Flickable or ListView that scrolls
//   sideways lies between them.
// Texts inside sideways-scrolling views are still checked against their own
// width; fully transparent texts (fading pages) are left out.
inline QList<TextOverflow> textOverflows(QQuickItem *root, QQuickWindow *window)
{
    QList<TextOverflow> found;
    if (!root || !root->isVisible())
        return found;
    constexpr qreal tolerance = 1.5;
    if (isTextItem(root) && drawnOpacity(root) > 0.01) {
        const QString text = root->property("text").toString();
        // Text.ElideNone = 3, Text.NoWrap = 0, Text.FixedSize = 0.
        const bool unfitted = root->property("elide").toInt() == 3 && root->property("wrapMode").toInt() == 0
            && root->property("fontSizeMode").toInt() == 0;
        if (!text.trimmed().isEmpty() && unfitted) {
            const qreal needed = root->property("contentWidth").toReal();
            const qreal own = root->width() - root->property("leftPadding").toReal()
                - root->property("rightPadding").toReal();
            // The nearest named ancestor and the nearest control say where the text is.
            const QQuickItem *named = root->parentItem();
            while (named && named->objectName().isEmpty())
                named = named->parentItem();
            const QQuickItem *control = root->parentItem();
            bool scrolling = false;
            while (control && !control->inherits("QQuickControl")) {
                scrolling = scrolling || scrollsSideways(control);
                control = control->parentItem();
            }
            auto place = [&]() {
                QString where = describeItem(root);
                if (named)
                    where += QStringLiteral(" in ") + describeItem(named);
                if (control && control != named)
                    where += QStringLiteral(", control ") + describeItem(control);
                return where;
            };
            // The drawn text, centred or aligned as the item says.
            const int alignment = root->property("horizontalAlignment").toInt();
            qreal left = root->property("leftPadding").toReal();
            if (alignment & Qt::AlignRight)
                left = root->width() - root->property("rightPadding").toReal() - needed;
            else if (alignment & Qt::AlignHCenter)
                left = (root->width() - needed) / 2;
            if (root->width() > 0 && needed > own + tolerance) {
                found.append({ text, place(), needed, own });
            } else if (!scrolling) {
                const QQuickItem *frame = control ? control : (window ? window->contentItem() : nullptr);
                if (frame) {
                    const QRectF drawn = root->mapRectToItem(frame, QRectF(left, 0, needed, root->height()));
                    if (drawn.left() < -tolerance || drawn.right() > frame->width() + tolerance)
                        found.append({ text, place(), needed, frame->width() });
                }
            }
        }
    }
    for (QQuickItem *child : root->childItems())
        found += textOverflows(child, window);
    return found;
}

} // namespace TamvorinTest
