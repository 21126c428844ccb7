/*
 * Turns customer records into the text of a database file, and reduces the split lines of such a
 * file to its named records. compose checks each field of a named record before adding it and
 * gives up at the first one that cannot be stored. recordsFromLines drops unnamed lines, so the
 * padding compose adds disappears again on reading.
 */
#include "DeviceDatabaseFile.h"

#include "core/connection/DeviceCodePages.h"

#include <QCoreApplication>
#include <QTextCodec>

namespace Tamvorin {

namespace {

// The free functions here have no tr(), so their texts are looked up under DeviceMemory's context.
const char *const Context = "Tamvorin::DeviceMemory";

QString fieldName(int field)
{
    if (field == 0)
        return QCoreApplication::translate(Context, "name");
    return QCoreApplication::translate(Context, "sub tag %1").arg(field);
}

QString fieldProblem(const QString &text, QTextCodec *codec)
{
    if (text.contains(QLatin1Char(';')))
        return QCoreApplication::translate(Context, "contains \";\"");
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return QCoreApplication::translate(Context, "contains a line break");
    if (!codec->canEncode(text))
        return QCoreApplication::translate(Context, "contains characters the instrument cannot show (code page %1)")
                .arg(QString::fromLatin1(codec->name()));
    return QString();
}

} // namespace

QString DeviceDatabaseFile::compose(const QList<QStringList> &records, const QByteArray &codecName,
                                    QString *error)
{
    if (error)
        error->clear();
    QTextCodec *codec = deviceCodec(codecName);
    const QChar separator = QLatin1Char(';');
    const QChar lineFeed = QLatin1Char('\n');

    QString text;
    text.reserve(qMax<qsizetype>(records.size(), MinimumLineCount) * 16);
    int lines = 0;
    for (const QStringList &record : records) {
        // Tested before the fields, so a record without a name is skipped even if its other texts
        // could not be stored.
        if (record.value(0).isEmpty())
            continue;
        for (int field = 0; field < FieldCount; ++field) {
            const QString value = record.value(field);
            const QString problem = fieldProblem(value, codec);
            if (!problem.isEmpty()) {
                // All three values go into a single arg() call, so a "%2" typed in a customer's
                // name is not taken for a placeholder.
                if (error) {
                    *error = QCoreApplication::translate(
                                     Context, "The customer \"%1\" cannot be saved: its %2 %3.")
                                     .arg(record.value(0), fieldName(field), problem);
                }
                return QString();
            }
            if (field > 0)
                text += separator;
            text += value;
        }
        text += lineFeed;
        ++lines;
    }
    // Three named records are followed by 987 empty ones, so a successful result is never an empty
    // string.
    for (; lines < MinimumLineCount; ++lines) {
        text += emptyRecord();
        text += lineFeed;
    }
    return text;
}

QList<QStringList> DeviceDatabaseFile::recordsFromLines(const QList<QStringList> &lines)
{
    QList<QStringList> records;
    records.reserve(lines.size());
    for (QStringList line : lines) {
        if (line.isEmpty())
            continue;
        // The CR goes before the name is tested: a blank CR LF line arrives as one field "\r",
        // becomes empty and is dropped. The loop works on a copy, so the caller's lines stay
        // unchanged.
        QString &last = line.last();
        if (last.endsWith(QLatin1Char('\r')))
            last.chop(1);
        if (!line.first().isEmpty())
            records.append(line);
    }
    return records;
}

} // namespace Tamvorin
