#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Tamvorin {
class DataBaseController;
class ReportParameterWriter;
} // namespace Tamvorin

namespace TamvorinUi {

// Fills the database from a ";"-separated file laid out like the shipped
// import template: a header row of parameter ids, then one customer and
// optionally one inspection per line.
//
// A customer whose company and last name are stored already is replaced
// under its key; an inspection whose two object serial numbers are stored
// already is not added again, so importing a file twice adds nothing. All
// rows go into one transaction: a row that cannot be saved rolls the whole
// import back.
//
// Run it on a thread other than the database controller's: the transaction
// belongs to that thread's own connection, which is closed to roll back.
class CsvDatabaseImport
{
public:
    // value: rows done / rows; text: "Dataset %1 of %2 imported".
    using Progress = std::function<void(float value, const QString &text)>;

    CsvDatabaseImport(Tamvorin::DataBaseController *database, Tamvorin::ReportParameterWriter *reportData);

    // True when every row was stored; otherwise errorText() tells why.
    bool run(const QString &localFile, const Progress &progress);
    QString errorText() const { return m_error; }

    // The file's rows as the import reads them: a carriage return at the end
    // of a line and a byte-order mark before the first header id are dropped.
    static QList<QStringList> readRows(const QString &localFile);

private:
    bool failAndRollBack(const QString &text);
    int existingCustomerKey(const QString &contactName, const QString &lastName) const;

    Tamvorin::DataBaseController *m_database;
    Tamvorin::ReportParameterWriter *m_reportData;
    QString m_error;
};

} // namespace TamvorinUi
