#pragma once

#include "TamvorinLinkController.h"

#include "libraries/TamvorinUi/application/ApplicationViewQml.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QUrl>

namespace TamvorinApplication {

// The top-level view of the edition: owns the edition's application
// controller and the QML engine, publishes the controllers to QML, registers
// the QML types and loads the root QML file. When the root object cannot be
// created the event loop ends with -1 as soon as it runs.
class TamvorinLinkViewQml : public TamvorinUi::ApplicationViewQml
{
    Q_OBJECT
public:
    static const QUrl RootUrl;

    // application: the QApplication; rootUrl: the root QML file (tests load
    // another one).
    explicit TamvorinLinkViewQml(QObject *application, const QUrl &rootUrl = RootUrl);
    ~TamvorinLinkViewQml() override;

    void show() override;
    void handleUserInteraction(bool userInteraction) override;
    QObject *rootObject() const override;

    TamvorinLinkController *controller() { return &m_controller; }
    QQmlApplicationEngine *engine() { return &m_engine; }

private:
    // Declaration order matters: the engine goes before the controller its
    // QML binds to.
    TamvorinLinkController m_controller;
    QQmlApplicationEngine m_engine;
    QPointer<QObject> m_rootObject;
    // [pending: connection drawer] TamvorinUi::ConnectionControlQml *m_connectionControl;
    // [pending: connection drawer] TamvorinUi::DeviceControlQml *m_deviceControl;
    // [pending: connection drawer] TamvorinUi::StatusViewQml *m_statusView;
};

} // namespace TamvorinApplication
