#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace TamvorinTest {

namespace {
QTemporaryDir *homeDir()
{
    // Lives until the process ends; removed by its destructor at exit.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tamvorin-test-XXXXXX"));
    return &dir;
}

void setFolder(const char *variable, const QString &path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}
} // namespace

void isolate(const char *testName)
{
    const QString home = homeDir()->path();
    setFolder("HOME", home);
    setFolder("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    setFolder("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    setFolder("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
    setFolder("XDG_RUNTIME_DIR", home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TamvorinTests"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tests.tamvorin.invalid"));
    QCoreApplication::setApplicationName(QString::fromLatin1(testName));
}

QString homePath()
{
    return homeDir()->path();
}

QString fixturesPath()
{
    const QString fromEnv = qEnvironmentVariable("TAMVORIN_FIXTURES_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QStringLiteral(TAMVORIN_FIXTURES_DIR);
}

QString fixturePath(const QString &relative)
{
    return fixturesPath() + QLatin1Char('/') + relative;
}

} // namespace TamvorinTest
