/*
 * Checks the simulated demo instruments through the calls a connection would make: serial commands
 * to analysers, and GATT reads, control packets and firmware writes to modules. The address picks
 * the instrument, and startSession puts the simulation at a known start. From there requests and
 * reads move its state on, so a test's expected values depend on how many calls came before. Time
 * comes in as an argument or through setTime, which makes the expected values repeatable. Small
 * helpers turn raw replies into identifiers with texts, or into decoded value records, and the
 * tests compare those.
 */
#include "TestEnvironment.h"

#include "core/connection/DemoInstrumentSimulation.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Tamvorin;

namespace {

// The fixed connect time for the sessions here. Expected dates, times and pressures are worked out
// as offsets from 10:00:00 on this day, so moving it breaks the texts in
// dateAndTimeFollowTheClock.
const QDateTime Connected(QDate(2024, 3, 5), QTime(10, 0, 0));

// The reply's lines as identifier -> value, in order.
QList<QPair<int, QString>> replyLines(const QByteArray &reply)
{
    // Splits each line at its first semicolon only, so a later semicolon stays in the value. A
    // line without one gives separator -1: left(-1) and mid(0) then both return the whole text,
    // and the identifier is 0 if that text is no number. Empty parts are skipped, so the closing
    // line break adds no entry.
    QList<QPair<int, QString>> lines;
    const QStringList texts = QString::fromLatin1(reply).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString &text : texts) {
        const qsizetype separator = text.indexOf(QLatin1Char(';'));
        lines.append({text.left(separator).toInt(), text.mid(separator + 1)});
    }
    return lines;
}

QString valueOf(const QByteArray &reply, int id)
{
    for (const auto &line : replyLines(reply))
        if (line.first == id)
            return line.second;
    return QStringLiteral("<none>");
}

QByteArray data1(DemoInstrumentSimulation &simulation, const QString &address, quint64 random = 0,
                 qint64 msAfterConnect = 1000)
{
    QByteArray reply;
    const ErrorType error =
            simulation.writeSerial(address, "DATA1", Connected.addMSecs(msAfterConnect), random, reply);
    return error == ErrorType_NoError ? reply : QByteArray("error");
}

// Each call is a real read and moves the module's simulated values on by one step. The second
// argument of the decoder chooses the byte order: module "4" sends big-endian floats, the others
// little-endian. The error code is dropped, so a test that cares about it calls readGatt itself.
QorbsValueRecord readValues(DemoInstrumentSimulation &simulation, const QString &address)
{
    QByteArray value;
    simulation.readGatt(address, QorbsGatt::valueCharacteristic(0), value);
    return decodeQorbsValueRecord(value, address != QLatin1String("4"));
}

// Takes int so that values above 0x7F, such as 0x95, can stand in the braces without a narrowing
// error where char is signed. The cast keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray data;
    for (int b : list)
        data.append(char(b));
    return data;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// for its namesake. Each test builds its own simulation, and a table-driven one builds a new one
// for every row, so neither tests nor rows depend on their order.
class TestDemoInstrumentSimulation : public QObject
{
    Q_OBJECT
private slots:
    void firstReplyAfterConnectUsesCounterEleven();
    void counterRunsFromElevenToFortyAndBack();
    void analysersSendTheirLinesInOrder_data();
    void analysersSendTheirLinesInOrder();
    void oilFiringValuesAgree_data();
    void oilFiringValuesAgree();
    void pressureSettlesAfterTheConnect_data();
    void pressureSettlesAfterTheConnect();
    void dateAndTimeFollowTheClock();
    void analysersAnswerOnlyTheirCommands();
    void modulesRiseAndFallOnEveryRead();
    void slowRampSwingsBetweenZeroAndHundred();
    void modulesSendTheirStaticValues_data();
    void modulesSendTheirStaticValues();
    void statusWordEchoesControlPackets_data();
    void statusWordEchoesControlPackets();
    void controlPacketsAreRefused_data();
    void controlPacketsAreRefused();
    void modulesTellTheirDeviceInformation_data();
    void modulesTellTheirDeviceInformation();
    void newSessionRestartsTheSimulation();
    void pipeProbesDriftAFewKelvinApart();
    void modulesVerifyTheFirmwareTheyReceived_data();
    void modulesVerifyTheFirmwareTheyReceived();
    void analysersHaveNoFirmwareService();
    void bacterialLoadModuleReportsSetValueUntilNextConnect();
    void waterQualityModuleFollowsItsCommands();
    void roomAirModuleWarmsUpAndCalibrates();
    void pitotModuleLosesItsOffsetOnZero();
    void gasSensorWarmsUpPuffsAndOverloads_data();
    void gasSensorWarmsUpPuffsAndOverloads();
    void roomPressureZeroesAwayItsOffset();
    void gasLineIsPumpedUpAndLeaks_data();
    void gasLineIsPumpedUpAndLeaks();
    void gasLineZeroingPumpsItUpAgain();
};

void TestDemoInstrumentSimulation::firstReplyAfterConnectUsesCounterEleven()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    const QByteArray reply = data1(simulation, QStringLiteral("12345"), 0);
    QCOMPARE(simulation.requestCounter(), 11);
    QCOMPARE(valueOf(reply, 5), QStringLiteral("5.5"));
    QCOMPARE(valueOf(reply, 7), QStringLiteral("-1"));
    QCOMPARE(valueOf(reply, 9), QStringLiteral("6.5"));
    // r = 0: u = 20, v = floor((21 - 2.75 + 2) * 10) * 0.1 = 20.2, W = floor(200 - 20.2)
    QCOMPARE(valueOf(reply, 12), QStringLiteral("20"));
    QCOMPARE(valueOf(reply, 26), QStringLiteral("20.2"));
    // 200 - 20.2 = 179.8, and rounding down gives 179, not 180.
    QCOMPARE(valueOf(reply, 27), QStringLiteral("179"));
    QVERIFY(reply.endsWith("\r\n"));
}

void TestDemoInstrumentSimulation::counterRunsFromElevenToFortyAndBack()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    QList<int> counters;
    // 32 requests are one full cycle of 31 counter values plus one. Index 0 gives 11, index 29
    // gives 40, index 30 wraps to 10 and index 31 is at 11 again.
    for (int i = 0; i < 32; ++i) {
        data1(simulation, QStringLiteral("33445566"));
        counters << simulation.requestCounter();
    }
    QCOMPARE(counters.first(), 11);
    QCOMPARE(counters.at(29), 40);
    QCOMPARE(counters.at(30), 10);
    QCOMPARE(counters.at(31), 11);
}

void TestDemoInstrumentSimulation::analysersSendTheirLinesInOrder_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("deviceType");
    QTest::newRow("AZUVANTIX R2") << "12345" << QList<int>{240, 242, 243, 244, 115, 4, 241, 248, 1, 2, 12, 5, 7, 9, 26, 27}
                                  << "AZUVANTIX R2";
    QTest::newRow("DORVANTIX R2x") << "33445566"
                                   << QList<int>{240, 242, 243, 244, 115, 4,  241, 248, 67, 1,  2,  12, 5,  7,  9,
                                                 26,  27,  42,  54,  36,  62, 65,  64,  58, 24, 81, 11, 205, 132}
                                   << "DORVANTIX R2X";
    QTest::newRow("M4175 R2") << "1122334455" << QList<int>{240, 242, 243, 244, 115, 4, 241, 248, 1, 2, 12}
                              << "M4175 R2";
}

void TestDemoInstrumentSimulation::analysersSendTheirLinesInOrder()
{
    QFETCH(QString, address);
    QFETCH(QList<int>, ids);
    QFETCH(QString, deviceType);
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // A random number other than zero is used, so the set and order of lines is checked apart from
    // the simple case r = 0.
    const QByteArray reply = data1(simulation, address, 123456789);
    QList<int> actual;
    for (const auto &line : replyLines(reply))
        actual << line.first;
    QCOMPARE(actual, ids);
    QCOMPARE(valueOf(reply, 241), deviceType);
    QCOMPARE(valueOf(reply, 240), QStringLiteral("Quelvaris GmbH"));
    // Each line feed has to be part of a CR LF pair. If a bare one slipped in, the count of line
    // feeds would exceed the count of pairs.
    QVERIFY(!reply.contains('\n') || reply.count("\r\n") == reply.count('\n'));
}

void TestDemoInstrumentSimulation::oilFiringValuesAgree_data()
{
    // The number of requests sets the counter at which the last reply is made: 1 gives 11, 17
    // gives 27, 29 gives 39 and 31 gives 10, just after the wrap.
    QTest::addColumn<quint64>("random");
    QTest::addColumn<int>("requests");
    QTest::newRow("zero") << quint64(0) << 1;
    QTest::newRow("500, later") << quint64(500) << 17;
    QTest::newRow("501 wraps") << quint64(501) << 29;
    // The cast comes before the shift so that the shift is done in 64 bits; the upper half is all
    // ones and the lower half is 250.
    QTest::newRow("high bits ignored") << (quint64(0xFFFFFFFF) << 32 | 250) << 5;
    QTest::newRow("all ones") << ~quint64(0) << 31;
}

// The demo analyser on fuel oil shows one firing: CO2, excess air, losses,
// efficiency and referenced CO follow from its O2 and temperatures, and
// both draft values say the same.
void TestDemoInstrumentSimulation::oilFiringValuesAgree()
{
    QFETCH(quint64, random);
    QFETCH(int, requests);
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    QByteArray reply;
    // The replies before the last one only bring the counter to the wanted position; the checks
    // below look at the last reply alone.
    for (int i = 0; i < requests; ++i)
        reply = data1(simulation, QStringLiteral("33445566"), random);
    const auto value = [&](int id) { return valueOf(reply, id).trimmed().toDouble(); };

    const double o2 = value(26);
    QVERIFY(o2 >= 4.5 && o2 <= 5.5);
    // All the formulas below share this distance to 21 % oxygen. With O2 = 5.0 it is 16.0, which
    // gives CO2 = 15.4 * 16 / 21 = 11.73 and excess air = 21 / 16 = 1.3125. The tolerances of 0.05
    // and 0.005 are half a step of one and of two decimals.
    const double rest = 21.0 - o2;
    QVERIFY(qAbs(value(36) - 15.4 * rest / 21.0) <= 0.05);
    QVERIFY(qAbs(value(65) - 21.0 / rest) <= 0.005);
    QCOMPARE(value(9), value(5) - value(7));
    QVERIFY(qAbs(value(64) - value(9) * (0.68 / rest + 0.007)) <= 0.05);
    QVERIFY(qAbs(value(62) + value(64) - 100.0) <= 0.05);
    QVERIFY(value(205) < value(62));
    // CO is referred to 3 % oxygen, where 21 - 3 = 18. At O2 = 5.0 the factor is 18 / 16 = 1.125,
    // so 100 becomes 112.5; the tolerance of 0.5 allows for a whole number in the reply.
    QVERIFY(qAbs(value(58) - value(27) * 18.0 / rest) <= 0.5);
    QVERIFY(value(5) > 150.0 && value(5) < 180.0);
    // The two draft lines differ by a factor of 100. Both sides are rounded to whole numbers,
    // because the product of a decimal fraction and 100 is seldom exact in binary.
    QCOMPARE(qRound(value(12) * 100.0), qRound(value(11)));
    // Every value keeps its decimals from one reply to the next.
    QCOMPARE(valueOf(reply, 26).section(QLatin1Char('.'), 1).size(), 1);
    // Counts the characters after the point, so a value such as -0.10 has to keep its trailing
    // zero. A text without a point would give 0.
    QCOMPARE(valueOf(reply, 12).section(QLatin1Char('.'), 1).size(), 2);
}

void TestDemoInstrumentSimulation::pressureSettlesAfterTheConnect_data()
{
    // The rows fit a swing with a period of 120 s: during the first two minutes 155 plus or minus
    // 5, after that 150.5 plus or minus 0.49. A quarter of the period is the top and three
    // quarters the bottom. 630 s is five periods and 30 s, so it shows the top again.
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("pressure");
    QTest::newRow("at connect") << qint64(0) << "155";
    QTest::newRow("quarter swing") << qint64(30000) << "160";
    QTest::newRow("three quarters") << qint64(90000) << "150";
    QTest::newRow("settled") << qint64(120000) << "150.5";
    QTest::newRow("settled, top") << qint64(150000) << "150.99";
    QTest::newRow("settled, bottom") << qint64(210000) << "150.01";
    QTest::newRow("after ten minutes") << qint64(630000) << "150.99";
}

void TestDemoInstrumentSimulation::pressureSettlesAfterTheConnect()
{
    QFETCH(qint64, ms);
    QFETCH(QString, pressure);
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // The pressure depends on the time passed with the request, measured from startSession. A
    // single request is enough, however late it comes. The comparison is on the text, so the
    // number of decimals counts too.
    const QString value = valueOf(data1(simulation, QStringLiteral("1122334455"), 0, ms), 12);
    QCOMPARE(value, pressure);
    QVERIFY(value.toDouble() >= 150.0);
}

void TestDemoInstrumentSimulation::dateAndTimeFollowTheClock()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // 3723000 ms are 1 h 2 min 3 s after the connect, so 10:00:00 becomes 11:02:03. The reply has
    // to use the time it is given and not the computer's clock.
    const QByteArray reply = data1(simulation, QStringLiteral("12345"), 0, 3723000);
    QCOMPARE(valueOf(reply, 1), QStringLiteral("05.03.24"));
    QCOMPARE(valueOf(reply, 2), QStringLiteral("11:02:03"));
}

void TestDemoInstrumentSimulation::analysersAnswerOnlyTheirCommands()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // Starts with content, so the check for an empty reply shows that a refused command clears the
    // buffer instead of leaving the old reply in it.
    QByteArray reply("x");
    // Screen commands have their own test (tst_demoanalyserscreen).
    QCOMPARE(simulation.writeSerial(QStringLiteral("12345"), "DATA2", Connected, 0, reply), ErrorType_NotImplemented);
    QVERIFY(reply.isEmpty());
    // A refused command does not count as a request: the counter is still at its start value of
    // 10.
    QCOMPARE(simulation.requestCounter(), 10);
    // On the serial side a module address and an unknown address both look like an instrument that
    // does not answer, hence the timeout. An analyser that gets a command it does not know reports
    // that it is not implemented.
    QCOMPARE(simulation.writeSerial(QStringLiteral("1"), "DATA1", Connected, 0, reply), ErrorType_Timeout);
    QCOMPARE(simulation.writeSerial(QStringLiteral("99"), "DATA1", Connected, 0, reply), ErrorType_Timeout);
    QByteArray value;
    QCOMPARE(simulation.readGatt(QStringLiteral("12345"), QorbsGatt::valueCharacteristic(0), value),
             ErrorType_NotImplemented);
}

void TestDemoInstrumentSimulation::modulesRiseAndFallOnEveryRead()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // The first read already returns one step, not 0. The values are small whole numbers, which
    // float holds exactly, so they can be compared without a tolerance.
    QCOMPARE(readValues(simulation, QStringLiteral("1")).values[0], 57.0f);
    QCOMPARE(readValues(simulation, QStringLiteral("1")).values[0], 114.0f);
    float previous = 114.0f;
    float peak = 0.0f;
    // These are reads 3 to 42. The 31st read gives 1767, still under 1800, so the ramp climbs once
    // more to 1824. The ten reads after that fall by 113 each, which leaves 694 at the end of the
    // loop.
    for (int i = 0; i < 40; ++i) {
        const float value = readValues(simulation, QStringLiteral("1")).values[0];
        peak = qMax(peak, value);
        previous = value;
    }
    QCOMPARE(peak, 1824.0f); // 32 steps of 57 pass 1800
    // Then it falls by 113 per read until it is below 300, and rises again.
    QVERIFY(!simulation.isRising());
    float value = previous;
    // Goes 694, 581, 468, 355, 242. The turn happens only once a value below 300 has been sent, so
    // the next read is 242 + 57 = 299.
    while (value >= 300.0f) {
        const float next = readValues(simulation, QStringLiteral("1")).values[0];
        QCOMPARE(next, value - 113.0f);
        value = next;
    }
    QCOMPARE(readValues(simulation, QStringLiteral("1")).values[0], value + 57.0f);
}

void TestDemoInstrumentSimulation::slowRampSwingsBetweenZeroAndHundred()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    float low = 1000.0f;
    float high = -1000.0f;
    bool fell = false;
    // The first value of this module is 0.1. At such a step a climb to 100 takes about 1000 reads,
    // so 2500 leave room for the way up and the way back.
    for (int i = 0; i < 2500; ++i) {
        const float value = readValues(simulation, QStringLiteral("2")).values[0];
        low = qMin(low, value);
        high = qMax(high, value);
        fell = fell || !simulation.isRising();
    }
    QVERIFY(fell);
    // The limits are a little wider than 0 and 100, because adding a fraction like 0.1 many times
    // builds up rounding error in float and the ramp may pass its limit by a step before it turns.
    QVERIFY(high >= 99.9f && high < 100.2f);
    QVERIFY(low > -0.2f);
}

void TestDemoInstrumentSimulation::modulesSendTheirStaticValues_data()
{
    // These are the values of the first read in a session; a ramp such as that of module "1" would
    // give another value on the second. Channels with status 0 carry 0.0 here, but 0.0 alone does
    // not mean unused: the first value of module "4" is 0.0 with status 1.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QList<int>>("status");
    QTest::newRow("1") << "1" << QList<float>{57.0f, 99999.0f, 1012.0f, 21.1f} << QList<int>{1, 1, 1, 1};
    QTest::newRow("2") << "2" << QList<float>{0.1f, 99999.0f, 0.0f, 0.0f} << QList<int>{1, 1, 0, 0};
    QTest::newRow("3") << "3" << QList<float>{48.3f, 27.3f, 15.0f, 0.0f} << QList<int>{1, 1, 1, 0};
    QTest::newRow("4 big-endian") << "4" << QList<float>{0.0f, 5.3f, 70.1f, 0.0f} << QList<int>{1, 1, 1, 0};
    QTest::newRow("610 anode tester") << "610" << QList<float>{0.99f, 0.0f, 0.0f, 0.0f} << QList<int>{1, 0, 0, 0};
    QTest::newRow("530 bacterial load") << "530" << QList<float>{420.0f, 1834.0f, 1790.0f, 112.0f}
                                       << QList<int>{1, 1, 1, 1};
}

void TestDemoInstrumentSimulation::modulesSendTheirStaticValues()
{
    QFETCH(QString, address);
    QFETCH(QList<float>, values);
    QFETCH(QList<int>, status);
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    QByteArray raw;
    QCOMPARE(simulation.readGatt(address, QorbsGatt::valueCharacteristic(0), raw), ErrorType_NoError);
    // Checked before decoding, so a record of the wrong length is reported as that and not as odd
    // values.
    QCOMPARE(raw.size(), QorbsValueRecord::Size);
    const QorbsValueRecord record = decodeQorbsValueRecord(raw, address != QLatin1String("4"));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(record.values[size_t(i)], values.at(i));
        QCOMPARE(int(record.statusBytes[size_t(i)]), status.at(i));
    }
    // Full battery, no sound, no button, indicator off.
    QCOMPARE(raw.right(2), QByteArray("\x0E\x00", 2));
    // The battery level sits in bits 1 to 3 of the first status byte: the full level 7 shifted by
    // one is 0x0E. The upper four bits are the sound, here 0.
    QCOMPARE(record.bcmStatus.batteryPercent(), 100);
}

void TestDemoInstrumentSimulation::statusWordEchoesControlPackets_data()
{
    // The upper digit of the packet's third byte becomes the upper digit of the first status byte,
    // above the battery bits: 0x30 gives 0x30 + 0x0E = 0x3E. The fourth byte comes back as the
    // second status byte if its top bit is set, as in 0x95 and 0x81; 0x20 and 0x7F come back as
    // 0x00.
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QByteArray>("statusBytes");
    QTest::newRow("sound 3, indicator") << bytes({0x04, 0x01, 0x30, 0x95}) << bytes({0x3E, 0x95});
    QTest::newRow("digit 1 means silence") << bytes({0x04, 0x01, 0x10, 0x20}) << bytes({0x0E, 0x00});
    QTest::newRow("sound 15, indicator off") << bytes({0x04, 0x01, 0xF1, 0x7F}) << bytes({0xFE, 0x00});
    // A command after the first four bytes does not change how the sound and the indicator are
    // taken.
    QTest::newRow("packet with command") << bytes({0x0B, 0x01, 0x20, 0x81, 0x06, 0xFD, 'Z'}) << bytes({0x2E, 0x81});
}

void TestDemoInstrumentSimulation::statusWordEchoesControlPackets()
{
    QFETCH(QByteArray, packet);
    QFETCH(QByteArray, statusBytes);
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    QCOMPARE(simulation.writeGatt(QStringLiteral("2"), packet), ErrorType_NoError);
    QByteArray raw;
    simulation.readGatt(QStringLiteral("2"), QorbsGatt::valueCharacteristic(0), raw);
    QCOMPARE(raw.right(2), statusBytes);
}

void TestDemoInstrumentSimulation::controlPacketsAreRefused_data()
{
    // The rows also fix the order of the checks. Module "4" gets the access error even for a
    // one-byte packet, so the address is looked at before the length; only a module that takes
    // control packets can complain that one is too short.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<int>("error");
    QTest::newRow("too short") << "1" << bytes({0x04, 0x01, 0x30}) << int(ErrorType_NotImplemented);
    QTest::newRow("module 4") << "4" << bytes({0x04, 0x01, 0x30, 0x95}) << int(ErrorType_DeviceAccess);
    QTest::newRow("analyser") << "12345" << bytes({0x04, 0x01, 0x30, 0x95}) << int(ErrorType_DeviceAccess);
    QTest::newRow("module 4, too short") << "4" << bytes({0x04}) << int(ErrorType_DeviceAccess);
}

void TestDemoInstrumentSimulation::controlPacketsAreRefused()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, packet);
    QFETCH(int, error);
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // The table holds the error as an int, so the enum needs no registration as a metatype; the
    // result is cast to match.
    QCOMPARE(int(simulation.writeGatt(address, packet)), error);
    // A refused packet must leave no trace: the sound 3 asked for by 0x30 is not taken over.
    QCOMPARE(int(simulation.sound()), 0);
}

void TestDemoInstrumentSimulation::modulesTellTheirDeviceInformation_data()
{
    // An error of 0 means success. The address appears in the serial number, filled up to five
    // digits: "211" gives 00211. A further value characteristic that has nothing to tell succeeds
    // with an empty value, while the control and model number characteristics are refused.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QBluetoothUuid>("characteristic");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("value");
    const QBluetoothUuid serial = QorbsGatt::SerialNumberCharacteristic;
    QTest::newRow("1 serial") << "1" << serial << 0 << QByteArray("A10-00001_333-00000");
    QTest::newRow("2 serial") << "2" << serial << 0 << QByteArray("A10-00002_385-00000");
    QTest::newRow("3 serial") << "3" << serial << 0 << QByteArray("A10-00003_280-00000");
    QTest::newRow("4 serial") << "4" << serial << 0 << QByteArray("AA0-00004_421-00000");
    QTest::newRow("211 serial") << "211" << serial << 0 << QByteArray("A10-00211_211-00000");
    QTest::newRow("136 serial") << "136" << serial << 0 << QByteArray("A10-00136_136-00000");
    QTest::newRow("410 serial") << "410" << serial << 0 << QByteArray("A10-00410_410-00000");
    QTest::newRow("211 firmware") << "211" << QorbsGatt::FirmwareRevisionCharacteristic << 0
                                  << QByteArray("1.09.000_XX.0.9.4");
    QTest::newRow("not a module: 21") << "21" << serial << int(ErrorType_NotImplemented) << QByteArray();
    QTest::newRow("manufacturer") << "3" << QorbsGatt::ManufacturerNameCharacteristic << 0
                                  << QByteArray("Quelvaris GmbH");
    QTest::newRow("1 hardware") << "1" << QorbsGatt::HardwareRevisionCharacteristic << 0 << QByteArray("0.97_1.02");
    QTest::newRow("4 hardware") << "4" << QorbsGatt::HardwareRevisionCharacteristic << 0 << QByteArray("0.97_0.98");
    QTest::newRow("1 firmware") << "1" << QorbsGatt::FirmwareRevisionCharacteristic << 0
                                << QByteArray("1.09.000_XX.0.9.7");
    QTest::newRow("3 firmware") << "3" << QorbsGatt::FirmwareRevisionCharacteristic << 0
                                << QByteArray("1.09.000_XX.0.9.4");
    QTest::newRow("4 firmware") << "4" << QorbsGatt::FirmwareRevisionCharacteristic << 0
                                << QByteArray("1.10.000_XX.0.9.4");
    QTest::newRow("boot loader") << "2" << QorbsGatt::SoftwareRevisionCharacteristic << 0 << QByteArray("1.00_----");
    QTest::newRow("further value") << "1" << QorbsGatt::valueCharacteristic(5) << 0 << QByteArray();
    QTest::newRow("last value") << "4" << QorbsGatt::valueCharacteristic(9) << 0 << QByteArray();
    QTest::newRow("control") << "1" << QorbsGatt::controlCharacteristic() << int(ErrorType_NotImplemented)
                             << QByteArray();
    QTest::newRow("model number") << "1" << QorbsGatt::ModelNumberCharacteristic << int(ErrorType_NotImplemented)
                                  << QByteArray();
}

void TestDemoInstrumentSimulation::modulesTellTheirDeviceInformation()
{
    QFETCH(QString, address);
    QFETCH(QBluetoothUuid, characteristic);
    QFETCH(int, error);
    QFETCH(QByteArray, value);
    DemoInstrumentSimulation simulation;
    // Filled beforehand, so the rows that expect an empty value prove that it was cleared, on an
    // error too. No session is started here: the device information does not need one.
    QByteArray actual("x");
    QCOMPARE(int(simulation.readGatt(address, characteristic, actual)), error);
    QCOMPARE(actual, value);
    // The serial numbers name the module types of the description database.
    if (characteristic == QorbsGatt::SerialNumberCharacteristic && error == 0)
        QVERIFY(isQorbsModuleSerialNumber(actual));
}

void TestDemoInstrumentSimulation::newSessionRestartsTheSimulation()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // The read, the request and the control packet first move the ramp, the counter, the sound and
    // the indicator away from their start values. Without them the checks below would pass even if
    // startSession reset nothing.
    readValues(simulation, QStringLiteral("1"));
    data1(simulation, QStringLiteral("12345"));
    simulation.writeGatt(QStringLiteral("1"), bytes({0x04, 0x01, 0x30, 0x95}));
    simulation.startSession(Connected.addSecs(60));
    QCOMPARE(simulation.rampValue(), 0.0f);
    QVERIFY(simulation.isRising());
    QCOMPARE(simulation.requestCounter(), 10);
    QCOMPARE(int(simulation.sound()), 0);
    QCOMPARE(int(simulation.indicator()), 0);
    QCOMPARE(int(simulation.battery()), 7);
    QCOMPARE(simulation.connectTime(), Connected.addSecs(60));
}

void TestDemoInstrumentSimulation::pipeProbesDriftAFewKelvinApart()
{
    const QString address = QStringLiteral("211");
    QVERIFY(DemoInstrumentSimulation::isModuleAddress(address));
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // Sets keep each distinct value once, so their sizes after the loop tell how many different
    // temperatures were sent. A module stuck on one value would end with a size of 1.
    QSet<float> flows;
    QSet<float> returns;
    for (int read = 1; read <= 180; ++read) {
        QByteArray raw;
        QCOMPARE(simulation.readGatt(address, QorbsGatt::valueCharacteristic(0), raw), ErrorType_NoError);
        const QorbsValueRecord record = decodeQorbsValueRecord(raw, true);
        const float flow = record.values[0];
        const float back = record.values[1];
        // The flow has to stay warmer than the return in every single read, and a failure prints
        // both temperatures, since the difference alone would not show which one strayed.
        QVERIFY2(flow - back >= 2.5f && flow - back <= 5.5f, qPrintable(QStringLiteral("%1 / %2").arg(flow).arg(back)));
        QVERIFY(flow > 50.0f && flow < 60.0f);
        // One decimal, as the probe's range sends it.
        QCOMPARE(std::round(flow * 10.0f) / 10.0f, flow);
        QCOMPARE(int(record.statusBytes[0]), 1);
        QCOMPARE(int(record.statusBytes[1]), 1);
        // The probe sends two values only, so the third channel has status 0.
        QCOMPARE(int(record.statusBytes[2]), 0);
        flows.insert(flow);
        returns.insert(back);
    }
    // Both drift, and not in step: the difference changes too.
    QVERIFY(flows.size() > 10);
    // A change in one temperature alone is not enough; the return needs more than ten different
    // values of its own.
    QVERIFY(returns.size() > 10);
    // Control packets reach it as a real module's.
    QCOMPARE(simulation.writeGatt(address, bytes({0x04, 0x01, 0x30, 0x95})), ErrorType_NoError);
    // A new connect starts the drift again.
    QByteArray first;
    // The two sessions start 60 s apart, yet their first values have to match: the drift counts
    // reads since the connect and does not follow the clock. The 180 reads before must leave
    // nothing behind either.
    simulation.startSession(Connected.addSecs(60));
    simulation.readGatt(address, QorbsGatt::valueCharacteristic(0), first);
    DemoInstrumentSimulation fresh;
    fresh.startSession(Connected);
    QByteArray freshFirst;
    fresh.readGatt(address, QorbsGatt::valueCharacteristic(0), freshFirst);
    QCOMPARE(first.left(8), freshFirst.left(8));
}

void TestDemoInstrumentSimulation::modulesVerifyTheFirmwareTheyReceived_data()
{
    // The verdict is 00 for an accepted image and 81 for a refused one. Acceptance takes the
    // announced number of bytes and the closing empty packet. The last row shows that equal sizes
    // are not enough: 0 announced and 0 received is still refused.
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("verdict");
    QTest::newRow("whole image") << "1" << 45 << 45 << true << QByteArray::fromHex("00");
    QTest::newRow("module 4 too") << "4" << 4 << 4 << true << QByteArray::fromHex("00");
    QTest::newRow("short image") << "2" << 45 << 44 << true << QByteArray::fromHex("81");
    QTest::newRow("not closed") << "3" << 45 << 45 << false << QByteArray::fromHex("81");
    QTest::newRow("nothing") << "1" << 0 << 0 << true << QByteArray::fromHex("81");
}

void TestDemoInstrumentSimulation::modulesVerifyTheFirmwareTheyReceived()
{
    QFETCH(QString, address);
    QFETCH(int, announced);
    QFETCH(int, sent);
    QFETCH(bool, closed);
    QFETCH(QByteArray, verdict);
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // The update uses two characteristics: commands go to the control point and are answered with
    // an indication, while the image bytes go to the data characteristic.
    const QBluetoothUuid control = QorbsGatt::firmwareUpdateControlPoint();
    const QBluetoothUuid data = QorbsGatt::firmwareUpdateImageData();
    QByteArray indication;
    // The order matters from here on: the descriptor, command 01 to begin, command 02 with the
    // size, the image, an empty data packet to close it, and command 03 to ask for the verdict.
    QCOMPARE(simulation.writeFirmwareDescriptor(address), ErrorType_NoError);
    QCOMPARE(simulation.writeFirmwareService(address, control, QByteArray::fromHex("01"), indication), ErrorType_NoError);
    QCOMPARE(indication, QByteArray::fromHex("00"));
    QByteArray size(1, '\x02');
    // The size follows the command byte with its low byte first: 45 becomes 02 2D 00. Two bytes
    // limit it to 65535.
    size.append(char(announced & 0xFF)).append(char(announced >> 8));
    simulation.writeFirmwareService(address, control, size, indication);
    QCOMPARE(indication, QByteArray::fromHex("00"));
    QCOMPARE(simulation.announcedFirmwareSize(), announced);
    QByteArray image;
    // Each byte holds its own position, so a packet that is lost, doubled or swapped shows when
    // the images are compared.
    for (int i = 0; i < sent; ++i)
        image.append(char(i));
    // Sends packets of 20 bytes; mid() shortens the last one, so 45 bytes go out as 20, 20 and 5.
    // With nothing to send the loop does not run at all.
    for (int offset = 0; offset < sent; offset += 20) {
        simulation.writeFirmwareService(address, data, image.mid(offset, 20), indication);
        // Data packets are not answered. The variable still held the reply to the size command, so
        // this also proves that each write clears it.
        QVERIFY(indication.isEmpty());
    }
    // An empty packet marks the end of the image. Leaving it out makes the verdict negative even
    // if every byte arrived.
    if (closed)
        simulation.writeFirmwareService(address, data, QByteArray(), indication);
    simulation.writeFirmwareService(address, control, QByteArray::fromHex("03"), indication);
    QCOMPARE(indication, verdict);
    // The received bytes are kept whatever the verdict was; only an accepted image counts as
    // installed, and otherwise the installed one stays empty.
    QCOMPARE(simulation.receivedFirmwareImage(), image);
    QCOMPARE(simulation.installedFirmwareImage(), verdict == QByteArray::fromHex("00") ? image : QByteArray());
}

void TestDemoInstrumentSimulation::analysersHaveNoFirmwareService()
{
    DemoInstrumentSimulation simulation;
    QByteArray indication;
    // Both ways into the update are tried, because a caller may start with either the descriptor
    // or the control point. The refused command must not produce an indication.
    QCOMPARE(simulation.writeFirmwareDescriptor(QStringLiteral("12345")), ErrorType_NotImplemented);
    QCOMPARE(simulation.writeFirmwareService(QStringLiteral("12345"), QorbsGatt::firmwareUpdateControlPoint(),
                                             QByteArray::fromHex("01"), indication),
             ErrorType_NotImplemented);
    QVERIFY(indication.isEmpty());
}

void TestDemoInstrumentSimulation::bacterialLoadModuleReportsSetValueUntilNextConnect()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    const QString module = QStringLiteral("530");
    QCOMPARE(readValues(simulation, module).values[0], 420.0f);

    // A command that is no set value changes nothing; the sound of the status word is taken.
    QByteArray packet = bytes({0x0B, 0x01, 0x20, 0x81, 0x07, 0xFD}) + QByteArray("Z_ZERO");
    QCOMPARE(simulation.writeGatt(module, packet), ErrorType_NoError);
    QCOMPARE(readValues(simulation, module).values[0], 420.0f);
    // The sound comes from the upper digit of the third packet byte, 0x20. It is taken although
    // the command behind it does nothing here.
    QCOMPARE(int(simulation.sound()), 2);

    packet = bytes({0x0E, 0x01, 0x20, 0x81, 0x0A, 0xFD}) + QByteArray("Z_SV_5532");
    QCOMPARE(simulation.writeGatt(module, packet), ErrorType_NoError);
    // The digits after "Z_SV_" replace the first value only; the second one stays at 1834.
    QCOMPARE(readValues(simulation, module).values[0], 5532.0f);
    QCOMPARE(readValues(simulation, module).values[1], 1834.0f);
    // Another module does not take it.
    QCOMPARE(simulation.writeGatt(QStringLiteral("610"), packet), ErrorType_NoError);
    QCOMPARE(readValues(simulation, QStringLiteral("610")).values[0], 0.99f);

    // The set value belongs to the session, so a reconnect brings back 420.
    simulation.startSession(Connected.addSecs(60));
    QCOMPARE(readValues(simulation, module).values[0], 420.0f);
}

// The water-quality module "510": it measures the parameter it was told,
// counts the other one down to "on hold" (with its last value), answers a
// calibration command with its reports and new factors, and restores the
// nominal factors on a factory reset.
void TestDemoInstrumentSimulation::waterQualityModuleFollowsItsCommands()
{
    const QString module = QStringLiteral("510");
    DemoInstrumentSimulation simulation;
    const auto command = [&](const QByteArray &text) {
        // The two length bytes follow from the text: "S_MEASUR_P" has 10 characters, which gives
        // 15 in the first byte and 11 in the fifth.
        const QByteArray packet = bytes({int(text.size()) + 5, 0x01, 0x10, 0x00, int(text.size()) + 1, 0xFD}) + text;
        // QCOMPARE returns from the function it stands in, which is this lambda. A refused packet
        // therefore marks the test as failed, but the steps after it still run.
        QCOMPARE(simulation.writeGatt(module, packet), ErrorType_NoError);
    };
    // The calibration factors are in value characteristic 5, not in characteristic 0, which
    // readValues reads.
    const auto calibrationRecord = [&]() {
        QByteArray value;
        simulation.readGatt(module, QorbsGatt::valueCharacteristic(5), value);
        return decodeQorbsValueRecord(value, true);
    };
    simulation.startSession(Connected);
    QVERIFY(DemoInstrumentSimulation::isModuleAddress(module));
    QByteArray firmware;
    simulation.readGatt(module, QorbsGatt::FirmwareRevisionCharacteristic, firmware);
    QVERIFY(firmware.contains("XX.0.2."));

    // Tap water; EC measured, pH counting down 60 s (173) to 10 s (183), then on hold (171).
    QList<int> phBytes;
    QorbsValueRecord record;
    // Each of the six countdown states lasts two reads: 173 stands for 60 s, 175 for 50 s and so
    // on to 183 for 10 s. That makes twelve reads, and two more show that "on hold" lasts.
    for (int read = 0; read < 14; ++read) {
        record = readValues(simulation, module);
        QCOMPARE(int(record.statusBytes[0]), 1);
        phBytes << record.statusBytes[1];
    }
    QCOMPARE(phBytes, (QList<int>{173, 173, 175, 175, 177, 177, 179, 179, 181, 181, 183, 183, 171, 171}));
    QVERIFY(record.values[0] > 500.0f && record.values[0] < 520.0f);
    QVERIFY(qAbs(record.values[1] - 7.6f) < 0.1f);
    QCOMPARE(record.values[2], 14.2f);

    command("S_MEASUR_P");
    record = readValues(simulation, module);
    QCOMPARE(int(record.statusBytes[1]), 1);
    // The roles are swapped: pH is valid at once, and now EC is the one that counts down.
    QVERIFY(record.statusBytes[0] >= 173 && record.statusBytes[0] <= 183);
    QCOMPARE(record.values[3], 1.0f);

    // Reads the nominal factors before any calibration, as the reference for the changes that
    // follow.
    QorbsValueRecord factors = calibrationRecord();
    QCOMPARE(factors.values[1], -59.16f);
    QCOMPARE(factors.values[2], 1.16f);
    QCOMPARE(factors.values[3], 1.16f);

    command("S_ECCALX101413");
    QList<int> ecBytes;
    // The calibration reports take seven reads: three with 149, two with 151 and two with 146. The
    // last two reads show EC measured normally again, although pH was the chosen parameter before
    // the command.
    for (int read = 0; read < 9; ++read)
        ecBytes << readValues(simulation, module).statusBytes[0];
    QCOMPARE(ecBytes, (QList<int>{149, 149, 149, 151, 151, 146, 146, 1, 1}));
    // Only the third value has changed, from 1.16 to 1.18; the fourth is not touched by this
    // command.
    QCOMPARE(calibrationRecord().values[2], 1.18f);
    QCOMPARE(calibrationRecord().values[3], 1.16f);

    command("S_PHCALX20401");
    for (int read = 0; read < 9; ++read)
        readValues(simulation, module);
    // The pH calibration changes the second value, from -59.16 to -57.5. Nine reads are made
    // first, as for EC, so that the reports are over before the factor is checked.
    QCOMPARE(calibrationRecord().values[1], -57.5f);

    // Each parameter has its own reset command, so both are needed. The nominal factors are back
    // without any read in between.
    command("S_EC_DEFAULT");
    command("S_PH_DEFAULT");
    factors = calibrationRecord();
    QCOMPARE(factors.values[1], -59.16f);
    QCOMPARE(factors.values[2], 1.16f);

    // A new connection starts measuring EC with the nominal factors.
    command("S_ECCALX101413");
    // Lets the calibration run to its end, so there is a changed factor for the new connection to
    // throw away. Otherwise the check for 1.16 would prove nothing.
    for (int read = 0; read < 9; ++read)
        readValues(simulation, module);
    simulation.startSession(Connected.addSecs(60));
    QCOMPARE(calibrationRecord().values[2], 1.16f);
    QCOMPARE(int(readValues(simulation, module).statusBytes[0]), 1);
}

// "136": no carbon dioxide while it warms up after the connect, then about
// 600 ppm rising; a calibration shows as one for its reads; a new connect
// warms it up again.
void TestDemoInstrumentSimulation::roomAirModuleWarmsUpAndCalibrates()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    const QString module = QStringLiteral("136");
    const QByteArray calibrate = bytes({0x12, 0x01, 0x00, 0x00, 0x0E, 0xFD}) + QByteArray("Z_SCAL_B_170");
    QorbsValueRecord record;
    // During the warm-up only the first channel is marked, with 14; the third and fourth are valid
    // from the first read on.
    for (int read = 1; read <= DemoInstrumentSimulation::RoomAirWarmupReads; ++read) {
        record = readValues(simulation, module);
        QCOMPARE(int(record.statusBytes[0]), 14);
        QCOMPARE(int(record.statusBytes[2]), 1);
        QCOMPARE(int(record.statusBytes[3]), 1);
    }
    // Warming up, it does not calibrate.
    QCOMPARE(simulation.writeGatt(module, calibrate), ErrorType_NoError);
    // The calibration packet was accepted without an error but had no effect. Otherwise this read
    // would show 132 instead of 1.
    record = readValues(simulation, module);
    QCOMPARE(int(record.statusBytes[0]), 1);
    QVERIFY(record.values[0] > 590.0f && record.values[0] < 620.0f);
    QVERIFY(record.values[2] > 21.0f && record.values[2] < 22.0f);
    QVERIFY(record.values[3] > 42.0f && record.values[3] < 48.0f);

    // Compares the ends of 60 reads rather than neighbouring values, so small movements between
    // two reads do not matter as long as the whole rises by more than 30.
    QList<float> co2;
    for (int read = 0; read < 60; ++read)
        co2 << readValues(simulation, module).values[0];
    QVERIFY(co2.last() > co2.first() + 30.0f);

    QCOMPARE(simulation.writeGatt(module, calibrate), ErrorType_NoError);
    // Starts at 1 because the read that completes the count already shows the normal status:
    // RoomAirCalibrationReads - 1 reads give 132 and the next one gives 1.
    for (int read = 1; read < DemoInstrumentSimulation::RoomAirCalibrationReads; ++read)
        QCOMPARE(int(readValues(simulation, module).statusBytes[0]), 132);
    QCOMPARE(int(readValues(simulation, module).statusBytes[0]), 1);
    // Another module does not take it.
    QCOMPARE(simulation.writeGatt(QStringLiteral("410"), calibrate), ErrorType_NoError);
    QCOMPARE(int(readValues(simulation, QStringLiteral("410")).statusBytes[0]), 1);

    // The reconnect starts the warm-up anew, although this module was measuring a moment ago.
    simulation.startSession(Connected.addSecs(60));
    QCOMPARE(int(readValues(simulation, module).statusBytes[0]), 14);
}

// "410": about 0.6 hPa with turbulence, air temperature, barometer and its
// pitot factor 1.0; "Z_ZERO" zeroes it for a couple of reads and takes its
// offset away until the next connect.
void TestDemoInstrumentSimulation::pitotModuleLosesItsOffsetOnZero()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    const QString module = QStringLiteral("410");
    // Keeps the values that include the offset; the second half of the test sets them against the
    // zeroed ones read by read.
    QList<float> before;
    for (int read = 0; read < 20; ++read) {
        const QorbsValueRecord record = readValues(simulation, module);
        QCOMPARE(int(record.statusBytes[0]), 1);
        QVERIFY(record.values[0] > 0.5f && record.values[0] < 0.7f);
        QVERIFY(record.values[1] > 21.0f && record.values[1] < 22.0f);
        QVERIFY(record.values[2] > 980.0f && record.values[2] < 982.0f);
        QCOMPARE(record.values[3], 1.0f);
        before << record.values[0];
    }
    // Turbulence: not one value twice in a row.
    for (int i = 1; i < before.size(); ++i)
        QVERIFY(before.at(i) != before.at(i - 1));

    // Restarting the session sets the turbulence back to its beginning. Only then do before.at(i)
    // and after.at(i) hold the same disturbance, so that their difference is the offset alone.
    simulation.startSession(Connected);
    QCOMPARE(simulation.writeGatt(module, bytes({0x0C, 0x01, 0x10, 0xD0, 0x07, 0xFD}) + QByteArray("Z_ZERO")),
             ErrorType_NoError);
    QList<float> after;
    for (int read = 0; read < 20; ++read) {
        const QorbsValueRecord record = readValues(simulation, module);
        // The last read of the zeroing is already marked normal, hence the - 1: the status is 130
        // for PitotZeroingReads - 1 reads and 1 from then on.
        QCOMPARE(int(record.statusBytes[0]), read < DemoInstrumentSimulation::PitotZeroingReads - 1 ? 130 : 1);
        after << record.values[0];
    }
    // The same turbulence, without the offset.
    for (int i = DemoInstrumentSimulation::PitotZeroingReads; i < after.size(); ++i)
        QVERIFY(qAbs(before.at(i) - after.at(i) - float(DemoInstrumentSimulation::PitotZeroOffset)) < 0.0015f);

    // The offset is back after the reconnect, and the first value equals that of the first session
    // although this one starts a minute later: the turbulence counts reads, not time.
    simulation.startSession(Connected.addSecs(60));
    QCOMPARE(readValues(simulation, module).values[0], before.at(0));
}

// The methane module "110": warm-up (status 15) after the connect or a
// power-on, clean air near its baseline, puffs, and an overload (status 131)
// on the strong puff that lasts until it is acknowledged or connected anew.
void TestDemoInstrumentSimulation::gasSensorWarmsUpPuffsAndOverloads_data()
{
    // Each row is one way to go on from the overload. The command is empty for the reconnect,
    // which sends no packet. The last row shows that an unrelated command leaves the overload
    // standing.
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("reconnect");
    QTest::addColumn<int>("statusAfter");
    QTest::newRow("acknowledged") << QByteArray("Z_HRV_ACK") << false << 1;
    QTest::newRow("connected anew") << QByteArray() << true << 15;
    QTest::newRow("switched on again") << QByteArray("Z_HRV_POWERON") << false << 15;
    QTest::newRow("other command") << QByteArray("Z_ZERO") << false << 131;
}

void TestDemoInstrumentSimulation::gasSensorWarmsUpPuffsAndOverloads()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, reconnect);
    QFETCH(int, statusAfter);
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    const QString module = QStringLiteral("110");
    QList<int> statuses;
    float lowestRaw = 1e9f;
    float highestCleanRise = 0.0f;
    // -1 means that no overload has been seen. It also keeps the loop running, and the range check
    // after the loop fails if it is still -1 after 60 reads.
    int overloadAt = -1;
    for (int read = 0; read < 60 && overloadAt < 0; ++read) {
        const QorbsValueRecord record = readValues(simulation, module);
        statuses << record.statusBytes[0];
        // Both channels share one sensor state, so their statuses have to agree in warm-up,
        // measurement and overload.
        QCOMPARE(record.statusBytes[1], record.statusBytes[0]);
        lowestRaw = std::min(lowestRaw, record.values[1]);
        // Only reads with the normal status count, so the strong puff that causes the overload is
        // left out. What remains is the rise of the weak puff above the baseline of 187.
        if (record.statusBytes[0] == 1)
            highestCleanRise = std::max(highestCleanRise, record.values[1] - 187.0f);
        if (record.statusBytes[0] == 131)
            overloadAt = read;
    }
    // Warm-up first, then measuring with a weak puff before the strong one.
    QCOMPARE(statuses.mid(0, 6), QList<int>(6, 15));
    // The parentheses in QList<int>(6, 15) make six entries of 15, so reads 0 to 5 are the warm-up
    // and read 6 is the first measurement.
    QCOMPARE(statuses.at(6), 1);
    QVERIFY(overloadAt > 20 && overloadAt < 40);
    QVERIFY(lowestRaw > 185.0f && lowestRaw < 189.0f);
    QVERIFY(highestCleanRise > 80.0f && highestCleanRise < 240.0f);
    // Overloaded until acknowledged, whatever the gas does.
    for (int read = 0; read < 20; ++read)
        QCOMPARE(int(readValues(simulation, module).statusBytes[0]), 131);

    if (reconnect)
        simulation.startSession(Connected.addSecs(120));
    else
        QCOMPARE(simulation.writeGatt(module, bytes({0x0E, 0x01, 0x10, 0x02, 0x0A, 0xFD}) + command),
                 ErrorType_NoError);
    // One read is enough to tell the outcomes apart: 1 is measuring again, 15 a new warm-up, 131
    // still overloaded.
    QCOMPARE(int(readValues(simulation, module).statusBytes[0]), statusAfter);
}

// Module "310": a room about 3 Pa below outside (in hPa), with gusts; its
// sensor's offset of 1.4 Pa goes with "Z_ZERO", whose next two values are
// marked as zeroing.
void TestDemoInstrumentSimulation::roomPressureZeroesAwayItsOffset()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    const QString module = QStringLiteral("310");
    QList<double> before;
    for (int read = 0; read < 38; ++read) {
        const QorbsValueRecord record = readValues(simulation, module);
        QCOMPARE(int(record.statusBytes[0]), 1);
        // The module sends hPa, and times 100 gives Pa, the unit of the limits below. The first
        // run keeps the offset in, so these values lie 1.4 Pa above those of the zeroed run.
        before << record.values[0] * 100.0;
    }
    // Checks the extremes instead of each value, because a gust lasts only some of the 38 reads.
    // The lowest value has to show one, and the highest has to stay below zero even with the
    // offset in it.
    const double low = *std::min_element(before.cbegin(), before.cend());
    const double high = *std::max_element(before.cbegin(), before.cend());
    QVERIFY(low > -6.0 && low < -3.5);   // a gust
    QVERIFY(high < 0.0 && high > -2.0);

    // The same session start replays the same gusts, which is what makes a comparison read by read
    // possible.
    simulation.startSession(Connected);
    QCOMPARE(simulation.writeGatt(module, bytes({0x0C, 0x01, 0x10, 0xD0, 0x07, 0xFD}) + QByteArray("Z_ZERO")),
             ErrorType_NoError);
    for (int read = 0; read < 38; ++read) {
        const QorbsValueRecord record = readValues(simulation, module);
        // The status 131 covers the first two reads only, but their values are already free of the
        // offset: the check below holds for all 38 reads. A value of -1.6 Pa before has to be -3.0
        // now.
        QCOMPARE(int(record.statusBytes[0]), read < 2 ? 131 : 1);
        // The same room without the offset.
        QVERIFY(qAbs(record.values[0] * 100.0 - (before.at(read) - 1.4)) < 0.15);
    }
}

void TestDemoInstrumentSimulation::gasLineIsPumpedUpAndLeaks_data()
{
    // Each stroke adds 16, so five give 80 and ten give the full 160, reached at 20 s. From there
    // the line loses 1 per minute: 80 s is one minute later and gives 159, 1820 s is thirty
    // minutes later and gives 130.
    QTest::addColumn<qint64>("msSinceConnect");
    QTest::addColumn<float>("pressure");
    QTest::newRow("at the connect") << qint64(0) << 0.0f;
    QTest::newRow("first stroke") << qint64(500) << 16.0f;
    QTest::newRow("fifth stroke") << qint64(8600) << 80.0f;
    QTest::newRow("pumped up") << qint64(20000) << 160.0f;
    QTest::newRow("a minute later") << qint64(80000) << 159.0f;
    QTest::newRow("half an hour later") << qint64(1820000) << 130.0f;
}

void TestDemoInstrumentSimulation::gasLineIsPumpedUpAndLeaks()
{
    QFETCH(qint64, msSinceConnect);
    QFETCH(float, pressure);
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    // A GATT read carries no time, so this module takes the time set here. It has to be set before
    // the read and after startSession.
    simulation.setTime(Connected.addMSecs(msSinceConnect));
    const QorbsValueRecord record = readValues(simulation, QStringLiteral("333"));
    QCOMPARE(record.values[0], pressure);
    // The barometer near 1013 hPa, every value valid.
    QCOMPARE(record.values[2], 1013.2f);
    QCOMPARE(int(record.statusBytes[0]), 1);
    QCOMPARE(int(record.statusBytes[2]), 1);
}

void TestDemoInstrumentSimulation::gasLineZeroingPumpsItUpAgain()
{
    DemoInstrumentSimulation simulation;
    simulation.startSession(Connected);
    const QString module = QStringLiteral("333");
    // 140 s after the connect is two minutes after the line was full, hence 160 - 2 = 158.
    simulation.setTime(Connected.addSecs(140));
    QCOMPARE(readValues(simulation, module).values[0], 158.0f);
    const QByteArray zero = bytes({0x0C, 0x01, 0x10, 0xD0, 0x07, 0xFD}) + QByteArray("Z_ZERO");
    QCOMPARE(simulation.writeGatt(module, zero), ErrorType_NoError);
    // Zeroing empties the line and starts the pumping from this moment, so without any time
    // passing the pressure is 0.
    QCOMPARE(readValues(simulation, module).values[0], 0.0f);
    // 20 s after the zeroing the line is full again. Counted from the connect, the leak would have
    // brought it below 158 by now, so 160 proves that the pumping started anew.
    simulation.setTime(Connected.addSecs(160));
    QCOMPARE(readValues(simulation, module).values[0], 160.0f);
    // Module "1" does not follow the time, nor does the zeroing of another module touch the line.
    QCOMPARE(simulation.writeGatt(QStringLiteral("1"), zero), ErrorType_NoError);
    QCOMPARE(readValues(simulation, module).values[0], 160.0f);
}

// The generated moc file is included below because the class with Q_OBJECT is declared in this
// source file and not in a header. Without it the meta-object code would be missing when linking.
TAMVORIN_TEST_GUILESS_MAIN(TestDemoInstrumentSimulation)
#include "tst_demoinstrumentsimulation.moc"
