/*
 * Turns link-file bytes into lines, edits those lines in place and writes them back, and reads
 * names and times out of entries and logged files. A change goes through readLinkFile, then
 * removal, patching or renumbering on the list, then writeLinkFile; the caller holds linkFileMutex
 * throughout, because none of these functions locks it. Edits work by column and exact text
 * instead of writing the JSON anew, so the rest of a line keeps its characters. Paths built from
 * an entry pass the checks of entryFilePath, which removeEntry and isLoggedFilePathInRoot rely on
 * too.
 */
#include "LoggerStorageFormat.h"

#include "core/connection/DeviceCodePages.h"
#include "core/device/memory/DeviceMemoryPath.h"
#include "core/measurement/QorbsIdType.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include "core/database/SaveFileCommit.h"

namespace Tamvorin {

Q_LOGGING_CATEGORY(lcLoggerStorage, "tamvorin.logger.storage")

namespace LoggerStorage {

namespace {

const QLatin1String FunctionPrefix("function");
const QLatin1String CommentPrefix("//");
const QLatin1String XmlExtension(".XML");
// Six characters long, which is why the time text of a row starts at RowTimeColumn (6). The two
// have to change together.
const QLatin1String RowPrefix("<M><T>");
const QLatin1String IntervalPrefix("<Intervall>");
const QLatin1String DocumentEnd("</Measurement>");

bool writeNumber(QString &line, int column, int number)
{
    // A line ending inside the four columns would grow by the replacement, so it is refused
    // unchanged.
    if (line.size() < column + 4)
        return false;
    // Four digits: a number past 9999 keeps its last four, the columns stay in place.
    line.replace(column, 4, QStringLiteral("%1").arg(number % 10000, 4, 10, QLatin1Char('0')));
    return true;
}

// Gives -1 for anything but a digit. There is no range check here: the callers compare the text's
// length first, so i always lies inside it.
int digitAt(QStringView text, int i)
{
    const QChar c = text.at(i);
    return c.isDigit() ? c.digitValue() : -1;
}

// Two decimal digits at i, or -1.
int twoDigits(QStringView text, int i)
{
    const int a = digitAt(text, i);
    const int b = digitAt(text, i + 1);
    return (a < 0 || b < 0) ? -1 : a * 10 + b;
}

// "dd?MM?yyyy" with the separator `separator`; invalid for any other text.
QDate fixedDate(QStringView text, QChar separator)
{
    if (text.size() != 10 || text.at(2) != separator || text.at(5) != separator)
        return QDate();
    const int day = twoDigits(text, 0);
    const int month = twoDigits(text, 3);
    const int century = twoDigits(text, 6);
    const int year = twoDigits(text, 8);
    if (day < 0 || month < 0 || century < 0 || year < 0)
        return QDate();
    // Two-digit pieces are joined as 20 * 100 + 24 = 2024. The calendar check is left to QDate,
    // which makes 31.02.2024 invalid.
    return QDate(century * 100 + year, month, day);
}

// "HH?mm?ss" with the separator `separator`; invalid for any other text.
QTime fixedTime(QStringView text, QChar separator)
{
    if (text.size() != 8 || text.at(2) != separator || text.at(5) != separator)
        return QTime();
    const int hour = twoDigits(text, 0);
    const int minute = twoDigits(text, 3);
    const int second = twoDigits(text, 6);
    if (hour < 0 || minute < 0 || second < 0)
        return QTime();
    return QTime(hour, minute, second);
}

// Parsed by hand: QDateTime::fromString is slow, and a storage holds thousands of entries.
QDateTime fixedDateTime(QStringView date, QChar dateSeparator, QStringView time, QChar timeSeparator)
{
    const QDate d = fixedDate(date, dateSeparator);
    const QTime t = fixedTime(time, timeSeparator);
    // Both halves are tested because QDateTime fills in midnight for an invalid time beside a
    // valid date, which would pass a damaged time off as 00:00:00.
    return d.isValid() && t.isValid() ? QDateTime(d, t) : QDateTime();
}

// Refuses ".." anywhere in the text, so "a..b" fails as well as a lone "..".
bool isUsableNamePart(const QString &text)
{
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    return !text.isEmpty() && !text.contains(QLatin1String("..")) && !forbidden.match(text).hasMatch();
}

} // namespace

// Entry means no more than "neither empty nor starting with //". Whether such a line really
// carries an entry shows only when entryObject finds an object in it.
LineKind lineKind(const QString &line)
{
    if (line.isEmpty())
        return LineKind::Empty;
    if (line.startsWith(CommentPrefix))
        return LineKind::Comment;
    return LineKind::Entry;
}

QStringList splitLines(const QString &text)
{
    // "a\r\nb\r\n" gives "a", "b" and "", and joining these with CR LF gives the same text again.
    // Dropping the empty last line would lose the final line end.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QByteArray joinLines(const QStringList &lines)
{
    return lines.join(QLatin1String("\r\n")).toUtf8();
}

QString decodeLinkFileText(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being kept for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must stay QString: decode returns a proxy that converts only when assigned, and
    // hasError below is meaningful only after that. Text with a lone byte E4 before an ASCII
    // letter is not valid UTF-8 and so takes the code page path.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    return decodeDeviceText(bytes, deviceCodecNameForSystemLocale());
}

QJsonObject entryObject(const QString &line)
{
    // A line of 60 characters leaves 60 - 31 - 2 = 27 for the JSON, columns 31 to 57. Shorter
    // lines give zero or less and are turned away before mid is called, where a negative length
    // would mean "up to the end".
    const int length = int(line.size()) - EntryJsonColumn - EntryTailLength;
    if (lineKind(line) != LineKind::Entry || length <= 0)
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.mid(EntryJsonColumn, length).toUtf8(), &error);
    return document.isObject() ? document.object() : QJsonObject();
}

// The lines function, //, function, function, // become 0000, 0000, 0001, 0002, 0002. Only a
// comment directly below its entry shares the number; with an empty line between them it takes the
// next one. Other lines are neither changed nor counted.
void renumber(QStringList &lines)
{
    int n = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QString &line = lines[i];
        if (line.isEmpty())
            continue;
        if (line.startsWith(FunctionPrefix)) {
            writeNumber(line, EntryNumberColumn, n);
            if (i + 1 < lines.size() && lines.at(i + 1).startsWith(CommentPrefix)) {
                writeNumber(lines[i + 1], CommentNumberColumn, n);
                // Skips the comment just numbered, which would otherwise be counted again as one
                // standing alone.
                ++i;
            }
            ++n;
        } else if (line.startsWith(CommentPrefix)) {
            writeNumber(line, CommentNumberColumn, n);
            ++n;
        }
    }
}

bool removeEntry(QStringList &lines, const QString &root, const QString &filePath)
{
    for (int i = 0; i < lines.size(); ++i) {
        // The comparison is by text, so filePath has to be spelled with the same root and "/"
        // separators that entryFilePath produces. An entry it refuses yields an empty path and
        // cannot match a real one.
        if (lineKind(lines.at(i)) != LineKind::Entry || entryFilePath(root, entryObject(lines.at(i))) != filePath)
            continue;
        const bool withComment = i + 1 < lines.size() && lineKind(lines.at(i + 1)) == LineKind::Comment;
        // The numbers of the later lines stay as they were; renumber closes the gap.
        lines.remove(i, withComment ? 2 : 1);
        return true;
    }
    return false;
}

// Checks the form only: 99_99_2024 passes here, while fileNameDateTime gives an invalid time for
// it.
bool isDayFolderName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{2}_[0-9]{2}_[0-9]{4}$"));
    return pattern.match(name).hasMatch();
}

bool isLoggedFileName(const QString &name)
{
    // The optional group holds the sensor text: "12_30_05_S1.XML" captures "S1", "12_30_05.XML"
    // captures nothing. The extension must be in capitals.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{2}_[0-9]{2}_[0-9]{2}(?:_(.+))?\\.XML$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch() || name.contains(QLatin1String("..")))
        return false;
    return !match.hasCaptured(1) || isUsableNamePart(match.captured(1));
}

bool isSensorTextUsableInFileName(const QString &sensorText)
{
    return isUsableNamePart(sensorText);
}

QString entryFilePath(const QString &root, const QJsonObject &entry, QString *problem)
{
    const QString directory = entry.value(QLatin1String("directory")).toString();
    const QString file = entry.value(QLatin1String("file")).toString();
    auto refuse = [problem](const QString &reason) {
        if (problem)
            *problem = reason;
        return QString();
    };
    if (!isDayFolderName(directory))
        return refuse(QStringLiteral("the folder \"%1\" is no day folder (dd_MM_yyyy)").arg(directory));
    if (!isLoggedFileName(file))
        return refuse(QStringLiteral("the file \"%1\" is no logged file name (HH_mm_ss[_S].XML)").arg(file));
    QString outside;
    // The name checks come first, so only two plain names are ever joined to the root here. The
    // resolved path serves as a yes or no; the path returned below is built from the root as
    // given, which lets callers compare it as text.
    if (DeviceMemoryPath::resolve(root, directory + QLatin1Char('/') + file, &outside).isEmpty())
        return refuse(outside);
    if (problem)
        problem->clear();
    return root + QLatin1Char('/') + directory + QLatin1Char('/') + file;
}

bool isLoggedFilePathInRoot(const QString &root, const QString &filePath)
{
    const QString prefix = root + QLatin1Char('/');
    if (root.isEmpty() || !filePath.startsWith(prefix))
        return false;
    // Exactly two parts are required, so a file directly in the root or one in a deeper folder is
    // refused before the names are looked at.
    const QStringList parts = filePath.mid(prefix.size()).split(QLatin1Char('/'));
    if (parts.size() != 2)
        return false;
    QJsonObject entry;
    entry.insert(QLatin1String("directory"), parts.at(0));
    entry.insert(QLatin1String("file"), parts.at(1));
    return entryFilePath(root, entry) == filePath;
}

QString entryTitle(const QJsonObject &entry)
{
    // An id takes precedence: when the key is present, the name fields are not consulted, whatever
    // the id's value is.
    if (entry.contains(QLatin1String("qorb_id"))) {
        int id = qorbsIdTypeFromNumberString(entry.value(QLatin1String("qorb_id")).toString());
        if (id == QORB_LEAKAGE_ID)
            id = QORB_PRESSURE_ID; // loggers write the leakage log with the pressure channels
        return qorbsIdTypeDisplayName(id);
    }
    const QString first = entry.value(QLatin1String("qorb_name_1")).toString();
    if (first.isEmpty())
        return QString();
    return first + entry.value(QLatin1String("qorb_name_2")).toString();
}

QDateTime entryStartDateTime(const QJsonObject &entry)
{
    // The views refer to temporary strings, which live until the end of this full expression.
    // Storing the views in variables first would leave them dangling.
    return fixedDateTime(entry.value(QLatin1String("Start_Date")).toString(), QLatin1Char('.'),
                         entry.value(QLatin1String("Start_Time")).toString(), QLatin1Char(':'));
}

QDateTime entryEndDateTime(const QJsonObject &entry)
{
    return fixedDateTime(entry.value(QLatin1String("End_Date")).toString(), QLatin1Char('.'),
                         entry.value(QLatin1String("End_Time")).toString(), QLatin1Char(':'));
}

bool entryHasEndData(const QJsonObject &entry)
{
    return entry.contains(QLatin1String("End_Date")) && entry.contains(QLatin1String("End_Time"))
           && entry.contains(QLatin1String("Interval"));
}

QDateTime fileNameDateTime(const QString &directory, const QString &fileName)
{
    // The time part is the first eight characters; a sensor text may follow.
    return fixedDateTime(directory, QLatin1Char('_'), QStringView(fileName).left(8), QLatin1Char('_'));
}

// For "05.03.24 14:07:09" the result is 5 March 2024, 14:07:09. A text of another form leaves
// *date and *time untouched, but one with the right form and impossible values, such as day 32,
// stores invalid ones and returns false. Callers should use them only on true.
bool readRowDateTime(QStringView text, QDate *date, QTime *time)
{
    text = text.trimmed();
    // Parsed by hand: a large log has hundreds of thousands of rows.
    if (text.size() != RowTimeLength || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.')
        || text.at(8) != QLatin1Char(' ') || text.at(11) != QLatin1Char(':') || text.at(14) != QLatin1Char(':'))
        return false;
    const int day = twoDigits(text, 0);
    const int month = twoDigits(text, 3);
    const int year = twoDigits(text, 6);
    const int hour = twoDigits(text, 9);
    const int minute = twoDigits(text, 12);
    const int second = twoDigits(text, 15);
    if (day < 0 || month < 0 || year < 0 || hour < 0 || minute < 0 || second < 0)
        return false;
    *date = QDate(2000 + year, month, day);
    *time = QTime(hour, minute, second);
    return date->isValid() && time->isValid();
}

QDateTime rowDateTime(QStringView text)
{
    QDate date;
    QTime time;
    return readRowDateTime(text, &date, &time) ? QDateTime(date, time) : QDateTime();
}

bool patchEndDateTime(QString &line, const QString &endDate, const QString &endTime)
{
    auto patch = [&line](QLatin1String key, const QString &value) {
        // "End_Date":"dd.MM.yyyy": the value starts 11 characters after the key's first letter.
        const qsizetype at = line.indexOf(QLatin1Char('"') + key + QLatin1String("\":\""));
        if (at < 0)
            return false;
        // `at` is the opening quote of the key. With it at 40 the key starts at 41, its 8 letters
        // and the 3 characters ":" between the quotes bring the value to 52. The fixed 11 holds
        // because both keys have 8 letters.
        const qsizetype valueAt = at + 1 + 11;
        // Only a value of the same width is replaced, so the quotes stay where they are.
        const qsizetype closing = valueAt + value.size();
        if (value.isEmpty() || closing >= line.size() || line.at(closing) != QLatin1Char('"'))
            return false;
        line.replace(valueAt, value.size(), value);
        return true;
    };
    // Both patches run even if the first fails, so on false one of the two values may already be
    // replaced in the line.
    const bool date = patch(QLatin1String("End_Date"), endDate);
    const bool time = patch(QLatin1String("End_Time"), endTime);
    return date && time;
}

bool insertSensorText(QString &text, const QString &sensorText)
{
    // Turns "12_30_05.XML" with "S1" into "12_30_05_S1.XML", also inside a longer line. The sensor
    // text is not checked here; isSensorTextUsableInFileName does that.
    const qsizetype at = text.indexOf(XmlExtension);
    if (at < 0)
        return false;
    text.insert(at, QLatin1Char('_') + sensorText);
    return true;
}

LoggedFileEnd readLoggedFileEnd(const QString &filePath)
{
    LoggedFileEnd result;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.opened = true;

    // The header is short: read lines up to the first row (or the end of the document).
    qsizetype rowLength = -1;
    // Stops at the first row, so a large log costs only its header and the short tail read below.
    // The length of that row, without its line end, sets the size of the tail.
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith(IntervalPrefix.latin1())) {
            const qsizetype open = line.indexOf('>');
            const qsizetype close = line.indexOf('<', open + 1);
            // "<Intervall>10 s</Intervall>" gives "10 s" and, cut at the blank, 10. Without a
            // closing "<" the rest of the line is taken. A value such as "0.5" is no whole number
            // and ends up as 0.
            QByteArray value = line.mid(open + 1, close < 0 ? -1 : close - open - 1);
            const qsizetype blank = value.indexOf(' ');
            if (blank >= 0)
                value.truncate(blank);
            bool ok = false;
            const int interval = value.toInt(&ok);
            // A negative interval is damage: it counts as none (0).
            result.interval = ok && interval > 0 ? interval : 0;
        } else if (line.startsWith(RowPrefix.latin1())) {
            rowLength = line.size();
            break;
        } else if (line.startsWith(DocumentEnd.latin1())) {
            break;
        }
    }
    // Without a row the interval found so far is still returned, with an invalid end time.
    if (rowLength < 0)
        return result;

    // All row lines have the same length: the last one lies within a short tail of
    // the file, before "</Measurement>" (a line end of CR LF or LF either way).
    const qint64 size = file.size();
    // With rows of 100 bytes in a file of 10000, reading starts at 10000 - 164 = 9836; the 64
    // spare bytes leave room for line ends and the closing tag. Small files are read from 0.
    const qint64 from = qMax<qint64>(0, size - (rowLength + 64));
    if (!file.seek(from))
        return result;
    const QByteArray tail = file.readAll();
    const qsizetype at = tail.lastIndexOf(RowPrefix.latin1());
    // A last row cut off inside its time is not evaluated, and the end stays invalid.
    if (at >= 0 && at + RowTimeColumn + RowTimeLength <= tail.size())
        result.end = rowDateTime(QString::fromLatin1(tail.mid(at + RowTimeColumn, RowTimeLength)));
    return result;
}

bool readLinkFile(const QString &filePath, QStringList *lines)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so the error state is asked separately.
    // Otherwise a partial list could be edited and written back as the whole link file.
    if (file.error() != QFileDevice::NoError)
        return false;
    *lines = splitLines(decodeLinkFileText(bytes));
    return true;
}

bool writeLinkFile(const QString &filePath, const QStringList &lines, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The read-only mark counts for everybody (a logger's write protection),
    // also for a user whom the system would let write anyway.
    const QFileInfo info(filePath);
    const QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // One write bit, of owner, group or others, is enough to go on. A file that does not exist yet
    // passes and is created.
    if (info.exists() && !(info.permissions() & writable))
        return fail(QCoreApplication::translate("Tamvorin::LoggerStorage", "The link file %1 is read-only.").arg(filePath));

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QCoreApplication::translate("Tamvorin::LoggerStorage", "The link file %1 cannot be written: %2")
                            .arg(filePath, file.errorString()));
    const QByteArray bytes = joinLines(lines);
    // After a short write the commit is not reached, and QSaveFile discards its temporary file on
    // destruction, so the old link file stays in place.
    if (file.write(bytes) != bytes.size() || !commitSaveFile(file))
        return fail(QCoreApplication::translate("Tamvorin::LoggerStorage", "The link file %1 cannot be written: %2")
                            .arg(filePath, file.errorString()));
    if (error)
        error->clear();
    return true;
}

// One mutex serves every storage root in the process. It is not recursive: a thread that already
// holds it and locks it again blocks itself.
QMutex &linkFileMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace LoggerStorage
} // namespace Tamvorin
