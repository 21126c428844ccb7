#include "DemoInstrumentSimulation.h"

#include "StoredDataCommands.h"
#include "core/measurement/Data1Description.h"
#include "core/measurement/MeasurementValueDescription.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"
#include "core/measurement/SelectableDevice.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace Tamvorin {

namespace {

constexpr double pi = 3.14159265358979323846;

// What a module tells in its Device Information service, by its address:
// modules "1" to "4", then the modules named by their type id.
struct ModuleInformation
{
    const char *address;
    const char *serialNumber;
    const char *hardwareRevision;
    const char *firmwareRevision;
    bool littleEndian; // the database marks the type of module "4" big-endian
};
constexpr std::array moduleInformation = {
        ModuleInformation{"1", "A10-00001_333-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
        ModuleInformation{"2", "A10-00002_385-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
        ModuleInformation{"3", "A10-00003_280-00000", "0.97_0.98", "1.09.000_XX.0.9.4", true},
        ModuleInformation{"4", "AA0-00004_421-00000", "0.97_0.98", "1.10.000_XX.0.9.4", false},
        // Two-channel temperature probe on the flow and return pipe of a heating.
        ModuleInformation{"211", "A10-00211_211-00000", "0.97_0.98", "1.09.000_XX.0.9.4", true},
        // Anode tester: a steady protective current near 1 mA.
        ModuleInformation{"610", "A10-00610_610-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
        // Bacterial load: a few hundred cfu/ml and three raw values of its optics.
        ModuleInformation{"530", "A10-00530_530-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
        // Pressure module on a gas line pumped up by hand, with a small leak.
        ModuleInformation{"333", "A10-00333_333-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
};
constexpr int PipeProbesModule = 4;
constexpr int AnodeModuleIndex = 5;
constexpr int BacterialLoadModuleIndex = 6;
constexpr int GasLineModuleIndex = 7;
constexpr char manufacturerName[] = "Quelvaris GmbH";
constexpr char softwareRevision[] = "1.00_----";

double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// One state of a burner on fuel oil (No. 2 oil, EL) as an analyser measures
// it: the values follow from oxygen and temperatures by the usual relations,
// so that the demo shows what a real firing shows.
struct OilFiring
{
    double oxygen;                   // Vol. %
    double carbonDioxide;            // Vol. %, CO2max 15.4 % of the fuel
    double excessAir;                // lambda = 21 / (21 - O2)
    double flueGasTemperature;       // deg C
    double airTemperature;           // deg C
    double losses;                   // flue-gas loss qA = dT * (A2 / (21 - O2) + B), A2 0.68, B 0.007
    double efficiencyHi;             // 100 - qA
    double efficiencyHs;             // referred to the gross calorific value (Hs / Hi 1.066)
    double carbonMonoxide;           // ppm
    double carbonMonoxideReferenced; // ppm at 3 % O2
    double carbonMonoxideMgPerKwh;   // about 1.11 mg/kWh per ppm at 3 % O2
    double nitricOxide;              // ppm
    double sulphurDioxide;           // ppm
    double dewPoint;                 // deg C of the flue gas
    int draftPa;                     // chimney draft in Pa (the hPa value is the same)
};

// Each value is rounded as it is sent, and the derived ones are computed
// from the rounded inputs, so that they agree on the screen.
OilFiring oilFiring(int requestCounter, quint64 random)
{
    constexpr double co2Max = 15.4;
    constexpr double a2 = 0.68;
    constexpr double b = 0.007;
    const double n = requestCounter;
    OilFiring f{};
    f.oxygen = rounded(4.5 + double(quint32(random) % 501u) * 0.002, 1);
    f.flueGasTemperature = rounded(165.0 + 4.0 * std::sin(n * 2.0 * pi / 30.0), 1);
    f.airTemperature = rounded(20.0 + 0.5 * std::sin(n), 1);
    const double rest = 21.0 - f.oxygen;
    f.carbonDioxide = rounded(co2Max * rest / 21.0, 1);
    f.excessAir = rounded(21.0 / rest, 2);
    f.losses = rounded((f.flueGasTemperature - f.airTemperature) * (a2 / rest + b), 1);
    f.efficiencyHi = rounded(100.0 - f.losses, 1);
    f.efficiencyHs = rounded(f.efficiencyHi / 1.066, 1);
    f.carbonMonoxide = 18.0 + double(requestCounter % 7);
    f.carbonMonoxideReferenced = std::round(f.carbonMonoxide * 18.0 / rest);
    f.carbonMonoxideMgPerKwh = std::round(f.carbonMonoxideReferenced * 1.11);
    f.nitricOxide = 50.0 + double(requestCounter % 5);
    f.sulphurDioxide = 25.0 + double(requestCounter % 3);
    f.dewPoint = rounded(47.5 - 11.0 * (f.excessAir - 1.0), 1);
    f.draftPa = int(std::lround(12.0 + 3.0 * std::sin(n * 0.7)));
    return f;
}

// Place of a module address in moduleInformation, -1 for every other address.
int moduleIndex(const QString &address)
{
    for (int index = 0; index < int(moduleInformation.size()); ++index) {
        if (address == QLatin1String(moduleInformation[size_t(index)].address))
            return index;
    }
    return -1;
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// A number with a fixed count of decimals, so that a value keeps its
// decimals from one reply to the next.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The same, right-aligned in five places with blanks in front.
QString padded(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 5, 'f', decimals);
}

int hexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return 0;
}

void appendLine(QByteArray &reply, int id, const QString &value)
{
    reply += QByteArray::number(id);
    reply += ';';
    reply += value.toLatin1();
    reply += "\r\n";
}

void appendFixedLines(QByteArray &reply, const char *const *lines, int count)
{
    for (int i = 0; i < count; ++i) {
        reply += lines[i];
        reply += "\r\n";
    }
}

} // namespace

const QList<DemoInstrumentSimulation::Instrument> &DemoInstrumentSimulation::instruments()
{
    static const QList<Instrument> list = {
            {" QORBs DR36", "A10-00001", "1", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs HB88", "A10-00002", "2", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs FY83", "A10-00003", "3", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs WG24", "AA0-00004", "4", "000", SelectableDevice::DeviceType_QorbsModule},
            {" AZUVANTIX R2", "99999", "12345", "005", SelectableDevice::DeviceType_QorbsDevice_BT},
            {" DORVANTIX R2x", "06-46-00003", "33445566", "010", SelectableDevice::DeviceType_QorbsDevice_BT},
            {" M4175 R2", "465099", "1122334455", "001", SelectableDevice::DeviceType_QorbsDevice_BT},
            {" QORBs VT14", "A10-00211", "211", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs LB13", "A10-00610", "610", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs ZQ33", "A10-00530", "530", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs GL33", "A10-00333", "333", "000", SelectableDevice::DeviceType_QorbsModule},
    };
    return list;
}

bool DemoInstrumentSimulation::isModuleAddress(const QString &address)
{
    return moduleIndex(address) >= 0;
}

bool DemoInstrumentSimulation::isAnalyserAddress(const QString &address)
{
    return address == QLatin1String("12345") || address == QLatin1String("33445566")
            || address == QLatin1String("1122334455");
}

DemoInstrumentSimulation::DemoInstrumentSimulation() = default;

void DemoInstrumentSimulation::reset()
{
    m_rampValue = 0.0f;
    m_rising = true;
    m_pipeProbeReads = 0;
    m_setBacterialLoad.reset();
    m_requestCounter = FirstRequestCounter;
    m_sound = 0;
    m_battery = FullBattery;
    m_buttonFlag = 0;
    m_indicator = 0;
    m_screen.reset();
}

void DemoInstrumentSimulation::startSession(const QDateTime &now)
{
    reset();
    m_connectTime = now;
    m_gasLinePumpStart = now;
}

double DemoInstrumentSimulation::gasLinePressure(qint64 msSincePumpStart)
{
    // Pumped by hand in strokes, one every two seconds, ten in all; then the
    // line loses about 1 hPa a minute.
    const qint64 ms = qMax<qint64>(0, msSincePumpStart);
    if (ms < GasLinePumpMs) {
        const int strokes = int(ms / 2000) + 1;
        const double within = double(ms % 2000) / 2000.0;
        const double perStroke = GasLinePressure / 10.0;
        return rounded(perStroke * (strokes - 1) + perStroke * qMin(1.0, within * 4.0), 2);
    }
    return rounded(GasLinePressure - double(ms - GasLinePumpMs) / 60000.0 * GasLineLossPerMinute, 2);
}

// --- sensor modules -------------------------------------------------------------------

void DemoInstrumentSimulation::stepRampA()
{
    // A leak test pressure: rises in big steps to about 1800, drops back below
    // 300 in bigger ones, and so on.
    if (m_rampValue < 300.0f)
        m_rising = true;
    if (m_rampValue > 1800.0f) {
        m_rising = false;
        m_rampValue -= 113.0f;
    } else {
        m_rampValue += m_rising ? 57.0f : -113.0f;
    }
}

void DemoInstrumentSimulation::stepRampB()
{
    // A slow swing between 0 and 100.
    if (m_rampValue <= 0.0f)
        m_rising = true;
    if (m_rampValue >= 100.0f) {
        m_rising = false;
        m_rampValue -= 0.1f;
    } else {
        m_rampValue += m_rising ? 0.1f : -0.1f;
    }
}

QByteArray DemoInstrumentSimulation::moduleValueRecord(const QString &address) const
{
    const int index = moduleIndex(address);
    if (index < 0)
        return QByteArray();
    QorbsValueRecord record;
    switch (index) {
    case 0:
        record.values = {m_rampValue, 99999.0f, 1012.0f, 21.1f};
        record.statusBytes = {1, 1, 1, 1};
        break;
    case 1:
        record.values = {m_rampValue, 99999.0f, 0.0f, 0.0f};
        record.statusBytes = {1, 1, 0, 0};
        break;
    case 2:
        record.values = {48.3f, 27.3f, 15.0f, 0.0f};
        record.statusBytes = {1, 1, 1, 0};
        break;
    case 3:
        record.values = {0.0f, 5.3f, 70.1f, 0.0f};
        record.statusBytes = {1, 1, 1, 0};
        break;
    case AnodeModuleIndex:
        record.values = {0.98f + 0.01f * float(m_requestCounter % 3), 0.0f, 0.0f, 0.0f};
        record.statusBytes = {1, 0, 0, 0};
        break;
    case BacterialLoadModuleIndex:
        record.values = {m_setBacterialLoad.value_or(420.0f), 1834.0f, 1790.0f, 112.0f};
        record.statusBytes = {1, 1, 1, 1};
        break;
    case GasLineModuleIndex: {
        const qint64 ms = m_gasLinePumpStart.isValid() && m_now.isValid() ? m_gasLinePumpStart.msecsTo(m_now) : 0;
        record.values = {float(gasLinePressure(ms)), 99999.0f, 1013.2f, 21.4f};
        record.statusBytes = {1, 1, 1, 1};
        break;
    }
    case PipeProbesModule: {
        // Flow and return a few kelvin apart, both drifting slowly and not in step.
        const double step = m_pipeProbeReads;
        const double flow = 55.0 + 1.5 * std::sin(step * 2.0 * pi / 60.0);
        const double returnFlow = flow - 4.0 - 0.8 * std::sin(step * 2.0 * pi / 45.0);
        record.values = {float(rounded(flow, 1)), float(rounded(returnFlow, 1)), 0.0f, 0.0f};
        record.statusBytes = {1, 1, 0, 0};
        break;
    }
    default:
        break;
    }
    record.bcmStatus = BcmStatus(m_indicator, quint8(m_sound * 16 + m_battery * 2 + m_buttonFlag));
    return encodeQorbsValueRecord(record, moduleInformation[size_t(index)].littleEndian);
}

ErrorType DemoInstrumentSimulation::readGatt(const QString &address, const QBluetoothUuid &characteristic,
                                             QByteArray &value)
{
    value.clear();
    const int index = moduleIndex(address);
    if (index < 0)
        return ErrorType_NotImplemented;
    const ModuleInformation &module = moduleInformation[size_t(index)];

    if (characteristic == QorbsGatt::ManufacturerNameCharacteristic) {
        value = manufacturerName;
    } else if (characteristic == QorbsGatt::SerialNumberCharacteristic) {
        value = module.serialNumber;
    } else if (characteristic == QorbsGatt::HardwareRevisionCharacteristic) {
        value = module.hardwareRevision;
    } else if (characteristic == QorbsGatt::FirmwareRevisionCharacteristic) {
        value = module.firmwareRevision;
    } else if (characteristic == QorbsGatt::SoftwareRevisionCharacteristic) {
        value = softwareRevision;
    } else if (characteristic == QorbsGatt::valueCharacteristic(0)) {
        if (index == 0)
            stepRampA();
        else if (index == 1)
            stepRampB();
        else if (index == PipeProbesModule)
            ++m_pipeProbeReads;
        value = moduleValueRecord(address);
    } else if (qorbsValueIndex(characteristic) > 0) {
        // The demo modules deliver everything in their first record.
    } else {
        return ErrorType_NotImplemented;
    }
    return ErrorType_NoError;
}

ErrorType DemoInstrumentSimulation::writeFirmwareDescriptor(const QString &address)
{
    return moduleIndex(address) >= 0 ? ErrorType_NoError : ErrorType_NotImplemented;
}

ErrorType DemoInstrumentSimulation::writeFirmwareService(const QString &address, const QBluetoothUuid &characteristic,
                                                         const QByteArray &data, QByteArray &indication)
{
    indication.clear();
    if (moduleIndex(address) < 0)
        return ErrorType_NotImplemented;
    const char accepted = '\x00';
    if (characteristic == QorbsGatt::firmwareUpdateImageData()) {
        if (data.isEmpty())
            m_firmwareClosed = true;
        else if (!m_firmwareClosed && m_firmwareImage.size() + data.size() <= 0xFFFF)
            m_firmwareImage.append(data);
        return ErrorType_NoError;
    }
    if (characteristic != QorbsGatt::firmwareUpdateControlPoint())
        return ErrorType_NoError;
    const quint8 command = data.isEmpty() ? 0 : quint8(data.at(0));
    if (command == 0x01) {
        m_firmwareImage.clear();
        m_announcedFirmwareSize = -1;
        m_firmwareClosed = false;
        indication = QByteArray(1, accepted);
    } else if (command == 0x02 && data.size() == 3) {
        m_announcedFirmwareSize = quint8(data.at(1)) | (quint8(data.at(2)) << 8);
        indication = QByteArray(1, accepted);
    } else if (command == 0x03) {
        const bool whole = m_firmwareClosed && !m_firmwareImage.isEmpty()
                && m_firmwareImage.size() == m_announcedFirmwareSize;
        if (whole)
            m_installedFirmware = m_firmwareImage;
        indication = QByteArray(1, whole ? accepted : '\x81');
    }
    return ErrorType_NoError;
}

ErrorType DemoInstrumentSimulation::writeGatt(const QString &address, const QByteArray &data)
{
    const int index = moduleIndex(address);
    if (index < 0 || index == 3)
        return ErrorType_DeviceAccess;
    if (data.size() < 4)
        return ErrorType_NotImplemented;
    // "Z_SV_<n>" after the status word: the bacterial-load module reports n
    // from now on, until the next connect.
    if (index == BacterialLoadModuleIndex && data.size() > 6) {
        const QByteArray command = data.mid(6);
        if (command.startsWith("Z_SV_")) {
            bool ok = false;
            const float value = command.mid(5).toFloat(&ok);
            if (ok)
                m_setBacterialLoad = value;
        }
    }
    // "Z_ZERO": the gas line reads 0 and is pumped up again.
    if (index == GasLineModuleIndex && data.mid(6).startsWith("Z_ZERO"))
        m_gasLinePumpStart = m_now;

    // The status word of the control packet, high byte first, as four hex digits.
    const QByteArray digits = data.mid(2, 2).toHex();
    m_sound = digits.at(0) == '1' ? 0 : quint8(hexDigit(digits.at(0)));
    if (digits.at(1) == '0')
        m_buttonFlag = 0;
    m_indicator = digits.at(2) >= '8' ? quint8(hexDigit(digits.at(2)) * 16 + hexDigit(digits.at(3))) : 0;
    return ErrorType_NoError;
}

// --- analysers ------------------------------------------------------------------------

ErrorType DemoInstrumentSimulation::writeSerial(const QString &address, const QByteArray &data,
                                                const QDateTime &now, quint64 random, QByteArray &reply)
{
    reply.clear();
    if (!isAnalyserAddress(address))
        return ErrorType_Timeout;
    // Settings packages of the device-settings applets are taken and acknowledged.
    if (data.startsWith("SETUP_") || data.startsWith("SETUPEXT_")) {
        reply = QByteArrayLiteral("ACK\r\n");
        return ErrorType_NoError;
    }
    const bool screenRequest = data.startsWith("DISP_");
    if (!isStoredDataRequest(data) && !screenRequest)
        return ErrorType_NotImplemented;
    if (screenRequest && !m_screen.applyCommand(data))
        return ErrorType_NotImplemented;

    ++m_requestCounter;
    if (m_requestCounter > LastRequestCounter)
        m_requestCounter = FirstRequestCounter;
    const qint64 msSinceConnect = m_connectTime.isValid() ? m_connectTime.msecsTo(now) : 0;
    reply = analyserReply(address, m_requestCounter, random, msSinceConnect, now);
    if (screenRequest) {
        QString title;
        QString time;
        const QList<DemoAnalyserScreen::Row> rows = screenRows(reply, &title, &time);
        m_screen.setRowCount(int(rows.size()));
        reply = m_screen.reply(title, time, rows);
    }
    return ErrorType_NoError;
}

QList<DemoAnalyserScreen::Row> DemoInstrumentSimulation::screenRows(const QByteArray &data1Reply, QString *title,
                                                                     QString *time)
{
    static const Data1DescriptionTable descriptions = readData1Descriptions();
    QList<DemoAnalyserScreen::Row> rows;
    const QList<QByteArray> lines = data1Reply.split('\n');
    for (const QByteArray &line : lines) {
        const int separator = line.indexOf(';');
        if (separator <= 0)
            continue;
        bool ok = false;
        const int id = line.left(separator).toInt(&ok);
        const QString value = QString::fromLatin1(line.mid(separator + 1)).trimmed();
        if (!ok)
            continue;
        if (id == 241 && title)
            *title = value;
        else if (id == 2 && time)
            *time = value;
        const Data1Description description = descriptions.value(id);
        if (description.id != id
            || description.category != MeasurementValueDescription::MeasurementCategory_Measured)
            continue;
        QString shown = value;
        if (!description.unit.isEmpty())
            shown += QLatin1Char(' ') + description.unit;
        rows.append({description.name, shown});
    }
    return rows;
}

QByteArray DemoInstrumentSimulation::analyserReply(const QString &address, int requestCounter, quint64 random,
                                                   qint64 msSinceConnect, const QDateTime &now)
{
    const double n = requestCounter;
    const double u = (2000 + double(quint32(random) % 501u)) * 0.01; // 20.00 .. 25.00
    const double t = n * 0.5;
    const double a = std::floor(10.0 * std::sin(n)) * 0.1;
    const double v = std::floor((21.0 - t * 0.5 + u * 0.1) * 10.0) * 0.1;
    const double w = std::floor(u * 10.0 - v);

    const QString date = now.date().toString(QStringLiteral("dd.MM.yy"));
    const QString time = now.time().toString(QStringLiteral("hh:mm:ss"));

    QByteArray reply;
    reply.reserve(512);
    if (address == QLatin1String("12345")) {
        static const char *const header[] = {"240;Quelvaris GmbH", "242;1.03.0",     "243;APR 9 2014",
                                             "244;000000000000000000", "115;10",   "4;1",
                                             "241;AZUVANTIX R2", "248;01-44-00000"};
        appendFixedLines(reply, header, int(std::size(header)));
        appendLine(reply, 1, date);
        appendLine(reply, 2, time);
        appendLine(reply, 12, number(u));
        appendLine(reply, 5, number(t));
        appendLine(reply, 7, number(a));
        appendLine(reply, 9, number(t - a));
        appendLine(reply, 26, number(v));
        appendLine(reply, 27, number(w));
    } else if (address == QLatin1String("33445566")) {
        static const char *const header[] = {"240;Quelvaris GmbH", "242;2.00.8-5",   "243;Oct 18 2016",
                                             "244;00E20060031BCB6071000000",     "115;10",
                                             "4;16000200000000", "241;DORVANTIX R2X", "248;06-46-00003",
                                             "67;No. 2 Oil"};
        appendFixedLines(reply, header, int(std::size(header)));
        appendLine(reply, 1, date);
        appendLine(reply, 2, time);
        const OilFiring firing = oilFiring(requestCounter, random);
        appendLine(reply, 12, fixed(firing.draftPa / 100.0, 2));
        appendLine(reply, 5, fixed(firing.flueGasTemperature, 1));
        appendLine(reply, 7, fixed(firing.airTemperature, 1));
        appendLine(reply, 9, fixed(firing.flueGasTemperature - firing.airTemperature, 1));
        appendLine(reply, 26, fixed(firing.oxygen, 1));
        appendLine(reply, 27, fixed(firing.carbonMonoxide, 0));
        appendLine(reply, 42, fixed(firing.nitricOxide, 0));
        appendLine(reply, 54, fixed(firing.sulphurDioxide, 0));
        // Values the instrument pads with blanks, as it sends them.
        appendLine(reply, 36, padded(firing.carbonDioxide, 1));
        appendLine(reply, 62, padded(firing.efficiencyHi, 1));
        appendLine(reply, 65, padded(firing.excessAir, 2));
        appendLine(reply, 64, padded(firing.losses, 1));
        appendLine(reply, 58, padded(firing.carbonMonoxideReferenced, 0));
        appendLine(reply, 24, padded(firing.dewPoint, 1));
        appendLine(reply, 81, padded(62, 0));
        appendLine(reply, 11, padded(firing.draftPa, 0));
        appendLine(reply, 205, padded(firing.efficiencyHs, 1));
        appendLine(reply, 132, fixed(firing.carbonMonoxideMgPerKwh, 0));
    } else if (address == QLatin1String("1122334455")) {
        static const char *const header[] = {"240;Quelvaris GmbH", "242;1.03.0",     "243;APR 9 2014",
                                             "244;000000000000000000", "115;14",   "4;1",
                                             "241;M4175 R2",       "248;01-44-00000"};
        appendFixedLines(reply, header, int(std::size(header)));
        appendLine(reply, 1, date);
        appendLine(reply, 2, time);
        // A pressure that swings by 5 around 155 after the connect and then
        // settles to a small swing around 150.5, never below 150.
        const double s = std::sin((double(msSinceConnect % 600000) / 1000.0) * 2.0 * pi / 120.0);
        const double m = msSinceConnect < 91000 ? 155.0 + 5.0 * s : 150.5 + 0.49 * s;
        const double d = std::round(std::max(150.0, m) * 100.0) / 100.0;
        appendLine(reply, 12, number(d));
    }
    return reply;
}

} // namespace Tamvorin
