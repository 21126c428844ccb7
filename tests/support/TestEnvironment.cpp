#include "TestEnvironment.h"

#include "core/device/LocalTimeZone.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace TamvorinTest {

namespace {
QTemporaryDir *homeDir()
{
    // Lives until the process ends; removed by its destructor at exit.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tamvorin-test-XXXXXX"));
    return &dir;
}

// Filled by the test files' static registrations, before main() runs.
std::map<std::string, TestRun> &registeredTests()
{
    static std::map<std::string, TestRun> tests;
    return tests;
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
    // Local times as in the program (its main() pins the zone the same way):
    // without it every conversion stats /etc/localtime.
    Tamvorin::pinLocalTimeZone();

    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TamvorinTests"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tests.tamvorin.invalid"));
    QCoreApplication::setApplicationName(QString::fromLatin1(testName));
}

bool registerTest(const char *sourceFile, TestRun run)
{
    const std::string name = QFileInfo(QString::fromLocal8Bit(sourceFile)).completeBaseName().toStdString();
    const bool added = registeredTests().emplace(name, run).second;
    if (!added)
        std::fprintf(stderr, "Two test files named %s in one test program\n", name.c_str());
    return added;
}

int runRegisteredTest(int argc, char *argv[])
{
    const auto &tests = registeredTests();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "Usage: %s <test> [QtTest arguments]\nTests:\n", argc > 0 ? argv[0] : "");
        for (const auto &entry : tests)
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    // The test sees the program's name and its own arguments, as when it
    // was a program of its own.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    int count = argc - 1;
    return test->second(count, arguments.data());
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
