#include "TamvorinLinkViewQml.h"

#include "QmlEngineHolder.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQuickWindow>

namespace TamvorinApplication {

const QUrl TamvorinLinkViewQml::RootUrl(QStringLiteral("qrc:/TamvorinLinkViewQml_win.qml"));

TamvorinLinkViewQml::TamvorinLinkViewQml(QObject *application, const QUrl &rootUrl)
    : m_controller(application, this)
    , m_engine(this)
{
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    m_controller.setQmlEngine(&m_engine);

    // [pending: connection drawer] the QML faces of the connection choice, the
    // device control and the status line, created on the controller's providers:
    // m_connectionControl = new TamvorinUi::ConnectionControlQml(m_controller.connectionProvider());
    // m_deviceControl = new TamvorinUi::DeviceControlQml(m_controller.connectionProvider(),
    //     m_controller.deviceProvider(), m_connectionControl, m_controller.selectableDeviceTypes());
    // m_statusView = new TamvorinUi::StatusViewQml(m_controller.connectionProvider());

    QmlEngineHolder::instance()->registerQmlTypes(&m_engine);
    QmlEngineHolder::instance()->setAppPathContextProperty(&m_engine);

    QQmlContext *context = m_engine.rootContext();
    QQmlEngine::setObjectOwnership(&m_controller, QQmlEngine::CppOwnership);
    context->setContextProperty(QStringLiteral("ApplicationController"), &m_controller);
    // [pending: connection drawer] context->setContextProperty("ConnectionController", m_connectionControl);
    // [pending: connection drawer] context->setContextProperty("DeviceController", m_deviceControl);
    // [pending: connection drawer] context->setContextProperty("StatusViewController", m_statusView);

    // The QML modules of the UI library and of the applets live below the
    // resource root, whose import path the registration has added.

    // Queued: runs once the event loop has started, so main returns -1 from it.
    connect(
        &m_engine, &QQmlApplicationEngine::objectCreated, application,
        [rootUrl](QObject *object, const QUrl &url) {
            if (!object && url == rootUrl)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    m_engine.load(rootUrl);
    if (!m_engine.rootObjects().isEmpty())
        m_rootObject = m_engine.rootObjects().constFirst();

    emit uiReady();
}

TamvorinLinkViewQml::~TamvorinLinkViewQml() = default;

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
