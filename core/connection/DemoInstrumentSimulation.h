#pragma once

#include "ConnectionTypes.h"
#include "DemoAnalyserScreen.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace Tamvorin {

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
    static bool isModuleAddress(const QString &address);   // "1" to "4", "211", "610", "530", "333"
    static bool isAnalyserAddress(const QString &address); // "12345", "33445566", "1122334455"
    static bool isInstrumentAddress(const QString &address) { return isModuleAddress(address) || isAnalyserAddress(address); }

    // Values before any request; see reset().
    static constexpr int FirstRequestCounter = 10;
    static constexpr int LastRequestCounter = 40;
    static constexpr quint8 FullBattery = 7;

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
    QDateTime m_now;
    QDateTime m_gasLinePumpStart;
    DemoAnalyserScreen m_screen;
    QByteArray m_firmwareImage;
    int m_announcedFirmwareSize = -1;
    bool m_firmwareClosed = false;
    QByteArray m_installedFirmware;
};

} // namespace Tamvorin
