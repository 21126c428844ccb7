#include "TamvorinLinkViewQml.h"

#include "QmlEngineHolder.h"
#include "Startup.h"

#include "libraries/TamvorinUi/connection/ConnectionControlQml.h"
#include "libraries/TamvorinUi/connection/DeviceControlQml.h"
#include "libraries/TamvorinUi/connection/StatusViewQml.h"
#include "libraries/TamvorinUi/services/PendingCreations.h"

#include "core/device/Device.h"
#include "core/settings/SettingsReadScope.h"

#include <QCoreApplication>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlFileSelector>
#include <QQuickWindow>

namespace TamvorinApplication {

const QUrl TamvorinLinkViewQml::RootUrl(QStringLiteral("qrc:/TamvorinLinkViewQml_win.qml"));
const QUrl TamvorinLinkViewQml::LibraryRootUrl(QStringLiteral("qrc:/TamvorinLibraryViewQml_win.qml"));

namespace {
// Begins compiling the root view and the documents it uses on the engine's
// loader thread, and returns at once. Everything the compilation reads is
// set up first: the program's QML types and import path, and no address
// interceptor. The context properties are not read before objects are
// created.
std::unique_ptr<QQmlComponent> beginRootCompilation(QQmlApplicationEngine *engine, const QUrl &rootUrl)
{
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    QmlEngineHolder::instance()->registerTypes(engine);
    // The program keeps no file-selector variants ("+platform" folders) of its
    // QML files or pictures: without the engine's selector, an address is not
    // looked up once per selector every time it is resolved (each picture of
    // every list entry). No other address interceptor is installed. The
    // application engine installs its selector only when it first loads or
    // is asked for it; asking for it here installs it, so that it can go.
    QQmlFileSelector::get(engine);
    for (QQmlAbstractUrlInterceptor *interceptor : engine->urlInterceptors())
        engine->removeUrlInterceptor(interceptor);
    return std::make_unique<QQmlComponent>(engine, rootUrl, QQmlComponent::Asynchronous);
}
} // namespace

TamvorinLinkViewQml::TamvorinLinkViewQml(QObject *application, const QUrl &rootUrl)
    : m_engine(std::make_unique<QQmlApplicationEngine>(this))
    , m_rootCompilation(beginRootCompilation(m_engine.get(), rootUrl))
    , m_controller(application, this)
{
    m_controller.setQmlEngine(m_engine.get());
    if (application)
        application->installEventFilter(&m_enterPressesButton);
    // The edition's device line leaves the sensor modules out; the library's
    // applets are made for them.
    if (rootUrl == LibraryRootUrl)
        m_controller.setSelectableDeviceTypes(Tamvorin::defaultSelectableDeviceTypes());

    // The QML faces of the connection choice, the device control and the
    // status line, on the controller's providers; the device control asks the
    // connection choice which transports take part.
    m_connectionControl = std::make_unique<TamvorinUi::ConnectionControlQml>(m_controller.connectionProvider());
    QList<int> selectableDeviceTypes;
    for (Tamvorin::SelectableDevice::SelectableDeviceType type : m_controller.selectableDeviceTypes())
        selectableDeviceTypes.append(int(type));
    m_deviceControl = std::make_unique<TamvorinUi::DeviceControlQml>(
            m_controller.connectionProvider(), m_controller.deviceProvider(), m_connectionControl.get(),
            selectableDeviceTypes);
    m_statusView = std::make_unique<TamvorinUi::StatusViewQml>(m_controller.connectionProvider());

    QmlEngineHolder::instance()->setContextProperties(m_engine.get());
    QmlEngineHolder::instance()->setAppPathContextProperty(m_engine.get());

    QQmlContext *context = m_engine->rootContext();
    QQmlEngine::setObjectOwnership(&m_controller, QQmlEngine::CppOwnership);
    context->setContextProperty(QStringLiteral("ApplicationController"), &m_controller);
    for (QObject *object : std::initializer_list<QObject *>{m_connectionControl.get(), m_deviceControl.get(),
                                                           m_statusView.get()})
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    context->setContextProperty(QStringLiteral("ConnectionController"), m_connectionControl.get());
    context->setContextProperty(QStringLiteral("DeviceController"), m_deviceControl.get());
    context->setContextProperty(QStringLiteral("StatusViewController"), m_statusView.get());

    // The QML modules of the UI library and of the applets live below the
    // resource root, whose import path the registration has added.

    // Queued: runs once the event loop has started, so main returns -1 from it.
    connect(
        m_engine.get(), &QQmlApplicationEngine::objectCreated, application,
        [rootUrl](QObject *object, const QUrl &url) {
            if (!object && url == rootUrl)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    // The graphics check and the reading of the fonts begun in main (if any)
    // have finished on their own threads meanwhile; the check's choice must
    // be made before the window exists. Loading the root view waits for its
    // compilation begun above, if that has not finished yet, and answers
    // there what the compilation needs of this thread (each QML plugin's
    // set-up for the engine).
    finishGraphicsBackendChoice();
    finishFontDatabaseReading();
    {
        // The applet controllers the root view makes read their settings
        // through one settings object.
        const Tamvorin::SettingsReadScope settingsReads;
        m_engine->load(rootUrl);
    }
    m_rootCompilation.reset();
    if (!m_engine->rootObjects().isEmpty())
        m_rootObject = m_engine->rootObjects().constFirst();

    emit uiReady();
}

TamvorinLinkViewQml::~TamvorinLinkViewQml()
{
    // Items still being made asynchronously when the window goes are finished
    // first. Then the engine goes, before the controllers its QML binds to.
    TamvorinUi::PendingCreations::finish(m_engine.get());
    m_engine.reset();
}

void TamvorinLinkViewQml::show()
{
    m_controller.show();
}

void TamvorinLinkViewQml::handleUserInteraction(bool userInteraction)
{
    Q_UNUSED(userInteraction)
}

QObject *TamvorinLinkViewQml::rootObject() const
{
    return m_rootObject;
}

} // namespace TamvorinApplication
