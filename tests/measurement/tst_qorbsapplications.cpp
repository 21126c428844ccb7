/*
 * Checks how measurement-application ids map to their names and to the question whether they
 * measure. Where a slot has a matching _data slot, Qt Test runs it once per row added there, and
 * QTEST compares against the column it names. The last slot has no rows and ties the id constants
 * and the description database to the same names.
 */
#include "TestEnvironment.h"

#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsIdType.h"

using namespace Tamvorin;

// Measurement-application ids: their names and which of them measure.
class TestQorbsApplications : public QObject
{
    Q_OBJECT
private slots:
    void applicationNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "None";
        QTest::newRow("4") << 4 << "Pyrovane R2/R2x";
        QTest::newRow("12") << 12 << "Pressure Measurement";
        // Ids 12 and 14 share a name, so a name cannot be turned back into one id.
        QTest::newRow("14 same name as 12") << 14 << "Pressure Measurement";
        QTest::newRow("21") << 21 << "Gas Leakage Measurement";
        QTest::newRow("35") << 35 << "4-Pa Test";
        QTest::newRow("46") << 46 << "44. BImSchV Measurement";
        QTest::newRow("47 has no name") << 47 << "Unknown";
        QTest::newRow("48") << 48 << "Fluegas measurement with mean values";
        QTest::newRow("53 last named") << 53 << "Cisternax measurement";
        QTest::newRow("54 unnamed") << 54 << "Unknown";
        QTest::newRow("198 unnamed") << 198 << "Unknown";
        QTest::newRow("199") << 199 << "Combined measurement";
        // Numbered names count from 199: 200 gives 1 and 218 gives 218 - 199 = 19. 219 is past the
        // run and is Unknown.
        QTest::newRow("200") << 200 << "Combined measurement 1";
        QTest::newRow("218") << 218 << "Combined measurement 19";
        QTest::newRow("219") << 219 << "Unknown";
        QTest::newRow("254 invalid") << 254 << "Unknown";
        QTest::newRow("255") << 255 << "External Sensor";
        QTest::newRow("256") << 256 << "Unknown";
        QTest::newRow("-1") << -1 << "Unknown";
    }
    void applicationNames()
    {
        QFETCH(int, id);
        QTEST(qorbsIdTypeName(id), "name");
        // Without a translation loaded the display name is the name itself.
        QTEST(qorbsIdTypeDisplayName(id), "name");
    }

    void applicationsThatMeasure_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("measures");
        for (int id : {0, 1, 2, 8, 17, 38, 47, 254, 255})
            QTest::addRow("%d", id) << id << false;
        // Having a name and measuring are separate questions: 54 and even -1 are unnamed yet count
        // as measuring, while 255 is named and does not.
        for (int id : {3, 4, 9, 12, 21, 46, 48, 53, 54, 199, 200, 218, 253, 256, -1, -254})
            QTest::addRow("%d", id) << id << true;
    }
    void applicationsThatMeasure()
    {
        QFETCH(int, id);
        QTEST(isMeasurementApplication(id), "measures");
    }

    // The names here and the application table of the description database
    // must not drift apart (47 aside, which the program deliberately leaves unnamed).
    void namedIdsMatchTheDescriptionDatabase()
    {
        QCOMPARE(int(QORB_GASSNIFFER_ID), 21);
        QCOMPARE(int(QORB_TEMPERATURE_ID), 16);
        QCOMPARE(int(QORB_PRODUCTION_ID), 47);
        QCOMPARE(int(QORB_COMBINED_ID), 199);
        QCOMPARE(int(QORB_EXTERNALSENSOR_ID), QorbsIdExternalSensor);
        // Goes from the type id through the loaded description to the application id and then to
        // its name, so a change on either side shows up here.
        QCOMPARE(qorbsIdTypeName(qorbsSensorTypeDescription("110").mainApplication),
                 QStringLiteral("Gas Leakage Measurement"));
        QCOMPARE(qorbsIdTypeName(qorbsSensorTypeDescription("420").mainApplication),
                 QStringLiteral("Pyrovane R2/R2x"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestQorbsApplications)
#include "tst_qorbsapplications.moc"
