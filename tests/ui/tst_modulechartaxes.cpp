#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/pressure/PressureAppletController.h"
#include "applets/measurement/temperature/TemperatureAppletController.h"
#include "libraries/TamvorinUi/charts/ChartQmlTypes.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/charts/ChartViewItem.h"
#include "libraries/TamvorinUi/charts/CustomPlotDerived.h"

#include "core/database/FileHelper.h"

#include <QSettings>

using namespace TamvorinUi;

namespace {

// A module applet's chart as its graph page drives it: the chart item is bound
// to the controller and takes the chart settings before the module has sent
// its values (the page is made when the applet opens), takes them again each
// time the controller sets up its chart, and records once the user starts.
template <class Controller>
struct RecordingModuleChart
{
    explicit RecordingModuleChart(const QString &typeCode)
        : rig(typeCode)
    {
        rig.controller->setIsVisible(true);
        item.setSize(QSizeF(800, 400));
        item.setAppletController(QVariant::fromValue<QObject *>(rig.controller.get()), 0);
        item.initChartView(false);
        item.setChartRangeSettings();
        QObject::connect(settings(), &ChartSettingsType::chartAxisRangeMinimumListChanged, &item,
                         &ChartViewItem::setChartRangeSettings);
        QObject::connect(settings(), &ChartSettingsType::chartAxisRangeMaximumListChanged, &item,
                         &ChartViewItem::setChartRangeSettings);
    }

    ChartSettingsType *settings() const { return rig.controller->chartSettingsType(); }

    // The module names its type and answers with `values` at index 0 until the
    // chart is ready, then the chart records `samples` measurements.
    void record(const std::array<float, 4> &values, const std::array<quint8, 4> &statusBytes, int samples)
    {
        rig.identify();
        rig.module.setValues(0, values, statusBytes);
        for (int i = 0; i < 3 && item.chartState() != ChartState::CHART_STATE_READY; ++i) {
            rig.measure();
            rig.scheduler.advance(1000);
        }
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_READY);
        rig.controller->setWorkflowState(Tamvorin::WorkflowState::Measurement);
        rig.scheduler.advance(ChartSettingsType::AxisConfigurationSyncDelayMs);
        item.configureMeasurementLogger(item.selectedConfigurationNamesY1());
        item.start();
        for (int i = 0; i < samples; ++i) {
            rig.scheduler.advance(1000);
            rig.measure();
        }
    }

    SensorModuleRig<Controller> rig;
    ChartViewItem item;
};

} // namespace

// The value axis of a module applet's recording chart.
class TestModuleChartAxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerChartQmlTypes();
        Tamvorin::FileHelper::initApplicationData(nullptr, nullptr);
    }
    void init() { QSettings().clear(); }

    // A steady value is drawn on the module's own range (automatic scaling
    // keeps its span and centres it on the value), not on the range the chart
    // item was set up with before the module's values came (its own default,
    // or the chart settings' defaults of -20000 to 20000, where the value
    // would look like zero).
    void aSteadyValueIsDrawnOnTheModulesRange_data()
    {
        QTest::addColumn<QString>("applet");
        QTest::addColumn<QString>("type");
        QTest::addColumn<float>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("temperature on the humidity module") << "temperature" << "280" << 27.3f << -40.0 << 80.0;
        QTest::newRow("temperature on a probe") << "temperature" << "210" << 412.5f << -50.0 << 1150.0;
        QTest::newRow("pressure on a 410") << "pressure" << "410" << 3.5f << -20.0 << 20.0;
    }
    void aSteadyValueIsDrawnOnTheModulesRange()
    {
        QFETCH(QString, applet);
        QFETCH(QString, type);
        QFETCH(float, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QCPRange shown;
        double settingsMinimum = 0.0;
        double settingsMaximum = 0.0;
        const auto run = [&](auto &chart) {
            chart.record({value, value, value, value}, {1, 1, 1, 1}, 4);
            QCOMPARE(chart.item.chartState(), ChartState::CHART_STATE_RUNNING);
            QVERIFY(chart.item.autoScaleY1());
            QVERIFY(chart.item.plot()->graphCount() > 0 && chart.item.plot()->graph(0)->dataCount() >= 3);
            shown = chart.item.plot()->yAxis->range();
            settingsMinimum = chart.settings()->rangeMinY1();
            settingsMaximum = chart.settings()->rangeMaxY1();
        };
        if (applet == QLatin1String("temperature")) {
            RecordingModuleChart<TemperatureAppletController> chart(type);
            run(chart);
        } else {
            RecordingModuleChart<PressureAppletController> chart(type);
            run(chart);
        }
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(settingsMinimum, minimum);
        QCOMPARE(settingsMaximum, maximum);
        // The configured span with automatic scaling's margin, centred on the value.
        const double span = 1.2 * (maximum - minimum);
        QVERIFY2(qAbs(shown.size() - span) < 1e-6 * span,
                 qPrintable(QStringLiteral("shown %1 to %2").arg(shown.lower).arg(shown.upper)));
        QVERIFY(qAbs(shown.center() - double(value)) < 1e-3);
    }
};

TAMVORIN_TEST_WIDGETS_MAIN(TestModuleChartAxes)
#include "tst_modulechartaxes.moc"
