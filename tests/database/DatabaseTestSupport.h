#pragma once

#include <QString>
#include <QStringList>

// Helpers of the database tests. Checks read the files with the sqlite3
// command-line tool, so they do not depend on the code under test.
namespace DatabaseTest {

// Runs sqlite3 on the file with one SQL text; the output lines ("|" between
// columns). `ok` tells whether the tool ran and reported no error.
QStringList sqlite(const QString &databaseFile, const QString &sql, bool *ok = nullptr);
// The single value of a query (first line), or "<error>".
QString value(const QString &databaseFile, const QString &sql);
// Runs a checked-in SQL script (a fixture path like "database/x.sql") into
// a new file, or into an existing one.
bool createFromScript(const QString &databaseFile, const QString &scriptFixture);
bool applyScript(const QString &databaseFile, const QString &scriptFixture);
// Copies the shipped database out of the resources to `target`, writable.
bool copyShippedDatabase(const QString &target);

} // namespace DatabaseTest
