/*
 * Turns an SQL script into a lookup table of sensor-module types. The script runs line by line
 * into an in-memory SQLite database, four readers copy its tables into one hash, and the database
 * is then discarded, so users of the result need no SQL. readTypes has to come first because it
 * creates the entries; the other readers complete existing entries and ignore unknown types. The
 * table of the built-in script is loaded once and shared, while a direct load builds a new one.
 */
#include "QorbsDescriptionDatabase.h"

#include "Units.h"

#include <QAtomicInteger>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Tamvorin {

namespace {

// Texts of a database column that must hold an integer; NULL and non-numbers fail.
bool readInt(const QVariant &value, int &number)
{
    // Tested first so that a NULL column cannot pass as the number 0.
    if (value.isNull())
        return false;
    bool ok = false;
    const int n = value.toInt(&ok);
    if (ok)
        number = n;
    return ok;
}

// Tally of one script run. It keeps details of the first failure alone, as later ones may just
// follow from it, such as inserts into a table that was not created.
struct ScriptRun
{
    int statements = 0;
    int failures = 0;
    int firstFailedLine = 0;
    QString firstError;
};

// A failing statement does not stop the run, so the tables that can be filled still are.
ScriptRun runScript(QSqlDatabase &db, QFile &script)
{
    ScriptRun run;
    QSqlQuery query(db);
    int lineNumber = 0;
    while (!script.atEnd()) {
        const QString line = QString::fromUtf8(script.readLine()).trimmed();
        // Counted before blank and comment lines are skipped, so the reported number matches the
        // line in the script, starting at 1.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        ++run.statements;
        if (!query.exec(line)) {
            // The post-increment makes this true for the first failure alone while still counting
            // each one.
            if (run.failures++ == 0) {
                run.firstFailedLine = lineNumber;
                run.firstError = query.lastError().text();
            }
        }
        // Releases the statement, so an unfinished result cannot hold a lock that hinders the
        // lines after it.
        query.finish();
    }
    return run;
}

void readTypes(QSqlDatabase &db, QorbsSensorTypeDescriptionHash &types)
{
    QSqlQuery query(db);
    // Rows are read once from first to last, which lets Qt do without caching them.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(R"(SELECT TypeID, Description, BigEndian FROM "QORBs Types")")))
        return;
    while (query.next()) {
        QorbsSensorTypeDescription type;
        type.typeId = query.value(0).toString();
        // U+00A0 is a no-break space: it keeps the prefix and the description together when the
        // text wraps. Code that compares this text has to use the same character.
        type.description = QStringLiteral("QORBs") + QChar(0x00A0) + query.value(1).toString();
        // NULL or non-numeric text converts to 0 and so counts as little-endian.
        type.littleEndian = query.value(2).toInt() == 0;
        types.insert(type.typeId, type);
    }
}

// Rows arrive in ID order and the done set drops repeats, so a type with two rows marked MainApp
// gets the one with the lower ID.
void readMainApplications(QSqlDatabase &db, QorbsSensorTypeDescriptionHash &types)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(R"(SELECT d.TypeID, a.Enum FROM "QORBs DeviceM6150Apps" d
                                       JOIN "QORBs M6150Apps" a ON a.M6150AppID = d.M6150AppID
                                       WHERE d.MainApp = 1 ORDER BY d.ID)")))
        return;
    QSet<QString> done; // the first main application of a type counts
    while (query.next()) {
        const QString typeId = query.value(0).toString();
        // find, unlike operator[], does not create an entry for a type that readTypes did not
        // deliver.
        auto type = types.find(typeId);
        if (type == types.end() || done.contains(typeId))
            continue;
        done.insert(typeId);
        type->mainApplication = qorbsIdTypeFromNumberString(query.value(1).toString());
    }
}

// Fills the grid of value slots of each type. Rows without a matching value or unit drop out in
// the inner joins and leave their slot at its default. If two rows name the same slot, the one
// with the higher ID wins.
void readValues(QSqlDatabase &db, QorbsSensorTypeDescriptionHash &types)
{
    // The decimals of a value are the most any of its measuring ranges needs.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The subquery matches index and sub-index rather than ValueID, so ranges attached to another
    // value row of the same slot count too. Ranges with 1, 3 and 2 decimal places give 3.
    if (!query.exec(QStringLiteral(R"(SELECT dv.TypeID, v.ValueIndex, v.ValueSubIndex, dv.DescriptionShort,
                                              u.Enum, dv.Data1ID, dv.Visibility,
                                              (SELECT MAX(r.DecimalPlaces) FROM "QORBs DeviceRanges" dr
                                                 JOIN "QORBs Values" rv ON rv.ValueID = dr.ValueID
                                                 JOIN "QORBs Ranges" r ON r.RangeID = dr.RangeID
                                                WHERE dr.TypeID = dv.TypeID
                                                  AND rv.ValueIndex = v.ValueIndex
                                                  AND rv.ValueSubIndex = v.ValueSubIndex)
                                         FROM "QORBs DeviceValues" dv
                                         JOIN "QORBs Values" v ON v.ValueID = dv.ValueID
                                         JOIN "QORBs Units" u ON u.UnitID = dv.UnitID
                                        ORDER BY dv.ID)")))
        return;
    while (query.next()) {
        auto type = types.find(query.value(0).toString());
        if (type == types.end())
            continue;
        int index = -1;
        int sub = -1;
        // The grid has fixed bounds, so an index that is missing, not a number or out of range has
        // to be rejected before the assignment below.
        if (!readInt(query.value(1), index) || !readInt(query.value(2), sub)
                || index < 0 || index >= QorbsSensorTypeDescription::ValueIndexCount
                || sub < 0 || sub >= QorbsSensorTypeDescription::SubIndexCount)
            continue;
        QorbsSensorValueDescription value;
        value.name = query.value(3).toString();
        value.unit = unitFromNumberString(query.value(4).toString());
        if (!readInt(query.value(5), value.data1Id))
            value.data1Id = -1;
        // Exactly "1" shows the value; NULL, "0" or any other text hides it.
        value.visible = query.value(6).toString() == QLatin1String("1");
        int decimals = -1;
        // MAX over no ranges is NULL, which gives 2 decimals, as does a negative number. A real 0
        // is kept.
        value.decimals = readInt(query.value(7), decimals) && decimals >= 0 ? decimals : 2;
        type->valueDescriptions[index][sub] = value;
    }
}

// Gathers the texts per type first, then puts each set behind a shared pointer to a constant hash,
// so copies of a description share one table. A repeated code keeps its last text, and types
// without a usable row keep the errorTexts they had.
void readErrorTexts(QSqlDatabase &db, QorbsSensorTypeDescriptionHash &types)
{
    QHash<QString, QHash<int, QString>> texts;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral(R"(SELECT TypeID, ErrorID, Description FROM "QORBs DeviceErrors" ORDER BY ID)"))) {
        while (query.next()) {
            int code = -1;
            if (readInt(query.value(1), code) && code >= 0)
                texts[query.value(0).toString()].insert(code, query.value(2).toString());
        }
    }
    for (auto type = types.begin(); type != types.end(); ++type) {
        const auto own = texts.constFind(type.key());
        if (own != texts.constEnd())
            type->errorTexts = std::make_shared<const QHash<int, QString>>(*own);
    }
}

} // namespace

QorbsSensorTypeDescriptionHash loadQorbsSensorTypeDescriptions(const QString &scriptPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly)) {
        qWarning("Sensor-module descriptions: cannot open %s (%s); modules are shown without names, units "
                 "and status texts",
                 qUtf8Printable(scriptPath), qUtf8Printable(script.errorString()));
        return {};
    }

    // Each load has a connection of its own, so loads in several threads never
    // share or replace one another's database.
    static QAtomicInteger<quint32> loads;
    // Only uniqueness matters, so relaxed ordering is enough. fetchAndAddRelaxed returns the old
    // count; with the 1 added, the first load uses qorbs_description_1.
    const QString connectionName = QStringLiteral("qorbs_description_%1").arg(loads.fetchAndAddRelaxed(1) + 1);

    QorbsSensorTypeDescriptionHash types;
    {
        // db has to stay inside this block: Qt expects no QSqlDatabase or query of a connection to
        // exist when removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open()) {
            qWarning("Sensor-module descriptions: cannot open an in-memory SQLite database (%s); modules are "
                     "shown without names, units and status texts",
                     qUtf8Printable(db.lastError().text()));
        } else {
            const ScriptRun run = runScript(db, script);
            if (run.failures > 0) {
                qWarning("Sensor-module descriptions: %d of %d statements of %s failed; first at line %d: %s",
                         run.failures, run.statements, qUtf8Printable(scriptPath), run.firstFailedLine,
                         qUtf8Printable(run.firstError));
            }
            readTypes(db, types);
            readMainApplications(db, types);
            readValues(db, types);
            readErrorTexts(db, types);
            db.close();
            // The readers return silently when a query fails, so this test is what reports a
            // script that ran but left no types.
            if (types.isEmpty()) {
                qWarning("Sensor-module descriptions: %s describes no sensor-module type; modules are shown "
                         "without names, units and status texts",
                         qUtf8Printable(scriptPath));
            }
        }
    }
    // Also needed when open failed, because addDatabase had already registered the name.
    QSqlDatabase::removeDatabase(connectionName);
    return types;
}

// The first caller pays for the whole load, and threads arriving meanwhile wait for it. An empty
// result is kept as well: a failed load is not tried again in this process.
QorbsSensorTypeDescriptionHash readQorbsSensorTypeDescriptions()
{
    // Initialised once, thread-safe; the hash and its error texts are never
    // changed afterwards, so the implicitly shared copies handed out are cheap.
    static const QorbsSensorTypeDescriptionHash descriptions =
            loadQorbsSensorTypeDescriptions(QString::fromLatin1(QorbsDescriptionScriptPath));
    return descriptions;
}

QorbsSensorTypeDescription qorbsSensorTypeDescription(const QString &typeId)
{
    // Looking up through a const hash does not detach the shared data, and the local copy keeps
    // the entry valid until it has been copied out.
    const QorbsSensorTypeDescriptionHash descriptions = readQorbsSensorTypeDescriptions();
    const auto found = descriptions.constFind(typeId);
    return found != descriptions.constEnd() ? *found : QorbsSensorTypeDescription();
}

} // namespace Tamvorin
