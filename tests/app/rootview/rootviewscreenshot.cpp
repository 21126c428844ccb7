// Starts the program's root view in a real window (under Xvfb, see
// tests/qml/screenshots.sh), opens its start page and writes a PNG of the
// window once it had `delay` ms to draw. Fails when the start page does not
// show within a minute, or when the window is smaller than its own minimum or
// larger than the screen.
//
//   tamvorin_rootview_screenshot <out.png> [--size WxH] [--delay MS]

#include "TestEnvironment.h"

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace {
// Title of the applet the window shows, empty while none is shown.
QString shownAppletTitle(QObject *window)
{
    const auto *applet = window->property("currentApplet").value<QObject *>();
    if (!applet || !applet->property("visible").toBool())
        return QString();
    return applet->property("title").toString();
}
} // namespace

int main(int argc, char *argv[])
{
    TamvorinTest::isolate("rootview_screenshot");
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();

    const QStringList args = application.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [--size WxH] [--delay MS]\n", qPrintable(args.value(0)));
        return 2;
    }
    const QString output = args.at(1);
    QSize size(1280, 800);
    int delay = 1000;
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--size")) {
            const QStringList parts = args.at(i + 1).split(QLatin1Char('x'));
            if (parts.size() == 2)
                size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
        } else if (args.at(i) == QLatin1String("--delay")) {
            delay = args.at(i + 1).toInt();
        }
    }

    // A technician who accepted the disclaimer before, with a roomy window.
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("TamvorinLink"));
        settings.setValue(QStringLiteral("disclaimerAccepted"), true);
        settings.setValue(QStringLiteral("size"), size);
        settings.endGroup();
    }

    int result = 0;
    {
        TamvorinApplication::TamvorinLinkViewQml view(&application);
        auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
        if (!window) {
            std::fprintf(stderr, "the root view is no window\n");
            return 1;
        }
        view.show();

        // Steps of the road, checked every 100 ms: the start-up applet shows,
        // the start page is asked for and shows, then it is grabbed once it
        // had time to draw.
        enum class Step { WaitForStartUp, WaitForStartPage, Settle };
        Step step = Step::WaitForStartUp;
        int settleTicks = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, window, [&]() {
            if (elapsed.elapsed() > 60000) {
                std::fprintf(stderr, "the start page did not show within 60 s (shown: \"%s\")\n",
                             qPrintable(shownAppletTitle(window)));
                result = 1;
                QCoreApplication::quit();
                return;
            }
            switch (step) {
            case Step::WaitForStartUp:
                if (!shownAppletTitle(window).isEmpty()) {
                    QMetaObject::invokeMethod(window, "activateStartPage");
                    step = Step::WaitForStartPage;
                }
                return;
            case Step::WaitForStartPage:
                if (shownAppletTitle(window) == QLatin1String("Applets"))
                    step = Step::Settle;
                return;
            case Step::Settle:
                if (++settleTicks * poll.interval() < delay)
                    return;
                break;
            }
            poll.stop();
            // The window is never below its own minimum, and that fits the screen.
            const QRect screen = window->screen() ? window->screen()->availableGeometry() : QRect();
            if (window->width() < window->minimumWidth() || window->height() < window->minimumHeight()
                || (screen.isValid() && (window->width() > screen.width() || window->height() > screen.height()))) {
                std::fprintf(stderr, "the window is %dx%d, its minimum %dx%d, the screen %dx%d\n", window->width(),
                             window->height(), window->minimumWidth(), window->minimumHeight(), screen.width(),
                             screen.height());
                result = 1;
            }
            const QImage image = window->grabWindow();
            QDir().mkpath(QFileInfo(output).absolutePath());
            if (image.isNull() || !image.save(output)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
                result = 1;
            } else {
                std::fprintf(stdout, "screenshot: %s\n", qPrintable(QFileInfo(output).absoluteFilePath()));
            }
            QCoreApplication::quit();
        });
        poll.start();
        const int exitCode = QApplication::exec();
        if (result == 0)
            result = exitCode;
    }
    return result;
}
