// A stand-in for the remote-display program of the M7250 line, for tests and
// screenshot runs. Started as the program would be:
//
//   m7250_display_standin sharedMemory <width> <height> <memory key> <server name>
//
// it attaches to the image segment, listens on the local server, and turns
// every display reply it receives (a BMP screen with commas for 0x5F bytes,
// as the analysers send it) into an image of width x height in the segment,
// under the segment's lock, answered by the frame notice "1". A reply that is
// no image gives a dark red screen. It ends when its client leaves or when
// asked to (SIGTERM).
//
// Switches for tests, in the environment:
//   TAMVORIN_STANDIN_LOG=<file>    one line per event: "args ...", "cwd <folder>",
//                                  "listening", "client", "reply <bytes>", "left"
//   TAMVORIN_STANDIN_NO_SERVER=1   never listens: the client cannot connect
//   TAMVORIN_STANDIN_STUBBORN=1    ignores SIGTERM and its client's leaving
#include "libraries/TamvorinUi/remotedisplay/M7250DisplayProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPainter>
#include <QPointer>
#include <QSharedMemory>

#include <csignal>
#include <cstdio>

namespace Protocol = TamvorinUi::M7250DisplayProtocol;

namespace {

void logLine(const QByteArray &line)
{
    const QByteArray path = qgetenv("TAMVORIN_STANDIN_LOG");
    if (path.isEmpty())
        return;
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::Append))
        file.write(line + '\n');
}

// The screen of a reply, fitted into width x height on black.
QImage screenOf(const QByteArray &reply, int width, int height)
{
    QByteArray bytes = reply;
    bytes.replace(',', '_');
    QImage screen(width, height, QImage::Format_RGB32);
    const QImage decoded = QImage::fromData(bytes, "BMP");
    if (decoded.isNull()) {
        screen.fill(QColor(96, 0, 0));
        return screen;
    }
    screen.fill(Qt::black);
    const QImage fitted = decoded.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&screen);
    painter.drawImage((width - fitted.width()) / 2, (height - fitted.height()) / 2, fitted);
    return screen;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    logLine("args " + arguments.join(QLatin1Char(' ')).toUtf8());
    logLine("cwd " + QDir::currentPath().toUtf8());
    if (arguments.size() != 5 || arguments.at(0) != QLatin1String("sharedMemory")) {
        std::fprintf(stderr, "usage: m7250_display_standin sharedMemory <width> <height> <key> <server>\n");
        return 2;
    }
    const int width = arguments.at(1).toInt();
    const int height = arguments.at(2).toInt();
    const bool stubborn = qEnvironmentVariableIntValue("TAMVORIN_STANDIN_STUBBORN") == 1;
    if (stubborn)
        std::signal(SIGTERM, SIG_IGN);

    QSharedMemory segment(arguments.at(3));
    if (!segment.attach(QSharedMemory::ReadWrite)) {
        std::fprintf(stderr, "m7250_display_standin: %s\n", qPrintable(segment.errorString()));
        return 3;
    }
    // Whatever the program writes to its output, the client reads and drops.
    std::printf("remote display ready\n");
    std::fflush(stdout);

    QLocalServer server;
    if (qEnvironmentVariableIntValue("TAMVORIN_STANDIN_NO_SERVER") != 1) {
        QLocalServer::removeServer(arguments.at(4));
        if (!server.listen(arguments.at(4))) {
            std::fprintf(stderr, "m7250_display_standin: %s\n", qPrintable(server.errorString()));
            return 4;
        }
        logLine("listening");
    }

    QPointer<QLocalSocket> client;
    QByteArray pending;
    QObject::connect(&server, &QLocalServer::newConnection, [&]() {
        QLocalSocket *socket = server.nextPendingConnection();
        if (!socket)
            return;
        if (client) {
            socket->deleteLater();
            return;
        }
        client = socket;
        logLine("client");
        QObject::connect(socket, &QLocalSocket::readyRead, [&, socket]() {
            pending += socket->readAll();
            QList<QByteArray> replies;
            if (!Protocol::takeDisplayReplies(pending, replies))
                logLine("garbage");
            for (const QByteArray &reply : std::as_const(replies)) {
                logLine("reply " + QByteArray::number(reply.size()));
                const QImage screen = screenOf(reply, width, height);
                if (!segment.lock())
                    continue;
                const bool written = Protocol::writeImageToSegment(screen, segment.data(), segment.size(), width,
                                                                   height);
                segment.unlock();
                if (written)
                    socket->write("1");
            }
        });
        QObject::connect(socket, &QLocalSocket::disconnected, [&, socket]() {
            logLine("left");
            socket->deleteLater();
            if (!stubborn)
                QCoreApplication::quit();
        });
    });

    return application.exec();
}
