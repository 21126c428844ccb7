#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamvorin link"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tamvorin link"));
    QApplication::setApplicationVersion(QStringLiteral("2.4.0.6"));
    QApplication::setOrganizationName(QStringLiteral("Quelvaris GmbH"));
    QApplication::setOrganizationDomain(QStringLiteral("quelvaris.com"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tamvorin link"));
    auto *label = new QLabel(QObject::tr("Tamvorin link is starting up."), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1280, 720);
    window.show();
    return app.exec();
}
