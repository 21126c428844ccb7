// Shows a QML page in a real window and writes a PNG of it. Used by
// screenshots.sh under Xvfb, so that the look of pages can be checked by eye.
// Exits non-zero when the page fails to load or the QML engine warns.
//
//   tamvorin_qml_screenshot <page.qml> <out.png> [--size WxH] [--scene NAME] [--delay MS]
//
// The page may declare a string property "scene" to show one of its views.
// Its root may be an item (shown in a window of the given size) or a window
// of its own (an application window), which is then resized and shown.

#include "libraries/TamvorinUi/media/MediaQmlTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

#include <cstdio>

#ifdef TAMVORIN_SCREENSHOT_SETUP
// A host for pages that need stand-ins (e.g. a camera) provides this.
void TAMVORIN_SCREENSHOT_SETUP(QQmlEngine *engine);
#endif

namespace {

int warningCount = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warningCount;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(countWarnings);
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s <page.qml> <out.png> [--size WxH] [--scene NAME] [--delay MS]\n",
                     qPrintable(args.value(0)));
        return 2;
    }
    const QString page = args.at(1);
    const QString output = args.at(2);
    QSize size(1600, 1000);
    QString scene;
    int delay = 1500;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        const QString &option = args.at(i);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--size")) {
            const QStringList parts = value.split(QLatin1Char('x'));
            if (parts.size() == 2)
                size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
        } else if (option == QLatin1String("--scene")) {
            scene = value;
        } else if (option == QLatin1String("--delay")) {
            delay = value.toInt();
        }
    }
    if (!size.isValid()) {
        std::fprintf(stderr, "invalid --size\n");
        return 2;
    }

    // Destroyed in reverse order: the page, then its window, then the engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> ownWindow;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The pickers of the library use these program types, as in the program.
    TamvorinUi::registerMediaQmlTypes();
#ifdef TAMVORIN_SCREENSHOT_SETUP
    TAMVORIN_SCREENSHOT_SETUP(&engine);
#endif
    QQmlComponent component(&engine, QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
    QVariantMap initialProperties;
    if (!scene.isEmpty())
        initialProperties.insert(QStringLiteral("scene"), scene);
    std::unique_ptr<QObject> root(component.createWithInitialProperties(initialProperties));
    if (!root) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(page), qPrintable(component.errorString()));
        return 1;
    }

    QQuickWindow *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (!item) {
            std::fprintf(stderr, "%s has neither an item nor a window as root\n", qPrintable(page));
            return 1;
        }
        ownWindow = std::make_unique<QQuickWindow>();
        window = ownWindow.get();
        item->setParentItem(window->contentItem());
        item->setSize(size);
    }
    window->resize(size);
    window->show();

    int result = 0;
    // Lets the page settle (fonts, images, opening animations) before grabbing.
    QTimer::singleShot(delay, &app, [&]() {
        const QImage image = window->grabWindow();
        QDir().mkpath(QFileInfo(output).absolutePath());
        if (image.isNull() || !image.save(output)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
            result = 1;
        } else {
            std::fprintf(stdout, "screenshot: %s\n", qPrintable(QFileInfo(output).absoluteFilePath()));
        }
        app.quit();
    });
    app.exec();

    if (result == 0 && warningCount > 0) {
        std::fprintf(stderr, "%d warning(s) while showing %s\n", warningCount, qPrintable(page));
        result = 1;
    }
    return result;
}
