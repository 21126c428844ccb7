/*
 * Turns the link file of a storage root into LoggedFileEntry records in one pass over its lines.
 * An entry must first yield a title and a path; its end time and interval then come from the entry
 * itself or, failing that, from the logged file. An abort returns the records gathered so far.
 */
#include "StorageContentScan.h"

#include "LoggerStorageFormat.h"

#include <QJsonObject>

namespace Tamvorin {

using namespace LoggerStorage;

LoggedFileEntries scanStorageContent(const QString &root, const std::function<bool()> &aborted,
                                     const std::function<void(double)> &progress, bool *endsEarly)
{
    LoggedFileEntries entries;
    QStringList lines;
    // Set before the first return, so the caller's flag is defined even when the link file cannot
    // be read.
    if (endsEarly)
        *endsEarly = false;
    if (root.isEmpty() || !readLinkFile(root + QLatin1Char('/') + QLatin1String(LinkFileName), &lines))
        return entries;
    // A whole link file ends with a line end, so its last line is empty.
    if (endsEarly && !lines.isEmpty() && lineKind(lines.constLast()) == LineKind::Entry
        && entryObject(lines.constLast()).isEmpty())
        *endsEarly = true;

    const int n = int(lines.size());
    int reportedPercent = -1;
    auto report = [&](int linesDone) {
        const int percent = int(qint64(linesDone) * 100 / n);
        if (progress && percent > reportedPercent) {
            reportedPercent = percent;
            progress(double(percent));
        }
    };
    for (int i = 0; i < n; ++i) {
        if (aborted && aborted())
            return entries;
        // Counts the lines before this one; reporting here rather than at the loop's end includes
        // lines left by continue.
        if (i > 0)
            report(i);
        const QString &line = lines.at(i);
        if (lineKind(line) != LineKind::Entry)
            continue;

        const QJsonObject entry = entryObject(line);
        const QString title = entryTitle(entry);
        if (title.isEmpty())
            continue; // no application and no name: not a log the program lists
        QString problem;
        const QString filePath = entryFilePath(root, entry, &problem);
        if (filePath.isEmpty()) {
            qCWarning(lcLoggerStorage).noquote()
                    << "Link file line" << i + 1 << "of" << root << "skipped:" << problem;
            continue;
        }

        LoggedFileEntry file;
        file.filePath = filePath;
        file.title = title;
        file.sensors = entry.value(QLatin1String("Qorbs_Sens")).toString();
        file.startDateTime = entryStartDateTime(entry);
        file.fileDateTime = fileNameDateTime(entry.value(QLatin1String("directory")).toString(),
                                             entry.value(QLatin1String("file")).toString());
        if (entryHasEndData(entry)) {
            file.endDateTime = entryEndDateTime(entry);
            file.interval = entry.value(QLatin1String("Interval")).toVariant().toInt();
        } else {
            // Opens the logged file itself, so it is done only for entries without end data.
            const LoggedFileEnd end = readLoggedFileEnd(filePath);
            if (!end.opened) {
                qCWarning(lcLoggerStorage).noquote()
                        << "Link file line" << i + 1 << "skipped: the logged file" << filePath << "cannot be read";
                continue;
            }
            file.endDateTime = end.end;
            file.interval = end.interval;
        }
        entries.append(file);
    }
    // Reports 100 percent; an aborted scan returns earlier and does not get here.
    report(n);
    return entries;
}

} // namespace Tamvorin
