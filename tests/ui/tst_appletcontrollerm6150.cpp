/*
 * Drives AppletControllerM6150 through a test rig and checks its model list, platform
 * compatibility, workflow states, hold and XML exports. A typical test selects and connects a
 * device, delivers header and values, steps the workflow and then reads the controller's state or
 * counts its signals. The export tests put a converter into the controller and follow its text
 * through shareMeasurement into a temporary file and on to a recording share service. Settings,
 * the converter factory and the locale codec are shared by the whole process, so they are cleared
 * or put back to keep the tests independent.
 */
#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "FakeApplicationController.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/controller/AppletControllerM6150.h"
#include "libraries/TamvorinUi/controller/MeasurementXmlConverter.h"

#include "core/reporting/converters/DataConverterRir.h"

#include "core/applet/DataProvider.h"
#include "core/connection/ConnectionStaticData.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/logger/DataLogger.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;
using Rig = ControllerTestRig<AppletControllerM6150>;

namespace {

// The order counts: the tests compare whole lists, and the admin models are expected after these
// eight names.
const QStringList LineModels{"PELVANTIX R2x/R2e/N5", "KORVANTIX R2/N5/N5 Plus", "DORVANTIX V1/R2x/R2/R2e",
                             "AZUVANTIX K1/R2",      "KS 250",                  "M4150 R2 series",
                             "PXR4",                 "Cirravo R2"};
const QStringList AdminModels{"TarnFeld", "HRT 7", "Cisternax"};

// Stands in for a real converter with text, result code and error that a test sets before handing
// it over. Ownership then moves to the controller, so a test that wants to read the counter later
// keeps a raw pointer.
struct FakeXmlConverter : MeasurementXmlConverter
{
    QString convertedData() override
    {
        ++conversions;
        return xml;
    }
    int resultCode() const override { return code; }
    QString errorText() const override { return error; }
    // The umlauts make the encoding visible: 13 characters become 15 bytes in UTF-8.
    QString xml = QStringLiteral("<RIR>äö</RIR>");
    // Zero means success; the tests expect shareMeasurement to return any other value unchanged.
    int code = 0;
    QString error;
    int conversions = 0;
};

// The data converter behind the applet's XML seam, as the program installs it.
struct RirConverter : MeasurementXmlConverter
{
    explicit RirConverter(Tamvorin::DeviceProvider *provider) : converter(provider) {}
    QString convertedData() override { return converter.convertedData(); }
    int resultCode() const override { return converter.errorCode(); }
    QString errorText() const override { return converter.errorText(); }
    // Passes the controller's hold on to the real converter. Without this override the hold would
    // not reach it, and an export after the stop could not be expected to show the values of the
    // stop.
    void setHeld(bool held) override { converter.setHeld(held); }
    Tamvorin::DataConverterRir converter;
};

// The analyser applet with an instrument of the line delivering data, visible.
void bringToSettings(Rig &rig)
{
    // Leaves the controller one step before the measurement: a single
    // incrementCurrentWorkflowState(true) from here gives Measurement. The header arrives before
    // the applet is shown, the values after it.
    rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
    rig.connectDevice(true);
    rig.deliverHeader();
    rig.controller->setIsVisible(true);
    rig.deliverValues();
}

// Returns the raw bytes, without any text conversion, so that encodings can be compared. A file
// that cannot be opened gives the same empty array as an empty file, so a caller that depends on
// the content has to check for that.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAppletControllerM6150 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so settings stored by one
    // test cannot change the starting state of the next.
    void init() { QSettings().clear(); }

    void newControllerOffersTheLinesModels()
    {
        Rig rig;
        // These are the values before any device is selected or any application id is reported.
        QCOMPARE(rig.controller->compatibleDeviceNames(), LineModels);
        QCOMPARE(int(rig.controller->compatibleSelectableDevice()), 1);
        QCOMPARE(rig.controller->currentQorbsId(), 254);
        QVERIFY(!rig.controller->hasOnlyM6150HeaderData());
    }

    void adminModeAddsItsModelsOnce()
    {
        Rig rig;
        FakeApplicationController application(TamvorinTest::homePath());
        application.admin = true;
        // The variant has to hold a plain QObject pointer, hence the explicit template argument;
        // deduction would store the fake's own pointer type.
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        QSignalSpy names(rig.controller.get(), &AppletControllerBase::compatibleDeviceNamesChanged);
        // Shown, hidden and shown again: a controller that added the models on each showing would
        // end with 8 + 3 + 3 names and two signals instead of 11 names and one.
        rig.controller->setIsVisible(true);
        rig.controller->setIsVisible(false);
        rig.controller->setIsVisible(true);
        QCOMPARE(rig.controller->compatibleDeviceNames(), LineModels + AdminModels);
        QCOMPARE(names.size(), 1);
        // They stay when admin mode ends.
        application.admin = false;
        rig.controller->setIsVisible(false);
        QCOMPARE(rig.controller->compatibleDeviceNames(), LineModels + AdminModels);
    }

    void outsideAdminModeTheListStays()
    {
        Rig rig;
        // Covers two cases in turn: showing the applet with no application controller at all, then
        // hiding it with one whose admin flag was left at its default.
        rig.controller->setIsVisible(true); // no application controller
        FakeApplicationController application(TamvorinTest::homePath());
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        rig.controller->setIsVisible(false);
        QCOMPARE(rig.controller->compatibleDeviceNames(), LineModels);
    }

    void compatibilityFollowsThePlatform_data()
    {
        // Of the five platform numbers only 4 is expected to be incompatible; 5, the unspecified
        // one, is accepted.
        QTest::addColumn<int>("platform");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("Skarveth line") << 1 << true;
        QTest::newRow("over USB") << 2 << true;
        QTest::newRow("over Bluetooth") << 3 << true;
        QTest::newRow("sensor module") << 4 << false;
        QTest::newRow("unspecified") << 5 << true;
    }

    void compatibilityFollowsThePlatform()
    {
        QFETCH(int, platform);
        QFETCH(bool, compatible);
        Rig rig;
        rig.selectDevice(platform);
        rig.deliverHeader();
        // Only the header was delivered, which is enough for device data. Checking this first
        // ensures that a false result below comes from the platform and not from missing data.
        QVERIFY(rig.controller->hasDeviceData());
        QCOMPARE(rig.controller->isCompatible(), compatible);
    }

    void instrumentLeavingItsApplicationEndsTheMeasurement()
    {
        Rig rig;
        bringToSettings(rig);
        rig.controller->incrementCurrentWorkflowState(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Measurement);
        // Created after the start, so it counts only the changes made from here on.
        QSignalSpy changed(rig.controller.get(), &AppletControllerM6150::hasOnlyM6150HeaderDataChanged);
        rig.controller->setHasOnlyM6150HeaderData(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);
        QVERIFY(rig.controller->isHold());
        QCOMPARE(changed.size(), 1);
        // Setting the same value again must stay silent, so the count remains at one.
        rig.controller->setHasOnlyM6150HeaderData(true);
        QCOMPARE(changed.size(), 1);
    }

    void headerOnlyInSettingsClearsTheSeriesAndTheExtraCharts()
    {
        Rig rig;
        bringToSettings(rig);
        Tamvorin::DataLogger *logger = rig.controller->dataProvider()->dataLogger();
        // The logger is started directly and not through the workflow. This gives it a series
        // while the controller is still in Settings, the case this test is about.
        logger->setAutoAddConfigurations(true);
        logger->reset();
        logger->startLogging();
        rig.scheduler.advance(1000);
        rig.deliverValues();
        // Without this check the later comparison with 0 channels would also pass if nothing had
        // ever been logged.
        QVERIFY(logger->loggedData().channelCount() > 0);
        // Adds a chart beyond the standard one; only a single entry may be left after the switch
        // to header data.
        rig.controller->chartConfigurationType()->insertChartSettingsInCollection(1);

        rig.controller->setHasOnlyM6150HeaderData(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Settings);
        QCOMPARE(logger->loggedData().channelCount(), 0);
        QCOMPARE(rig.controller->chartSettingsList().size(), 1);
    }

    void newApplicationAfterTheMeasurementReleasesTheResult()
    {
        Rig rig;
        bringToSettings(rig);
        rig.controller->incrementCurrentWorkflowState(true);
        rig.controller->setHasOnlyM6150HeaderData(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);
        // The flag going back to false is what leaves PostMeasurement: the controller returns to
        // Settings, drops the hold and empties the series.
        rig.controller->setHasOnlyM6150HeaderData(false);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Settings);
        QVERIFY(!rig.controller->isHold());
        QCOMPARE(rig.controller->dataProvider()->dataLogger()->loggedData().channelCount(), 0);
    }

    void reportedApplicationIsTrackedWithTheHeaderOnlyState()
    {
        Rig rig;
        bringToSettings(rig);
        // Starting from Measurement makes the effect of the report visible, since header-only data
        // then has to end the measurement.
        rig.controller->incrementCurrentWorkflowState(true);
        auto *instrument = rig.provider.deviceM6150();
        QSignalSpy id(rig.controller.get(), &AppletControllerM6150::currentQorbsIdChanged);
        // Emits the instrument's own signal in place of a real reply. The controller must take
        // over the id and also ask the instrument again whether it has only header data.
        emit instrument->currentQorbsIdChanged(10);
        QCOMPARE(rig.controller->currentQorbsId(), 10);
        QCOMPARE(id.size(), 1);
        // An instrument without a reply of an application sends only its header.
        QCOMPARE(rig.controller->hasOnlyM6150HeaderData(), instrument->hasOnlyHeaderData());
        QVERIFY(rig.controller->hasOnlyM6150HeaderData());
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);
        // The same id a second time is no change and must not be signalled.
        emit instrument->currentQorbsIdChanged(10);
        QCOMPARE(id.size(), 1);
    }

    // --- XML exports ----------------------------------------------------------------------

    void xmlExportsWriteAndShareTheConvertersText_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("target");
        // Both formats share the converter's text and differ here only in the extension of the
        // target name.
        QTest::newRow("RIR") << "RIR" << "20240301_090000_measurement.xml";
        QTest::newRow("WinChim") << "WinChim" << "20240301_090000_measurement.appchim";
    }

    void xmlExportsWriteAndShareTheConvertersText()
    {
        QFETCH(QString, format);
        QFETCH(QString, target);
        // Folder and application are declared before the rig, so they are destroyed after it and
        // outlive the controller that uses them.
        QTemporaryDir folder;
        FakeApplicationController application(folder.path());
        Rig rig;
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        auto converter = std::make_unique<FakeXmlConverter>();
        // Keeps access to the counter after the unique_ptr has moved into the controller, which
        // owns the converter from then on.
        FakeXmlConverter *xml = converter.get();
        rig.controller->setRirConverter(std::move(converter));
        bringToSettings(rig);
        // Separates two times: the title below shows 09:00:02, two seconds on, while the target
        // name keeps 090000.
        rig.scheduler.advance(2000);
        // A leftover error must be gone after a successful export, which the last check of this
        // test confirms.
        rig.controller->setExportErrorText(QStringLiteral("old"));

        QCOMPARE(rig.controller->shareMeasurement(format), 0);
        QCOMPARE(xml->conversions, 1);
        // The file on disk has a fixed name for both formats; the name the receiver sees is passed
        // separately as targetFilename.
        const QString path = folder.path() + QStringLiteral("/measurement_tmp.xml");
        QCOMPARE(readAll(path), QStringLiteral("<RIR>äö</RIR>").toUtf8());
        QCOMPARE(application.share.sent.size(), 1);
        const RecordingShareService::SentFile &sent = application.share.sent.first();
        QCOMPARE(sent.filePath, path);
        QCOMPARE(sent.targetFilename, target);
        QCOMPARE(sent.mimeType, QStringLiteral("text/xml"));
        QCOMPARE(sent.title, QStringLiteral("Measurement 2024-03-01T09:00:02"));
        QCOMPARE(sent.requestId, -4);
        QCOMPARE(rig.controller->exportErrorText(), QString());
    }

    // After the stop the analyser goes on sending: a recording shared two
    // minutes later exports the values and the time of the stop, as its report
    // does; once released, the export follows the analyser again.
    void xmlExportsDescribeTheRecordingAsOfItsStop()
    {
        const QByteArray atStop = readAll(TamvorinTest::fixturePath(QStringLiteral("reporting/rir/oil_flue_gas.data1")));
        // A missing fixture would read as empty, and the test would go on with an instrument that
        // answers nothing.
        QVERIFY(!atStop.isEmpty());
        QByteArray later = atStop;
        // Moves the time on by two minutes and raises one value from 3.9 to 5.1. The leading line
        // break ties each match to the start of a line, so "2;" cannot match the end of "12;". If
        // the fixture lacked these entries nothing would be replaced, and the live checks at the
        // end would fail.
        later.replace("\n2;10:15:30", "\n2;10:17:30").replace("\n26;3.9", "\n26;5.1");
        const QString atStopDocument =
            QString::fromUtf8(readAll(TamvorinTest::fixturePath(QStringLiteral("reporting/rir/oil_flue_gas.xml"))));
        QTemporaryDir folder;
        FakeApplicationController application(folder.path());
        // The controller fetches its converter while it is constructed, so the factory must be
        // registered before the rig exists.
        AppletControllerM6150::setRirConverterFactory([](Tamvorin::DeviceProvider *provider) {
            return std::make_unique<RirConverter>(provider);
        });
        Rig rig;
        // The factory is static and would otherwise serve the controllers of later tests. No check
        // stands between the two calls, because a failing one would return early and leave it
        // registered.
        AppletControllerM6150::setRirConverterFactory({});
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        Tamvorin::ConnectionStaticData connection;
        connection.queueConnectToDevice(QStringLiteral("stored"));
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Unspecified, &connection, QStringLiteral("stored"));
        // Plays one reply of the instrument: the stored bytes become the connection's answer, then
        // the instrument is told to update its measurement data from it.
        auto answer = [&](const QByteArray &reply) {
            connection.setStaticData(reply);
            rig.provider.deviceM6150()->updateMeasurementData();
        };
        rig.connectDevice(true);
        answer(atStop);
        rig.controller->setIsVisible(true);
        rig.controller->incrementCurrentWorkflowState(true); // Start
        rig.scheduler.advance(1000);
        answer(atStop);
        rig.controller->incrementCurrentWorkflowState(true); // Stop
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);
        QVERIFY(rig.controller->isHold());

        // 120000 ms are the two minutes between 10:15:30 and 10:17:30 in the two replies.
        rig.scheduler.advance(120000);
        answer(later);
        const QString path = folder.path() + QStringLiteral("/measurement_tmp.xml");
        // Both formats write to the same path, so the file is read after each export, before the
        // next one replaces it.
        for (const QString &format : {QStringLiteral("RIR"), QStringLiteral("WinChim")}) {
            QCOMPARE(rig.controller->shareMeasurement(format), 0);
            QCOMPARE(QString::fromUtf8(readAll(path)), atStopDocument);
        }

        // Releasing the hold is the only step between the two results; the next export must
        // already carry the later time and value.
        rig.controller->setIsHold(false);
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("RIR")), 0);
        const QString live = QString::fromUtf8(readAll(path));
        QVERIFY(live.contains(QStringLiteral("<Time>10:17:30</Time>")));
        QVERIFY(live.contains(QStringLiteral("Average=\"AVG_NONE\">5.1</O2>")));
    }

    // A converter installed while the values are held converts the held data too.
    void converterInstalledWhileHeldIsHeld()
    {
        Rig rig;
        bringToSettings(rig);
        rig.controller->setIsHold(true);
        // Records each hold it is told about, in order.
        struct HoldRecorder : FakeXmlConverter
        {
            void setHeld(bool held) override { holds.append(held); }
            QList<bool> holds;
        };
        auto converter = std::make_unique<HoldRecorder>();
        HoldRecorder *recorder = converter.get();
        rig.controller->setRirConverter(std::move(converter));
        rig.controller->setIsHold(false);
        rig.controller->setIsHold(true);
        // The first true comes from the installation, the other two entries from the calls after
        // it. The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(recorder->holds, (QList<bool>{true, false, true}));
    }

    void xmlExportWithoutInstrumentStillSharesAndReportsTheConverter()
    {
        QTemporaryDir folder;
        FakeApplicationController application(folder.path());
        Rig rig;
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        auto converter = std::make_unique<FakeXmlConverter>();
        converter->code = 1;
        converter->error = QStringLiteral("No M6150 device connected.");
        rig.controller->setRirConverter(std::move(converter));
        // Without a device the converter's code 1 is returned and its text reported, yet the file
        // is still shared, under a name without date and time.
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("RIR")), 1);
        QCOMPARE(rig.controller->exportErrorText(), QStringLiteral("No M6150 device connected."));
        QCOMPARE(application.share.sent.size(), 1);
        QCOMPARE(application.share.sent.first().targetFilename, QStringLiteral("measurement.xml"));
    }

    void xmlExportWithUnsupportedContentWarnsTheUser_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Two rows use code 2 with different texts, which shows that the message comes from the
        // converter's text and is not derived from the code.
        QTest::newRow("fuel") << 2 << "Selected fuel is not supported.";
        QTest::newRow("program") << 2 << "Selected measurement program is not supported.";
        QTest::newRow("no instrument") << 1 << "No M6150 device connected.";
    }

    void xmlExportWithUnsupportedContentWarnsTheUser()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QTemporaryDir folder;
        FakeApplicationController application(folder.path());
        Rig rig;
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        auto converter = std::make_unique<FakeXmlConverter>();
        converter->code = code;
        converter->error = text;
        rig.controller->setRirConverter(std::move(converter));
        QSignalSpy message(rig.controller.get(), &AppletControllerBase::showMessage);

        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("RIR")), code);
        QCOMPARE(rig.controller->exportErrorText(), text);
        QCOMPARE(message.size(), 1);
        QCOMPARE(message.first().at(1).toString(), text);
        QCOMPARE(message.first().at(4).toBool(), true); // shown as a warning
        // The document is complete: it is shared all the same.
        QCOMPARE(application.share.sent.size(), 1);
    }

    void xmlFileIsUtf8WhateverTheSystemCodec()
    {
        QTemporaryDir folder;
        FakeApplicationController application(folder.path());
        Rig rig;
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        auto converter = std::make_unique<FakeXmlConverter>();
        converter->xml = QStringLiteral("<Name>Heizöl</Name><T>°C</T>");
        rig.controller->setRirConverter(std::move(converter));
        // A system whose own codec is Latin-1 would write one byte per umlaut.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        // The result is kept in a variable and checked only after the codec is reset. A failing
        // check returns at once and would leave Latin-1 in place for the tests that follow.
        const int result = rig.controller->shareMeasurement(QStringLiteral("RIR"));
        QTextCodec::setCodecForLocale(nullptr);
        QCOMPARE(result, 0);
        // In UTF-8 the ö is C3 B6 and the degree sign C2 B0; Latin-1 would give the single bytes
        // F6 and B0. The literal is split before the C because that letter is a hex digit and
        // would be read as part of the escape.
        QCOMPARE(readAll(folder.path() + QStringLiteral("/measurement_tmp.xml")),
                 QByteArray("<Name>Heiz\xC3\xB6l</Name><T>\xC2\xB0" "C</T>"));
    }

    void xmlExportWithoutConverterSaysItIsNotAvailable()
    {
        QTemporaryDir folder;
        FakeApplicationController application(folder.path());
        Rig rig;
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        QSignalSpy message(rig.controller.get(), &AppletControllerBase::showMessage);
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("WinChim")), 1);
        QCOMPARE(message.size(), 1);
        QVERIFY(rig.controller->exportErrorText().contains(QStringLiteral("\"WinChim\"")));
        // The refusal must come before any output: no file is left in the folder and nothing
        // reaches the share service.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(application.share.sent.isEmpty());
    }

    void registeredFactoryGivesEveryControllerItsConverter()
    {
        Tamvorin::DeviceProvider *seen = nullptr;
        // Stores the provider it is given, to prove that the controller passes on its own rig's
        // provider.
        AppletControllerM6150::setRirConverterFactory([&seen](Tamvorin::DeviceProvider *provider) {
            seen = provider;
            return std::make_unique<FakeXmlConverter>();
        });
        {
            Rig rig;
            QVERIFY(rig.controller->rirConverter());
            QCOMPARE(seen, &rig.provider);
        }
        // The lambda refers to a local variable, so it must not stay registered beyond this
        // function. The controller built next shows that an empty factory leaves the converter
        // null.
        AppletControllerM6150::setRirConverterFactory({});
        Rig without;
        QCOMPARE(without.controller->rirConverter(), nullptr);
    }

    void otherFormatsBehaveAsInTheBase()
    {
        QTemporaryDir folder;
        FakeApplicationController application(folder.path());
        Rig rig;
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("PDF")), 0);
        QCOMPARE(application.reports.size(), 1);
        QVERIFY(application.reports.first().startsWith(QStringLiteral("Measurement|")));
        // The lower-case name is refused with 1, and the error text quotes the format just as it
        // was passed.
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("rir")), 1);
        QCOMPARE(rig.controller->exportErrorText(), QStringLiteral("Export format \"rir\" is not implemented."));
    }

    void invokableFormsDispatchToTheDeviceLine()
    {
        QTemporaryDir folder;
        FakeApplicationController application(folder.path());
        Rig rig;
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        rig.controller->setRirConverter(std::make_unique<FakeXmlConverter>());
        // Starts at a value no export here returns, so a call that never wrote its result would be
        // noticed.
        int result = -1;
        // Calls by name through the meta-object, as QML does. It returns false if no invokable
        // method fits the name and arguments, and the shared file shows that the call reached the
        // XML export of this controller.
        QVERIFY(QMetaObject::invokeMethod(rig.controller.get(), "shareMeasurement", Q_RETURN_ARG(int, result),
                                          Q_ARG(QString, QStringLiteral("RIR"))));
        QCOMPARE(result, 0);
        QCOMPARE(application.share.sent.size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included here, after the class.
TAMVORIN_TEST_GUILESS_MAIN(TestAppletControllerM6150)
#include "tst_appletcontrollerm6150.moc"
