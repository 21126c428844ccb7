/*
 * Checks a measurement applet controller whose charts depend on the application the instrument
 * runs: which quantities are charted and stored, which export formats are offered, how rows are
 * flagged and when polling is switched. The chart tests report an application number, hand over
 * its channels, and read the result back from the chart records or from QSettings. A user's
 * selection is passed as indexes into the channel list but stored as quantity groups, so the
 * numbers going in differ from those expected. QSettings outlives a rig, and a second rig in the
 * same test therefore stands for a new start of the program.
 */
#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "FakeApplicationController.h"

#include "applets/measurement/skarveth/SkarvethAppletController.h"
#include "applets/measurement/skarveth/SkarvethDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/controller/MeasurementXmlConverter.h"

#include "core/connection/Connection.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/logger/DataLogger.h"

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;
using Rig = ControllerTestRig<SkarvethAppletController>;

namespace {

// Has to equal the controller's object name, because the tests build their settings keys from it;
// newControllerOffersTheSystemLocalesFormats() checks both that name and the charts' group.
const QString Group = QStringLiteral("SkarvethAppletController");
constexpr int FlueGas = 10;     // default charts: O2 / CO, T1 / T2, CO2 / efficiency
constexpr int Pressure = 5;     // default chart: pressure
constexpr int NoApplication = 0; // the instrument's menu

// Returns an invalid QVariant for a key that was never written. Callers that must tell this from a
// stored 0 have to ask isValid(), as toInt() gives 0 for both.
QVariant stored(const char *key)
{
    QSettings settings;
    settings.beginGroup(Group);
    return settings.value(QLatin1String(key));
}

// Channels of a flue-gas measurement, in the order the instrument lists them.
// Their quantity groups: 47 temperature 1, 29 O2, 2 CO, 9 CO2, 37 pressure,
// 50 temperature 2, 15 efficiency.
// The descriptions carry the application they were measured in.
QList<Tamvorin::MeasurementValueDescription> flueGasChannels(int application)
{
    QList<Tamvorin::MeasurementValueDescription> channels;
    // The tests' axis selections are indexes into this order: 0 is temperature 1 (group 47), 1 O2
    // (29), 2 CO (2), 3 CO2 (9), 4 pressure (37), 5 temperature 2 (50) and 6 efficiency (15).
    // Inserting or moving an id shifts the expected groups in the tests below.
    for (int id : {5, 26, 27, 32, 12, 7, 63}) {
        Tamvorin::MeasurementValueDescription description;
        description.id = id;
        description.qorbsId = application;
        description.name = QStringLiteral("N%1").arg(id);
        channels << description;
    }
    return channels;
}

ChartConfigurationType *charts(Rig &rig)
{
    return rig.controller->chartConfigurationType();
}

// The instrument runs an application and the applet has taken its channels.
void runApplication(Rig &rig, int application)
{
    // The number goes first, so that the channels, which carry the same number, meet a controller
    // that already knows the application they belong to.
    rig.controller->setCurrentQorbsIdChanged(application);
    charts(rig)->setAvailableConfiguration(flueGasChannels(application));
}

// Reads what is charted at the moment, one group per chart in chart order. An axis on which
// nothing is selected shows up as group 62.
QList<int> firstY1Groups(Rig &rig)
{
    QList<int> groups;
    for (const ChartConfigurationData *record : rig.controller->chartConfigurationDataCollection()->chartConfigurationDataList())
        groups << record->axisY1().group();
    return groups;
}

// Delivers a fixed text at once and needs no device. With result code 0 the export goes on to the
// share step, where the test can look at what was sent.
struct FakeXmlConverter : MeasurementXmlConverter
{
    QString convertedData() override { return QStringLiteral("<RIR/>"); }
    int resultCode() const override { return 0; }
    QString errorText() const override { return QString(); }
};

} // namespace

// Each test makes its own rig, but two things reach beyond it: QSettings, which init() clears, and
// the converter factory, which is set on the class and taken away again at the end of the tests
// that use it.
class TestSkarvethAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Export format, logging interval and chart selection are read from QSettings, so leftovers
    // would spoil the cases that expect defaults. A test that needs stored values writes them
    // after this and before it creates its rig.
    void init() { QSettings().clear(); }

    // --- export formats -----------------------------------------------------------

    void exportFormatsFollowTheLocalesCountry_data()
    {
        // Only the country part of the name counts: DE adds RIR, whatever the language, and AT
        // adds WinChim. Other countries, a country in lower case and a name without one get the
        // two common formats.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("formats");
        QTest::newRow("de_DE") << "de_DE" << QStringList{"PDF", "CSV", "RIR"};
        QTest::newRow("de_AT") << "de_AT" << QStringList{"PDF", "CSV", "WinChim"};
        QTest::newRow("de_CH") << "de_CH" << QStringList{"PDF", "CSV"};
        QTest::newRow("en_US") << "en_US" << QStringList{"PDF", "CSV"};
        QTest::newRow("another language in Germany") << "tr_DE" << QStringList{"PDF", "CSV", "RIR"};
        QTest::newRow("country compared case-sensitively") << "de_de" << QStringList{"PDF", "CSV"};
        QTest::newRow("C locale") << "C" << QStringList{"PDF", "CSV"};
    }
    void exportFormatsFollowTheLocalesCountry()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, formats);
        QCOMPARE(SkarvethAppletController::exportFormatNamesForLocale(locale), formats);
    }

    void newControllerOffersTheSystemLocalesFormats()
    {
        // Both sides of the format comparison use the system's locale, so the test gives the same
        // result on a machine of any country.
        Rig rig;
        QCOMPARE(rig.controller->objectName(), Group);
        QCOMPARE(rig.controller->exportFormatNames(),
                 SkarvethAppletController::exportFormatNamesForLocale(QLocale::system().name()));
        // PDF is in each of the lists above, so it can be the choice when nothing is stored.
        QCOMPARE(rig.controller->currentExportFormatName(), QStringLiteral("PDF"));
        // The cast gives null for a provider of another type, so this checks the class and not
        // just that a provider exists.
        QVERIFY(qobject_cast<SkarvethDataProvider *>(rig.controller->dataProvider()));
        QCOMPARE(charts(rig)->settingsGroup(), Group);
    }

    void seriesAreLoggedAtTheStoredInterval_data()
    {
        QTest::addColumn<QVariant>("storedSeconds");
        QTest::addColumn<QTime>("interval");
        // An invalid QVariant means that the key is not written at all; the interval is then one
        // second.
        QTest::newRow("nothing stored") << QVariant() << QTime(0, 0, 1);
        QTest::newRow("five seconds") << QVariant(5) << QTime(0, 0, 5);
    }
    void seriesAreLoggedAtTheStoredInterval()
    {
        QFETCH(QVariant, storedSeconds);
        QFETCH(QTime, interval);
        // The value has to be there before the rig is built: the interval is checked right after
        // construction, with no call in between that could load it later.
        if (storedSeconds.isValid())
            QSettings().setValue(Group + QStringLiteral("/GraphMeasurementTimeInterval"), storedSeconds);
        Rig rig;
        QCOMPARE(rig.controller->dataProvider()->dataLogger()->loggingInterval(), interval);
    }

    void storedExportFormatIsTakenWhenOffered_data()
    {
        QTest::addColumn<QString>("storedFormat");
        QTest::addColumn<QString>("current");
        QTest::newRow("offered") << "CSV" << "CSV";
        // A made-up name is in no country's list, so the fall-back to PDF does not depend on the
        // locale of the test machine. CSV in the other row is in every list.
        QTest::newRow("a format of another country") << "Unknown format" << "PDF";
    }
    void storedExportFormatIsTakenWhenOffered()
    {
        QFETCH(QString, storedFormat);
        QFETCH(QString, current);
        {
            // The inner block closes this QSettings object before the controller is created and
            // reads the value.
            QSettings settings;
            settings.setValue(Group + QStringLiteral("/ExportFormatName"), storedFormat);
        }
        Rig rig;
        QCOMPARE(rig.controller->currentExportFormatName(), current);
        // The stored choice is kept for the locale that offers it.
        QCOMPARE(stored("ExportFormatName").toString(), storedFormat);
    }

    void xmlExportsGoThroughTheRegisteredConverter()
    {
        FakeApplicationController application(TamvorinTest::homePath());
        {
            Rig rig;
            rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
            // Without a factory the export ends with a result code of its own, and the error text
            // names the format that was asked for.
            QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("RIR")),
                     int(AppletControllerBase::ShareFormatNotImplemented));
            QVERIFY(rig.controller->exportErrorText().contains(QLatin1String("\"RIR\"")));
        }
        // The factory belongs to the class, not to one controller. It is set between the two rigs,
        // so the first one runs without a converter and the second one with it.
        AppletControllerM6150::setRirConverterFactory(
            [](Tamvorin::DeviceProvider *) { return std::make_unique<FakeXmlConverter>(); });
        {
            Rig rig;
            rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
            // The one registered converter serves both XML formats: it is set as the RIR factory,
            // yet the WinChim export goes through it too. The file's ending shows that the format
            // asked for was kept.
            QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("WinChim")), int(AppletControllerBase::ShareDone));
            QCOMPARE(application.share.sent.size(), 1);
            QVERIFY(application.share.sent.first().targetFilename.endsWith(QLatin1String(".appchim")));
        }
        // An empty function takes the converter away again, so that later tests start without one.
        AppletControllerM6150::setRirConverterFactory({});
    }

    // RIR and WinChim are offered only while a data converter is installed.
    void xmlFormatsAreOfferedWithTheirConverter()
    {
        FakeApplicationController application(TamvorinTest::homePath());
        // The pass without a converter has to come first, since the factory set in the second pass
        // stays until the end of the test.
        for (bool withConverter : {false, true}) {
            if (withConverter)
                AppletControllerM6150::setRirConverterFactory(
                    [](Tamvorin::DeviceProvider *) { return std::make_unique<FakeXmlConverter>(); });
            Rig rig;
            rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
            // Set by hand, because the system's locale might not offer RIR and the choice below
            // would then not be possible.
            rig.controller->setExportFormatNames(SkarvethAppletController::exportFormatNamesForLocale(QStringLiteral("de_DE")));
            rig.controller->setCurrentExportFormatName(QStringLiteral("RIR"));
            QCOMPARE(rig.controller->availableExportFormatNames().contains(QStringLiteral("RIR")), withConverter);
            // The user's choice and the format in effect are separate: RIR stays chosen, but
            // without its converter PDF is what takes effect.
            QCOMPARE(rig.controller->effectiveExportFormatName(), withConverter ? QStringLiteral("RIR") : QStringLiteral("PDF"));
        }
        AppletControllerM6150::setRirConverterFactory({});
    }

    // The applet asks before it is left only while a recorded measurement
    // would be lost: from the start of a measurement until it is exported
    // or reset.
    void unstoredMeasurementIsAtRiskUntilExportedOrReset_data()
    {
        // Going by the row names, the numbers are workflow states: 1 settings, 3 measuring, 4
        // stopped, 0 instrument gone.
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<bool>("atRisk");
        QTest::newRow("settings only") << QList<int>{1} << false << false;
        QTest::newRow("measuring") << QList<int>{1, 3} << false << true;
        QTest::newRow("stopped") << QList<int>{1, 3, 4} << false << true;
        QTest::newRow("stopped and exported") << QList<int>{1, 3, 4} << true << false;
        QTest::newRow("reset") << QList<int>{1, 3, 4, 1} << false << false;
        QTest::newRow("instrument gone") << QList<int>{1, 3, 0} << false << false;
    }

    void unstoredMeasurementIsAtRiskUntilExportedOrReset()
    {
        QFETCH(QList<int>, states);
        QFETCH(bool, exported);
        QFETCH(bool, atRisk);
        FakeApplicationController application(TamvorinTest::homePath());
        Rig rig;
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        rig.controller->setCurrentQorbsIdChanged(FlueGas);
        // The states are walked one by one, so the answer depends on the path: 1, 3, 4 leaves a
        // measurement to lose, while a further 1 gives the same answer as 1 alone.
        for (int state : states)
            rig.controller->setWorkflowState(WorkflowState::WorkflowStateType(state));
        if (exported) {
            // The fake share gets its path before the export starts, so that the export finds it
            // already set.
            application.share.savedPath = TamvorinTest::homePath() + QStringLiteral("/logged_data.csv");
            rig.controller->shareMeasurement(QStringLiteral("CSV"));
        }
        QCOMPARE(rig.controller->willLooseData(), atRisk);
    }

    // --- charts per measurement application ------------------------------------------

    void applicationGetsItsDefaultChartsAndTheyAreStored()
    {
        Rig rig;
        runApplication(rig, FlueGas);
        // Entry i of the Y1 list and entry i of the Y2 list make up chart i: 29 with 2 is O2 / CO,
        // 47 with 50 the two temperatures, 9 with 15 CO2 / efficiency. They are stored without any
        // action of the user.
        QCOMPARE(firstY1Groups(rig), (QList<int>{29, 47, 9}));
        QCOMPARE(stored("GraphConfigQorbId").toInt(), FlueGas);
        QCOMPARE(charts(rig)->readStoredGraphY1Selections(), (QList<int>{29, 47, 9}));
        QCOMPARE(charts(rig)->readStoredGraphY2Selections(), (QList<int>{2, 50, 15}));
    }

    void sameApplicationAgainGetsBackTheUsersSelection()
    {
        Rig rig;
        runApplication(rig, FlueGas);
        // The user charts CO2 with temperature 1, pressure alone, and nothing on the third chart.
        rig.controller->configureGraphFromAxisSelection({3, 4, -1}, {0, -1, -1});
        // Indexes 3, 4 and -1 become groups 9, 37 and 62; on Y2 index 0 becomes 47. The empty axes
        // are stored as 62 instead of being left out, so both lists keep one entry per chart and
        // the positions stay aligned.
        QCOMPARE(charts(rig)->readStoredGraphY1Selections(), (QList<int>{9, 37, 62}));
        QCOMPARE(charts(rig)->readStoredGraphY2Selections(), (QList<int>{47, 62, 62}));

        // The instrument goes back to its menu and starts the same application.
        rig.controller->setCurrentQorbsIdChanged(NoApplication);
        // The number matches the stored GraphConfigQorbId again, so the stored lists are used and
        // not the defaults 29, 47, 9.
        runApplication(rig, FlueGas);
        QCOMPARE(firstY1Groups(rig), (QList<int>{9, 37, 62}));
        QCOMPARE(rig.controller->chartConfigurationDataCollection()->at(0)->axisY2().group(), 47);
        // Loading must not write the defaults over the stored lists on the way.
        QCOMPARE(charts(rig)->readStoredGraphY1Selections(), (QList<int>{9, 37, 62}));
        QVERIFY(!rig.controller->isStoredSelectionPending());
    }

    void selectionSurvivesARestartOfTheProgram()
    {
        {
            // This rig is gone before the second one is built, so QSettings alone carries the
            // selection over.
            Rig rig;
            runApplication(rig, FlueGas);
            // CO on Y1 with O2 on Y2 is the first default chart turned round, so falling back to
            // the defaults could not pass the checks below.
            rig.controller->configureGraphFromAxisSelection({2, -1, -1}, {1, -1, -1});
        }
        Rig rig;
        runApplication(rig, FlueGas);
        QCOMPARE(firstY1Groups(rig), (QList<int>{2, 62, 62}));
        QCOMPARE(rig.controller->chartConfigurationDataCollection()->at(0)->axisY2().group(), 29);
    }

    void storedSelectionIsReadableByTheNextStart()
    {
        {
            Rig rig;
            runApplication(rig, FlueGas);
            rig.controller->configureGraphFromAxisSelection({3, 4, -1}, {0, -1, -1});
        }
        QSettings settings;
        // The file itself is read next, so the values have to be written out first.
        settings.sync();
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Plain numbers: no type name that a new start would have to know first.
        QVERIFY2(text.contains("GraphY1Selections=9, 37, 62"), text.constData());
        // The whole file is printed when the text is missing, which shows what form the list was
        // stored in.
        QVERIFY2(text.contains("GraphY2Selections=47, 62, 62"), text.constData());

        // A list of one chart comes back from the file as a plain text.
        settings.setValue(Group + QStringLiteral("/GraphY1Selections"), QStringLiteral("37"));
        // The text was set through the still open `settings`. QSettings objects of one process on
        // the same file see each other's changes at once, so the new controller finds it without
        // another sync().
        Rig rig;
        QCOMPARE(charts(rig)->readStoredGraphY1Selections(), QList<int>{37});
    }

    void anotherApplicationStartsWithItsOwnDefaults()
    {
        Rig rig;
        runApplication(rig, FlueGas);
        rig.controller->configureGraphFromAxisSelection({3, -1, -1}, {0, -1, -1});
        rig.controller->setCurrentQorbsIdChanged(NoApplication);
        // The stored lists still belong to application 10 when 5 starts, so they are passed over
        // and pressure's default 37 is charted. There is one stored selection, not one per
        // application: the flue-gas lists are replaced by this.
        runApplication(rig, Pressure);
        QCOMPARE(firstY1Groups(rig), (QList<int>{37}));
        QCOMPARE(stored("GraphConfigQorbId").toInt(), Pressure);
        QCOMPARE(charts(rig)->readStoredGraphY1Selections(), (QList<int>{37}));
    }

    void userSelectionComparedWithTheStoredOne_data()
    {
        QTest::addColumn<QList<int>>("y1");
        QTest::addColumn<QList<int>>("y2");
        QTest::addColumn<bool>("unchanged");
        // Stored before: Y1 29, 47, 9 and Y2 2, 50, 15 (the defaults). A
        // selection of the user's own makes the first chart start at its
        // default range; the same one keeps the range the user left.
        QTest::newRow("same quantities") << QList<int>{1, 0, 3} << QList<int>{2, 5, 6} << true;
        // Index 3 in place of 1 makes the Y1 groups 9, 47, 9 against the stored 29, 47, 9.
        QTest::newRow("other Y1 on the first chart") << QList<int>{3, 0, 3} << QList<int>{2, 5, 6} << false;
        // The Y2 groups become 2, 50, 62 against the stored 2, 50, 15. A difference on the last
        // chart counts as well, although it is the first chart's range that is reset.
        QTest::newRow("other Y2 on the last chart") << QList<int>{1, 0, 3} << QList<int>{2, 5, -1} << false;
    }
    void userSelectionComparedWithTheStoredOne()
    {
        QFETCH(QList<int>, y1);
        QFETCH(QList<int>, y2);
        QFETCH(bool, unchanged);
        Rig rig;
        runApplication(rig, FlueGas);
        rig.controller->setCurrentQorbsIdChanged(NoApplication);
        runApplication(rig, FlueGas); // loads the stored lists
        // Makes sure of the starting point: the rows make sense only when the application is
        // recognised as the stored one.
        QVERIFY(charts(rig)->isGraphConfigQorbIdUnchanged());
        ChartSettingsType *firstChart = charts(rig)->chartSettingsAt(0);
        // A marker for a range the user has left. The test asks only whether it survives, so it
        // need not know the default range.
        firstChart->setCurrentMaxY1(1234.0);
        rig.controller->configureGraphFromAxisSelection(y1, y2);
        QCOMPARE(firstChart->currentMaxY1() == 1234.0, unchanged);
    }

    void selectionOfNothingIsNeverStored()
    {
        Rig rig;
        runApplication(rig, FlueGas);
        const QList<int> before = charts(rig)->readStoredGraphY1Selections();
        // A selection made up of -1 alone and an empty one are treated alike: the lists stored
        // before stay, here the defaults.
        rig.controller->configureGraphFromAxisSelection({-1, -1}, {-1, -1});
        QCOMPARE(charts(rig)->readStoredGraphY1Selections(), before);
        rig.controller->configureGraphFromAxisSelection({}, {});
        QCOMPARE(charts(rig)->readStoredGraphY1Selections(), before);
    }

    void withoutMeasurementApplicationTheChartsStay()
    {
        Rig rig;
        rig.controller->setCurrentQorbsIdChanged(NoApplication);
        QSignalSpy collection(rig.controller->chartConfigurationDataCollection(),
                              &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);
        // Channels arriving and configureGraph() are the two ways to new charts tried here; with
        // application 0 neither may touch them.
        charts(rig)->setAvailableConfiguration(flueGasChannels(NoApplication));
        rig.controller->configureGraph();
        QCOMPARE(collection.size(), 0);
        QVERIFY(!stored("GraphY1Selections").isValid());
        // Either the key was never written or it holds another number than 0. isValid() is asked
        // first, because toInt() of a missing key would be 0 as well.
        QVERIFY(!stored("GraphConfigQorbId").isValid() || stored("GraphConfigQorbId").toInt() != NoApplication);
    }

    void leavingTheApplicationShowsTheDataAgainASecondLater()
    {
        Rig rig;
        runApplication(rig, FlueGas);
        // Created after the application has started, so that only signals caused by leaving it are
        // counted.
        QSignalSpy data(rig.controller->dataProvider(), &Tamvorin::DataProvider::dataChanged);
        rig.controller->setCurrentQorbsIdChanged(NoApplication);
        rig.scheduler.advance(SkarvethAppletController::ApplicationLeftRepublishDelayMs - 1);
        QCOMPARE(data.size(), 0);
        rig.scheduler.advance(1);
        QCOMPARE(data.size(), 1);
    }

    // --- measurement rows ------------------------------------------------------------

    void workflowTransitionsOfAMeasurementApplication_data()
    {
        QTest::addColumn<int>("application");
        QTest::addColumn<int>("oldState");
        QTest::addColumn<int>("newState");
        QTest::addColumn<int>("metaDataSignals");
        QTest::addColumn<bool>("metaDataVisible");
        QTest::addColumn<bool>("headerOnly");
        QTest::newRow("measurement starts") << FlueGas << 1 << 3 << 1 << true << false;
        // A new rig starts with the value at false, as the rows without a signal show. Going back
        // to settings is still expected to signal once, so the announcement does not depend on a
        // change.
        QTest::newRow("back to settings") << FlueGas << 4 << 1 << 1 << false << false;
        // Leaving settings for state 0 touches only the header flag; the visibility is neither
        // changed nor announced.
        QTest::newRow("instrument leaves settings") << FlueGas << 1 << 0 << 0 << false << true;
        QTest::newRow("other transition") << FlueGas << 3 << 4 << 0 << false << false;
        // The same transition as in the first row, but without a measurement application nothing
        // may follow from it.
        QTest::newRow("no measurement application") << NoApplication << 1 << 3 << 0 << false << false;
    }
    void workflowTransitionsOfAMeasurementApplication()
    {
        QFETCH(int, application);
        QFETCH(int, oldState);
        QFETCH(int, newState);
        QFETCH(int, metaDataSignals);
        QFETCH(bool, metaDataVisible);
        QFETCH(bool, headerOnly);
        Rig rig;
        rig.controller->setCurrentQorbsIdChanged(application);
        // Starts from false, so a true at the end can come only from the transition.
        rig.controller->setHasOnlyM6150HeaderData(false);
        QSignalSpy metaData(rig.controller.get(), &SkarvethAppletController::isMeasurementMetaDataVisibleChanged);
        // The slot takes the new state first and the old one second, the reverse of the columns.
        // Calling it directly lets a row test one transition without walking the states before it.
        rig.controller->onWorkflowStateChanged(WorkflowState::WorkflowStateType(newState),
                                               WorkflowState::WorkflowStateType(oldState));
        QCOMPARE(metaData.size(), metaDataSignals);
        QCOMPARE(rig.controller->isMeasurementMetaDataVisible(), metaDataVisible);
        QCOMPARE(rig.controller->hasOnlyM6150HeaderData(), headerOnly);
    }

    void graphRowFlagsMarkRowsOfSelectedQuantities_data()
    {
        QTest::addColumn<QList<int>>("y1");
        QTest::addColumn<QList<int>>("y2");
        QTest::addColumn<QList<bool>>("flags");
        // Rows: temperature 1 (5), O2 (26), CO ppm (27), CO mg/m3 (28), pressure (12).
        QTest::newRow("O2 and CO in every unit") << QList<int>{29} << QList<int>{2}
                                                  << QList<bool>{false, true, true, true, false};
        // Group 62 is the empty axis and -1 no group at all, so neither may match a row.
        QTest::newRow("nothing selected") << QList<int>{62, -1} << QList<int>{62}
                                          << QList<bool>{false, false, false, false, false};
        // A row is marked when its group is in either list; 47 on Y2 alone is enough for
        // temperature 1.
        QTest::newRow("Y2 only") << QList<int>{} << QList<int>{47} << QList<bool>{true, false, false, false, false};
        QTest::newRow("group of no row") << QList<int>{9} << QList<int>{} << QList<bool>{false, false, false, false, false};
    }
    void graphRowFlagsMarkRowsOfSelectedQuantities()
    {
        QFETCH(QList<int>, y1);
        QFETCH(QList<int>, y2);
        QFETCH(QList<bool>, flags);
        Tamvorin::MeasurementEntityMultiMap rows;
        // Ids 27 and 28 are the same quantity in two units, so one selected group has to mark
        // both. The result has one flag per row, in the order of the keys 0 to 4.
        const QList<int> ids{5, 26, 27, 28, 12};
        for (int i = 0; i < ids.size(); ++i)
            rows.insert(i, TamvorinTest::measuredEntity(ids.at(i), i, QStringLiteral("1"), QDateTime()));
        // The map is passed empty, so the expected grouping must not depend on entries in it.
        const Tamvorin::DeviceDataTypeGroupMap groups;
        QCOMPARE(SkarvethAppletController::graphRowFlagsFor(y1, y2, rows, groups), flags);
    }

    void metaDataVisibilityAppliesTheLastValueAfterItsDelay()
    {
        Rig rig;
        runApplication(rig, FlueGas); // stores O2 / CO on chart 1
        // The rows have to exist before they can be flagged: the device is selected and connected,
        // its header comes in, the applet is shown, and only then are values delivered and given a
        // second to be taken over.
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
        rig.connectDevice(true);
        rig.deliverHeader();
        rig.controller->setIsVisible(true);
        rig.deliverValues({rig.value(5, 0, "20.1"), rig.value(26, 1, "3.2"), rig.value(27, 2, "12")});
        rig.scheduler.advance(1000);

        rig.controller->setIsMeasurementMetaDataVisible(true);
        // Setting the property only starts the delay; the flags are still empty straight
        // afterwards.
        QVERIFY(rig.controller->skarvethDataProvider()->graphRowFlags().isEmpty());
        rig.scheduler.advance(SkarvethAppletController::MetaDataVisibilityDelayMs);
        // All three rows are charted: O2 (29) and CO (2) on the first chart, temperature 1 (47) on
        // the second.
        QCOMPARE(rig.controller->skarvethDataProvider()->graphRowFlags(), (QList<bool>{true, true, true}));

        // Two changes in a row: the one in force when the delays end decides.
        rig.controller->setIsMeasurementMetaDataVisible(false);
        // No time passes between the three calls, so their delays end in the same advance below.
        // The true in the middle must leave no flags behind.
        rig.controller->setIsMeasurementMetaDataVisible(true);
        rig.controller->setIsMeasurementMetaDataVisible(false);
        rig.scheduler.advance(SkarvethAppletController::MetaDataVisibilityDelayMs);
        QVERIFY(rig.controller->skarvethDataProvider()->graphRowFlags().isEmpty());
        QVERIFY(!rig.controller->dataProvider()->isMinimumVisible(0));
    }

    // --- instrument polling ----------------------------------------------------------

    void showingTheAppletPollsMeasurementsOnly()
    {
        Rig rig;
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
        Tamvorin::DeviceM6150Extended *instrument = rig.controller->currentDeviceM6150();
        QVERIFY(instrument);
        // Both switches start opposite to what is expected, so each check below proves a change
        // and not a default.
        instrument->setAutoUpdateRemoteDisplayData(true);
        instrument->setAutoUpdateMeasurementData(false);

        rig.controller->setIsVisible(true);
        QVERIFY(instrument->autoUpdateMeasurementData());
        QVERIFY(!instrument->autoUpdateRemoteDisplayData());

        // Hiding leaves the polling as it is.
        rig.controller->setIsVisible(false);
        QVERIFY(instrument->autoUpdateMeasurementData());
    }
};

// Charts are read here as records and settings and nothing is drawn, so an application object
// without a GUI is enough.
TAMVORIN_TEST_GUILESS_MAIN(TestSkarvethAppletController)
#include "tst_skarvethappletcontroller.moc"
