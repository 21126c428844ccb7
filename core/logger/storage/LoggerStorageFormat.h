#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QStringView>

class QMutex;

namespace Tamvorin {

// Warnings about entries and paths of a storage that are skipped.
Q_DECLARE_LOGGING_CATEGORY(lcLoggerStorage)

// The files of a data logger's storage as the program reads and writes them.
//
// A storage root holds the link file "LINKFILE.JS" and one folder per day
// (dd_MM_yyyy) with the logged files (HH_mm_ss.XML, or HH_mm_ss_S.XML with the
// entry's sensor text S). The link file indexes the logged files: one entry
// line ("function ...", number in columns 17-20, a JSON object from column 31
// up to the last two characters) followed by its comment line ("//", number in
// columns 8-11). Logged files are XML written one element per line; the
// program copies rows of that line form without parsing them.
//
// The program writes UTF-8 with CR LF line ends and reads CR LF and LF. Names
// taken from a link file are only used when they have the form above, so a
// crafted entry cannot lead a scan, removal or export out of the storage root.
namespace LoggerStorage {

inline constexpr char LinkFileName[] = "LINKFILE.JS";
// Local copies of log processes live in this folder below the application data folder.
inline constexpr char LocalFolderName[] = "LOGGER";

inline constexpr int EntryNumberColumn = 17;
inline constexpr int CommentNumberColumn = 8;
inline constexpr int EntryJsonColumn = 31;
inline constexpr int EntryTailLength = 2;
inline constexpr int RowTimeColumn = 6;
inline constexpr int RowTimeLength = 17;

enum class LineKind { Empty, Comment, Entry };
LineKind lineKind(const QString &line);

// Lines of a text split at "\n"; a "\r" before the "\n" (and at the very end) is
// dropped. A text ending with a line end gives a last empty line, so that
// joinLines restores it.
QStringList splitLines(const QString &text);
// The lines joined with CR LF, encoded as UTF-8 (no byte order mark).
QByteArray joinLines(const QStringList &lines);

// Link-file bytes as text: UTF-8 when they are valid UTF-8 (a byte order mark is
// dropped), otherwise the instrument code page of the system locale.
QString decodeLinkFileText(const QByteArray &bytes);

// The JSON object of an entry line; empty when the line holds none at its place.
QJsonObject entryObject(const QString &line);

// Numbers the entries 0000, 0001, ... in file order: an entry line and the comment
// line right after it share a number; a comment line on its own takes one as well.
// Lines too short for their number columns are left as they are.
void renumber(QStringList &lines);

// Removes the first entry line naming the logged file, and the comment line
// right after it (never a following entry); false when no entry names the file.
bool removeEntry(QStringList &lines, const QString &root, const QString &filePath);

// dd_MM_yyyy, digits only.
bool isDayFolderName(const QString &name);
// HH_mm_ss.XML or HH_mm_ss_S.XML; S must not hold "/", "\", ":", "..", wildcards or
// control characters.
bool isLoggedFileName(const QString &name);
// The sensor text may become part of a file name: not empty, no "/", "\", ":",
// "..", wildcards or control characters.
bool isSensorTextUsableInFileName(const QString &sensorText);

// The logged file an entry names, root + "/" + directory + "/" + file, when both
// names have their form and the file lies inside the root (symbolic links
// included); otherwise empty and the reason in *problem.
QString entryFilePath(const QString &root, const QJsonObject &entry, QString *problem = nullptr);
// The same check for a path given by a caller (a row of a log-process list):
// true when it is root + "/" + day folder + "/" + logged file name inside the root.
bool isLoggedFilePathInRoot(const QString &root, const QString &filePath);

// The title a content list shows: the translated application name of "qorb_id"
// (28 reads as 12) or "qorb_name_1" + "qorb_name_2"; empty when the entry is not
// to be listed.
QString entryTitle(const QJsonObject &entry);
// Start_Date "_" Start_Time read as "dd.MM.yyyy_HH:mm:ss".
QDateTime entryStartDateTime(const QJsonObject &entry);
// End_Date " " End_Time read as "dd.MM.yyyy HH:mm:ss".
QDateTime entryEndDateTime(const QJsonObject &entry);
// Whether End_Date, End_Time and Interval are all present.
bool entryHasEndData(const QJsonObject &entry);
// The time a logged file's folder and name give (dd_MM_yyyy + HH_mm_ss).
QDateTime fileNameDateTime(const QString &directory, const QString &fileName);

// A row time "dd.MM.yy HH:mm:ss" (20yy); invalid when the text has another form.
QDateTime rowDateTime(QStringView text);
// The same, as date and time of the day; false when the text has another form.
bool readRowDateTime(QStringView text, QDate *date, QTime *time);

// Overwrites the values of "End_Date" and "End_Time" in an entry line in place
// (the pairs are written without blanks, the values have fixed widths). Returns
// whether both were written.
bool patchEndDateTime(QString &line, const QString &endDate, const QString &endTime);
// Inserts "_" + sensorText before the first ".XML" of the text; false when there is none.
bool insertSensorText(QString &text, const QString &sensorText);

// End information of a logged file whose entry lacks it: the interval of its
// "<Intervall>" line (0 without one or with one below a second) and the time of its last row (invalid
// without rows). `opened` is false when the file cannot be read.
struct LoggedFileEnd
{
    bool opened = false;
    int interval = 0;
    QDateTime end;
};
LoggedFileEnd readLoggedFileEnd(const QString &filePath);

// The lines of a link file; false when it cannot be read (missing, unreadable).
bool readLinkFile(const QString &filePath, QStringList *lines);
// Writes the lines anew through a temporary file that replaces the old one only
// when complete. A link file marked read-only is not replaced. False with the
// reason in *error when nothing was written.
bool writeLinkFile(const QString &filePath, const QStringList &lines, QString *error = nullptr);

// Held by whoever reads, changes and writes back a link file, so that a removal
// and an export never rewrite one at the same time.
QMutex &linkFileMutex();

} // namespace LoggerStorage
} // namespace Tamvorin
