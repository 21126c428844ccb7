/*
 * Turns the calibration settings and the service date into two forms: text sections for the
 * instrument and a fixed-size beacon record. Both read their settings through setting(), which
 * takes a row by its list position and accepts it only when its id matches, so a misplaced row
 * loses its field instead of sending its value under another name. Both also use the same model
 * checks to leave out the gas parts. SectionWriter collects the text in call order, so the order
 * of the calls in transmissionText is the format itself.
 */
#include "DeviceSettingCalibrationData.h"

#include "CalibrationBeaconRecord.h"
#include "DeviceSettingServiceDate.h"
#include "DeviceSettingsDataValue.h"
#include "DeviceSettingsDataValueList.h"
#include "DeviceSettingsValueConversion.h"

namespace Tamvorin {

namespace {
namespace conv = DeviceSettingsValueConversion;
namespace beacon = CalibrationBeaconRecord;
using Position = DeviceSettingCalibrationData::CalibrationPosition;

// The order must match CalibrationPosition entry by entry, because setting() compares a row's id
// with the text at the same index. An entry moved in only one of the two makes its row count as
// missing.
const char *const SettingIds[] = {
    "GasCalTime", "COCalSelect", "CORef1", "COSensorDate", "O2Ref1", "O2SensorDate", "CORef2",
    "H2Ref", "NORef", "NOSensorDate", "COHRef", "COHSensorDate", "SO2Ref", "SO2SensorDate",
    "XSENSRef", "XSENSSensorDate", "PressureCalTime", "Pressure1Ref", "Pressure2Ref", "TempCalTime",
    "Temp1Ref",
};
constexpr int SettingCount = int(sizeof SettingIds / sizeof SettingIds[0]);

const QString NoDateCode = QStringLiteral("00/00");
const QString LineEnd = QStringLiteral("\r\n");
const QString Separator = QStringLiteral(";");

// The calibration choice as the analyser numbers it; -1 for a text it does not know.
int choiceCode(const QString &choice, const QString &model)
{
    // This model has no code 3: its three-gas choice goes out as 2, the same code as O2/CO.
    if (choice == QLatin1String("O2/CO/H2"))
        return model == QLatin1String("AZUVANTIX R2") ? 2 : 3;
    if (choice == QLatin1String("O2/CO"))
        return 2;
    if (choice == QLatin1String("O2"))
        return 0;
    if (choice == QLatin1String("CO"))
        return 1;
    return -1;
}

// Builds a section whose fields are left out, each with the text that follows
// it, when their setting is not where it is expected.
class SectionWriter
{
public:
    explicit SectionWriter(const DeviceSettingCalibrationData &data)
        : m_data(data)
    {
    }

    void text(const QString &text) { m_text += text; }

    void integer(Position position, int fallback, const QString &after)
    {
        // A row whose value is not a number still sends its field, with the fallback; only a
        // missing row drops it.
        if (const DeviceSettingsDataValue *row = m_data.setting(position))
            m_text += QString::number(conv::integerOr(row->dataValue(), fallback)) + after;
    }

    // A sensor date code counts only when the user entered one.
    void dateCode(Position position, const QString &after)
    {
        // A row holding 07/25 with the input flag off sends 00/00, so the field keeps its place in
        // the line.
        if (const DeviceSettingsDataValue *row = m_data.setting(position))
            m_text += (row->inputValue().toBool() ? row->dataValue().toString() : NoDateCode) + after;
    }

    void choice(const QString &model)
    {
        if (const DeviceSettingsDataValue *row = m_data.setting(Position::COCalSelect)) {
            const int code = choiceCode(row->dataValue().toString(), model);
            // An unknown choice drops the field together with its semicolon.
            if (code >= 0)
                m_text += QString::number(code) + Separator;
        }
    }

    // The O2 reference is kept in tenths of a percent.
    void oxygenReference()
    {
        if (const DeviceSettingsDataValue *row = m_data.setting(Position::O2Ref1)) {
            double tenths = 0;
            // A stored 209 goes out as 20.9, always with one decimal; a value that is not a number
            // goes out as a bare 0.
            m_text += conv::toDecimal(row->dataValue(), &tenths) ? QString::number(tenths / 10, 'f', 1) + Separator
                                                                  : QStringLiteral("0;");
        }
    }

    QString result() const { return m_text; }

private:
    // Held by reference, so a writer must not outlive the settings object it reads.
    const DeviceSettingCalibrationData &m_data;
    QString m_text;
};

int settingInteger(const DeviceSettingCalibrationData &data, Position position, int fallback)
{
    const DeviceSettingsDataValue *row = data.setting(position);
    return row ? conv::integerOr(row->dataValue(), fallback) : fallback;
}
} // namespace

DeviceSettingCalibrationData::DeviceSettingCalibrationData(QObject *parent, const QString &deviceSettingType)
    : DeviceSettingsData(parent, deviceSettingType)
{
    setCalibrationSettings(new DeviceSettingsDataValueList(this, QStringLiteral("calibrationsettings")));
}

void DeviceSettingCalibrationData::setDeviceTypes(const QStringList &deviceTypes)
{
    if (m_deviceTypes == deviceTypes)
        return;
    m_deviceTypes = deviceTypes;
    emit deviceTypesChanged();
}

void DeviceSettingCalibrationData::setCalibrationSettings(DeviceSettingsDataValueList *calibrationSettings)
{
    if (m_calibrationSettings == calibrationSettings)
        return;
    // The guarded pointer turns null when the list is destroyed, and setting() then returns null
    // for every position. A list that is replaced here is not deleted.
    m_calibrationSettings = calibrationSettings;
    emit calibrationSettingsChanged();
}

QString DeviceSettingCalibrationData::settingId(CalibrationPosition position)
{
    const int i = int(position);
    // An integer cast to the enum can lie outside the table; it gives an empty id instead of
    // reading past the end.
    return i >= 0 && i < SettingCount ? QString::fromLatin1(SettingIds[i]) : QString();
}

DeviceSettingsDataValue *DeviceSettingCalibrationData::setting(CalibrationPosition position) const
{
    if (!m_calibrationSettings)
        return nullptr;
    DeviceSettingsDataValue *row = m_calibrationSettings->valueAt(int(position));
    return row && row->valueId() == settingId(position) ? row : nullptr;
}

QString DeviceSettingCalibrationData::transmissionText(DeviceSettingServiceDate *serviceDate,
                                                       const QString &selectedDevice) const
{
    // Without a service date object the place is sent as 0 and the days as 9999, so the line keeps
    // both fields.
    const int servicePlace = serviceDate ? serviceDate->servicePlaceNumber() : 0;
    const int daysLeft = serviceDate ? serviceDate->serviceDaysLeft() : DeviceSettingServiceDate::NoServiceInterval;

    SectionWriter w(*this);
    w.text(QStringLiteral("Service-Data;") + QString::number(servicePlace) + Separator + QString::number(daysLeft)
           + Separator);
    w.dateCode(COSensorDate, Separator);
    w.dateCode(O2SensorDate, LineEnd);

    w.text(QStringLiteral("Pressure-Calibration;0;"));
    w.integer(Pressure1Ref, 70, Separator);
    w.integer(Pressure2Ref, 70, Separator);
    w.integer(PressureCalTime, 180, LineEnd);

    // The temperature section is skipped along with the gas sections, so these models get just the
    // service and pressure lines.
    if (!beacon::hasGasCalibration(selectedDevice))
        return w.result();

    w.text(QStringLiteral("Temperature-Calibration;2;"));
    // The text after the value contains a fixed field of its own: a setting of 250 is sent as
    // "250;300;".
    w.integer(Temp1Ref, 300, QStringLiteral(";300;"));
    w.integer(TempCalTime, 180, LineEnd);

    w.text(QStringLiteral("Gas-Calibration;"));
    w.choice(selectedDevice);
    w.integer(CORef1, 400, Separator);
    w.oxygenReference();
    w.integer(GasCalTime, 180, LineEnd);

    // With all settings in place the text ends here after four lines; models with the second gas
    // calibration get six.
    if (!beacon::hasSecondGasCalibration(selectedDevice))
        return w.result();

    w.text(QStringLiteral("Gas-Calibration-2;"));
    w.integer(CORef2, 1000, Separator);
    w.integer(H2Ref, 800, Separator);
    w.integer(NORef, 200, Separator);
    w.integer(COHRef, 10000, Separator);
    w.integer(SO2Ref, 200, Separator);
    w.integer(XSENSRef, 400, LineEnd);

    w.text(QStringLiteral("Service-Data-2;"));
    w.dateCode(NOSensorDate, Separator);
    w.dateCode(COHSensorDate, Separator);
    w.dateCode(SO2SensorDate, Separator);
    w.dateCode(XSENSSensorDate, LineEnd);
    return w.result();
}

QByteArray DeviceSettingCalibrationData::calibrationBeaconRecord(const DeviceSettingServiceDate *serviceDate,
                                                                 const QString &selectedDevice,
                                                                 const QString &userId) const
{
    QByteArray record(beacon::Size, '\0');
    // Fields whose setting is not where it is expected stay 0.
    auto word = [&](int offset, Position position, int fallback) {
        if (setting(position))
            beacon::putWord(record, offset, settingInteger(*this, position, fallback));
    };
    auto byte = [&](int offset, Position position, int fallback) {
        if (setting(position))
            beacon::putByte(record, offset, settingInteger(*this, position, fallback));
    };

    if (beacon::hasGasCalibration(selectedDevice)) {
        if (const DeviceSettingsDataValue *row = setting(GasCalTime)) {
            int seconds = 0;
            // Units of ten seconds fit the time into one byte: 180 seconds gives 18, and up to
            // 2559 seconds the quotient stays within 255. A value that is not a number is sent as
            // 18, which is the 180 second fallback of the text form.
            beacon::putByte(record, 1, conv::toInteger(row->dataValue(), &seconds) ? seconds / 10 : 18);
        }
        if (const DeviceSettingsDataValue *row = setting(COCalSelect)) {
            const int code = choiceCode(row->dataValue().toString(), selectedDevice);
            // The record has fixed offsets and cannot leave a field out as the text does. The -1
            // of an unknown choice is raised to 0, the code for O2, because its low byte would be
            // sent as 255.
            beacon::putByte(record, 2, qMax(code, 0));
        }
        // Sent as the stored tenths, without the division the text form makes: 209 stays 209.
        byte(3, O2Ref1, 0);
        word(10, CORef1, 400);
    }
    beacon::putServiceAndUser(record, serviceDate, userId);
    beacon::putWord(record, 8,
                    serviceDate ? serviceDate->serviceDaysLeft() : DeviceSettingServiceDate::NoServiceInterval);
    if (beacon::hasSecondGasCalibration(selectedDevice)) {
        word(12, CORef2, 1000);
        word(14, H2Ref, 800);
        word(16, NORef, 200);
        word(18, COHRef, 10000);
        word(20, SO2Ref, 200);
        word(22, XSENSRef, 200);
    }
    byte(24, Pressure1Ref, 0);
    byte(25, Pressure2Ref, 0);
    beacon::putWord(record, 26, 150);
    return record;
}

} // namespace Tamvorin
