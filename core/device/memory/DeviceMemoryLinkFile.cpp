/*
 * Extracts the JSON object from a link file's script text and turns it into a Block of plain
 * values. parse relies on unwrap for the cutting and reads the fields leniently, so a missing or
 * mistyped value becomes an empty text, an invalid time or 0 rather than a failure. Only framed
 * tells whether the text could be read as a whole.
 */
#include "DeviceMemoryLinkFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>

namespace Tamvorin {

namespace {

QString stringOf(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

} // namespace

QJsonObject DeviceMemoryLinkFile::unwrap(const QString &text, bool *ok)
{
    if (ok)
        *ok = false;
    // Shorter than 33 + 9 = 42 characters would make the length below negative, which mid() takes
    // as "up to the end".
    if (text.size() < PrefixLength + TailLength)
        return QJsonObject();
    // A text of 100 characters keeps the 58 from position 33 on. The cut precedes the removal of
    // line breaks, so breaks inside prefix and tail count towards their lengths.
    QString json = text.mid(PrefixLength, text.size() - PrefixLength - TailLength);
    json += QLatin1String("]}");
    json.remove(QLatin1Char('\r'));
    json.remove(QLatin1Char('\n'));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QJsonObject();
    if (ok)
        *ok = true;
    return document.object();
}

DeviceMemoryLinkFile::Block DeviceMemoryLinkFile::parse(const QString &text)
{
    Block block;
    const QJsonObject object = unwrap(text, &block.framed);
    block.directory = stringOf(object, QStringLiteral("directory"));
    block.mainTag = stringOf(object, QStringLiteral("main_tag"));
    // Asks for "sub_tag_02" to "sub_tag_08", so subTags[0] holds tag 2. After a failed unwrap this
    // still adds seven empty texts.
    for (int tag = 2; tag < 2 + SubTagCount; ++tag)
        block.subTags.append(stringOf(object, QStringLiteral("sub_tag_%1").arg(tag, 2, 10, QLatin1Char('0'))));

    const QJsonArray measurements = object.value(QStringLiteral("measurements")).toArray();
    block.measurements.reserve(measurements.size());
    for (const QJsonValue &element : measurements) {
        const QJsonObject item = element.toObject();
        // An element that is no object converts to an empty one and is skipped here too. A link
        // that is not a string passes as an empty text.
        if (!item.contains(QStringLiteral("link")))
            continue;
        Measurement measurement;
        measurement.link = stringOf(item, QStringLiteral("link"));
        measurement.dateTime = parseTimeDate(stringOf(item, QStringLiteral("time_date")));
        bool isNumber = false;
        const int id = stringOf(item, QStringLiteral("qorb_id")).toInt(&isNumber);
        measurement.qorbId = isNumber ? id : 0;
        block.measurements.append(measurement);
    }
    return block;
}

QDateTime DeviceMemoryLinkFile::parseTimeDate(const QString &text)
{
    // Parsed by hand rather than with a "yy" format, which means 19yy and so
    // rejects 29 February 2000 before the century could be added.
    static const QRegularExpression pattern(
            QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}) (\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QDateTime();
    const QDate date(2000 + match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt());
    // The pattern checks only the digits: "31.02.24 10:00" matches but is no date. Without the
    // time test, "05.03.24 25:00" would become midnight.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

bool DeviceMemoryLinkFile::isLinkFileName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".JS"), Qt::CaseInsensitive);
}

} // namespace Tamvorin
