/*
 * Joins the files of one log process into a single local file and enters it in the local link
 * file. exportLogProcess builds a one-time Export whose run() checks the paths, finds the process
 * in the remote link file, copies file by file, commits, and only then appends the entry. The
 * first file supplies the header block, each file its rows, and run() adds one closing tag. Output
 * gathers in m_buffer, which lives on from file to file and is flushed in blocks. If the entry
 * cannot be written, the committed file is removed again.
 */
#include "LogProcessExport.h"

#include "LoggerStorageFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>
#include "core/database/SaveFileCommit.h"

namespace Tamvorin {

using namespace LoggerStorage;

namespace {

// 1 << 20 is 1,048,576 bytes. It is both the size of a read block and the fill level at which
// output is flushed.
constexpr qsizetype WriteChunkBytes = 1 << 20;
// Rows between two abort checks: short enough that an abort answers at once.
constexpr int RowsPerAbortCheck = 256;

const QByteArray LineEnd("\r\n");
// After the header, only lines with this prefix are copied. That drops the headers of later files
// and the closing tag of each file.
const QByteArray RowPrefix("<M><T>");
const QByteArray HeaderEndPrefix("<T>");
const QByteArray HeaderEndSuffix("</M>");
const QByteArray DocumentEnd("</Measurement>");

// Reads a file line by line in large blocks: a log process has millions of rows.
class LineReader
{
public:
    // The file must already be open and must outlive the reader, which keeps a reference.
    explicit LineReader(QFile &file)
        : m_file(file)
    {
    }

    // The next line without its line end; `consumed` counts its bytes with the line end.
    bool next(QByteArrayView *line, qint64 *consumed)
    {
        for (;;) {
            const qsizetype end = m_buffer.indexOf('\n', m_position);
            // The second condition yields a last line that has no line end, once the file is read
            // to its end.
            if (end >= 0 || (m_atEnd && m_position < m_buffer.size())) {
                const qsizetype stop = end >= 0 ? end : m_buffer.size();
                *consumed = stop - m_position + (end >= 0 ? 1 : 0);
                // The view points into m_buffer, so it holds only until the next call of next(),
                // which may move or replace that data.
                QByteArrayView text(m_buffer.constData() + m_position, stop - m_position);
                if (text.endsWith('\r'))
                    text.chop(1);
                *line = text;
                m_position = stop + (end >= 0 ? 1 : 0);
                return true;
            }
            if (m_atEnd)
                return false;
            // Drops the lines already handed out and keeps the start of an unfinished one, so a
            // line split between two blocks is put together again.
            m_buffer.remove(0, m_position);
            m_position = 0;
            const QByteArray block = m_file.read(WriteChunkBytes);
            // read() returns nothing at the end and also on an error, so callers must ask failed()
            // once next() has returned false.
            if (block.isEmpty())
                m_atEnd = true;
            m_buffer.append(block);
        }
    }

    bool failed() const { return m_file.error() != QFileDevice::NoError; }

private:
    QFile &m_file;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_atEnd = false;
};

// What the remote link file says about the process.
struct ProcessEntry
{
    QString directory;
    QString file;
    QString entryLine;
    QString commentLine; // empty when the entry has none
    QString endDate;     // of the last file; empty when no entry names it
    QString endTime;
};

// An empty sensor text accepts every entry.
bool sensorMatches(const QString &sensorText, const QJsonObject &entry)
{
    return sensorText.isEmpty() || sensorText == entry.value(QLatin1String("Qorbs_Sens")).toString();
}

// Finds the first file's entry (its names, its lines) and the last file's end.
bool findProcessEntry(const QStringList &lines, const QString &remoteRoot, const QString &firstPath,
                      const QString &lastPath, const QString &sensorText, ProcessEntry *process)
{
    // The names come from the first entry with the path, whatever its sensor. The start line and
    // the end time need the sensor to match as well, and there the last match wins.
    int start = -1;
    bool named = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lineKind(lines.at(i)) != LineKind::Entry)
            continue;
        const QJsonObject entry = entryObject(lines.at(i));
        const QString path = entryFilePath(remoteRoot, entry);
        if (path.isEmpty())
            continue;
        if (path == firstPath && !named) {
            process->directory = entry.value(QLatin1String("directory")).toString();
            process->file = entry.value(QLatin1String("file")).toString();
            named = true;
        }
        if (!sensorMatches(sensorText, entry))
            continue;
        if (path == firstPath)
            start = i;
        if (path == lastPath) {
            process->endDate = entry.value(QLatin1String("End_Date")).toString();
            process->endTime = entry.value(QLatin1String("End_Time")).toString();
        }
    }
    // Fails when the first file is not listed, or is listed only for other sensors. A missing
    // entry for the last file is no failure; the end fields then stay empty.
    if (!named || start < 0)
        return false;
    process->entryLine = lines.at(start);
    // A comment belongs to the entry directly above it, so only the very next line is looked at.
    if (start + 1 < lines.size() && lineKind(lines.at(start + 1)) == LineKind::Comment)
        process->commentLine = lines.at(start + 1);
    return true;
}

class Export
{
public:
    Export(const LogProcessExportFiles &files, const LogProcessExportHooks &hooks)
        : m_files(files)
        , m_hooks(hooks)
    {
    }

    QString run(const QString &remoteRoot, const QString &remoteLinkFile, const QString &localRoot);

private:
    // An export without this hook cannot be aborted; calling an empty std::function would throw.
    bool aborted() const { return m_hooks.aborted && m_hooks.aborted(); }
    enum class Copy { Done, Failed, Aborted };
    Copy copyFile(int index, QSaveFile &out);
    bool flush(QSaveFile &out);
    // Removes the day folder when the export created it and it holds nothing.
    void removeEmptyDayFolder() const;
    QString appendLocalEntry(const QString &localRoot, const ProcessEntry &process, const QString &sensorText);

    // References only: the caller's files and hooks must outlive the Export.
    const LogProcessExportFiles &m_files;
    const LogProcessExportHooks &m_hooks;
    QByteArray m_buffer;
    QString m_dayFolder;
    bool m_dayFolderCreated = false;
};

QString Export::run(const QString &remoteRoot, const QString &remoteLinkFile, const QString &localRoot)
{
    const int n = int(m_files.size());
    if (n == 0)
        return QLatin1String(LogProcessExportStatus::Success);
    if (aborted())
        return QLatin1String(LogProcessExportStatus::AbortRequested);

    // Only logged files of the logger's storage are read.
    for (const LogProcessExportFile &file : m_files) {
        // All paths are checked before a folder or file is made, so one bad path refuses the whole
        // export with the disk untouched.
        if (!isLoggedFilePathInRoot(remoteRoot, file.filePath)) {
            qCWarning(lcLoggerStorage).noquote() << "Export refused, no logged file of" << remoteRoot << ":"
                                                 << file.filePath;
            return QLatin1String(LogProcessExportStatus::AbortWriteFileError);
        }
    }

    // The first file's sensor text stands for the whole process.
    const QString sensorText = m_files.first().sensors;
    ProcessEntry process;
    {
        QStringList lines;
        if (!readLinkFile(remoteLinkFile, &lines)
            || !findProcessEntry(lines, remoteRoot, m_files.first().filePath, m_files.last().filePath, sensorText,
                                 &process))
            return QLatin1String(LogProcessExportStatus::AbortLinkFileError);
    }
    QString fileName = process.file;
    if (!sensorText.isEmpty()) {
        // insertSensorText changes fileName in place, so the text is checked for use in a file
        // name beforehand.
        if (!isSensorTextUsableInFileName(sensorText) || !insertSensorText(fileName, sensorText)) {
            qCWarning(lcLoggerStorage).noquote() << "Export refused, unusable sensor text" << sensorText;
            return QLatin1String(LogProcessExportStatus::AbortLinkFileError);
        }
    }

    if (localRoot.isEmpty() || !QDir().mkpath(localRoot))
        return QLatin1String(LogProcessExportStatus::AbortLocalFileError);
    m_dayFolder = localRoot + QLatin1Char('/') + process.directory;
    const QString localFilePath = m_dayFolder + QLatin1Char('/') + fileName;
    // Committing a QSaveFile replaces an existing file, so an earlier export has to be detected
    // here.
    if (QFileInfo::exists(localFilePath))
        return QLatin1String(LogProcessExportStatus::AbortExisting);
    // Must be asked before mkpath below, after which the folder exists in either case.
    m_dayFolderCreated = !QFileInfo::exists(m_dayFolder);
    QSaveFile out(localFilePath);
    if (!QDir().mkpath(m_dayFolder) || !out.open(QIODevice::WriteOnly)) {
        removeEmptyDayFolder();
        return QLatin1String(LogProcessExportStatus::AbortLocalFileError);
    }

    for (int i = 0; i < n; ++i) {
        if (aborted()) {
            out.cancelWriting();
            removeEmptyDayFolder();
            return QLatin1String(LogProcessExportStatus::AbortRequested);
        }
        const Copy copy = copyFile(i, out);
        if (copy != Copy::Done) {
            // Keeps the incomplete file from being committed under its final name.
            out.cancelWriting();
            removeEmptyDayFolder();
            return QLatin1String(copy == Copy::Aborted ? LogProcessExportStatus::AbortRequested
                                                       : LogProcessExportStatus::AbortWriteFileError);
        }
    }
    // Added once, after the rows of the last file. The flush below also writes the rows still
    // waiting in m_buffer.
    m_buffer.append(DocumentEnd);
    if (!flush(out) || !commitSaveFile(out)) {
        removeEmptyDayFolder();
        return QLatin1String(LogProcessExportStatus::AbortLocalFileError);
    }

    // The file is committed first, so the link file does not name a file that is not there yet.
    const QString status = appendLocalEntry(localRoot, process, sensorText);
    if (status != QLatin1String(LogProcessExportStatus::Success)) {
        QFile::remove(localFilePath);
        removeEmptyDayFolder();
    }
    return status;
}

bool Export::flush(QSaveFile &out)
{
    // write() returns -1 or a smaller count on failure; both differ from the buffer size.
    const bool written = out.write(m_buffer) == m_buffer.size();
    m_buffer.clear();
    return written;
}

Export::Copy Export::copyFile(int index, QSaveFile &out)
{
    const int n = int(m_files.size());
    QFile in(m_files.at(index).filePath);
    if (!in.open(QIODevice::ReadOnly))
        return Copy::Failed;
    // At least 1, so that an empty file does not cause a division by zero in report().
    const qint64 size = qMax<qint64>(1, in.size());
    const QString status = QStringLiteral("%1 / %2").arg(index + 1).arg(n);
    int reportedTens = -1;
    auto report = [&](qint64 read) {
        // Progress moves in tenths: with 1000 bytes, 250 read gives 2 and reports 0.2, and nothing
        // more is reported until 300. Starting at -1 lets the first 0 through.
        const int tens = int(read * 10 / size);
        if (tens != reportedTens && m_hooks.progress) {
            reportedTens = tens;
            m_hooks.progress(double(tens) / 10.0, status);
        }
    };

    LineReader reader(in);
    QByteArrayView line;
    qint64 consumed = 0;
    qint64 read = 0;
    if (index == 0) {
        // The header block: every line up to the header element's last line.
        bool headerEnd = false;
        // headerEnd is tested first, so no line is taken after the header and the first row is
        // left for the loop below.
        while (!headerEnd && reader.next(&line, &consumed)) {
            read += consumed;
            headerEnd = line.startsWith(HeaderEndPrefix) && line.endsWith(HeaderEndSuffix);
            m_buffer.append(line).append(LineEnd);
        }
        if (!headerEnd)
            return Copy::Failed; // not a logged file in its line form
        report(read);
    }

    int rows = 0;
    while (reader.next(&line, &consumed)) {
        if (++rows % RowsPerAbortCheck == 0 && aborted())
            return Copy::Aborted;
        read += consumed;
        if (!line.startsWith(RowPrefix))
            continue;
        m_buffer.append(line).append(LineEnd);
        // Whatever stays below the limit remains in m_buffer for the next file or the final flush
        // in run().
        if (m_buffer.size() >= WriteChunkBytes && !flush(out))
            return Copy::Failed;
        report(read);
    }
    if (reader.failed())
        return Copy::Failed;
    // Catches an abort since the last check, also in a file with fewer than 256 lines.
    if (aborted())
        return Copy::Aborted;
    // Dropped lines at the end can keep report() below 1.0, so the last file sends it explicitly.
    if (index == n - 1 && m_hooks.progress)
        m_hooks.progress(1.0, status);
    return Copy::Done;
}

void Export::removeEmptyDayFolder() const
{
    // A folder that was there before the export is left alone, even when empty.
    if (!m_dayFolderCreated)
        return;
    QDir day(m_dayFolder);
    if (day.exists() && day.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        QDir().rmdir(m_dayFolder);
}

QString Export::appendLocalEntry(const QString &localRoot, const ProcessEntry &process, const QString &sensorText)
{
    // Held from reading to writing, so that another holder of this mutex cannot change the link
    // file in between and lose an entry.
    QMutexLocker lock(&linkFileMutex());
    const QString linkFile = localRoot + QLatin1Char('/') + QLatin1String(LinkFileName);
    QStringList lines;
    if (QFileInfo::exists(linkFile)) {
        if (!readLinkFile(linkFile, &lines))
            return QLatin1String(LogProcessExportStatus::AbortLocalFileError);
    } else {
        lines.append(QString()); // a new local link file begins with an empty line
    }
    const int entryIndex = int(lines.size());
    lines.append(process.entryLine);
    if (!process.commentLine.isEmpty())
        lines.append(process.commentLine);
    renumber(lines);

    // Taken after the last append, because growing the list could invalidate the reference.
    QString &entry = lines[entryIndex];
    // The copied entry line is that of the first file, so its end is replaced by the last file's.
    // Without both parts it stays as copied.
    if (!process.endDate.isEmpty() && !process.endTime.isEmpty())
        patchEndDateTime(entry, process.endDate, process.endTime);
    // The new entry names the local file, which carries the sensor text.
    if (!sensorText.isEmpty() && entry.contains(QLatin1String("Qorbs_Sens")) && entry.count(sensorText) == 1)
        insertSensorText(entry, sensorText);

    if (!writeLinkFile(linkFile, lines))
        return QLatin1String(LogProcessExportStatus::AbortLocalFileError);
    return QLatin1String(LogProcessExportStatus::Success);
}

} // namespace

QString exportLogProcess(const LogProcessExportFiles &files, const QString &remoteStoragePath,
                         const QString &remoteLinkFilePath, const QString &localStorageRoot,
                         const LogProcessExportHooks &hooks)
{
    // The job lives only for this call, so its references to the arguments stay valid.
    Export job(files, hooks);
    return job.run(remoteStoragePath, remoteLinkFilePath, localStorageRoot);
}

} // namespace Tamvorin
