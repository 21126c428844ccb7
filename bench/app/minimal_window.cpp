// The reference of the start-up benchmark: the smallest Qt Quick Controls
// window in the Material style, of the size the program opens at on its
// first start (960 x 540, less where the screen is smaller: the same room for
// the window's frame as the program leaves). Like the program, it leaves the C library's
// heap to its own settings and gives nothing back after its first frame. It prints its
// first frame like the program does ("first frame N ms after start") and
// quits at once, or after TAMVORIN_QUIT_AFTER_LOAD_IDLE_MS milliseconds of
// idling, so that its memory can be read in between.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer started;
    started.start();
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The same choice of renderer as the program: software without OpenGL.
    QOpenGLContext context;
    if (!context.create())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\n"
                                      "import QtQuick.Controls\n"
                                      "ApplicationWindow {\n"
                                      "    width: Math.min(960, Screen.desktopAvailableWidth - 16)\n"
                                      "    height: Math.min(540, Screen.desktopAvailableHeight - 40)\n"
                                      "    visible: true\n"
                                      "    title: \"Minimal\"\n"
                                      "    header: ToolBar { Label { text: \"Minimal\" } }\n"
                                      "    Label { anchors.centerIn: parent; text: \"Minimal window\" }\n"
                                      "}\n"));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    const int idleMs = qEnvironmentVariableIntValue("TAMVORIN_QUIT_AFTER_LOAD_IDLE_MS");
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [&started, idleMs] {
            std::printf("minimal window: first frame %lld ms after start\n",
                        static_cast<long long>(started.elapsed()));
            std::fflush(stdout);
            QTimer::singleShot(idleMs, qApp, [] { QCoreApplication::quit(); });
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
