/*
 * Moves the customer database and the stored measurements between a storage folder and list
 * objects for QML. The database goes both ways: records are composed and checked in memory, then
 * written in one step, and a create or replace reads the result back into a fresh list.
 * Measurements only come in: the scan gathers plain blocks and problem texts without using any
 * member, and applyMemoryScan builds the object tree from them. The database operations clear
 * errorString first, while applying a scan overwrites it with that scan's problems.
 */
#include "DeviceMemory.h"

#include "DeviceDatabaseEntryList.h"
#include "DeviceDatabaseEntryValue.h"
#include "DeviceDatabaseFile.h"
#include "DeviceMemoryDataValue.h"
#include "DeviceMemoryDataValueList.h"
#include "DeviceMemoryLinkFile.h"
#include "DeviceMemoryMeasurementValue.h"
#include "DeviceMemoryPath.h"

#include "core/connection/DeviceCodePages.h"
#include "core/database/FileHelper.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/QorbsIdType.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include "core/database/SaveFileCommit.h"

namespace Tamvorin {

namespace {

// Link files of the memory folder in walk order: the first "*.JS" of each folder.
QStringList collectLinkFiles(const QString &folder)
{
    QStringList files;
    QSet<QString> foldersDone;
    const QDir root(folder);
    // NoSymLinks: neither linked files nor linked folders are taken, so the
    // walk stays on the storage it was given.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (!DeviceMemoryLinkFile::isLinkFileName(info.fileName()))
            continue;
        // The instrument's own index files are named "LINKFILE"; only the part
        // below the memory folder is looked at, so a user's folder name cannot hide every block.
        if (root.relativeFilePath(path).contains(QLatin1String("LINKFILE")))
            continue;
        // Both exclusions above run before the folder is marked as done, so a rejected file does
        // not use up its folder's single place: if an index file is met before "A.JS", "A.JS" is
        // still taken.
        const QString parent = info.absolutePath();
        if (foldersDone.contains(parent))
            continue;
        foldersDone.insert(parent);
        files.append(path);
    }
    return files;
}

} // namespace

DeviceMemory::DeviceMemory(QObject *parent)
    : QObject(parent)
    , m_deviceDatabaseEntryList(new DeviceDatabaseEntryList(this))
    , m_codecName(deviceCodecNameForSystemLocale())
{
}

DeviceMemory::~DeviceMemory() = default;

void DeviceMemory::setErrorString(const QString &errorString)
{
    if (m_errorString == errorString)
        return;
    m_errorString = errorString;
    emit errorStringChanged();
}

// Leaves an earlier errorString in place on success, so callers clear it before they start.
bool DeviceMemory::writeDatabaseText(const QString &folder, const QString &text)
{
    const QString path = folder + QLatin1Char('/') + DeviceDatabaseFile::fileName();
    // Written whole to a temporary file and then put in place, so a removed
    // storage or a full card leaves the old database as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setErrorString(tr("The customer database \"%1\" cannot be written: %2").arg(path, file.errorString()));
        return false;
    }
    // The text must be encoded with the code page compose checked it against; with another one,
    // characters that passed the check could be lost.
    file.write(encodeDeviceText(text, m_codecName));
    if (!commitSaveFile(file)) {
        setErrorString(tr("The customer database \"%1\" cannot be written: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool DeviceMemory::createDeviceDatabase(const QString &folder)
{
    setErrorString(QString());
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkdir(folder)) {
        setErrorString(tr("The folder \"%1\" cannot be created.").arg(folder));
        return false;
    }
    // Composing no records gives 990 empty ones. Reading them back drops them all, so the entry
    // list ends up empty.
    if (!writeDatabaseText(folder, DeviceDatabaseFile::compose({}, m_codecName)))
        return false;
    readDeviceDatabase(folder);
    // readDeviceDatabase returns nothing but clears errorString at its start, so an empty string
    // here means the reading back reported no problem.
    return m_errorString.isEmpty();
}

bool DeviceMemory::writeDeviceDatabase(const QString &folder)
{
    setErrorString(QString());
    QList<QStringList> records;
    const int count = m_deviceDatabaseEntryList->count();
    records.reserve(count);
    for (int row = 0; row < count; ++row) {
        // The rows are copied out as plain texts in file order. Entries without a name are passed
        // on too; compose leaves them out.
        if (const DeviceDatabaseEntryValue *entry = m_deviceDatabaseEntryList->get(row))
            records.append(entry->fields());
    }
    QString text;
    if (!composeDatabaseText(folder, records, &text))
        return false;
    return writeDatabaseText(folder, text);
}

bool DeviceMemory::composeDatabaseText(const QString &folder, const QList<QStringList> &records, QString *text)
{
    QString problem;
    *text = DeviceDatabaseFile::compose(records, m_codecName, &problem);
    // The problem text decides, not the composed text. On false the content of *text is not meant
    // for writing.
    if (!problem.isEmpty()) {
        setErrorString(problem);
        return false;
    }
    // Checked before any file is touched, because unlike createDeviceDatabase the callers of this
    // method do not make the folder.
    if (!QFileInfo(folder).isDir()) {
        setErrorString(tr("The folder \"%1\" does not exist.").arg(folder));
        return false;
    }
    return true;
}

bool DeviceMemory::replaceDeviceDatabase(const QString &folder, const QList<QStringList> &records,
                                         const QString &backupFileName)
{
    setErrorString(QString());
    QString text;
    // Composing comes before the backup, so a text that cannot be stored leaves both the database
    // and an older backup untouched.
    if (!composeDatabaseText(folder, records, &text))
        return false;
    const QString path = folder + QLatin1Char('/') + DeviceDatabaseFile::fileName();
    // There is nothing to keep when the folder has no database yet, and an empty backup name means
    // that no backup is wanted.
    if (QFileInfo::exists(path) && !backupFileName.isEmpty()) {
        const QString backup = folder + QLatin1Char('/') + backupFileName;
        // QFile::copy refuses to overwrite an existing file, so the older backup has to go first.
        QFile::remove(backup);
        if (!QFile::copy(path, backup)) {
            setErrorString(tr("The customer database \"%1\" cannot be kept as \"%2\"; nothing was written.")
                                   .arg(path, backup));
            return false;
        }
    }
    if (!writeDatabaseText(folder, text))
        return false;
    readDeviceDatabase(folder);
    return m_errorString.isEmpty();
}

void DeviceMemory::readDeviceDatabase(const QString &folder)
{
    setErrorString(QString());
    const QString path = folder + QLatin1Char('/') + DeviceDatabaseFile::fileName();
    const QFileInfo info(path);
    // A missing file sets no error here. After this error the method still goes on to replace the
    // list, so the change signal is sent in any case.
    if (info.exists() && !info.isReadable())
        setErrorString(tr("The customer database \"%1\" cannot be read.").arg(path));
    auto *list = new DeviceDatabaseEntryList(this);
    const QList<QStringList> records = DeviceDatabaseFile::recordsFromLines(FileHelper::readCsvFile(path, m_codecName));
    for (const QStringList &record : records) {
        auto *entry = new DeviceDatabaseEntryValue(list);
        // first() needs at least one field; recordsFromLines guarantees that by dropping empty
        // lines. Field 0 is the name, so tag index 0 takes field 1 and tag index 6 takes field 7.
        entry->setEntryName(record.first());
        // Sub tags in order; a short record leaves the rest empty.
        for (int tag = 0; tag < DeviceDatabaseEntryValue::SubTagCount; ++tag)
            entry->setSubTag(tag, record.value(tag + 1));
        list->append(entry);
    }

    DeviceDatabaseEntryList *previous = m_deviceDatabaseEntryList;
    // The member is switched before the signal, so a handler that reads the property already gets
    // the new list.
    m_deviceDatabaseEntryList = list;
    emit deviceDatabaseEntryListChanged(list);
    if (previous)
        previous->deleteLater();
}

void DeviceMemory::readMemoryDirectory(const QString &folder)
{
    applyMemoryScan(scanMemoryDirectory(folder, m_codecName));
}

// Takes the code page as an argument and uses no member, which is what lets it run off the GUI
// thread. A path that is not a folder gives a scan without blocks and without problems.
DeviceMemory::MemoryScan DeviceMemory::scanMemoryDirectory(const QString &folder, const QByteArray &codecName)
{
    MemoryScan scan;
    scan.folder = folder;
    const QDir root(folder);
    const QStringList linkFiles = QFileInfo(folder).isDir() ? collectLinkFiles(folder) : QStringList();
    for (const QString &linkFile : linkFiles) {
        const QString shownName = root.relativeFilePath(linkFile);
        DeviceMemoryLinkFile::Block block = DeviceMemoryLinkFile::parse(FileHelper::readTextFile(linkFile, codecName));
        // Tested before the directory, since a block that failed to parse has only empty texts and
        // would otherwise be reported for its path instead of its damage.
        if (!block.framed) {
            scan.problems.append(tr("The memory block \"%1\" is not listed: the file is damaged.").arg(shownName));
            continue;
        }
        const QString directoryProblem = DeviceMemoryPath::relativePathProblem(block.directory);
        if (!directoryProblem.isEmpty()) {
            scan.problems.append(tr("The memory block \"%1\" is not listed: %2").arg(shownName, directoryProblem));
            continue;
        }
        // Only the measurements that pass are kept. Dropping one does not drop the block: if all
        // of them fail, the block is still listed with no measurements, next to one problem text
        // for each.
        QList<DeviceMemoryLinkFile::Measurement> confined;
        confined.reserve(block.measurements.size());
        for (const DeviceMemoryLinkFile::Measurement &stored : std::as_const(block.measurements)) {
            const QString linkProblem = DeviceMemoryPath::relativePathProblem(stored.link);
            if (!linkProblem.isEmpty()) {
                scan.problems.append(tr("A measurement of the memory block \"%1\" is not listed: %2")
                                             .arg(shownName, linkProblem));
                continue;
            }
            confined.append(stored);
        }
        block.measurements = confined;
        scan.blocks.append(block);
    }
    return scan;
}

// Builds the tree from the top down: blocks are children of the new list, and measurement rows are
// children of their block's own list. Deleting the outer list later therefore frees everything
// below it.
void DeviceMemory::applyMemoryScan(const MemoryScan &scan)
{
    auto *list = new DeviceMemoryDataValueList(this);
    for (const DeviceMemoryLinkFile::Block &block : scan.blocks) {
        auto *value = new DeviceMemoryDataValue(list);
        value->setDirectory(block.directory);
        value->setMainTag(block.mainTag);
        value->setSubTags(block.subTags);
        DataObjectModel *measurements = value->measurementValues();
        for (const DeviceMemoryLinkFile::Measurement &stored : block.measurements) {
            auto *measurement = new DeviceMemoryMeasurementValue(measurements);
            // Folder and main tag are the block's, repeated in each row; contentFileName alone is
            // relative to that folder.
            measurement->setDirectory(block.directory);
            measurement->setMainTag(block.mainTag);
            measurement->setDateTime(stored.dateTime);
            measurement->setContentFileName(stored.link);
            measurement->setMeasQorbId(stored.qorbId);
            measurement->setMeasName(qorbsIdTypeDisplayName(qorbsIdTypeFromInt(stored.qorbId)));
            measurements->append(measurement);
        }
        list->append(value);
    }
    // Set before the list is announced, so a handler of the change signal sees the problems that
    // belong to it. A scan without problems joins to an empty string and clears the old error.
    setErrorString(scan.problems.join(QLatin1Char('\n')));

    DeviceMemoryDataValueList *previous = m_deviceMemoryDataValueList;
    m_deviceMemoryDataValueList = list;
    emit deviceMemoryDataValueListChanged();
    // Null on the first scan, as the constructor creates only the database list.
    if (previous)
        previous->deleteLater();
}

} // namespace Tamvorin
