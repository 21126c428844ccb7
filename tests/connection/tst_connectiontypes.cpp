/*
 * Pins the texts that belong to the numeric values of the action, error and connection type
 * enumerations, the fallback for values without a text, the default name of a connection and the
 * names under which types are registered with Qt's meta-type system. The text tests feed plain
 * integers through data rows and cast them, so changing the order of an enumeration fails here
 * just as a changed text does.
 */
#include "TestEnvironment.h"

#include "core/connection/Connection.h"

#include <QMetaType>

using namespace Tamvorin;

class TestConnectionTypes : public QObject
{
    Q_OBJECT
private slots:
    void actionTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The position in the array is the numeric value, so 5 must give "Writing serial data". A
        // new action needs an entry here, a higher loop bound and a new value for the row just
        // past the end.
        const char *texts[] = {"Idle", "Resetting", "Searching devices", "Connecting device", "Disconnecting device",
                               "Writing serial data", "Reading GATT data", "Writing GATT data",
                               "Writing GATT descriptor"};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%d", i) << i << QString::fromLatin1(texts[i]);
        // 9 is the first value past the table and -1 lies before it, so the lookup has to guard
        // both ends.
        QTest::newRow("9") << 9 << "Unknown action";
        QTest::newRow("-1") << -1 << "Unknown action";
    }
    void actionTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(actionTypeText(ActionType(value)), text);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        const char *texts[] = {"No error", "Access to local adapter not possible", "Access to device not possible",
                               "Received invalid data", "There is already a connected device",
                               "Device not connected", "Interruption requested", "Not implemented", "Timeout"};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%d", i) << i << QString::fromLatin1(texts[i]);
        // The enumerator is used in place of a number, while 42 stands for a value with no
        // enumerator; both must give the same text.
        QTest::newRow("9 has no name of its own") << int(ErrorType_Unknown) << "Unknown error";
        QTest::newRow("42") << 42 << "Unknown error";
    }
    void errorTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(errorTypeText(ErrorType(value)), text);
    }

    void connectionTypeNames_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Entry 7, "Serial Port", is also the name that a serial connection reports when none has
        // been set.
        const char *texts[] = {"Unknown connection type", "Bluetooth", "Bluetooth LE", "Demo",
                               "Bluetooth LE (Dongle)", "Bluetooth LE (Service Dongle)", "File", "Serial Port",
                               "Static Data"};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%d", i) << i << QString::fromLatin1(texts[i]);
        QTest::newRow("9") << 9 << "Unknown connection type";
    }
    void connectionTypeNames()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(connectionTypeName(ConnectionType(value)), text);
    }

    void connectionNameFallsBackToTypeName()
    {
        Connection connection;
        QCOMPARE(connection.connectionType(), ConnectionType_None);
        // With no name set, the text of the type is returned; a name set later takes its place.
        QCOMPARE(connection.connectionName(), QStringLiteral("Unknown connection type"));
        connection.setConnectionName(QStringLiteral("Workshop"));
        QCOMPARE(connection.connectionName(), QStringLiteral("Workshop"));
    }

    void typesAreRegisteredUnderShortNames()
    {
        // The object has to exist before the lookups, because fromName() finds a type only once
        // its name is registered.
        Connection connection; // registers them
        // Comparing with fromType() proves more than isValid() would: the short name must lead to
        // the very same type. An unregistered name gives an invalid meta-type and fails.
        QCOMPARE(QMetaType::fromName("SearchResult"), QMetaType::fromType<SearchResult>());
        QCOMPARE(QMetaType::fromName("SearchResultList"), QMetaType::fromType<SearchResultList>());
        QCOMPARE(QMetaType::fromName("ActionType"), QMetaType::fromType<ActionType>());
        QCOMPARE(QMetaType::fromName("ErrorType"), QMetaType::fromType<ErrorType>());
        QCOMPARE(QMetaType::fromName("ConnectionType"), QMetaType::fromType<ConnectionType>());
        // The short names are additions; the name with its namespace must still be found.
        QVERIFY(QMetaType::fromName("Tamvorin::SearchResultList").isValid());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestConnectionTypes)
#include "tst_connectiontypes.moc"
