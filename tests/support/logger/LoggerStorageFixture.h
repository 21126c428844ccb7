#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace TamvorinTest {

// What a logged file of a LoggerStorageFixture holds.
struct LoggedFileChannel
{
    QString id;   // the "id" attribute as written: "12", "12;51"; empty: no attribute
    QString name; // the element's text
};

struct LoggedFileLayout
{
    QString dayFolder = QStringLiteral("05_03_2025");
    // HH_mm_ss.XML; with a sensor text the logger names it HH_mm_ss_S.XML (see fileNameWithSensor).
    QString fileName = QStringLiteral("10_15_00.XML");
    QString sensorText; // "Qorbs_Sens" of the entry
    QString device = QStringLiteral("TV LOGGER 2");
    QString serialNumber = QStringLiteral("52104711");
    QString qorbsSerial;
    int applicationId = 12; // MEAS_TYPE's id attribute; negative: the text measTypeText without attribute
    QString measTypeText = QStringLiteral("Pressure");
    QDateTime processStart = QDateTime(QDate(2025, 3, 5), QTime(10, 15, 0)); // Start_Date/Start_Time
    QDateTime firstRow = QDateTime(QDate(2025, 3, 5), QTime(10, 15, 0));
    int interval = 1; // seconds between rows and the "<Intervall>" line; negative: no such line
    QList<LoggedFileChannel> channels{ { QStringLiteral("12"), QStringLiteral("Pressure hPa") } };
    int rowCount = 10;
    // The value of a channel in a row; by default channel * 10 + row / 10.
    std::function<double(int row, int channel)> value;
    int valueDecimals = 2;
    int valueWidth = 8; // zero-padded, so that all row lines have one length
};

// Options of the link-file entry written for a logged file.
struct LinkEntryOptions
{
    bool withEndData = true; // End_Date, End_Time and Interval
    bool withComment = true;
    bool useApplicationId = true; // "qorb_id"; otherwise qorb_name_1 / qorb_name_2
    QString name1 = QStringLiteral("Temp");
    QString name2 = QStringLiteral("Sensor");
};

// Writes data-logger storages as a logger leaves them, for tests and
// benchmarks: day folders with logged files in their one-element-per-line XML
// form, and the link file "LINKFILE.JS" that indexes them. It is written from
// the file formats alone and shares no code with the program's readers.
//
// A fixture either makes a temporary drive of its own (drivePath() + "/LOGGER"
// is the storage root; driveLister() offers it to a storage detection) or
// writes below a root it is given (the local storage of the program).
//
// Usage:
//   LoggerStorageFixture storage;
//   LoggerStorageFixture::LoggedFile file;          // defaults: one pressure channel, 10 rows
//   storage.addLoggedFile(file);                     // writes the file, adds its entry
//   storage.writeLinkFile();
class LoggerStorageFixture
{
public:
    enum class LineEnd { CrLf, Lf };

    using Channel = LoggedFileChannel;
    using LoggedFile = LoggedFileLayout;
    using EntryOptions = LinkEntryOptions;

    explicit LoggerStorageFixture(LineEnd lineEnd = LineEnd::CrLf);
    // Writes below an existing folder (created when missing) instead of a drive of its own.
    explicit LoggerStorageFixture(const QString &root, LineEnd lineEnd = LineEnd::CrLf);
    ~LoggerStorageFixture();

    LoggerStorageFixture(const LoggerStorageFixture &) = delete;
    LoggerStorageFixture &operator=(const LoggerStorageFixture &) = delete;

    // The temporary drive ("/"-terminated); empty for a fixture given a root.
    QString drivePath() const;
    // The storage root (no trailing "/"), holding LINKFILE.JS and the day folders.
    QString root() const { return m_root; }
    QString linkFilePath() const { return m_root + QStringLiteral("/LINKFILE.JS"); }
    // A lister of the one temporary drive, for the program's storage detection.
    std::function<QStringList()> driveLister() const;
    // Adds a "MEMORY" folder to the drive, as on a device-line instrument.
    void addMemoryFolder() const;

    // Writes the logged file into its day folder and adds its entry to the link
    // file (written by writeLinkFile). Returns the file's path.
    QString addLoggedFile(const LoggedFile &file, const EntryOptions &options = EntryOptions());
    // Writes the logged file only.
    QString writeLoggedFile(const LoggedFile &file) const;
    // Writes any bytes as a file below the root ("05_03_2025/10_15_00.XML").
    QString writeFile(const QString &relativePath, const QByteArray &bytes) const;

    // Entries and lines of the link file, in order.
    void addEntry(const QJsonObject &entry, bool withComment = true);
    void addLine(const QString &line);
    // Writes LINKFILE.JS: a leading empty line, then the lines; numbers 0000, 0001, ...
    bool writeLinkFile() const;
    // LINKFILE.JS as it is on the disk, split at line ends (CR LF and LF).
    QStringList readLinkFileLines() const;

    // --- the formats ----------------------------------------------------------------
    static QJsonObject entryFor(const LoggedFile &file, const EntryOptions &options = EntryOptions());
    // "function LogFile_NNNN(){return {json};}": number in columns 17-20, JSON from column 31.
    static QString entryLine(int number, const QJsonObject &entry);
    // "// File NNNN": number in columns 8-11.
    static QString commentLine(int number);
    static QByteArray loggedFileContent(const LoggedFile &file, LineEnd lineEnd = LineEnd::CrLf);
    static QDateTime rowTime(const LoggedFile &file, int row);
    // Damages a written file: its first `from` becomes `to`. False when the
    // file holds no `from` or cannot be rewritten.
    static bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to);
    static double valueOf(const LoggedFile &file, int row, int channel);
    // "10_15_00.XML" with the sensor text "ABCDEFGHIJ" becomes "10_15_00_ABCDEFGHIJ.XML".
    static QString fileNameWithSensor(const QString &fileName, const QString &sensorText);

private:
    std::unique_ptr<QTemporaryDir> m_drive;
    QString m_root;
    LineEnd m_lineEnd;
    QStringList m_lines;
    QList<bool> m_isEntry; // per line: an entry line (numbered in columns 17-20)
};

} // namespace TamvorinTest
