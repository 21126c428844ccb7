// A measurement applet with the graph page on the demo transport, in the
// application window of the UI library. The QML script drives the workflow
// (Settings, Measurement, PostMeasurement), saves screenshots of the graph
// page while it runs and after it stopped into the folder given as the first
// argument, and ends the program: 0 when the stopped chart saved its image as
// a 1280 x 720 PNG with the graph in it (kept there as graph_image.png).
//
//   tamvorin_charts_demo <output folder>   (run under Xvfb by run_charts_demo.sh)
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/charts/ChartQmlTypes.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include "core/applet/DataProvider.h"
#include "core/logger/DataLogger.h"

#include "core/connection/ConnectionDemo.h"
#include "core/database/FileHelper.h"
#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTimer>
#include <QUrl>

#include <QQuickWindow>

#include <cstdio>

namespace {
// Saves what a window shows, for the script.
class WindowShooter : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE bool save(QObject *window, const QString &path) const
    {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        return quickWindow && quickWindow->grabWindow().save(path);
    }

    // Checks the chart image the stopped chart saved (a 1280 x 720 PNG with the
    // first graph's colour in it) and keeps a copy as `copyPath`. Returns what
    // is wrong with it, or nothing.
    Q_INVOKABLE QString checkChartImage(const QString &savedPath, const QString &copyPath) const
    {
        const QString path = savedPath.startsWith(QLatin1String("file:")) ? QUrl(savedPath).toLocalFile() : savedPath;
        QImageReader reader(path);
        if (reader.format() != QByteArray("png"))
            return QStringLiteral("%1 is no PNG file").arg(path);
        const QImage image = reader.read();
        if (image.size() != QSize(1280, 720))
            return QStringLiteral("%1 is %2 x %3, not 1280 x 720").arg(path).arg(image.width()).arg(image.height());
        const QColor graphColour(QStringLiteral("#377eb8"));
        bool coloured = false;
        for (int y = 0; y < image.height() && !coloured; ++y) {
            for (int x = 0; x < image.width() && !coloured; ++x)
                coloured = image.pixelColor(x, y) == graphColour;
        }
        if (!coloured)
            return QStringLiteral("%1 shows no graph in the first graph colour").arg(path);
        QFile::remove(copyPath);
        if (!QFile::copy(path, copyPath))
            return QStringLiteral("could not copy %1 to %2").arg(path, copyPath);
        return QString();
    }
};
} // namespace

int main(int argc, char *argv[])
{
    TamvorinTest::isolate("ChartsDemo");
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamvorin link"));
    const QString output = QDir(app.arguments().value(1, QStringLiteral("."))).absolutePath();
    QDir().mkpath(output);

    Tamvorin::FileHelper::initApplicationData(nullptr, nullptr);
    Tamvorin::DeviceProvider provider;
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&provider);

    // The demo sensor module "1": searched, picked and connected as the
    // device control does it, then delivering values every second.
    Tamvorin::ConnectionDemo connection;
    connection.queueSearchDevices();
    QTimer::singleShot(Tamvorin::ConnectionDemo::SearchDelayMs + 200, &app, [&]() {
        for (const Tamvorin::SearchResult &result : connection.searchResultList()) {
            if (result.address != QLatin1String("1"))
                continue;
            provider.createDevice(result);
            Tamvorin::Device *device = provider.device();
            device->connectDevice();
            if (qEnvironmentVariableIsSet("CHARTS_DEMO_TRACE")) {
                QObject::connect(device, &Tamvorin::Device::measurementDataChanged, device,
                                 [](const Tamvorin::MeasurementEntityMultiHash &data) {
                                     for (const Tamvorin::MeasurementEntity &e : data)
                                         std::fprintf(stderr, "entity %d cat %d name '%s' unit %d value '%s'\n",
                                                      e.description.id, e.description.measurementCategory,
                                                      qPrintable(e.description.name), e.description.unit,
                                                      qPrintable(e.value));
                                 });
            }
            device->setAutoUpdateMeasurementData(true);
            return;
        }
        std::fprintf(stderr, "charts demo: the demo module was not found\n");
        QCoreApplication::exit(3);
    });

    TamvorinUi::registerChartQmlTypes();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    WindowShooter shooter;
    engine.rootContext()->setContextProperty(QStringLiteral("demoOutputFolder"), output);
    engine.rootContext()->setContextProperty(QStringLiteral("windowShooter"), &shooter);
    engine.load(QUrl::fromLocalFile(QStringLiteral(TAMVORIN_CHARTS_DEMO_QML)));
    if (engine.rootObjects().isEmpty())
        return 2;
    // The demo module's first snapshot comes before its value descriptions
    // and names every channel "Unknown"; the value logger keeps the channels
    // of its first snapshot until it is reset. Start its channels afresh once
    // the module sends named values.
    QTimer::singleShot(4000, &app, [&engine]() {
        QObject *root = engine.rootObjects().value(0);
        auto *controller = root ? qobject_cast<TamvorinUi::AppletControllerBase *>(
                                          root->property("controller").value<QObject *>())
                                : nullptr;
        if (controller && controller->dataProvider())
            controller->dataProvider()->dataLogger()->reset();
    });
    // A run that hangs ends with an error instead of never.
    QTimer::singleShot(90000, &app, []() {
        std::fprintf(stderr, "charts demo: timed out\n");
        QCoreApplication::exit(4);
    });
    const int result = app.exec();
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    return result;
}

#include "chartsdemo.moc"
