/*
 * Turns the flat list of logged files into log processes, each holding one row per file, and
 * publishes them as a source list with a sorting proxy on top. setStorageContent replaces both
 * models as a pair, drops the selection and signals only once the members for the new pair are
 * set. selectLogProcessContentDatatList then maps a row of the proxy back to the source list to
 * find the chosen process. The storage capacity is independent of the lists.
 */
#include "StorageContentViewInterface.h"

#include "core/device/memory/LoggedFileData.h"
#include "core/device/memory/LoggedFileType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"

#include <QCoreApplication>
#include <QLocale>


namespace TamvorinUi {

namespace {

// Only neighbouring files are compared, so equal files with a file of another run between them
// form two processes.
bool sameProcess(const Tamvorin::LoggedFileType &a, const Tamvorin::LoggedFileType &b)
{
    return a.startDateTime() == b.startDateTime() && a.sensors() == b.sensors();
}
} // namespace

StorageContentViewInterface::StorageContentViewInterface(QObject *parent)
    : QObject(parent)
{
}

// The lists and proxies are children of this object, so they are deleted with it.
StorageContentViewInterface::~StorageContentViewInterface() = default;

// For title "Log", sensors "T1" and 3 files, the untranslated text is "Log T1", a line break, the
// start and " (3 file(s))". Without sensors the extra space is left out too.
QString StorageContentViewInterface::logProcessTitle(const Tamvorin::LoggedFileType &file, int fileCount)
{
    QString title = file.title();
    if (!file.sensors().isEmpty())
        title += QLatin1Char(' ') + file.sensors();
    title += QLatin1Char('\n') + QLocale().toString(file.startDateTime(), QLocale::ShortFormat) + QStringLiteral(" (")
        + QCoreApplication::translate("Applet::DataLogger", "%n file(s)", nullptr, fileCount) + QLatin1Char(')');
    return title;
}

QString StorageContentViewInterface::fileCaption(const Tamvorin::LoggedFileType &file)
{
    const QLocale locale;
    return QCoreApplication::translate("Applet::DataLogger", "From %1").arg(locale.toString(file.fileDateTime(), QLocale::ShortFormat))
        + QLatin1Char('\n')
        + QCoreApplication::translate("Applet::DataLogger", "to %1").arg(locale.toString(file.endDateTime(), QLocale::ShortFormat));
}

void StorageContentViewInterface::setStorageContent(Tamvorin::DataObjectModel *storageContent)
{
    auto *list = new LogProcessList(this);
    QStringList titles;
    const int n = storageContent ? storageContent->count() : 0;
    LogProcessContentDataList *process = nullptr;
    for (int i = 0; i < n; ++i) {
        const auto *file = qobject_cast<const Tamvorin::LoggedFileType *>(storageContent->get(i));
        if (!file)
            continue;
        // Made only when a file needs it, so a process is never empty.
        if (!process)
            process = new LogProcessContentDataList(list);
        // The rows belong to their process, so they go with the list they were made for.
        auto *row = new Tamvorin::LoggedFileData(process);
        row->setCaption(fileCaption(*file));
        // The row number in storageContent, which also counts skipped rows: with no file in row 1,
        // the files of rows 0 and 2 keep the indexes 0 and 2.
        row->setFileIndex(i);
        row->setFilePath(file->filePath());
        row->setSensors(file->sensors());
        process->append(row);

        // Looks for the next real file, not just the next row, so a row that is no file does not
        // split a process.
        const Tamvorin::LoggedFileType *next = nullptr;
        for (int j = i + 1; j < n && !next; ++j)
            next = qobject_cast<const Tamvorin::LoggedFileType *>(storageContent->get(j));
        if (next && sameProcess(*file, *next))
            continue;
        // Reached only at the last file of a process, when count() is final. At the end of the
        // storage next is null, so the last process is closed here too.
        const QString title = logProcessTitle(*file, process->count());
        titles.append(title);
        process->setLogProcessTitle(title);
        process->setLogProcessDateTime(QLocale().toString(file->startDateTime(), QLocale::ShortFormat));
        list->append(process);
        process = nullptr;
    }

    if (titles != m_logProcessTitles) {
        m_logProcessTitles = titles;
        emit logProcessTitlesChanged();
    }

    // Kept aside until the signals below have told the views of the new pair.
    QPointer<LogProcessList> oldList = m_logProcessList;
    QPointer<Tamvorin::FilterProxyModel> oldProxy = m_sortedLogProcessList;
    m_logProcessList = list;

    auto *proxy = new Tamvorin::FilterProxyModel(this);
    proxy->setCurrentIndex(-1);
    proxy->setSourceModel(list);
    proxy->setFilterRole(Tamvorin::DataObjectModel::LogProcessDateRole);
    proxy->setSortRole(Tamvorin::DataObjectModel::LogProcessDateRole);
    proxy->setSortOrder(true);
    m_sortedLogProcessList = proxy;

    // A selection of the old list is none now.
    const bool hadSelection = !m_logProcessContentDataList.isNull();
    // Cleared before the signals, so that a handler reading the property gets no process of the
    // old list.
    m_logProcessContentDataList = nullptr;

    emit sortedLogProcessListChanged();
    emit logProcessListChanged();
    if (hadSelection)
        emit logProcessContentDataListChanged(nullptr);

    // Views may still hold the old models until they have re-read the properties.
    if (oldProxy)
        oldProxy->deleteLater();
    // Takes the old processes and their rows along, as they are its children.
    if (oldList)
        oldList->deleteLater();
}

void StorageContentViewInterface::selectLogProcessContentDatatList(int index)
{
    if (index < 0 || !m_sortedLogProcessList || !m_logProcessList) {
        m_logProcessContentDataList = nullptr;
    } else {
        m_sortedLogProcessList->setCurrentIndex(index);
        // Sorting and filtering make the two row numbers differ: if row 0 of the proxy shows row 4
        // of the source, get(4) is the process wanted, not get(0). A negative result means no
        // process.
        const int sourceRow = m_sortedLogProcessList->getSourceModelIndex(index);
        m_logProcessList->setCurrentIndex(sourceRow);
        m_logProcessContentDataList = sourceRow >= 0 ? m_logProcessList->get(sourceRow) : nullptr;
    }
    emit logProcessContentDataListChanged(m_logProcessContentDataList);
}

void StorageContentViewInterface::setStorageCapacity(double storageCapacity)
{
    // The comparison is relative, so rounding noise sends no signal; from the initial 0.0 every
    // other value counts as a change.
    if (qFuzzyCompare(storageCapacity, m_storageCapacity))
        return;
    m_storageCapacity = storageCapacity;
    emit storageCapacityChanged(m_storageCapacity);
}

} // namespace TamvorinUi
