#include "DemoInstrumentSimulation.h"

#include "StoredDataCommands.h"
#include "core/measurement/Data1Description.h"
#include "core/measurement/MeasurementValueDescription.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"
#include "core/measurement/SelectableDevice.h"

#include <QStringList>

#include <algorithm>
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
        // Water quality (conductivity, pH, temperature) in tap water; firmware of the "XX.0.2." line.
        ModuleInformation{"510", "A10-00510_510-00000", "0.97_1.02", "1.09.000_XX.0.2.4", true},
        // Room air: carbon dioxide, temperature and humidity of an occupied room.
        ModuleInformation{"136", "A10-00136_136-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
        // Pitot tube in a ventilation duct: differential pressure, air
        // temperature, barometer and the module's pitot factor.
        ModuleInformation{"410", "A10-00410_410-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
        // Methane sensor: warms up, then a raw signal on its clean-air baseline with gas puffs.
        ModuleInformation{"110", "A10-00110_110-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
        // Differential pressure of a room a few pascal below outside, with gusts.
        ModuleInformation{"310", "A10-00310_310-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
        // Pressure module on a gas line pumped up by hand, with a small leak.
        ModuleInformation{"333", "A10-00333_333-00000", "0.97_1.02", "1.09.000_XX.0.9.7", true},
};
constexpr int PipeProbesModule = 4;
constexpr int AnodeModuleIndex = 5;
constexpr int BacterialLoadModuleIndex = 6;
constexpr int WaterQualityModuleIndex = 7;
constexpr int GasSensorModuleIndex = 10;
constexpr int RoomPressureModuleIndex = 11;
constexpr int GasLineModuleIndex = 12;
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
            {" QORBs ZQ13", "A10-00510", "510", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs LX39", "A10-00136", "136", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs WD13", "A10-00410", "410", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs NJ13", "A10-00110", "110", "000", SelectableDevice::DeviceType_QorbsModule},
            {" QORBs DR13", "A10-00310", "310", "000", SelectableDevice::DeviceType_QorbsModule},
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
    m_water = WaterQualityModule();
    m_roomAirReads = 0;
    m_roomAirCalibrationReads = 0;
    m_pitotReads = 0;
    m_pitotZeroOffset = PitotZeroOffset;
    m_pitotZeroingReads = 0;
    m_gasSensor = GasSensor();
    m_roomPressure = RoomPressure();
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

void DemoInstrumentSimulation::stepGasSensor()
{
    GasSensor &gas = m_gasSensor;
    const int read = gas.reads++;
    if (read < GasSensor::WarmupReads) {
        // The heated sensor settles from above towards its clean-air signal.
        gas.status = GasSensor::WarmupStatus;
        gas.raw = float(rounded(GasSensor::CleanAir + 60.0 * (GasSensor::WarmupReads - read) / GasSensor::WarmupReads, 1));
        gas.concentration = 0.0f;
        return;
    }
    if (gas.overloaded) {
        // Stays overloaded until it is acknowledged.
        gas.status = GasSensor::OverloadStatus;
        gas.raw = float(GasSensor::CleanAir + GasSensor::OverloadRise + 12.0);
        gas.concentration = 10000.0f;
        return;
    }
    // A puff of gas every PuffPeriod reads, every second one strong enough to
    // overload the sensor; between them the clean-air signal with a little noise.
    static constexpr std::array<double, 7> puff = {25.0, 55.0, 90.0, 70.0, 45.0, 22.0, 8.0};
    const int measured = read - GasSensor::WarmupReads;
    const int phase = measured % GasSensor::PuffPeriod - GasSensor::PuffStart;
    const bool strong = (measured / GasSensor::PuffPeriod) % 2 == 1;
    double rise = 0.4 * std::sin(measured * 1.3);
    if (phase >= 0 && phase < int(puff.size()))
        rise += puff[size_t(phase)] * (strong ? 3.2 : 1.0);
    gas.status = 1;
    gas.raw = float(rounded(GasSensor::CleanAir + rise, 1));
    gas.concentration = float(std::max(0.0, std::round(rise * 9.0)));
    if (rise >= GasSensor::OverloadRise) {
        gas.overloaded = true;
        gas.status = GasSensor::OverloadStatus;
    }
}

void DemoInstrumentSimulation::stepRoomPressure()
{
    RoomPressure &room = m_roomPressure;
    const int read = room.reads++;
    // A room below outside by a few pascal, breathing slowly, and now and
    // then a gust of wind (it sucks first, then pushes).
    static constexpr std::array<double, 4> gust = {-1.2, -2.1, -0.8, 0.9};
    double pa = -3.2 + 0.5 * std::sin(read * 2.0 * pi / 13.0);
    const int phase = read % 19 - 11;
    if (phase >= 0 && phase < int(gust.size()))
        pa += gust[size_t(phase)];
    room.hPa = float(rounded((pa + room.offsetPa) / 100.0, 3));
    // While it zeroes, the module marks its value.
    room.status = room.zeroingReads > 0 ? RoomPressure::ZeroingStatus : 1;
    if (room.zeroingReads > 0)
        --room.zeroingReads;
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
    case WaterQualityModuleIndex:
        record.values = m_water.values();
        record.statusBytes = m_water.statusBytes();
        break;
    case GasSensorModuleIndex:
        record.values = {m_gasSensor.concentration, m_gasSensor.raw, 0.0f, 0.0f};
        record.statusBytes = {m_gasSensor.status, m_gasSensor.status, 0, 0};
        break;
    case RoomPressureModuleIndex:
        record.values = {m_roomPressure.hPa, 0.0f, 0.0f, 0.0f};
        record.statusBytes = {m_roomPressure.status, 0, 0, 0};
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
        if (address == QLatin1String(RoomAirModuleAddress))
            roomAirRecord(record);
        else if (address == QLatin1String(PitotModuleAddress))
            pitotRecord(record);
        break;
    }
    record.bcmStatus = BcmStatus(m_indicator, quint8(m_sound * 16 + m_battery * 2 + m_buttonFlag));
    return encodeQorbsValueRecord(record, moduleInformation[size_t(index)].littleEndian);
}

// Room air "136": warm-up after the connect, then carbon dioxide rising slowly
// from about 600 ppm as people breathe, a steady temperature and humidity; a
// fresh-air calibration ("Z_SCAL_B_170") takes some reads.
void DemoInstrumentSimulation::roomAirRecord(QorbsValueRecord &record) const
{
    const double step = m_roomAirReads;
    const double co2 = 600.0 + 0.8 * step + 6.0 * std::sin(step * 2.0 * pi / 17.0);
    const double temperature = 21.4 + 0.3 * std::sin(step * 2.0 * pi / 90.0);
    const double humidity = 45.0 + 2.0 * std::sin(step * 2.0 * pi / 70.0);
    quint8 co2Status = 1;
    if (m_roomAirReads <= RoomAirWarmupReads)
        co2Status = 14; // warming up: no value yet
    else if (m_roomAirCalibrationReads > 0)
        co2Status = 132; // calibrating
    record.values = {float(std::round(co2)), 0.0f, float(rounded(temperature, 1)), float(rounded(humidity, 1))};
    record.statusBytes = {co2Status, 0, 1, 1};
}

// Pitot tube "410" in a duct: about 0.6 hPa with turbulence, plus the
// sensor's small offset until it is zeroed ("Z_ZERO", a couple of reads).
void DemoInstrumentSimulation::pitotRecord(QorbsValueRecord &record) const
{
    const double step = m_pitotReads;
    const double turbulence = 0.04 * std::sin(step * 1.7) + 0.025 * std::sin(step * 0.43 + 1.0)
            + 0.015 * std::sin(step * 3.1 + 2.0);
    const double pressure = 0.6 + turbulence + m_pitotZeroOffset;
    const double temperature = 21.5 + 0.2 * std::sin(step * 2.0 * pi / 50.0);
    const double barometer = 981.3 + 0.1 * std::sin(step * 2.0 * pi / 120.0);
    const quint8 pressureStatus = m_pitotZeroingReads > 0 ? 130 : 1;
    record.values = {float(rounded(pressure, 3)), float(rounded(temperature, 1)), float(rounded(barometer, 1)), 1.0f};
    record.statusBytes = {pressureStatus, 1, 1, 1};
}

void DemoInstrumentSimulation::stepModuleReads(const QString &address)
{
    if (address == QLatin1String(RoomAirModuleAddress)) {
        ++m_roomAirReads;
        if (m_roomAirCalibrationReads > 0)
            --m_roomAirCalibrationReads;
    } else if (address == QLatin1String(PitotModuleAddress)) {
        ++m_pitotReads;
        if (m_pitotZeroingReads > 0 && --m_pitotZeroingReads == 0)
            m_pitotZeroOffset = 0.0;
    }
}

void DemoInstrumentSimulation::takeModuleCommand(const QString &address, const QByteArray &data)
{
    // The command follows the status word and its two bytes of framing.
    const QByteArray command = data.size() > 6 ? data.mid(6) : QByteArray();
    if (address == QLatin1String(RoomAirModuleAddress) && command == "Z_SCAL_B_170"
        && m_roomAirReads > RoomAirWarmupReads)
        m_roomAirCalibrationReads = RoomAirCalibrationReads;
    else if (address == QLatin1String(PitotModuleAddress) && command == "Z_ZERO")
        m_pitotZeroingReads = PitotZeroingReads;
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
        else if (index == WaterQualityModuleIndex)
            m_water.step();
        else if (index == GasSensorModuleIndex)
            stepGasSensor();
        else if (index == RoomPressureModuleIndex)
            stepRoomPressure();
        else
            stepModuleReads(address);
        value = moduleValueRecord(address);
    } else if (index == WaterQualityModuleIndex
               && characteristic == QorbsGatt::valueCharacteristic(WaterQualityModule::CalibrationRecordIndex)) {
        QorbsValueRecord record;
        record.values = m_water.calibrationValues();
        record.statusBytes = {1, 1, 1, 1};
        record.bcmStatus = BcmStatus(m_indicator, quint8(m_sound * 16 + m_battery * 2 + m_buttonFlag));
        value = encodeQorbsValueRecord(record, module.littleEndian);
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
    if (index == WaterQualityModuleIndex && data.size() > 6)
        m_water.command(data.mid(6));

    takeModuleCommand(address, data);

    // The methane sensor: "Z_HRV_ACK" ends an overload, "Z_HRV_POWERON"
    // restarts it (it warms up again). The pressure module: "Z_ZERO" takes
    // away its sensor's offset.
    if (data.size() > 6) {
        const QByteArray command = data.mid(6);
        if (index == GasSensorModuleIndex && command == "Z_HRV_ACK")
            m_gasSensor.overloaded = false;
        else if (index == GasSensorModuleIndex && command == "Z_HRV_POWERON")
            m_gasSensor = GasSensor();
        else if (index == RoomPressureModuleIndex && command == "Z_ZERO")
            m_roomPressure.zero();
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

// --- the water-quality module "510" -------------------------------------------------------

// The module measures one parameter at a time: the other reports the
// countdown of its hold (60 s down to 10 s, two reads a step) and then
// "Measurement on hold", with its last value. A calibration command measures
// its parameter and reports "waiting" (three reads), "stable" (two), "OK"
// with the new calibration values (two), then normal values again.
void DemoInstrumentSimulation::WaterQualityModule::command(const QByteArray &text)
{
    const auto measure = [this](bool ph) {
        measuresPh = ph;
        readsSinceSwitch = 0;
    };
    if (text == "S_MEASUR_E") {
        measure(false);
    } else if (text == "S_MEASUR_P") {
        measure(true);
    } else if (text == "S_EC_DEFAULT") {
        kFactorLow = NominalKFactor;
        kFactorHigh = NominalKFactor;
    } else if (text == "S_PH_DEFAULT") {
        phOffset = 0.0f;
        phSlope = NominalPhSlope;
    } else if (text == "S_ECCALX212880" || text == "S_ECCALX101413" || text == "S_PHCALX10700"
               || text == "S_PHCALX20401" || text == "S_PHCALX41001") {
        calibration = text;
        calibrationReads = 0;
        measure(text.startsWith("S_PH"));
    }
}

void DemoInstrumentSimulation::WaterQualityModule::step()
{
    ++reads;
    ++readsSinceSwitch;
    if (calibration.isEmpty())
        return;
    ++calibrationReads;
    if (calibrationReads == CalibrationOkRead) {
        // The module stores what it found in the solution.
        if (calibration == "S_ECCALX101413")
            kFactorLow = 1.18f;
        else if (calibration == "S_ECCALX212880")
            kFactorHigh = 1.14f;
        else if (calibration == "S_PHCALX10700")
            phOffset = 0.03f;
        else if (calibration == "S_PHCALX20401")
            phSlope = -57.5f;
        else
            phSlope = -58.1f;
    }
    if (calibrationReads > CalibrationOkRead + 1)
        calibration.clear();
}

std::array<float, 4> DemoInstrumentSimulation::WaterQualityModule::values() const
{
    // Tap water: a few hundred µS/cm, slightly alkaline, cool.
    const float drift = 0.5f * float(reads % 7);
    return {512.0f + drift, 7.62f + 0.01f * float(reads % 3), 14.2f, measuresPh ? 1.0f : 0.0f};
}

std::array<quint8, 4> DemoInstrumentSimulation::WaterQualityModule::statusBytes() const
{
    // Hold countdown 172 (60 s) to 182 (10 s), then 170 "Measurement on hold",
    // each with its last value (the odd byte).
    const int countdownStep = std::max(0, readsSinceSwitch - 1) / 2;
    const quint8 held = countdownStep <= 5 ? quint8(173 + 2 * countdownStep) : quint8(171);
    quint8 measured = 1;
    if (!calibration.isEmpty()) {
        const bool ph = calibration.startsWith("S_PH");
        if (calibrationReads < 1)
            measured = 1;
        else if (calibrationReads <= 3)
            measured = ph ? 137 : 149; // waiting, with the value
        else if (calibrationReads < CalibrationOkRead)
            measured = ph ? 139 : 151; // stable, with the value
        else
            measured = ph ? 134 : 146; // OK
    }
    return measuresPh ? std::array<quint8, 4>{held, measured, 1, 1} : std::array<quint8, 4>{measured, held, 1, 1};
}

std::array<float, 4> DemoInstrumentSimulation::WaterQualityModule::calibrationValues() const
{
    return {phOffset, phSlope, kFactorLow, kFactorHigh};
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
