#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// The program's own list of the application database's tables and columns,
// in their stored order. Statements take table and column names only from
// here; a name from elsewhere is looked up first and refused when unknown.
struct DatabaseTable
{
    QString name;
    QString keyColumn;      // empty for appSettings
    QStringList columns;    // in stored order, key first
    QStringList keptLinks;  // link columns whose stored value a save of 0 keeps
};

// An INSERT OR REPLACE of one table: the SQL with positional placeholders
// and, per placeholder, the column whose value it takes.
struct DatabaseInsert
{
    QString sql;
    QStringList slotColumns;
};

class DatabaseSchema
{
public:
    static const QList<DatabaseTable> &tables();
    // The table of that name (case-sensitive), or null.
    static const DatabaseTable *table(const QString &name);
    // A table the program's own schema list holds (the name is the program's,
    // never outside input).
    static const DatabaseTable &knownTable(const char *name);
    static bool hasColumn(const QString &table, const QString &column);

    // The save statement of a table. Every column takes its bound value; a
    // kept link column keeps the stored value when 0 is bound:
    //   CASE WHEN ? = 0 THEN (SELECT c FROM t WHERE key = ?) ELSE ? END
    // NULL is not 0, so an unbound link is written as NULL.
    static DatabaseInsert insertStatement(const DatabaseTable &table);
    // The same for a chosen subset of columns, with plain placeholders only
    // (the other columns of a replaced row become NULL).
    static DatabaseInsert insertStatement(const DatabaseTable &table, const QStringList &columns,
                                          bool keepLinks);

    // Double-quoted SQL identifier.
    static QString quoted(const QString &identifier);
};

} // namespace Tamvorin
