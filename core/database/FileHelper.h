#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Tamvorin {

class ApplicationDatabaseInstaller;
class ReportDataFileAccess;

// The program's small file operations and the layout of its application data
// folder. Everything is static; an instance exists only to receive the
// progress of copyDirectory.
//
// Codec names select a codec of Qt's text-codec registry ("UTF-8",
// "UTF-16LE", "windows-1252", ...); without a name the locale's codec is used.
// An unknown name is refused (empty result, false) with a warning.
//
// Nothing here throws or shows a message: failures are results (false, an
// empty text, an empty list). All operations may run on any thread; the
// folder paths are set once by initApplicationData and only read afterwards.
class FileHelper : public QObject
{
    Q_OBJECT

public:
    explicit FileHelper(QObject *parent = nullptr);

    // --- Application data folder -------------------------------------------

    // The platform's per-user application data folder (no trailing "/"), and
    // the folders inside it. Empty until initApplicationData has run.
    static QString appDataPath();
    static QString templatesPath();
    static QString imagesPath();
    static QString databasePath();
    static QString reportsPath();
    // The sensor-module firmware folder beside the executable.
    static QString moduleFirmwarePath();

    // Lays the application data folder out and places the shipped files
    // (ShippedFiles). The database file is installed or upgraded only when
    // `database` is given. `reportData` carries the service company over when
    // a newer "ServiceValues.xml" is installed; without it an installed
    // "ServiceValues.xml" is kept. A "ServiceValues.xml" or report template
    // that cannot be read is kept aside (takeKeptDamagedFiles) and replaced
    // by the shipped one. Ends the process when the platform has no
    // writable application data location. Returns true.
    static bool initApplicationData(ReportDataFileAccess *reportData, ApplicationDatabaseInstaller *database);
    // The files that initApplicationData and installReportTemplates found
    // unreadable and kept aside ("<file>.damaged-<time>") before they placed
    // the shipped one, since the last call; the list is emptied.
    static QStringList takeKeptDamagedFiles();
    // Places the shipped report templates; false when a template copy failed.
    static bool installReportTemplates(ReportDataFileAccess *reportData);
    // Replaces "ObjectValues.xml" of the database folder by the shipped one.
    static void installObjectValues();

    // The FILE_VERSION text of a report-data XML file: the text of the last
    // non-empty parameter element `d` with id "FILE_VERSION"; empty when the
    // file cannot be read or has none. Resource paths (":/...") work as well.
    static QString readFileVersion(const QString &filePath);

    // Copies a shipped file out of the resources: never overwrites, and the
    // copy becomes readable and writable for its owner.
    static bool copyFromResources(const QString &resource, const QString &target);

    // --- Files ---------------------------------------------------------------

    // The whole file; empty when it cannot be opened.
    static QByteArray readFile(const QString &filePath);
    // The whole file decoded with the codec (a leading byte-order mark of a
    // Unicode codec is dropped); empty when it cannot be opened.
    static QString readTextFile(const QString &filePath, const QByteArray &codecName = QByteArray());
    // The program's ";"-separated files: each line without its line-feed
    // bytes is decoded; lines of at most one character are skipped; the rest
    // are split at every ";" with empty fields kept (no quoting). A carriage
    // return before the line feed stays at the end of the last field.
    static QList<QStringList> readCsvFile(const QString &filePath, const QByteArray &codecName = QByteArray());
    // Writes the bytes to folder + "/" + fileName (the folder is created with
    // its parents); the old content is replaced only once the new one is
    // written completely. True when more than 0 bytes were written.
    static bool writeFile(const QString &folder, const QString &fileName, const QByteArray &bytes);
    // Writes the text encoded with the codec, appending or replacing. With
    // `byteOrderMark` the codec's mark goes first (EF BB BF for UTF-8, FF FE
    // for UTF-16LE; none for 8-bit codecs). A missing folder is not created.
    // `failure` (when given) receives why a write failed, a full disk named
    // as such (fileWriteFailure).
    static bool writeTextFile(const QString &filePath, const QString &text,
                              const QByteArray &codecName = QByteArray(), bool byteOrderMark = false,
                              bool append = false, QString *failure = nullptr);
    // Writes image bytes into the images folder; returns the full file name,
    // or an empty text when nothing was written. The name must be a plain
    // file name: one with a folder part is refused.
    static QString saveImage(const QByteArray &bytes, const QString &fileName);
    // Creates the destination's folder with its parents and copies; never
    // overwrites an existing file.
    static bool copyFile(const QString &source, const QString &destination);

    // The last component of the path.
    static QString fileName(const QString &path);
    // Base names (text before the first ".") of the folder's non-hidden sub-folders.
    static QStringList subdirectoryNames(const QString &folder);
    static bool directoryExists(const QString &path);
    static bool fileExists(const QString &path);
    // Removes the folder and everything in it. Refuses an empty path and the
    // file-system root.
    static bool removeDirectory(const QString &path);
    // Moves `from` over `to` in one step: the old `to` is gone only once the
    // new one is in place. `error` receives the system's reason on failure.
    static bool replaceFile(const QString &from, const QString &to, QString *error = nullptr);
    // Removes an SQLite file and its rollback journal.
    static void removeDatabaseFile(const QString &filePath);

    // Integer lists of the database: a 32-bit big-endian element count, then
    // each element as a 32-bit big-endian integer (Qt's data-stream form). A
    // truncated blob gives the elements it holds completely.
    static QByteArray intListToByteArray(const QList<int> &list);
    static QList<int> intListFromByteArray(const QByteArray &bytes);

    // Copies the non-hidden files and folders below `source` to
    // `destination` + their path relative to `source` (destination is
    // prefixed as it stands, so it usually ends with "/"). Replaces files of
    // the same name. Emits progressChanged(percent) on `receiver` after each
    // file. Stops at the first failed copy and returns an empty text, keeping
    // the source. With `removeSource` the source folder is removed after a
    // complete copy. Returns the text of destination + "FW_INFO.TXT" when
    // that is not empty, else the folder name that destination names (for
    // ".../DEVICE/MEMORY" the device folder; for ".../NAME/" NAME), and an
    // empty text when no file was copied. Meant for the global thread pool.
    static QString copyDirectory(const QString &source, const QString &destination, bool removeSource,
                                 FileHelper *receiver = nullptr);
    // The same under the name the firmware updates use: copies an unpacked
    // firmware package onto an instrument's storage.
    static QString copyFolder(const QString &source, const QString &destination, bool removeSource,
                              FileHelper *receiver = nullptr)
    {
        return copyDirectory(source, destination, removeSource, receiver);
    }

signals:
    void progressChanged(double value);
};

} // namespace Tamvorin
