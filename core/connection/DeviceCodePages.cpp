/*
 * Turns the analyser's language, given as a 0-based index or derived from a locale, into a code
 * page name, and that name into the Qt codec that converts bytes to text and back. A locale first
 * becomes a 1-based language number, which is lowered by one to reach the index table. Decoding
 * and encoding share one cache of resolved codecs. Names are compared exactly, so the spellings in
 * the index table, the name list and the alias keys have to agree.
 */
#include "DeviceCodePages.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QTextCodec>

namespace Tamvorin {

namespace {
const QByteArray Latin1 = QByteArrayLiteral("ISO-8859-1");

// Names under which Qt builds without ICU, or with other ICU data, know the same tables.
QList<QByteArray> codecAliases(const QByteArray &name)
{
    // Aliases are tried from left to right, so the preferred table comes first. A name without an
    // entry gives an empty list, which sends resolveDeviceCodec straight on to ISO-8859-1.
    static const QHash<QByteArray, QList<QByteArray>> aliases = {
        {"ISO-8859-8-i", {"ISO-8859-8-I", "ISO-8859-8", "hebrew"}},
        {"windows-1250", {"cp1250", "CP1250"}},
        {"windows-1251", {"cp1251", "CP1251"}},
        {"ISO-8859-2", {"latin2", "iso-8859-2"}},
        {"GB2312", {"GBK", "GB18030", "CP936"}},
        {"ISO-8859-9", {"latin5", "iso-8859-9"}},
        {"ISO-8859-7", {"greek", "iso-8859-7"}},
        {"ISO-8859-1", {"latin1", "iso-8859-1"}},
    };
    return aliases.value(name);
}
} // namespace

QByteArray deviceCodecName(int languageIndex)
{
    // Each case is one less than the number deviceLanguageNumberForLocale gives: Hungarian is "17"
    // there and 16 here. Negative indices are allowed and end in the default.
    switch (languageIndex) {
    case 5:
        return QByteArrayLiteral("ISO-8859-8-i");
    case 6:
    case 7:
    case 8:
    case 9:
        return QByteArrayLiteral("windows-1250");
    case 13:
    case 15:
        return QByteArrayLiteral("windows-1251");
    case 16:
        return QByteArrayLiteral("ISO-8859-2");
    case 20:
        return QByteArrayLiteral("GB2312");
    case 21:
        return QByteArrayLiteral("ISO-8859-9");
    case 22:
        return QByteArrayLiteral("ISO-8859-7");
    default:
        return Latin1;
    }
}

QList<QByteArray> deviceCodecNames()
{
    return {Latin1,
            QByteArrayLiteral("ISO-8859-8-i"),
            QByteArrayLiteral("windows-1250"),
            QByteArrayLiteral("windows-1251"),
            QByteArrayLiteral("ISO-8859-2"),
            QByteArrayLiteral("GB2312"),
            QByteArrayLiteral("ISO-8859-9"),
            QByteArrayLiteral("ISO-8859-7")};
}

QString deviceLanguageNumberForLocale(const QLocale &locale)
{
    // The territory matters only for French and Dutch, which have separate Belgian numbers; German
    // in Belgium still gives "1".
    const bool belgium = locale.territory() == QLocale::Belgium;
    switch (locale.language()) {
    case QLocale::German: return QStringLiteral("1");
    case QLocale::French: return belgium ? QStringLiteral("13") : QStringLiteral("2");
    case QLocale::Dutch: return belgium ? QStringLiteral("12") : QStringLiteral("3");
    case QLocale::English: return QStringLiteral("4");
    case QLocale::Romanian: return QStringLiteral("5");
    case QLocale::Polish: return QStringLiteral("7");
    case QLocale::Lithuanian: return QStringLiteral("8");
    case QLocale::Czech: return QStringLiteral("9");
    case QLocale::Slovak: return QStringLiteral("10");
    case QLocale::Italian: return QStringLiteral("11");
    case QLocale::Danish: return QStringLiteral("15");
    case QLocale::Russian: return QStringLiteral("16");
    case QLocale::Hungarian: return QStringLiteral("17");
    case QLocale::Spanish: return QStringLiteral("19");
    case QLocale::Catalan: return QStringLiteral("20");
    case QLocale::Chinese: return QStringLiteral("21");
    case QLocale::Turkish: return QStringLiteral("22");
    case QLocale::Greek: return QStringLiteral("23");
    case QLocale::Portuguese: return QStringLiteral("24");
    default: return QStringLiteral("4;2;19;1;3;11;16;21");
    }
}

QString deviceLanguageNumberForSystemLocale()
{
    return deviceLanguageNumberForLocale(QLocale::system());
}

QByteArray deviceCodecNameForLocale(const QLocale &locale)
{
    bool ok = false;
    int number = deviceLanguageNumberForLocale(locale).toInt(&ok);
    // The list given for other languages does not parse as a number, so 0 leads to index -1 and
    // thus to ISO-8859-1. Polish gives "7", index 6 and windows-1250.
    if (!ok)
        number = 0;
    return deviceCodecName(number - 1);
}

QByteArray deviceCodecNameForSystemLocale()
{
    return deviceCodecNameForLocale(QLocale::system());
}

QTextCodec *resolveDeviceCodec(const QByteArray &codecName,
                               const std::function<QTextCodec *(const QByteArray &)> &lookup)
{
    if (QTextCodec *codec = lookup(codecName))
        return codec;
    // Reached only when the exact name is unknown; the first alias the lookup knows wins, and no
    // warning is written for it.
    for (const QByteArray &alias : codecAliases(codecName)) {
        if (QTextCodec *codec = lookup(alias))
            return codec;
    }
    qWarning().noquote() << "No text codec for the analyser code page" << codecName
                         << "- decoding as ISO-8859-1";
    if (QTextCodec *codec = lookup(Latin1))
        return codec;
    // Latin-1 is built into Qt; this only happens with a lookup that knows nothing.
    return QTextCodec::codecForMib(4);
}

QTextCodec *deviceCodec(const QByteArray &codecName)
{
    // Resolved once per name: replies are decoded several times a second, and a
    // missing code page should be reported once, not with every reply.
    static QMutex mutex;
    static QHash<QByteArray, QTextCodec *> resolved;
    // Held during the resolving too, so two threads asking for the same new name cannot both
    // search and both warn.
    QMutexLocker locker(&mutex);
    auto it = resolved.constFind(codecName);
    if (it != resolved.constEnd())
        return it.value();
    QTextCodec *codec = resolveDeviceCodec(codecName, [](const QByteArray &name) {
        return QTextCodec::codecForName(name);
    });
    // A fallback codec is stored under the requested name as well, which keeps later calls from
    // repeating the warning.
    resolved.insert(codecName, codec);
    return codec;
}

QString decodeDeviceText(const QByteArray &bytes, const QByteArray &codecName)
{
    // Each call converts on its own and keeps no state, so a two-byte GB2312 character must not be
    // split between two calls.
    return deviceCodec(codecName)->toUnicode(bytes);
}

QByteArray encodeDeviceText(const QString &text, const QByteArray &codecName)
{
    return deviceCodec(codecName)->fromUnicode(text);
}

} // namespace Tamvorin
