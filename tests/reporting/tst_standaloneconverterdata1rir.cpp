/*
 * Runs the standalone converter pipeline from stored analyser reply to finished XML document.
 * Stored replies go through convert() and their documents are compared with fixture documents; a
 * pipeline that has converted nothing is checked against the schema. For the time limit and
 * transport errors, the tests hand the pipeline a transport of their own and a ManualScheduler, so
 * the limit passes without real waiting. A zero timer set before convert() moves that clock while
 * the call is still waiting.
 */
#include "ConverterTestFiles.h"
#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"

#include "core/connection/ConnectionStaticData.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/reporting/converters/StandaloneConverterData1Rir.h"

#include <QTimer>

using namespace Tamvorin;
using namespace TamvorinTest;

namespace {

// A stored-data transport that takes the request and answers only when told.
class SilentStaticData : public ConnectionStaticData
{
public:
    // Ends a request that the empty write below left open. It reports success under the connected
    // address with DATA1 as the request, so it belongs after convert() has begun to wait.
    void answerLate(const QByteArray &reply)
    {
        writeSerialFinished(ErrorType_NoError, connectedAddress(), QByteArrayLiteral("DATA1"), reply);
    }

protected:
    void writeSerialImplementation(const QString &, const QByteArray &) override {}
};

// One that answers every request with a transport error.
class FailingStaticData : public ConnectionStaticData
{
protected:
    void writeSerialImplementation(const QString &address, const QByteArray &data) override
    {
        // The error is reported from inside the write call, with the caller's address and request
        // handed back and an empty reply.
        writeSerialFinished(ErrorType_DeviceAccess, address, data, QByteArray());
    }
};

} // namespace

class TestStandaloneConverterData1Rir : public QObject
{
    Q_OBJECT

private slots:
    void newPipelineAlreadyGivesACompleteDocument()
    {
        StandaloneConverterData1Rir pipeline;
        QVERIFY(pipeline.converter()->isCompatible());
        QCOMPARE(pipeline.converter()->deviceM6150(), pipeline.analyser());
        const QString document = pipeline.converter()->convertedData();
        // With no reply loaded the program counts as unsupported, error 2, yet the transmission
        // state stays STATE_OK. Only the transport failures tested further down give STATE_ERROR.
        QCOMPARE(pipeline.converter()->errorCode(), 2);
        QCOMPARE(pipeline.converter()->errorText(), QStringLiteral("Selected measurement program is not supported."));
        QVERIFY(document.contains(QStringLiteral("<Manufacturer></Manufacturer>")));
        QVERIFY(document.contains(QStringLiteral("<TransmissionState>STATE_OK</TransmissionState>")));
        QVERIFY(!document.contains(QStringLiteral("<Fuel")));
        QVERIFY(schemaViolations(document.toUtf8(), fixturePath(QStringLiteral("reporting/RirSingleResult.xsd")))
                    .isEmpty());
    }

    void storedReplyGivesItsDocumentInTime_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("light oil") << "oil_flue_gas" << 0;
        QTest::newRow("pellets") << "pellets_dust" << 0;
        QTest::newRow("unknown fuel") << "unknown_fuel" << 2;
    }

    void storedReplyGivesItsDocumentInTime()
    {
        // The name picks a fixture pair: oil_flue_gas is read from oil_flue_gas.data1 and must
        // give exactly oil_flue_gas.xml. The unknown fuel has an expected document too, although
        // it ends with error 2.
        QFETCH(QString, name);
        QFETCH(int, errorCode);
        StandaloneConverterData1Rir pipeline;
        const StandaloneConverterData1Rir::Result result =
            pipeline.convert(readFixtureFile(QStringLiteral("reporting/rir/%1.data1").arg(name)), 5000);
        QCOMPARE(result.errorCode, errorCode);
        QCOMPARE(result.document,
                 QString::fromUtf8(readFixtureFile(QStringLiteral("reporting/rir/%1.xml").arg(name))));
    }

    // One pipeline converts twice. Comparing the whole second document shows up any value left
    // over from the oil reply.
    void laterReplyReplacesTheEarlierOne()
    {
        StandaloneConverterData1Rir pipeline;
        pipeline.convert(readFixtureFile(QStringLiteral("reporting/rir/oil_flue_gas.data1")), 5000);
        const StandaloneConverterData1Rir::Result second =
            pipeline.convert(readFixtureFile(QStringLiteral("reporting/rir/pellets_dust.data1")), 5000);
        QCOMPARE(second.document,
                 QString::fromUtf8(readFixtureFile(QStringLiteral("reporting/rir/pellets_dust.xml"))));
    }

    void missingOrFailedAnswerEndsWithErrorOne_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("no answer") << true << "The analyser data did not arrive within 3000 ms.";
        QTest::newRow("transport error") << false << "The analyser data could not be read: Access to device not possible";
    }

    void missingOrFailedAnswerEndsWithErrorOne()
    {
        QFETCH(bool, silent);
        QFETCH(QString, errorText);
        std::unique_ptr<ConnectionStaticData> transport;
        if (silent)
            transport = std::make_unique<SilentStaticData>();
        else
            transport = std::make_unique<FailingStaticData>();
        StandaloneConverterData1Rir pipeline(std::move(transport));
        ManualScheduler limit;
        // Must be set before convert(), so that the limit is counted on the manual clock.
        pipeline.setScheduler(&limit);
        // Time moves once the pipeline waits: far enough for the limit, not a
        // millisecond really. A transport that fails at once leaves no wait.
        QObject waiting;
        // The timer fires only when an event loop runs, which is during the wait in convert(). Its
        // context object is declared after the scheduler and so destroyed first, which drops a
        // timer that has not fired before its captured scheduler goes.
        QTimer::singleShot(0, &waiting, [&limit]() { limit.advance(3000); });

        const StandaloneConverterData1Rir::Result result =
            pipeline.convert(readFixtureFile(QStringLiteral("reporting/rir/oil_flue_gas.data1")), 3000);
        QCOMPARE(result.errorCode, 1);
        QCOMPARE(result.errorText, errorText);
        QVERIFY(result.document.contains(QStringLiteral("<TransmissionState>STATE_ERROR</TransmissionState>")));
        QCOMPARE(pipeline.converter()->errorCode(), 1);
        // Neither an expired limit nor an immediate failure may leave a task behind in the
        // scheduler.
        QCOMPARE(limit.pendingTaskCount(), 0);
    }

    void answerJustBeforeTheLimitIsTaken()
    {
        auto owned = std::make_unique<SilentStaticData>();
        // Ownership moves into the pipeline on the next line; this plain pointer is kept to send
        // the reply later.
        SilentStaticData *transport = owned.get();
        StandaloneConverterData1Rir pipeline(std::move(owned));
        ManualScheduler limit;
        pipeline.setScheduler(&limit);
        const QByteArray reply = readFixtureFile(QStringLiteral("reporting/rir/oil_flue_gas.data1"));
        QObject waiting;
        QTimer::singleShot(0, &waiting, [&]() {
            // The reply comes at 2999 of 3000 ms. The last step then reaches 3000, and the limit
            // must no longer turn the accepted reply into error 1.
            limit.advance(2999);
            transport->answerLate(reply);
            limit.advance(1);
        });
        const StandaloneConverterData1Rir::Result result = pipeline.convert(reply, 3000);
        QCOMPARE(result.errorCode, 0);
        QVERIFY(result.document.contains(QStringLiteral("<OilGasMeasurement>")));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestStandaloneConverterData1Rir)
#include "tst_standaloneconverterdata1rir.moc"
