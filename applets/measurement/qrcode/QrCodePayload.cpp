#include "QrCodePayload.h"

#include "core/connection/DeviceCodePages.h"
#include "core/connection/DeviceM6150Status.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>

namespace TamvorinUi::QrCodePayload {

namespace {

// The payload in the code page, or nothing when the code page is unknown to
// this Qt, cannot encode a character or does not give the text back as it was.
bool encodeExactly(const QString &payload, const QByteArray &codePage, QByteArray *bytes)
{
    QTextCodec *codec = QTextCodec::codecForName(codePage);
    if (!codec || !codec->canEncode(payload))
        return false;
    const QByteArray encoded = codec->fromUnicode(payload);
    if (codec->toUnicode(encoded) != payload)
        return false;
    *bytes = encoded;
    return true;
}

} // namespace

QList<QByteArray> candidateCodePages()
{
    return { QByteArrayLiteral("ISO-8859-1"), QByteArrayLiteral("Windows-1250"), QByteArrayLiteral("Windows-1251"),
             QByteArrayLiteral("ISO-8859-2"), QByteArrayLiteral("ISO-8859-8-i"), QByteArrayLiteral("ISO-8859-9"),
             QByteArrayLiteral("GB2312"),     QByteArrayLiteral("ISO-8859-7") };
}

QByteArray statusCodePage(const QString &payload)
{
    // The first line "4;<status>" (the parse reads the first one too).
    const QStringList lines = payload.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString &line : lines) {
        const qsizetype separator = line.indexOf(QLatin1Char(';'));
        if (separator < 0 || line.first(separator).trimmed() != QLatin1String("4"))
            continue;
        QString value = line.sliced(separator + 1);
        const qsizetype next = value.indexOf(QLatin1Char(';'));
        if (next >= 0)
            value.truncate(next);
        return Tamvorin::deviceCodecName(
            Tamvorin::DeviceM6150Status::fromValue(value.trimmed().toLatin1()).languageIndex);
    }
    return QByteArray();
}

QByteArray encode(const QString &payload, QByteArray *chosenCodePage)
{
    QList<QByteArray> codePages = candidateCodePages();
    // The parse decodes the text in the code page of the status value: a
    // text of that code page must reach it in that code page (a Greek text
    // is also GB2312, but GB2312 bytes read as Greek are garbage).
    const QByteArray named = statusCodePage(payload);
    if (!named.isEmpty())
        codePages.prepend(named);
    QByteArray bytes;
    for (const QByteArray &codePage : codePages) {
        if (encodeExactly(payload, codePage, &bytes)) {
            if (chosenCodePage)
                *chosenCodePage = codePage;
            return bytes;
        }
    }
    const QByteArray local = Tamvorin::deviceCodecNameForSystemLocale();
    if (encodeExactly(payload, local, &bytes)) {
        if (chosenCodePage)
            *chosenCodePage = local;
        return bytes;
    }
    if (chosenCodePage)
        *chosenCodePage = QByteArrayLiteral("UTF-8");
    return payload.toUtf8();
}

QString serviceData(const QString &code)
{
    QStringList lines = code.split(QLatin1Char('\n'));
    if (lines.size() <= 2)
        return QString();
    lines.erase(lines.begin(), lines.begin() + 2);
    return lines.join(QLatin1Char('\n'));
}

} // namespace TamvorinUi::QrCodePayload
