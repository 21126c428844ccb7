// Rows read straight from the SQLite statement give what QSqlQuery gives:
// the same integers, texts and bytes (null or not; texts also appended to
// others, as strings and in compact form) for every kind of stored value, and the same rows of every table
// of a filled database.
#include "DatabaseTestSupport.h"
#include "TestEnvironment.h"

#include "core/database/DatabaseConnection.h"
#include "core/database/DatabaseRows.h"
#include "core/database/DatabaseSchema.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Tamvorin;

namespace {

const QString compactMismatch = QStringLiteral("COMPACT TEXT DIFFERS:");

// One column value as both readers see it, for a readable failure message.
QString described(const DatabaseRow &row, int column)
{
    const QString text = row.text(column);
    const QByteArray bytes = row.bytes(column);
    // The text appended to others, as a list that keeps many rows' texts in one string takes it.
    const QString before = QStringLiteral("before");
    QString texts = before;
    const qsizetype appended = row.appendText(column, texts);
    QString kept;
    if (appended < 0)
        kept = texts == before ? QStringLiteral("null") : QStringLiteral("null, but appended ") + texts;
    else
        kept = texts.size() == before.size() + appended && texts.startsWith(before)
            ? texts.mid(before.size())
            : QStringLiteral("appended %1 characters, said %2").arg(texts.size() - before.size()).arg(appended);
    // The compact form of many rows' texts (after others) must give the text back.
    QByteArray compact = QByteArrayLiteral("before");
    const int code = row.appendCompactText(column, compact);
    const QString back = CompactText::read(compact, 6, code);
    // Exactly the bytes its code says: the next text starts right after it.
    const bool exactBytes = compact.size() - 6 == CompactText::bytesOf(code);
    const QString compactKept = back == text && back.isNull() == text.isNull() && exactBytes
        ? QStringLiteral("same")
        : QStringLiteral("%1 (code %2, %3 bytes)").arg(compactMismatch, back).arg(code).arg(compact.size() - 6);
    return QStringLiteral("%1|%2%3|%4%5|%6|%7")
        .arg(row.integer(column))
        .arg(text.isNull() ? QStringLiteral("null ") : QString(), text)
        .arg(bytes.isNull() ? QStringLiteral("null ") : QString(), QString::fromLatin1(bytes.toHex()), kept,
             compactKept);
}

// Every row and column of the select through QSqlQuery and through the
// statement; the descriptions of both, row by row.
void readBothWays(DatabaseConnection &connection, const QString &sql, const QVariantList &values,
                  QStringList &viaQuery, QStringList &viaStatement)
{
    QSqlQuery query = connection.query(sql, values);
    QVERIFY2(query.isActive(), qPrintable(query.lastError().text()));
    const int columns = query.record().count();
    const QueryRow queryRow(query);
    while (query.next()) {
        QStringList line;
        for (int column = 0; column < columns; ++column)
            line.append(described(queryRow, column));
        viaQuery.append(line.join(QLatin1Char(' ')));
        QVERIFY2(!viaQuery.last().contains(compactMismatch), qPrintable(viaQuery.last()));
    }
    DatabaseStatement statement(connection.database(), sql, values);
    QVERIFY(statement.isValid());
    while (statement.next()) {
        QStringList line;
        for (int column = 0; column < columns; ++column)
            line.append(described(statement, column));
        viaStatement.append(line.join(QLatin1Char(' ')));
        QVERIFY2(!viaStatement.last().contains(compactMismatch), qPrintable(viaStatement.last()));
    }
    QVERIFY(!statement.failed());
}

} // namespace

class DatabaseRowsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DatabaseConnection> m_connection;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        const QString file = m_dir->path() + QStringLiteral("/Tamvorin.db");
        QVERIFY(DatabaseTest::copyShippedDatabase(file));
        QVERIFY(DatabaseTest::applyScript(file, QStringLiteral("database/sample_rows.sql")));
        m_connection = std::make_unique<DatabaseConnection>(QStringLiteral("rows-test"), file);
        QVERIFY(m_connection->open());
    }

    void cleanup()
    {
        m_connection.reset();
        m_dir.reset();
    }

    void everyKindOfValueReadsAsTheDriverReadsIt_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("null") << "NULL";
        QTest::newRow("integer") << "42";
        QTest::newRow("negative integer") << "-7";
        QTest::newRow("integer beyond int") << "8589934593";
        QTest::newRow("real") << "2.75";
        QTest::newRow("negative real") << "-2.5";
        QTest::newRow("text") << "'Lindenstraße 4a'";
        QTest::newRow("numeric text") << "'0042'";
        QTest::newRow("text with spaces around a number") << "' 12 '";
        QTest::newRow("empty text") << "''";
        QTest::newRow("blob") << "x'00ff10'";
        QTest::newRow("empty blob") << "x''";
        QTest::newRow("blob of a number") << "CAST('17' AS BLOB)";
        QTest::newRow("text of a path") << "CAST(x'2f74656d702f31' AS TEXT)";
        QTest::newRow("text of bytes that are no UTF-8") << "CAST(x'41ff42c3' AS TEXT)";
        QTest::newRow("text of a lone continuation byte") << "CAST(x'80' AS TEXT)";
        QTest::newRow("text with a zero byte") << "CAST(x'410042' AS TEXT)";
        QTest::newRow("text of control characters") << "CAST(x'09410d0a7f' AS TEXT)";
    }

    void everyKindOfValueReadsAsTheDriverReadsIt()
    {
        QFETCH(QString, value);
        QStringList viaQuery;
        QStringList viaStatement;
        // Twice in one row and in two rows: a text met again is handed out shared.
        const QString sql = QStringLiteral("SELECT %1, %1 UNION ALL SELECT %1, %1").arg(value);
        readBothWays(*m_connection, sql, {}, viaQuery, viaStatement);
        QCOMPARE(viaQuery.size(), 2);
        QCOMPARE(viaStatement, viaQuery);
    }

    void boundValuesSelectTheSameRows_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("integer") << "measlocKey = ?" << QVariantList{ 2 };
        QTest::newRow("text") << "measType = ?" << QVariantList{ QStringLiteral("flue gas") };
        QTest::newRow("null text matches nothing") << "measType = ?" << QVariantList{ QString() };
        QTest::newRow("blob") << "measDATA1 = ?" << QVariantList{ QByteArray::fromHex("0102") };
        QTest::newRow("two values") << "(? = 0 OR IFNULL(orderKey, 0) = ?)" << QVariantList{ 1, 1 };
    }

    void boundValuesSelectTheSameRows()
    {
        QFETCH(QString, where);
        QFETCH(QVariantList, values);
        QStringList viaQuery;
        QStringList viaStatement;
        readBothWays(*m_connection, QStringLiteral("SELECT * FROM measurements WHERE ") + where
                                        + QStringLiteral(" ORDER BY measKey"),
                     values, viaQuery, viaStatement);
        QCOMPARE(viaStatement, viaQuery);
    }

    void everyTableReadsTheSameBothWays()
    {
        for (const DatabaseTable &table : DatabaseSchema::tables()) {
            QStringList viaQuery;
            QStringList viaStatement;
            readBothWays(*m_connection, QStringLiteral("SELECT * FROM ") + DatabaseSchema::quoted(table.name), {},
                         viaQuery, viaStatement);
            QVERIFY2(viaStatement == viaQuery, qPrintable(table.name));
        }
    }

    void aStatementThatCannotBePreparedIsNotValid()
    {
        QVERIFY(!DatabaseStatement(m_connection->database(), QStringLiteral("SELECT nothing FROM nowhere"), {})
                     .isValid());
        // A count of values that does not fit the placeholders.
        QVERIFY(!DatabaseStatement(m_connection->database(), QStringLiteral("SELECT ?"), { 1, 2 }).isValid());
        QSqlDatabase closed;
        QVERIFY(!DatabaseStatement(closed, QStringLiteral("SELECT 1"), {}).isValid());
    }

    void aFailedSelectReportsItsError()
    {
        QStringList keys;
        const bool read = m_connection->forEachRow(QStringLiteral("SELECT nothing FROM nowhere"), {},
                                                   [&keys](const DatabaseRow &row) { keys.append(row.text(0)); });
        QVERIFY(!read);
        QVERIFY(keys.isEmpty());
        QVERIFY(m_connection->lastError().isValid());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(DatabaseRowsTest)
#include "tst_databaserows.moc"
