/*
 * Checks the settings records and their value lists directly, without loading any file. Small
 * helpers supply what the loader would otherwise set, such as the address limits and the fuel
 * rows, and they must run before the checks that depend on them. Signal spies count how often a
 * record announces a change, which shows that equal values, rejected rows and untouched lists stay
 * silent. The remaining tests cover empty and missing content: records built without a type, and
 * rows deleted while still listed.
 */
#include "TestEnvironment.h"

#include "core/device/m6150/settings/DeviceSettingAddressData.h"
#include "core/device/m6150/settings/DeviceSettingCalibrationData.h"
#include "core/device/m6150/settings/DeviceSettingServiceDate.h"
#include "core/device/m6150/settings/DeviceSettingUserFuels.h"
#include "core/device/m6150/settings/DeviceSettingsDataValue.h"
#include "core/device/m6150/settings/DeviceSettingsDataValueList.h"

#include <QSignalSpy>

using namespace Tamvorin;

namespace {
// Line i is filled with its own letter, starting again at a after 26 lines. Separators stand only
// between lines, so eight lines of 23 give 8 × 23 + 7 = 191 characters.
QString lines(int count, int length, const QString &separator = QStringLiteral("\n"))
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString(length, QLatin1Char('a' + i % 26));
    return parts.join(separator);
}

// An address record with the limits of the shipped settings file.
void setDefaultLimits(DeviceSettingAddressData &address)
{
    // The address cases lie on either side of 8 × 24 = 192: a text of 191 characters passes and
    // one of 199 fails.
    address.setMaxLineCount(8);
    address.setMaxLineLength(24);
}

// Six fuel rows as the loader makes them.
void addFuelRows(DeviceSettingUserFuels &fuels, QObject *owner)
{
    // Ids count from 1 and positions from 0, so fn3 is row 2. The rows belong to owner and not to
    // the record, so owner has to outlive their use; the tests declare it first, and it is
    // therefore destroyed last.
    for (int i = 1; i <= 6; ++i) {
        auto *row = new DeviceSettingsDataValue(owner);
        row->setValueId(QStringLiteral("fn%1").arg(i));
        row->setValueName(QStringLiteral("User Fuel %1").arg(i));
        row->setDataValue(i);
        fuels.fuelNumbers()->append(row);
    }
}
} // namespace

class TestDeviceSettingsRecords : public QObject
{
    Q_OBJECT
private slots:
    void addressCheckOnDefaultLimits_data()
    {
        QTest::addColumn<QString>("address");
        // The first number is 0 for a valid address or one too long in total, 1 for too many lines
        // and 2 for a line too long. The second is 0 when valid, the line counted from 1 when one
        // line is at fault, and otherwise -1.
        QTest::addColumn<QList<int>>("result");
        QTest::newRow("eight lines of 23 fit (191 characters)") << lines(8, 23) << QList<int>{0, 0};
        // 8 × 24 + 7 line breaks = 199. The number of lines and the length of each are within
        // their limits, so only the total can fail.
        QTest::newRow("eight lines of 24 exceed, line breaks count")
            << lines(8, 24) << QList<int>{0, -1};
        QTest::newRow("nine short lines are too many") << lines(9, 5) << QList<int>{1, -1};
        QTest::newRow("a 25-character third line")
            << (lines(2, 5) + QLatin1Char('\n') + QString(25, QLatin1Char('x')) + QStringLiteral("\nend"))
            << QList<int>{2, 3};
        QTest::newRow("empty address is valid") << QString() << QList<int>{0, 0};
        // 8 × 22 + 7 × 2 = 190 characters; with its CR a line comes to 23 and stays within 24.
        QTest::newRow("windows line ends") << lines(8, 22, QStringLiteral("\r\n")) << QList<int>{0, 0};
        // A CR alone has to split lines: taken as one line, these 3 × 24 + 2 = 74 characters would
        // be far over 24.
        QTest::newRow("old mac line ends") << lines(3, 24, QStringLiteral("\r")) << QList<int>{0, 0};
        QTest::newRow("one CRLF splits at LF, the CR counts to line 1")
            << (QString(24, QLatin1Char('a')) + QStringLiteral("\r\nb")) << QList<int>{2, 1};
    }
    void addressCheckOnDefaultLimits()
    {
        QFETCH(QString, address);
        QFETCH(QList<int>, result);
        DeviceSettingAddressData record(nullptr, QStringLiteral("printaddress"));
        setDefaultLimits(record);
        record.setPrintAddress(address);
        QCOMPARE(record.verifyPrintAddress(), result);
    }

    // The count passed in replaces the record's limit and stays there: four lines against 3 give
    // {1, -1}, and maxLineCount() then reads 3 instead of 8. No signal is sent, so a view bound to
    // maxLineCount does not learn of it.
    void addressCheckWithLineCountKeepsItSilently()
    {
        DeviceSettingAddressData record(nullptr, QStringLiteral("serviceaddress"));
        setDefaultLimits(record);
        record.setPrintAddress(lines(4, 10));
        QSignalSpy countChanged(&record, &DeviceSettingAddressData::maxLineCountChanged);
        QCOMPARE(record.verifyPrintAddress(3), (QList<int>{1, -1}));
        QCOMPARE(record.maxLineCount(), 3);
        QCOMPARE(countChanged.count(), 0);
    }

    void recordsKeepTheirSettingType()
    {
        DeviceSettingServiceDate record(nullptr, QStringLiteral("servicedate"));
        QCOMPARE(record.deviceSettingType(), QStringLiteral("servicedate"));
        // Built without arguments, the record has an empty type and no values yet, so both
        // pointers are null until they are set and callers must check them.
        DeviceSettingServiceDate fromQml;
        QVERIFY(fromQml.deviceSettingType().isEmpty());
        QVERIFY(!fromQml.serviceDate());
        QVERIFY(!fromQml.servicePlace());
    }

    void settersAnnounceOnlyChanges()
    {
        DeviceSettingsDataValue value;
        QSignalSpy dataChanged(&value, &DeviceSettingsDataValue::dataValueChanged);
        value.setDataValue(180);
        value.setDataValue(180);
        // QVariant compares int and double by number, so 180.0 is no change. JSON numbers can
        // arrive as doubles, and without this, loading equal content would announce changes.
        value.setDataValue(180.0); // the same number from JSON
        QCOMPARE(dataChanged.count(), 1);
        // A null variant differs from 180, so clearing the value is announced like any other
        // change.
        value.setDataValue(QVariant());
        QCOMPARE(dataChanged.count(), 2);

        QSignalSpy inputChanged(&value, &DeviceSettingsDataValue::inputValueChanged);
        value.setInputValue(QStringList{"a", "b"});
        value.setInputValue(QStringList{"a", "b"});
        value.setInputValue(QStringList{"a", "c"});
        // Lists are compared by content: the first and the third call change something, the second
        // does not.
        QCOMPARE(inputChanged.count(), 2);

        DeviceSettingsData record;
        QSignalSpy commandChanged(&record, &DeviceSettingsData::commandChanged);
        record.setCommand(QStringLiteral("UserFuel;"));
        record.setCommand(QStringLiteral("UserFuel;"));
        QCOMPARE(commandChanged.count(), 1);
    }

    void userFuelListsAreNamedChildren()
    {
        DeviceSettingUserFuels fuels(nullptr, QStringLiteral("userfuels"));
        QCOMPARE(fuels.fuelNumbers()->dataValueListName(), QStringLiteral("fuelnumbers"));
        QCOMPARE(fuels.fuelTypes()->dataValueListName(), QStringLiteral("fueltypes"));
        // This name has a capital F, unlike the other two, and the comparison is case-sensitive.
        QCOMPARE(fuels.fuelFactors()->dataValueListName(), QStringLiteral("fuelFactors"));
        // As a child of the record, the list is deleted with it.
        QCOMPARE(fuels.fuelNumbers()->parent(), &fuels);
        DeviceSettingCalibrationData calibration;
        QCOMPARE(calibration.calibrationSettings()->dataValueListName(), QStringLiteral("calibrationsettings"));
    }

    void replacingAListAnnouncesOnlyThatList()
    {
        DeviceSettingUserFuels fuels;
        QSignalSpy numbers(&fuels, &DeviceSettingUserFuels::fuelNumbersChanged);
        QSignalSpy types(&fuels, &DeviceSettingUserFuels::fuelTypesChanged);
        QSignalSpy factors(&fuels, &DeviceSettingUserFuels::fuelFactorsChanged);
        DeviceSettingsDataValueList other;
        fuels.setFuelNumbers(&other);
        // Setting the same list again is no change, so two calls give one signal. The other two
        // lists have signals of their own, which must stay silent.
        fuels.setFuelNumbers(&other);
        QCOMPARE(numbers.count(), 1);
        QCOMPARE(types.count(), 0);
        QCOMPARE(factors.count(), 0);
    }

    void userFuelInputGoesToItsRow()
    {
        QObject owner;
        DeviceSettingUserFuels fuels;
        addFuelRows(fuels, &owner);
        QSignalSpy numbers(&fuels, &DeviceSettingUserFuels::fuelNumbersChanged);
        const QStringList inputs{"64", "0.5", "0.007", "11.7", "", "", "", "", "3"};
        // The index counts from 0, so 2 means the third row, "User Fuel 3". The name and the nine
        // inputs are set together, and the record announces them once.
        fuels.setUserFuelInputData(2, QStringLiteral("Biogas"), inputs);
        auto *row = fuels.fuelNumbers()->valueAt(2);
        QCOMPARE(row->inputValueName(), QStringLiteral("Biogas"));
        QCOMPARE(row->inputValue().toStringList(), inputs);
        QCOMPARE(numbers.count(), 1);
    }

    // Valid rows are 0 to 5, so -1 and 6 are the nearest indexes outside on either side.
    void userFuelInputForAMissingRowChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("before the first") << -1;
        QTest::newRow("after the sixth") << 6;
    }
    void userFuelInputForAMissingRowChangesNothing()
    {
        QFETCH(int, index);
        QObject owner;
        DeviceSettingUserFuels fuels;
        addFuelRows(fuels, &owner);
        QSignalSpy numbers(&fuels, &DeviceSettingUserFuels::fuelNumbersChanged);
        fuels.setUserFuelInputData(index, QStringLiteral("Oil"), QStringList(9, QString()));
        QCOMPARE(numbers.count(), 0);
        // Looks at all six rows, so an index wrongly moved to the first or last row would show.
        for (int i = 0; i < 6; ++i)
            QVERIFY(fuels.fuelNumbers()->valueAt(i)->inputValueName().isEmpty());
    }

    void rowsDeletedElsewhereReadAsMissing()
    {
        DeviceSettingsDataValueList list;
        // Made without a parent, so the test owns the value and the list does not delete it.
        auto *value = new DeviceSettingsDataValue;
        list.append(value);
        QCOMPARE(list.valueAt(0), value);
        delete value;
        // The slot stays in the list after the delete, so count() is still 1 while valueAt(0)
        // gives null. Loops up to count() therefore need a null check, and an index past the end
        // reads as null too.
        QCOMPARE(list.count(), 1);
        QVERIFY(!list.valueAt(0));
        QVERIFY(!list.valueAt(5));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceSettingsRecords)
#include "tst_devicesettingsrecords.moc"
