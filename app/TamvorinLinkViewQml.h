#pragma once

#include "EnterPressesButton.h"
#include "TamvorinLinkController.h"

#include "libraries/TamvorinUi/application/ApplicationViewQml.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QUrl>

#include <memory>

namespace TamvorinUi {
class ConnectionControlQml;
class DeviceControlQml;
class StatusViewQml;
} // namespace TamvorinUi

namespace TamvorinApplication {

// The top-level view of the edition: owns the edition's application
// controller and the QML engine, publishes the controllers to QML, registers
// the QML types and loads the root QML file. When the root object cannot be
// created the event loop ends with -1 as soon as it runs.
class TamvorinLinkViewQml : public TamvorinUi::ApplicationViewQml
{
    Q_OBJECT
public:
    // The edition's root view, the program's default.
    static const QUrl RootUrl;
    // The library's root view: the applets the edition does not list, for
    // analysers and sensor modules alike (tamvorin-link --library-view).
    static const QUrl LibraryRootUrl;

    // application: the QApplication; rootUrl: the root QML file (tests load
    // another one). With LibraryRootUrl the device control offers every
    // device family, sensor modules included.
    explicit TamvorinLinkViewQml(QObject *application, const QUrl &rootUrl = RootUrl);
    ~TamvorinLinkViewQml() override;

    void show() override;
    void handleUserInteraction(bool userInteraction) override;
    QObject *rootObject() const override;

    TamvorinLinkController *controller() { return &m_controller; }
    QQmlApplicationEngine *engine() { return m_engine.get(); }
    TamvorinUi::ConnectionControlQml *connectionControl() const { return m_connectionControl.get(); }
    TamvorinUi::DeviceControlQml *deviceControl() const { return m_deviceControl.get(); }
    TamvorinUi::StatusViewQml *statusView() const { return m_statusView.get(); }

private:
    // Declaration order matters. The engine and the compilation of the root
    // view are made first, so that the root view's documents compile on the
    // engine's loader thread while the controller is made. The engine goes
    // before the controllers its QML binds to: the destructor destroys it
    // first.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Until the root view is loaded.
    std::unique_ptr<QQmlComponent> m_rootCompilation;
    TamvorinLinkController m_controller;
    // Created before the QML loads, on the controller's providers.
    std::unique_ptr<TamvorinUi::ConnectionControlQml> m_connectionControl;
    std::unique_ptr<TamvorinUi::DeviceControlQml> m_deviceControl;
    std::unique_ptr<TamvorinUi::StatusViewQml> m_statusView;
    QPointer<QObject> m_rootObject;
    EnterPressesButton m_enterPressesButton;
};

} // namespace TamvorinApplication
