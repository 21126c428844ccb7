// QML tests of the validation table and the device-settings applets, on the
// generic applet runner: the default validation table as the context
// property "defaultValidationValues".
#include "AppletQmlTest.h"

#include "core/device/m6150/settings/DeviceSettings.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {
const TamvorinTest::AppletQmlTestSetUp validationValues([](QQmlEngine *engine) {
    auto *settings = new Tamvorin::DeviceSettings(engine);
    settings->loadDeviceSettings();
    settings->loadDeviceValidationValues();
    engine->rootContext()->setContextProperty(QStringLiteral("defaultValidationValues"),
                                              settings->deviceValidationValues());
});
} // namespace
