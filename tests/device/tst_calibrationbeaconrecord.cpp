/*
 * Checks the 30-byte beacon records built from the device settings, byte by byte. Each test starts
 * with fresh settings loaded from the shipped defaults. Some tests ask the calibration data or the
 * validation table for the bare record; others go through changeCalibrationBeaconData() and read
 * back what the service dongle holds, where the first byte and the last two are filled in.
 * Expected bytes are written as spaced hex, and two-byte values stand low byte first.
 */
#include "TestEnvironment.h"

#include "DeviceSettingsTestFiles.h"

using namespace Tamvorin;
using namespace DeviceSettingsTestFiles;

namespace {
// Lets the expected bytes be written with spaces. The comparisons format both sides with toHex('
// ') so that a failure prints readable bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
} // namespace

class TestCalibrationBeaconRecord : public QObject
{
    Q_OBJECT
private:
    DeviceSettings *m_settings = nullptr;

    QByteArray calibrationRecord(const QString &model, const QString &userId = QStringLiteral("AB"))
    {
        // The bare record: byte 0 and bytes 28 and 29 are still zero here.
        return m_settings->deviceSettingsCalibrationData()->calibrationBeaconRecord(
            m_settings->deviceSettingsServiceDate(), model, userId);
    }
    // What the dongle advertises after changeCalibrationBeaconData.
    QByteArray advertised() const { return m_settings->serviceDongle()->beaconRecord(); }

private slots:
    void init()
    {
        // The local copies must be gone before the object loads, or values left by an earlier run
        // could replace the shipped ones. Tests change rows in place, so each one gets its own
        // object.
        startClean();
        m_settings = new DeviceSettings;
        load(*m_settings);
    }
    void cleanup()
    {
        delete m_settings;
        m_settings = nullptr;
    }

    void calibrationRecordOfTheDefaultFile()
    {
        const QByteArray record = calibrationRecord(QStringLiteral("DORVANTIX V1"));
        QCOMPARE(record.size(), 30);
        QCOMPARE(record.mid(1, 27).toHex(' '),
                 hex("12 03 00 D8 41 42 00 0F 27 90 01 E8 03 BC 02 C8 00 58 1B C8 00 C8 00 46 14 96 00").toHex(' '));
        QCOMPARE(record.at(0), '\0');
        QCOMPARE(record.mid(28), QByteArray(2, '\0'));
    }

    void calibrationRecordReachesTheDongleCompleted()
    {
        m_settings->changeCalibrationBeaconData(QStringLiteral("DORVANTIX V1"), QStringLiteral("AB"));
        const QByteArray sent = advertised();
        // The same 27 bytes as in the bare record, now behind a first byte of 45.
        QCOMPARE(sent.left(28).toHex(' '),
                 hex("45 12 03 00 D8 41 42 00 0F 27 90 01 E8 03 BC 02 C8 00 58 1B C8 00 C8 00 46 14 96 00").toHex(' '));
        // The checksum is the 16-bit sum of bytes 0 to 27, stored low byte first: a sum of 0x0912
        // would give 12 in byte 28 and 09 in byte 29.
        quint16 sum = 0;
        for (int i = 0; i < 28; ++i)
            sum = quint16(sum + quint8(sent.at(i)));
        QCOMPARE(quint8(sent.at(28)), quint8(sum & 0xff));
        QCOMPARE(quint8(sent.at(29)), quint8(sum >> 8));
        // The 30 bytes are split over two packets, 22 here and the remaining 8 in the scan
        // response. The comparison is exact, including the lower case digits that toHex() writes.
        QCOMPARE(m_settings->serviceDongle()->advertisingData(),
                 "0608514F52427317FF" + sent.left(22).toHex());
        QCOMPARE(m_settings->serviceDongle()->scanResponseData(),
                 "1409514F52427320534246305f4146303132333435092C" + sent.mid(22).toHex());
    }

    void modelsWithoutGasSectionsLeaveTheirBytesZero()
    {
        const QByteArray record = calibrationRecord(QStringLiteral("M4150"));
        // Bytes 1 to 3 and 10 to 23 depend on the model. The other bytes must keep the values they
        // have for DORVANTIX V1, so a missing section may not shift what follows it.
        QCOMPARE(record.mid(1, 3), QByteArray(3, '\0'));
        QCOMPARE(record.mid(10, 14), QByteArray(14, '\0'));
        QCOMPARE(record.mid(4, 6).toHex(' '), hex("D8 41 42 00 0F 27").toHex(' '));
        QCOMPARE(record.mid(24, 4).toHex(' '), hex("46 14 96 00").toHex(' '));
    }

    void azuvantixHasNoSecondGasSection()
    {
        const QByteArray record = calibrationRecord(QStringLiteral("AZUVANTIX R2"));
        // Byte 2 is 2 here and 3 for DORVANTIX V1. Bytes 10 and 11 are still filled, and the zeros
        // begin at byte 12.
        QCOMPARE(int(record.at(2)), 2);
        QCOMPARE(record.mid(10, 2).toHex(' '), hex("90 01").toHex(' '));
        QCOMPARE(record.mid(12, 12), QByteArray(12, '\0'));
    }

    void userIdAndServiceValues_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("interval");
        QTest::addColumn<QByteArray>("bytes"); // bytes 4 to 9
        // Of these six bytes the second and third carry the user id, padded with zeros when it is
        // short. The last two are 0x270F, 9999, when the interval is off.
        QTest::newRow("empty user id") << QString() << QStringLiteral("00000") << false << hex("D8 00 00 00 0F 27");
        QTest::newRow("one letter") << QStringLiteral("Z") << QStringLiteral("00000") << false
                                    << hex("D8 5A 00 00 0F 27");
        // One byte per letter: Ö is D6 in Latin-1, while UTF-8 would need C3 96 and push the x out
        // of its place.
        QTest::newRow("Latin-1 letter") << QStringLiteral("Öx") << QStringLiteral("00000") << false
                                        << hex("D8 D6 78 00 0F 27");
        // The changed place turns D8 into 0A, and the interval turns 9999 into 0x016D, 365.
        QTest::newRow("service place 50 and interval") << QStringLiteral("AB") << QStringLiteral("00050") << true
                                                       << hex("0A 41 42 00 6D 01");
        QTest::newRow("no service place") << QStringLiteral("AB") << QString() << false << hex("07 41 42 00 0F 27");
    }
    void userIdAndServiceValues()
    {
        QFETCH(QString, userId);
        QFETCH(QString, place);
        QFETCH(bool, interval);
        QFETCH(QByteArray, bytes);
        DeviceSettingServiceDate *service = m_settings->deviceSettingsServiceDate();
        // The record is built from this object at the time of the call, so both values have to be
        // set first.
        service->servicePlace()->setDataValue(place);
        service->serviceDate()->setInputValue(interval);
        QCOMPARE(calibrationRecord(QStringLiteral("DORVANTIX V1"), userId).mid(4, 6).toHex(' '), bytes.toHex(' '));
    }

    void settingsThatDoNotConvertTakeTheirDefaults()
    {
        DeviceSettingsDataValueList *rows = m_settings->deviceSettingsCalibrationData()->calibrationSettings();
        // "x" is not a number, so each of these three rows falls back to its own default: 18 in
        // byte 1, 10000 in bytes 18 and 19, and 0 in byte 24.
        rows->valueAt(DeviceSettingCalibrationData::GasCalTime)->setDataValue(QStringLiteral("x"));
        rows->valueAt(DeviceSettingCalibrationData::COHRef)->setDataValue(QStringLiteral("x"));
        rows->valueAt(DeviceSettingCalibrationData::Pressure1Ref)->setDataValue(QStringLiteral("x"));
        const QByteArray record = calibrationRecord(QStringLiteral("DORVANTIX V1"));
        QCOMPARE(int(record.at(1)), 18);
        QCOMPARE(record.mid(18, 2).toHex(' '), hex("10 27").toHex(' ')); // 10000
        QCOMPARE(int(record.at(24)), 0);
    }

    void validationRecordOfStepTwoOfFive()
    {
        // With the three extra numbers the record comes from the validation values and starts with
        // 46 instead of 45. The model name has no influence, while bytes 4 to 7 equal those of the
        // calibration record.
        m_settings->changeCalibrationBeaconData(QStringLiteral("ignored"), QStringLiteral("AB"), 2, 5, 1);
        const QByteArray sent = advertised();
        QCOMPARE(sent.left(28).toHex(' '),
                 hex("46 12 52 2A D8 41 42 00 75 06 58 02 E8 03 20 03 C8 00 10 27 C8 00 C8 00 05 05 64 00").toHex(' '));
    }

    void validationRecordUsesTheGasTimeOnlyFromItsPlace()
    {
        DeviceSettingsDataValueList *rows = m_settings->deviceSettingsCalibrationData()->calibrationSettings();
        // The value goes into byte 1 divided by ten: 90 becomes 9.
        rows->valueAt(0)->setDataValue(90);
        m_settings->changeCalibrationBeaconData(QString(), QString(), 1, 7, 0);
        QCOMPARE(int(advertised().at(1)), 9);
        // The row still holds 90, but under another id it is not taken for the gas time, and byte
        // 1 returns to 18.
        rows->valueAt(0)->setValueId(QStringLiteral("Other"));
        m_settings->changeCalibrationBeaconData(QString(), QString(), 1, 7, 0);
        QCOMPARE(int(advertised().at(1)), 18);
    }

    void trailingCarriageReturnOfTheLastCellIsIgnored()
    {
        DeviceSettingsValidationValues *table = m_settings->deviceValidationValues();
        // Row 3, column 9 ends the table's last line and keeps its carriage return in the table.
        // The conversion has to cope with it: "30\r" must become 300, which is 0x012C.
        QCOMPARE(table->data(table->index(3, 9)).toString(), QStringLiteral("30\r"));
        const QByteArray record = table->validationBeaconRecord(m_settings->deviceSettingsServiceDate(), QString(), 180, 3);
        QCOMPARE(record.mid(26, 2).toHex(' '), hex("2C 01").toHex(' ')); // 30.0 x 10
        QCOMPARE(int(record.at(25)), 20);                                 // 200 / 10
        // 158 does not fit a signed char, so without the cast the byte could compare as -98.
        QCOMPARE(quint8(record.at(3)), quint8(158));                                // 15.8 x 10
    }
};

// The test class is defined in this .cpp, so its moc output has to be included after it.
TAMVORIN_TEST_GUILESS_MAIN(TestCalibrationBeaconRecord)
#include "tst_calibrationbeaconrecord.moc"
