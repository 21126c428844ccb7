#pragma once

#include "ConnectionTypes.h"
#include "DemoAnalyserScreen.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace Tamvorin {

struct QorbsValueRecord;

// The instruments of the demo transport: sensor modules that answer GATT
// reads and writes like real modules, and three analysers that answer "DATA1"
// with the text protocol and "DISP_" commands with their screen
// (DemoAnalyserScreen). Only bytes: no timers, no connection, so every value
// it produces can be checked directly. Some values move per request (a ramp
// on the modules, a counter and a random number on the analysers) and one
// follows the time since the connect.
class DemoInstrumentSimulation
{
public:
    struct Instrument
    {
        const char *nameSuffix;   // follows the translated "Demo"
        const char *serialNumber;
        const char *address;
        const char *rssi;
        int devicePlatform;       // SelectableDevice::SelectableDeviceType
    };
    // The instruments, in the order a search lists them: the seven of old
    // (modules "1" to "4" and the analysers), then modules named by their type id.
    static const QList<Instrument> &instruments();
    static bool isModuleAddress(const QString &address);   // "1" to "4", "211", "610", "530", "510", "136", "410", "110", "310", "333"
    static bool isAnalyserAddress(const QString &address); // "12345", "33445566", "1122334455"
    static bool isInstrumentAddress(const QString &address) { return isModuleAddress(address) || isAnalyserAddress(address); }

    // Values before any request; see reset().
    static constexpr int FirstRequestCounter = 10;
    static constexpr int LastRequestCounter = 40;
    static constexpr quint8 FullBattery = 7;
    // The room-air module "136": warm-up reads after the connect, reads of a
    // calibration ("Z_SCAL_B_170").
    static constexpr char RoomAirModuleAddress[] = "136";
    static constexpr int RoomAirWarmupReads = 8;
    static constexpr int RoomAirCalibrationReads = 6;
    // The pitot module "410": its offset (hPa) until zeroed, reads of the zeroing ("Z_ZERO").
    static constexpr char PitotModuleAddress[] = "410";
    static constexpr double PitotZeroOffset = 0.015;
    static constexpr int PitotZeroingReads = 2;

    DemoInstrumentSimulation();

    // Ramp at 0 and rising, counter 10, sound 0, battery 7, button 0, indicator 0.
    // The connect time stays.
    void reset();
    // A new connection to one of the instruments: reset() and remember the time.
    void startSession(const QDateTime &now);

    // A GATT read of a module. Error 7 for analysers, unknown addresses and
    // characteristics the module does not have. Reading the first value
    // characteristic moves the ramp of modules "1" and "2" one step and the
    // drift of module "211".
    ErrorType readGatt(const QString &address, const QBluetoothUuid &characteristic, QByteArray &value);
    // A control packet to a module: bytes 2 and 3 (the status word) set sound,
    // button and indicator, which the next value record echoes. Error 2 for
    // module "4", analysers and unknown addresses; error 7 for fewer than 4 bytes.
    // The bacterial-load module "530" also takes "Z_SV_<n>": it reports n until the next connect.
    // The methane module "110" takes "Z_HRV_ACK" (ends an overload) and
    // "Z_HRV_POWERON" (warms up again), the pressure module "310" "Z_ZERO".
    ErrorType writeGatt(const QString &address, const QByteArray &data);
    // The module's side of the firmware update service: the subscription
    // (descriptor write), start 01 (a new image), size 02 lo hi, the image
    // as data writes closed by an empty one, verify 03. indication: what the
    // module indicates on the control point after the write (00 accepts;
    // at verification 81 rejects an image that did not arrive whole);
    // empty for none. Error 7 for analysers and unknown addresses.
    ErrorType writeFirmwareDescriptor(const QString &address);
    ErrorType writeFirmwareService(const QString &address, const QBluetoothUuid &characteristic,
                                   const QByteArray &data, QByteArray &indication);
    // The image of the running transfer, its announced size (-1: none) and
    // the last image the module accepted.
    QByteArray receivedFirmwareImage() const { return m_firmwareImage; }
    int announcedFirmwareSize() const { return m_announcedFirmwareSize; }
    QByteArray installedFirmwareImage() const { return m_installedFirmware; }

    // A serial command to an analyser: "DATA1" gives the next reply; a "DISP_"
    // command presses its key and gives the screen with the next values;
    // anything else error 7. Error 8 (the instrument never answers) for every
    // other address.
    // random: any uniformly distributed number; its low 32 bits are used.
    ErrorType writeSerial(const QString &address, const QByteArray &data, const QDateTime &now, quint64 random,
                          QByteArray &reply);

    // The "DATA1" reply of an analyser for one request, as CR LF lines.
    // requestCounter 10..40, random: low 32 bits used, msSinceConnect: time since
    // the connect (drives the slowly settling pressure of "1122334455").
    static QByteArray analyserReply(const QString &address, int requestCounter, quint64 random,
                                    qint64 msSinceConnect, const QDateTime &now);

    // The rows of an analyser screen: the measured values of a "DATA1" reply
    // with their names and units; title and time from its header lines.
    static QList<DemoAnalyserScreen::Row> screenRows(const QByteArray &data1Reply, QString *title, QString *time);

    // The 22-byte value record a module sends now (no ramp step).
    QByteArray moduleValueRecord(const QString &address) const;

    // The time of the transport, for the modules that follow it (the gas
    // line "333"): set before each read and write.
    void setTime(const QDateTime &now) { m_now = now; }
    // Gas line "333": pumped up to GasLinePressure hPa within GasLinePumpMs
    // after the connect and after each "Z_ZERO", then losing
    // GasLineLossPerMinute hPa a minute; hPa with two decimals.
    static constexpr double GasLinePressure = 160.0;
    static constexpr qint64 GasLinePumpMs = 20000;
    static constexpr double GasLineLossPerMinute = 1.0;
    static double gasLinePressure(qint64 msSincePumpStart);

    float rampValue() const { return m_rampValue; }
    bool isRising() const { return m_rising; }
    int requestCounter() const { return m_requestCounter; }
    quint8 sound() const { return m_sound; }
    quint8 battery() const { return m_battery; }
    quint8 buttonFlag() const { return m_buttonFlag; }
    quint8 indicator() const { return m_indicator; }
    QDateTime connectTime() const { return m_connectTime; }
    const DemoAnalyserScreen &screen() const { return m_screen; }

private:
    void stepRampA();
    void stepRampB();
    void roomAirRecord(QorbsValueRecord &record) const;
    void pitotRecord(QorbsValueRecord &record) const;
    // A read of the first value record of the room-air or pitot module.
    void stepModuleReads(const QString &address);
    // "Z_SCAL_B_170" to the room-air module, "Z_ZERO" to the pitot module.
    void takeModuleCommand(const QString &address, const QByteArray &data);
    void stepGasSensor();
    void stepRoomPressure();

    // Module "110", a methane sensor: after the connect (and after
    // "Z_HRV_POWERON") it warms up for WarmupReads reads (status 15), then
    // reports its raw signal on the clean-air baseline with a gas puff every
    // PuffPeriod reads; every second puff overloads it (status 131) until
    // "Z_HRV_ACK" or a new connect.
    struct GasSensor
    {
        static constexpr int WarmupReads = 6;
        static constexpr int PuffPeriod = 16;
        static constexpr int PuffStart = 6;
        static constexpr double CleanAir = 187.0;
        static constexpr double OverloadRise = 240.0;
        static constexpr quint8 WarmupStatus = 15;
        static constexpr quint8 OverloadStatus = 131;
        int reads = 0;
        bool overloaded = false;
        float raw = 0.0f;
        float concentration = 0.0f;
        quint8 status = WarmupStatus;
    };
    // Module "310", a differential-pressure module between a room and the
    // outside: about -3 Pa with gusts, in hPa; its sensor starts with an
    // offset of 1.4 Pa, which "Z_ZERO" takes away (the module marks its next
    // two values as zeroing).
    struct RoomPressure
    {
        static constexpr quint8 ZeroingStatus = 131;
        int reads = 0;
        double offsetPa = 1.4;
        int zeroingReads = 0;
        float hPa = 0.0f;
        quint8 status = 1;
        void zero()
        {
            offsetPa = 0.0;
            zeroingReads = 2;
        }
    };

    float m_rampValue = 0.0f;
    bool m_rising = true;
    int m_pipeProbeReads = 0; // module "211": reads of its values since the connect
    int m_requestCounter = FirstRequestCounter;
    QDateTime m_connectTime;
    quint8 m_sound = 0;
    quint8 m_battery = FullBattery;
    quint8 m_buttonFlag = 0;
    quint8 m_indicator = 0;
    // What the bacterial-load module reports after a "Z_SV_<n>" command.
    std::optional<float> m_setBacterialLoad;
    // The water-quality module "510": what it measures, its calibration
    // running and its calibration values, read as its second value record.
    struct WaterQualityModule
    {
        static constexpr int CalibrationRecordIndex = 5;
        static constexpr float NominalKFactor = 1.16f;
        static constexpr float NominalPhSlope = -59.16f;
        static constexpr int CalibrationOkRead = 6;
        bool measuresPh = false;
        int reads = 0;
        int readsSinceSwitch = 0;
        QByteArray calibration; // the running calibration command, empty for none
        int calibrationReads = 0;
        float phOffset = 0.0f;
        float phSlope = NominalPhSlope;
        float kFactorLow = NominalKFactor;
        float kFactorHigh = NominalKFactor;

        void command(const QByteArray &text);
        void step(); // one read of its values
        std::array<float, 4> values() const;
        std::array<quint8, 4> statusBytes() const;
        std::array<float, 4> calibrationValues() const;
    };
    WaterQualityModule m_water;
    int m_roomAirReads = 0;
    int m_roomAirCalibrationReads = 0;
    int m_pitotReads = 0;
    double m_pitotZeroOffset = PitotZeroOffset;
    int m_pitotZeroingReads = 0;
    GasSensor m_gasSensor;
    RoomPressure m_roomPressure;
    QDateTime m_now;
    QDateTime m_gasLinePumpStart;
    DemoAnalyserScreen m_screen;
    QByteArray m_firmwareImage;
    int m_announcedFirmwareSize = -1;
    bool m_firmwareClosed = false;
    QByteArray m_installedFirmware;
};

} // namespace Tamvorin
