/*
 * Holds the fixed list of tables and turns an entry of it into an INSERT OR REPLACE statement. The
 * list is built on first use, and lookups by table name search it from front to back.
 * insertStatement grows the SQL and slotColumns side by side, so a caller binds by walking
 * slotColumns and giving each placeholder the value of the column named at its position.
 */
#include "DatabaseSchema.h"

namespace Tamvorin {

namespace {

QList<DatabaseTable> buildTables()
{
    // The lists below are literals joined across lines: each line but the last ends in a space,
    // without which two column names would fuse into one.
    const auto split = [](const char *names) {
        return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    // appSettings can do without a key column because it keeps no links either, so no subselect
    // asks for one.
    return {
        { QStringLiteral("appSettings"), QString(), split("dbVersion"), {} },
        { QStringLiteral("customers"), QStringLiteral("customerKey"),
          split("customerKey customerName lastName firstName street streetNo postCode city phone mobile fax "
                "eMail homepage customerNo contactNo imgLogo"),
          {} },
        { QStringLiteral("measlocation"), QStringLiteral("measlocKey"),
          split("measlocKey customerKey contactKey orderKey locationObject measType building floor room "
                "apartment measComment1 measComment2 measComment3 image1 image2 image3"),
          split("customerKey contactKey orderKey") },
        { QStringLiteral("contacts"), QStringLiteral("contactKey"),
          split("contactKey measlocKey customerKey inspectionKey orderKey contactName lastName firstName street "
                "streetNo postCode city phone eMail contactNo"),
          split("measlocKey customerKey inspectionKey orderKey") },
        { QStringLiteral("inspection"), QStringLiteral("inspectionKey"),
          split("inspectionKey measlocKey customerKey contactKey inspectionType inspectionDate objectSerial1 "
                "objectSerial2 objectSerial3 objectType objectDescr inspectionValues objectValues"),
          split("measlocKey customerKey contactKey") },
        { QStringLiteral("measurements"), QStringLiteral("measKey"),
          split("measKey measlocKey customerKey orderKey inspectionKey measType measDate measComment measResult "
                "measDATA1 measLoggerData measGraphImg1 measGraphImg2 measGraphImg3 inspectionImage"),
          split("measlocKey customerKey orderKey inspectionKey") },
        { QStringLiteral("orders"), QStringLiteral("orderKey"),
          split("orderKey customerKey locationKey orderId result description date selectedRooms "
                "selectedInspections"),
          split("customerKey locationKey") },
    };
}

} // namespace

const QList<DatabaseTable> &DatabaseSchema::tables()
{
    // Built once even when threads call together, and not changed afterwards, so the pointers and
    // references given out stay valid.
    static const QList<DatabaseTable> list = buildTables();
    return list;
}

const DatabaseTable *DatabaseSchema::table(const QString &name)
{
    for (const DatabaseTable &t : tables()) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

const DatabaseTable &DatabaseSchema::knownTable(const char *name)
{
    const DatabaseTable *found = table(QLatin1String(name));
    // The name must be in the list; Q_ASSERT checks this in debug builds only.
    Q_ASSERT(found);
    return *found;
}

bool DatabaseSchema::hasColumn(const QString &tableName, const QString &column)
{
    const DatabaseTable *t = table(tableName);
    return t && t->columns.contains(column);
}

DatabaseInsert DatabaseSchema::insertStatement(const DatabaseTable &table)
{
    return insertStatement(table, table.columns, true);
}

DatabaseInsert DatabaseSchema::insertStatement(const DatabaseTable &table, const QStringList &columns,
                                               bool keepLinks)
{
    DatabaseInsert insert;
    QStringList names;
    QStringList values;
    for (const QString &column : columns) {
        names.append(quoted(column));
        // A kept link takes three placeholders, bound in the order link, key, link. For orders
        // this gives orderKey, customerKey, orderKey, customerKey, locationKey, orderKey,
        // locationKey, orderId and so on: 13 slots for 9 columns. A link of 0 on a row not stored
        // yet becomes NULL, as the subselect finds nothing.
        if (keepLinks && table.keptLinks.contains(column)) {
            values.append(QStringLiteral("CASE WHEN ? = 0 THEN (SELECT %1 FROM %2 WHERE %3 = ?) ELSE ? END")
                              .arg(quoted(column), quoted(table.name), quoted(table.keyColumn)));
            insert.slotColumns << column << table.keyColumn << column;
        } else {
            values.append(QStringLiteral("?"));
            insert.slotColumns << column;
        }
    }
    insert.sql = QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                     .arg(quoted(table.name), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    return insert;
}

QString DatabaseSchema::quoted(const QString &identifier)
{
    // Inner quotes are doubled so that they cannot end the identifier early: a"b becomes "a""b".
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace Tamvorin
