#pragma once

#include "core/measurement/LoggedDataType.h"

#include <QByteArray>
#include <QChar>
#include <QString>

namespace Tamvorin {

// The CSV text of measured series, as every CSV export of logged values writes it:
//   - a header: "Date", "Time", then per channel its name, with " [unit]" when
//     the channel has a unit;
//   - one line per row of `values`: ISO date, ISO time (no fraction), the
//     channels' values;
//   - "min value", "max value", "avg value" lines (an empty first field, the
//     label, then one field per channel of `values`: the statistic of the
//     summary channel with an equal description, or an empty field when the
//     summary has none, so the columns stay under their headers) for each of
//     the three summary tables that holds exactly one row.
// Every field is followed by the separator, every line ends with "\n".
// A field holding the separator, a double quote, CR or LF is quoted (RFC 4180);
// a text field starting with "=", "+", "-" or "@" gets a leading apostrophe,
// so that a spreadsheet does not run it as a formula. Numbers are never changed.
// Values are fixed-point with the decimals of their column's channel in
// `values` (summary values too), in the default locale
// (with its group separators) when useLocale is true, else locale-independent;
// a missing value reads "nan". The text is not encoded: the writer chooses the
// codec. Safe from any thread.
QString loggedDataCsvContent(const LoggedDataType &values, const LoggedDataType &minimum,
                             const LoggedDataType &maximum, const LoggedDataType &average, bool useLocale,
                             QChar separator);

// The same text as UTF-8 bytes, appended to `bytes` (for writing it without a
// second copy of many megabytes as a QString). Safe from any thread.
void appendLoggedDataCsvUtf8(QByteArray &bytes, const LoggedDataType &values, const LoggedDataType &minimum,
                             const LoggedDataType &maximum, const LoggedDataType &average, bool useLocale,
                             QChar separator);

// Writes a CSV file in UTF-8 with its byte order mark: `leadingText`, then the
// text of loggedDataCsvContent; the bytes are those of QString::toUtf8 of the
// whole text, made directly: the rows in parts of loggedDataCsvRowsPerPart
// rows, a long text's made on a few threads while the parts before them are
// written. The
// old file stays until the new one is complete and synced to the disk; a
// missing folder is not created. False when the file could not be written;
// `failure` (when given) then says why where the file tells (fileWriteFailure).
bool writeLoggedDataCsvFile(const QString &filePath, const QString &leadingText, const LoggedDataType &values,
                            const LoggedDataType &minimum, const LoggedDataType &maximum,
                            const LoggedDataType &average, bool useLocale, QChar separator,
                            QString *failure = nullptr);

// writeLoggedDataCsvFile with the statistic lines of the rows themselves:
// the same file as with the three tables of DataLogger::seriesSummaries of
// `values`, whose minimum, maximum and average the threads that make the
// rows' text take once no part of it is left to make.
bool writeLoggedDataCsvFileOfRows(const QString &filePath, const QString &leadingText, const LoggedDataType &values,
                                  bool useLocale, QChar separator, QString *failure = nullptr);

// Rows in a whole part of writeLoggedDataCsvFile's text, for a table of
// channelCount channels. From LoggedDataCsvThreadedParts parts on, up to
// LoggedDataCsvPartMakers other threads help make the parts, in
// LoggedDataCsvPartBuffers buffers. The threads are kept for the next
// export once started; an export beside another starts threads of its own.
int loggedDataCsvRowsPerPart(int channelCount);
// The first row of each part for a table of rowCount rows, and rowCount
// after them: the first parts are shorter, each twice the one before, up to
// a whole part.
QList<int> loggedDataCsvPartStarts(int rowCount, int channelCount);
constexpr int LoggedDataCsvThreadedParts = 2;
constexpr int LoggedDataCsvPartMakers = 3;
constexpr int LoggedDataCsvPartBuffers = 2 * (LoggedDataCsvPartMakers + 1);

// A text field as the CSV text writes it: formula guard, then RFC 4180 quoting.
QString csvTextField(const QString &text, QChar separator);

} // namespace Tamvorin
