// QML tests of the remote display page, the remote-control applets, the data
// console and the firmware-update applets, on the generic applet runner: the
// engine's remote-display image providers, as the program has them.
#include "AppletQmlTest.h"

#include "libraries/TamvorinUi/remotedisplay/M6150PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250PixmapProvider.h"

#include <QQmlEngine>

namespace {
// The page of a fake controller reads the providers a real controller makes.
const TamvorinTest::AppletQmlTestSetUp pixmapProviders([](QQmlEngine *engine) {
    TamvorinUi::M6150PixmapProvider::provideIn(engine);
    TamvorinUi::M7250PixmapProvider::provideIn(engine);
});
} // namespace
