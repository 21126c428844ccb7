/*
 * Checks the texts that device settings become for transmission and for export files, as exact
 * strings with separators and line ends. Each test gets a newly created and loaded DeviceSettings
 * object, changes single values or rows and compares the resulting lines; export tests read the
 * written file back as bytes. Calibration text depends on the device model and on each setting
 * standing at its expected position. Fuel text also depends on earlier calls, since a deletion is
 * reported only once.
 */
#include "TestEnvironment.h"

#include "DeviceSettingsTestFiles.h"

#include <QTemporaryDir>

using namespace Tamvorin;
using namespace DeviceSettingsTestFiles;
using Position = DeviceSettingCalibrationData::CalibrationPosition;

namespace {
// Text of the unchanged settings for a model with all sections. Expectations for shorter models
// are cut from it by line, so the order matters and each line must end in \r\n.
const QString DefaultCalibration = QStringLiteral("Service-Data;0;9999;00/00;00/00\r\n"
                                                  "Pressure-Calibration;0;70;20;120\r\n"
                                                  "Temperature-Calibration;2;300;300;120\r\n"
                                                  "Gas-Calibration;3;400;0.0;180\r\n"
                                                  "Gas-Calibration-2;1000;700;200;7000;200;200\r\n"
                                                  "Service-Data-2;00/00;00/00;00/00;00/00\r\n");

// A fuel is sent only with the full nine entries, the type and eight inputs, so missing ones are
// filled with empty strings.
QStringList fuelInputs(const QString &type, const QStringList &factors)
{
    QStringList inputs{type};
    inputs << factors;
    while (inputs.size() < 9)
        inputs << QString();
    return inputs;
}
} // namespace

class TestDeviceSettingsTexts : public QObject
{
    Q_OBJECT
private:
    // Lives from init() to cleanup(), which Qt Test runs around each test and each data row. The
    // helpers below fetch their objects anew on each call, since a kept pointer would not survive
    // the next row.
    DeviceSettings *m_settings = nullptr;

    DeviceSettingCalibrationData *calibration() { return m_settings->deviceSettingsCalibrationData(); }
    DeviceSettingsDataValue *setting(int position) { return calibration()->calibrationSettings()->valueAt(position); }
    QString calibrationText(const QString &model)
    {
        return calibration()->transmissionText(m_settings->deviceSettingsServiceDate(), model);
    }

private slots:
    void init()
    {
        startClean();
        m_settings = new DeviceSettings;
        load(*m_settings);
    }
    void cleanup()
    {
        delete m_settings;
        m_settings = nullptr;
    }

    void calibrationSectionsOfTheDefaultFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("text");
        // The text ends in \r\n, so the split leaves an empty last entry. firstLines(n) joins the
        // first n lines and adds the line end that join() does not put after the last one.
        const QStringList lines = DefaultCalibration.split(QStringLiteral("\r\n"));
        auto firstLines = [&lines](int n) { return lines.mid(0, n).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); };
        QTest::newRow("DORVANTIX V1") << QStringLiteral("DORVANTIX V1") << DefaultCalibration;
        QTest::newRow("HVK40-7 has all sections") << QStringLiteral("HVK40-7") << DefaultCalibration;
        QTest::newRow("M4150 ends after pressure") << QStringLiteral("M4150") << firstLines(2);
        QTest::newRow("HVK40-6 ends after pressure") << QStringLiteral("HVK40-6") << firstLines(2);
        QString azuvantix = firstLines(4);
        // The unchanged gas choice has code 2 on this model and 3 on the others, so the model
        // affects values as well as the number of lines.
        azuvantix.replace(QStringLiteral("Gas-Calibration;3;"), QStringLiteral("Gas-Calibration;2;"));
        QTest::newRow("AZUVANTIX R2 ends after gas") << QStringLiteral("AZUVANTIX R2") << azuvantix;
    }
    void calibrationSectionsOfTheDefaultFile()
    {
        QFETCH(QString, model);
        QFETCH(QString, text);
        QCOMPARE(calibrationText(model), text);
    }

    void calibrationExportWritesTheSectionsByteForByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SERVICE.BIN"));
        QVERIFY(m_settings->exportCalibrationData(path, QStringLiteral("DORVANTIX V1")));
        QCOMPARE(readBytes(path), DefaultCalibration.toLatin1());
    }

    void calibrationValuesAsEntered_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("choice CO") << int(DeviceSettingCalibrationData::COCalSelect) << QVariant("CO")
                                   << QStringLiteral("Gas-Calibration;1;400;0.0;180\r\n");
        QTest::newRow("choice O2") << int(DeviceSettingCalibrationData::COCalSelect) << QVariant("O2")
                                   << QStringLiteral("Gas-Calibration;0;400;0.0;180\r\n");
        // An unknown choice drops its field together with the separator, so 400 moves into the
        // place of the code.
        QTest::newRow("unknown choice writes no code") << int(DeviceSettingCalibrationData::COCalSelect)
                                                       << QVariant("H2") << QStringLiteral("Gas-Calibration;400;0.0;180\r\n");
        // The reference is held in tenths, so 209 is written as 20.9. Text that is not a number
        // gives a plain 0, not the 0.0 of the unchanged setting.
        QTest::newRow("O2 reference in tenths") << int(DeviceSettingCalibrationData::O2Ref1) << QVariant(209)
                                                << QStringLiteral("Gas-Calibration;3;400;20.9;180\r\n");
        QTest::newRow("O2 reference not a number") << int(DeviceSettingCalibrationData::O2Ref1) << QVariant("n/a")
                                                   << QStringLiteral("Gas-Calibration;3;400;0;180\r\n");
        QTest::newRow("CO reference not a number takes the default")
            << int(DeviceSettingCalibrationData::CORef1) << QVariant("abc")
            << QStringLiteral("Gas-Calibration;3;400;0.0;180\r\n");
        QTest::newRow("CO reference typed") << int(DeviceSettingCalibrationData::CORef1) << QVariant(" 450 ")
                                            << QStringLiteral("Gas-Calibration;3;450;0.0;180\r\n");
        // The fallback here is 180, not the 120 of the default file, whereas the CO reference
        // falls back to 400, the same as its loaded value.
        QTest::newRow("pressure time not a number")
            << int(DeviceSettingCalibrationData::PressureCalTime) << QVariant("x")
            << QStringLiteral("Pressure-Calibration;0;70;20;180\r\n");
    }
    void calibrationValuesAsEntered()
    {
        QFETCH(int, position);
        QFETCH(QVariant, value);
        QFETCH(QString, line);
        setting(position)->setDataValue(value);
        QVERIFY2(calibrationText(QStringLiteral("DORVANTIX V1")).contains(line), qPrintable(calibrationText("DORVANTIX V1")));
    }

    void sensorDateCodesCountOnlyWhenEntered()
    {
        setting(DeviceSettingCalibrationData::COSensorDate)->setDataValue(QStringLiteral("03/24"));
        QVERIFY(calibrationText(QStringLiteral("DORVANTIX V1")).startsWith(QStringLiteral("Service-Data;0;9999;00/00;")));
        setting(DeviceSettingCalibrationData::COSensorDate)->setInputValue(true);
        // Only the input mark is set for this date, and that is enough for the loaded value 01/15
        // to replace 00/00 at the end of the text.
        setting(DeviceSettingCalibrationData::XSENSSensorDate)->setInputValue(true);
        const QString text = calibrationText(QStringLiteral("DORVANTIX V1"));
        QVERIFY(text.startsWith(QStringLiteral("Service-Data;0;9999;03/24;00/00\r\n")));
        QVERIFY(text.endsWith(QStringLiteral("Service-Data-2;00/00;00/00;00/00;01/15\r\n")));
    }

    void serviceValuesReachTheServiceSection()
    {
        DeviceSettingServiceDate *service = m_settings->deviceSettingsServiceDate();
        // The place is written as a number, so "00042" becomes 42 and an empty text 0. The input
        // mark of the service date switches the last field from 9999 to 365.
        service->servicePlace()->setDataValue(QStringLiteral("00042"));
        service->serviceDate()->setInputValue(true);
        QVERIFY(calibrationText(QStringLiteral("M4150")).startsWith(QStringLiteral("Service-Data;42;365;")));
        // The date is sent as days since 1 January 2000: 24 years with 6 leap days are 8766, and
        // 60 more days lead to 1 March 2024.
        QCOMPARE(service->transmissionText(QDate(2024, 3, 1)), QStringLiteral("Service-Date;42;8826;365\r\n"));
        service->serviceDate()->setInputValue(false);
        service->servicePlace()->setDataValue(QString());
        QCOMPARE(service->transmissionText(QDate(2000, 1, 1)), QStringLiteral("Service-Date;0;0;9999\r\n"));
    }

    void settingsOutOfPlaceDropTheirFields()
    {
        // Swapping two rows puts both where other ids are expected.
        DeviceSettingsDataValueList *rows = calibration()->calibrationSettings();
        // Both pointers are fetched before the first replace(), because afterwards one position
        // would already return the other row. A row with an unexpected id is left out of the text,
        // which is why 70 and 20 are missing below.
        QObject *pressure1 = rows->get(DeviceSettingCalibrationData::Pressure1Ref);
        QObject *pressure2 = rows->get(DeviceSettingCalibrationData::Pressure2Ref);
        rows->replace(pressure2, DeviceSettingCalibrationData::Pressure1Ref);
        rows->replace(pressure1, DeviceSettingCalibrationData::Pressure2Ref);
        QObject *oxygenDate = rows->get(DeviceSettingCalibrationData::O2SensorDate);
        rows->replace(rows->get(0), DeviceSettingCalibrationData::O2SensorDate);
        const QString text = calibrationText(QStringLiteral("DORVANTIX V1"));
        // The last field of a line takes the line end with it.
        QVERIFY2(text.startsWith(QStringLiteral("Service-Data;0;9999;00/00;Pressure-Calibration;0;120\r\n")),
                 qPrintable(text));
        rows->replace(oxygenDate, DeviceSettingCalibrationData::O2SensorDate);
        QVERIFY(calibrationText(QStringLiteral("DORVANTIX V1")).contains(QStringLiteral("\r\nTemperature-Calibration;")));
    }

    void userFuelLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("line");
        // Rows are numbered from 1 in the text, so index 1 is sent as 2, and the type is raised by
        // 8, here from 64 to 72.
        QTest::newRow("gas fuel") << QStringLiteral("Biogas")
                                  << fuelInputs("64", {"0.5", "0.007", "11.7", "50000", "55000", "12", "8", "3"})
                                  << QStringLiteral("UserFuel;Biogas;2;65534;72;0.5;0.007;11.7;0;8100;0;3\r\n");
        // HW is 50 and BW is 40. 144000 is 2000 x 3600 / 50, and -100 stands for BW fitting into
        // HW once. Factors keep six digits, so 12345678 turns into 1.23457e+07, while "abc" and
        // even "nan", which Qt can parse, become 0.
        QTest::newRow("derived values") << QStringLiteral("Test")
                                        << fuelInputs("32", {"12345678", "abc", "nan", "50", "40", "2000", "", "0"})
                                        << QStringLiteral("UserFuel;Test;2;65534;40;1.23457e+07;0;0;144000;0;-100;0\r\n");
        // 50 fits into 130 twice, which gives -200; in the gas row 55000 does not fit into 50000
        // and the field is 0.
        QTest::newRow("HW more than twice BW") << QStringLiteral("Wood")
                                               << fuelInputs("128", {"", "", "", "130", "50", "", "", ""})
                                               << QStringLiteral("UserFuel;Wood;2;65534;136;0;0;0;0;0;-200;0\r\n");
        // HW is a divisor, so 0 must be caught before the division, although 10 is entered as a
        // value to be divided.
        QTest::newRow("HW 0 leaves the derived values 0") << QStringLiteral("Oil")
                                                          << fuelInputs("32", {"", "", "", "0", "50", "10", "", ""})
                                                          << QStringLiteral("UserFuel;Oil;2;65534;40;0;0;0;0;0;0;0\r\n");
    }
    void userFuelLines()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, inputs);
        QFETCH(QString, line);
        DeviceSettingUserFuels *fuels = m_settings->deviceSettingsUserFuels();
        fuels->setUserFuelInputData(1, name, inputs);
        QCOMPARE(fuels->transmissionText(), line);
        QCOMPARE(fuels->transmissionText(), line); // named fuels stay
    }

    void clearedFuelIsDeletedOnce()
    {
        DeviceSettingUserFuels *fuels = m_settings->deviceSettingsUserFuels();
        // An empty name with nine empty inputs marks the row as deleted. Building the text uses up
        // that mark, so transmissionText() must not be called just to look: the next call returns
        // nothing.
        fuels->setUserFuelInputData(0, QString(), QStringList(9, QString()));
        QCOMPARE(fuels->transmissionText(), QStringLiteral("UserFuel;Delete;1;0;0;0;0;0;0;0;0;0\r\n"));
        QCOMPARE(fuels->transmissionText(), QString());
    }

    void fuelNamedLikeItsRowIsNotSent()
    {
        DeviceSettingUserFuels *fuels = m_settings->deviceSettingsUserFuels();
        // A name equal to the row's default counts as unnamed, while the second fuel has a name
        // but just 2 of the 9 entries.
        fuels->setUserFuelInputData(0, QStringLiteral("User Fuel 1"), fuelInputs("32", {"0.5"}));
        fuels->setUserFuelInputData(1, QStringLiteral("Short"), QStringList{"32", "0.5"});
        QCOMPARE(fuels->transmissionText(), QString());
    }

    void userFuelExportWritesTheLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("USERFUEL.BIN"));
        DeviceSettingUserFuels *fuels = m_settings->deviceSettingsUserFuels();
        fuels->setUserFuelInputData(2, QStringLiteral("Pellets"), fuelInputs("128", {"0.6", "0.008", "20.3"}));
        QVERIFY(m_settings->exportUserFuels(path));
        QCOMPARE(readBytes(path), QByteArray("UserFuel;Pellets;3;65534;136;0.6;0.008;20.3;0;0;0;0\r\n"));
    }

    void validationExportText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VALID.BIN"));
        QVERIFY(m_settings->exportDeviceValidationData(path));
        // The export writes the current date, so the expected day count is worked out at run time,
        // again from 1 January 2000.
        const QString today = QString::number(QDate(2000, 1, 1).daysTo(QDate::currentDate()));
        // Empty values keep their separators here, so each field stays in its position. The last
        // line ends in \r without \n, and the byte comparison covers that too.
        QByteArray expected = "Service-Date;0;" + today.toLatin1() + ";9999\r\n"
                              "Validation-Steps;180;7;5;7;6\r\n"
                              "Validation-Data;0;0.0;150;;;;;;0;0;0\r\n"
                              "Validation-Data;1;4.2;600;;;;;;5;50;10\r\n"
                              "Validation-Data;2;10.5;1500;;;;;;10;100;20\r\n"
                              "Validation-Data;3;15.8;2250;;;;;;30;200;30\r\n"
                              "Validation-Data;4;18.9;2700;;;;;;70;400;40\r\n"
                              "Validation-Data;5;;;;;;;;100;600;50\r\n"
                              "Validation-Data;6;;;;;;;;130;;\r";
        QCOMPARE(readBytes(path), expected);
    }
};

// The moc output follows here because the Q_OBJECT class is defined in this .cpp file and not in a
// header.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceSettingsTexts)
#include "tst_devicesettingstexts.moc"
