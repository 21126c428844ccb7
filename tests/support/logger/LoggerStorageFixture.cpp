/*
 * Builds a logger's storage on disk. Measurement files are written at once, while the lines of the
 * link file gather in memory until writeLinkFile() numbers and writes them. m_lines and m_isEntry
 * grow together, one flag per line, so the numbering can tell entries from free lines. An entry
 * and its measurement file take their dates from the same LoggedFile, with rowTime() giving both
 * the row stamps and the entry's end.
 */
#include "LoggerStorageFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace TamvorinTest {

namespace {

QByteArray lineEndBytes(LoggerStorageFixture::LineEnd lineEnd)
{
    return lineEnd == LoggerStorageFixture::LineEnd::CrLf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

// Pads to at least four digits: 7 becomes 0007. A number above 9999 keeps its five digits and
// would shift the columns after it.
QString number4(int number)
{
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

// Fixed width with leading zeros ("-0012.50" and "00012.50" have one length).
QByteArray formatValue(double value, int width, int decimals)
{
    // The sign is set aside so that the zeros land between it and the digits. For -12.5 with width
    // 8 and 2 decimals, 12.50 is padded to seven characters, 0012.50, and the minus makes eight. A
    // text already longer than the width is not cut.
    QByteArray text = QByteArray::number(qAbs(value), 'f', decimals);
    const int digits = width - (value < 0 ? 1 : 0);
    if (text.size() < digits)
        text.prepend(QByteArray(digits - text.size(), '0'));
    if (value < 0)
        text.prepend('-');
    return text;
}

} // namespace

// m_root is built from m_drive, which works because the header declares m_drive first. The
// temporary folder is deleted together with the fixture.
LoggerStorageFixture::LoggerStorageFixture(LineEnd lineEnd)
    : m_drive(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tamvorin-logger-drive-XXXXXX")))
    , m_root(m_drive->path() + QStringLiteral("/LOGGER"))
    , m_lineEnd(lineEnd)
{
    QDir().mkpath(m_root);
}

// m_drive stays null here, so drivePath() and the drive lister give nothing, addMemoryFolder()
// does nothing, and the files remain after the fixture is gone.
LoggerStorageFixture::LoggerStorageFixture(const QString &root, LineEnd lineEnd)
    : m_root(QDir::cleanPath(root))
    , m_lineEnd(lineEnd)
{
    QDir().mkpath(m_root);
}

LoggerStorageFixture::~LoggerStorageFixture() = default;

QString LoggerStorageFixture::drivePath() const
{
    return m_drive ? m_drive->path() + QLatin1Char('/') : QString();
}

std::function<QStringList()> LoggerStorageFixture::driveLister() const
{
    // The lister holds its own copy of the path instead of the fixture, so it can be called after
    // the fixture's end, though the folder is deleted by then.
    const QString drive = drivePath();
    return [drive] { return drive.isEmpty() ? QStringList() : QStringList{ drive }; };
}

void LoggerStorageFixture::addMemoryFolder() const
{
    if (m_drive)
        QDir().mkpath(drivePath() + QStringLiteral("MEMORY"));
}

QString LoggerStorageFixture::addLoggedFile(const LoggedFile &file, const EntryOptions &options)
{
    const QString path = writeLoggedFile(file);
    // The entry is added even if the file could not be written; the empty path returned is the
    // only sign of that.
    addEntry(entryFor(file, options), options.withComment);
    return path;
}

QString LoggerStorageFixture::writeLoggedFile(const LoggedFile &file) const
{
    return writeFile(file.dayFolder + QLatin1Char('/') + file.fileName, loggedFileContent(file, m_lineEnd));
}

QString LoggerStorageFixture::writeFile(const QString &relativePath, const QByteArray &bytes) const
{
    const QString path = m_root + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    // Opened without text mode, so the bytes and their line ends reach the disk unchanged. An
    // existing file is replaced, and a short write counts as failure.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return path;
}

void LoggerStorageFixture::addEntry(const QJsonObject &entry, bool withComment)
{
    // The 0 only holds the place; writeLinkFile() puts in the real number.
    m_lines.append(entryLine(0, entry));
    m_isEntry.append(true);
    if (withComment) {
        m_lines.append(commentLine(0));
        m_isEntry.append(false);
    }
}

void LoggerStorageFixture::addLine(const QString &line)
{
    m_lines.append(line);
    m_isEntry.append(false);
}

bool LoggerStorageFixture::writeLinkFile() const
{
    QStringList lines{ QString() };
    // Starts at -1 so that the first entry becomes 0000. Numbers are set in copies of the lines,
    // so more entries can be added and the file written again.
    int number = -1;
    for (int i = 0; i < m_lines.size(); ++i) {
        QString line = m_lines.at(i);
        if (m_isEntry.at(i)) {
            ++number;
            // The text before the number is 17 characters long, so exactly the four digits are
            // replaced.
            line.replace(17, 4, number4(number));
        } else if (line.startsWith(QLatin1String("// File ")) && line.size() >= 12) {
            // An end comment takes the number of the entry before it, or 0000 if none came yet.
            // This also applies to lines from addLine() that start this way; the length check
            // makes sure there are four characters to replace.
            line.replace(8, 4, number4(qMax(0, number)));
        }
        lines.append(line);
    }
    const QByteArray end = lineEndBytes(m_lineEnd);
    QByteArray bytes;
    for (const QString &line : std::as_const(lines))
        bytes.append(line.toUtf8()).append(end);
    QFile out(linkFilePath());
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

QStringList LoggerStorageFixture::readLinkFileLines() const
{
    QFile in(linkFilePath());
    if (!in.open(QIODevice::ReadOnly))
        return QStringList();
    // The written file ends with a line end, so the split yields a last empty string. One entry
    // with its comment reads back as four lines: empty, entry, comment, empty.
    QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QJsonObject LoggerStorageFixture::entryFor(const LoggedFile &file, const EntryOptions &options)
{
    // QJsonObject keeps its keys sorted, so the order of these inserts does not show in the
    // written line.
    QJsonObject entry;
    entry.insert(QStringLiteral("directory"), file.dayFolder);
    entry.insert(QStringLiteral("file"), file.fileName);
    if (options.useApplicationId) {
        entry.insert(QStringLiteral("qorb_id"), QString::number(file.applicationId));
    } else {
        entry.insert(QStringLiteral("qorb_name_1"), options.name1);
        entry.insert(QStringLiteral("qorb_name_2"), options.name2);
    }
    if (!file.sensorText.isEmpty())
        entry.insert(QStringLiteral("Qorbs_Sens"), file.sensorText);
    entry.insert(QStringLiteral("Start_Date"), file.processStart.toString(QStringLiteral("dd.MM.yyyy")));
    entry.insert(QStringLiteral("Start_Time"), file.processStart.toString(QStringLiteral("HH:mm:ss")));
    if (options.withEndData) {
        // The end is the time of the last row: 10 rows at 1 second from 10:15:00 end at 10:15:09.
        // Without rows it equals the first row's time.
        const QDateTime end = rowTime(file, qMax(0, file.rowCount - 1));
        entry.insert(QStringLiteral("End_Date"), end.toString(QStringLiteral("dd.MM.yyyy")));
        entry.insert(QStringLiteral("End_Time"), end.toString(QStringLiteral("HH:mm:ss")));
        entry.insert(QStringLiteral("Interval"), QString::number(qMax(0, file.interval)));
    }
    return entry;
}

QString LoggerStorageFixture::entryLine(int number, const QJsonObject &entry)
{
    // Columns 0-7 "function", 8-16 " LogFile_", 17-20 the number, 21-30 "(){return ",
    // then the JSON object and the two characters ";}".
    return QStringLiteral("function LogFile_") + number4(number) + QStringLiteral("(){return ")
           + QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact)) + QStringLiteral(";}");
}

QString LoggerStorageFixture::commentLine(int number)
{
    return QStringLiteral("// File ") + number4(number) + QStringLiteral(" end");
}

bool LoggerStorageFixture::replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    const qsizetype at = bytes.indexOf(from);
    if (at < 0)
        return false;
    // Only the first match changes, and the lengths may differ. The whole content is written back
    // over a truncated file, so a shorter text leaves no old bytes at the end.
    bytes.replace(at, from.size(), to);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QDateTime LoggerStorageFixture::rowTime(const LoggedFile &file, int row)
{
    // An interval of 0 or less counts as one second, so row times still advance. The cast comes
    // before the multiplication to keep long recordings from overflowing an int.
    return file.firstRow.addSecs(qint64(row) * qMax(1, file.interval));
}

double LoggerStorageFixture::valueOf(const LoggedFile &file, int row, int channel)
{
    if (file.value)
        return file.value(row, channel);
    // The row part repeats every 100 rows: channel 1 gives 12.5 in row 25 and again in row 125. A
    // channel thus stays within 9.9 above its base.
    return channel * 10 + (row % 100) / 10.0;
}

QString LoggerStorageFixture::fileNameWithSensor(const QString &fileName, const QString &sensorText)
{
    QString name = fileName;
    // Needs a name with the extension in upper case, since the search is case-sensitive.
    name.insert(name.indexOf(QLatin1String(".XML")), QLatin1Char('_') + sensorText);
    return name;
}

QByteArray LoggerStorageFixture::loggedFileContent(const LoggedFile &file, LineEnd lineEnd)
{
    const QByteArray end = lineEndBytes(lineEnd);
    QByteArray out;
    // A rough upper size to avoid repeated growth; an estimate that is too low costs only time.
    out.reserve(512 + file.rowCount * (40 + file.channels.size() * (file.valueWidth + 10)));
    auto line = [&out, &end](const QByteArray &text) { out.append(text).append(end); };
    auto element = [&line](const char *name, const QString &text) {
        // The text is not escaped, so it must already be valid as XML content.
        line(QByteArray("<") + name + '>' + text.toUtf8() + "</" + name + '>');
    };

    line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    line("<Measurement>");
    line("<M>");
    element("DEVICE", file.device);
    element("SW_VERSION", QStringLiteral("1.04.2"));
    element("SW_RELEASE", QStringLiteral("12.02.2025"));
    element("ID", QStringLiteral("7"));
    element("SNR", file.serialNumber);
    if (!file.qorbsSerial.isEmpty())
        element("QORBS_SERIAL", file.qorbsSerial);
    if (file.applicationId >= 0)
        line("<MEAS_TYPE id=\"" + QByteArray::number(file.applicationId) + "\">" + file.measTypeText.toUtf8()
             + "</MEAS_TYPE>");
    else
        element("MEAS_TYPE", file.measTypeText);
    element("Start_Date", file.processStart.toString(QStringLiteral("dd.MM.yyyy")));
    element("Start_Time", file.processStart.toString(QStringLiteral("HH:mm:ss")));
    element("Date", file.firstRow.toString(QStringLiteral("dd.MM.yyyy")));
    element("Time", file.firstRow.toString(QStringLiteral("HH:mm:ss")));
    // An interval of 0 is written as 0 s, although rowTime() then spaces the rows by one second.
    if (file.interval >= 0)
        element("Intervall", QString::number(file.interval) + QStringLiteral(" s"));
    for (int c = 0; c < file.channels.size(); ++c) {
        const Channel &channel = file.channels.at(c);
        // The tag number is the channel's position in the list, not its id. The rows below build
        // the same tags, which is what ties a value to its channel name.
        const QByteArray tag = "V" + QByteArray::number(c);
        const QByteArray id = channel.id.isEmpty() ? QByteArray() : " id=\"" + channel.id.toUtf8() + '"';
        line('<' + tag + id + '>' + channel.name.toUtf8() + "</" + tag + '>');
    }
    // The header element's last line: "<T>" ... "</M>".
    line("<T>" + file.firstRow.toString(QStringLiteral("dd.MM.yy HH:mm:ss")).toLatin1() + "</T></M>");

    for (int r = 0; r < file.rowCount; ++r) {
        out.append("<M><T>").append(rowTime(file, r).toString(QStringLiteral("dd.MM.yy HH:mm:ss")).toLatin1());
        out.append("</T>");
        for (int c = 0; c < file.channels.size(); ++c) {
            const QByteArray tag = "V" + QByteArray::number(c);
            out.append('<').append(tag).append('>');
            out.append(formatValue(valueOf(file, r, c), file.valueWidth, file.valueDecimals));
            out.append("</").append(tag).append('>');
        }
        out.append("</M>").append(end);
    }
    // The closing tag is the one line without a line end after it.
    out.append("</Measurement>");
    return out;
}

} // namespace TamvorinTest
