#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// The customer database file "DATABASE.CSV" of an analyser: one record per line
// (LF, no header), eight fields separated by ";" without quoting, and at least
// 990 lines, the unused ones being the empty record ";;;;;;;".
class DeviceDatabaseFile
{
public:
    static constexpr int MinimumLineCount = 990;
    static constexpr int FieldCount = 8;

    static QString fileName() { return QStringLiteral("DATABASE.CSV"); }
    static QString emptyRecord() { return QStringLiteral(";;;;;;;"); }

    // The text of a file holding `records` (eight fields each; missing fields
    // are written empty), padded with empty records to 990 lines. Records
    // whose first field is empty are left out. Empty when a field cannot be
    // stored; then *error names the record and the reason: the format has no
    // quoting, so ";", CR and LF would split the record, and characters the
    // code page lacks would turn into "?".
    static QString compose(const QList<QStringList> &records, const QByteArray &codecName,
                           QString *error = nullptr);

    // The records of a file as split lines (what a ";"-separated file reader
    // returns): records whose first field is empty are dropped; a CR left at
    // the end of a record by a CR LF line end is removed.
    static QList<QStringList> recordsFromLines(const QList<QStringList> &lines);
};

} // namespace Tamvorin
