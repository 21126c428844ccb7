#pragma once

#include "DeviceDatabaseEntryList.h"
#include "DeviceMemoryDataValueList.h"
#include "DeviceMemoryLinkFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// The files an analyser keeps on its storage, as QML lists: the customer
// database "DATABASE.CSV" (read and written) and the stored measurements,
// in blocks described by one link file "*.JS" per folder (read).
//
// Every read replaces the list object. The new list is announced first and the
// old one deleted on the next turn of the event loop, so a view or proxy still
// holding it never touches a deleted object. Lists are children of this object
// and their rows children of their list, so QML never collects them.
//
// Both files are text in the instrument's code page, read and written alike
// (by default the code page the system locale selects).
//
// Folder paths and file names taken from the link files are trusted only inside
// the memory folder (see DeviceMemoryPath): a block whose folder is empty,
// absolute or leads out is not listed, nor a measurement whose file name does.
//
// Operations run synchronously in the GUI thread. Problems are reported in
// errorString (empty after an operation without problems); reads always end
// with their change signal, also when nothing could be read.
class DeviceMemory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::DeviceMemoryDataValueList *deviceMemoryDataValueList READ deviceMemoryDataValueList
                   NOTIFY deviceMemoryDataValueListChanged)
    Q_PROPERTY(Tamvorin::DeviceDatabaseEntryList *deviceDatabaseEntryList READ deviceDatabaseEntryList
                   NOTIFY deviceDatabaseEntryListChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)

public:
    explicit DeviceMemory(QObject *parent = nullptr);
    ~DeviceMemory() override;

    // Null until the first readMemoryDirectory.
    DeviceMemoryDataValueList *deviceMemoryDataValueList() const { return m_deviceMemoryDataValueList; }
    // Never null: an empty list until the first read.
    DeviceDatabaseEntryList *deviceDatabaseEntryList() const { return m_deviceDatabaseEntryList; }
    QString errorString() const { return m_errorString; }

    // Code page of the files; a name of deviceCodecNames().
    QByteArray codecName() const { return m_codecName; }
    void setCodecName(const QByteArray &codecName) { m_codecName = codecName; }

    // Writes a customer database of 990 empty records to the folder (made when
    // missing, its last level only), replacing any there, and reads it back.
    bool createDeviceDatabase(const QString &folder);
    // Writes the named entries of deviceDatabaseEntryList to "DATABASE.CSV" in
    // the folder, padded to 990 lines. The file is replaced as a whole or not at
    // all; an entry the format cannot hold (";" or a line break in a text, a
    // character the code page lacks) stops the write before anything is touched.
    bool writeDeviceDatabase(const QString &folder);
    // Writes a whole new database of `records` (eight texts each) to the
    // existing folder and reads it back. Nothing is written when a text cannot
    // be stored; the previous "DATABASE.CSV" is kept as `backupFileName` first
    // (replacing an older backup), and the new file takes its place in one step.
    bool replaceDeviceDatabase(const QString &folder, const QList<QStringList> &records,
                               const QString &backupFileName);
    // Replaces deviceDatabaseEntryList by the entries of "DATABASE.CSV" in the folder.
    void readDeviceDatabase(const QString &folder);
    // Replaces deviceMemoryDataValueList by the blocks of the link files found
    // in the folder and its sub-folders (symbolic links are not followed; the
    // first link file of each folder counts; files "LINKFILE" are not blocks).
    void readMemoryDirectory(const QString &folder);

    // readMemoryDirectory in two halves, so that a large card is read off the
    // GUI thread: the scan touches only files and plain values (any thread),
    // applying it builds the list objects (the GUI thread).
    struct MemoryScan
    {
        QString folder;
        QList<DeviceMemoryLinkFile::Block> blocks; // confined blocks with confined measurements only
        QStringList problems;
    };
    static MemoryScan scanMemoryDirectory(const QString &folder, const QByteArray &codecName);
    void applyMemoryScan(const MemoryScan &scan);

signals:
    void deviceMemoryDataValueListChanged();
    void deviceDatabaseEntryListChanged(Tamvorin::DeviceDatabaseEntryList *deviceDatabaseEntryList);
    void errorStringChanged();

private:
    bool writeDatabaseText(const QString &folder, const QString &text);
    // The database file's text of the records for the folder; false (with
    // the error string) when a record cannot be written or the folder is missing.
    bool composeDatabaseText(const QString &folder, const QList<QStringList> &records, QString *text);
    void setErrorString(const QString &errorString);

    DeviceMemoryDataValueList *m_deviceMemoryDataValueList = nullptr;
    DeviceDatabaseEntryList *m_deviceDatabaseEntryList = nullptr;
    QByteArray m_codecName;
    QString m_errorString;
};

} // namespace Tamvorin
