/*
 * Prepares the process for a fuzz run and supplies helpers for the targets. LLVMFuzzerInitialize
 * runs once before the inputs: it makes a temporary folder, points the home and XDG variables
 * there, creates the application and then calls fuzzSetUp. workFolder and writeFile rely on the
 * folder path set there. Input walks through its bytes with one position that only moves forward.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace TamvorinFuzz {

namespace {
// The process's objects stay until the very end: destroyed at exit they
// would meet Qt's own statics already gone. Only the folder is removed.
QCoreApplication *application = nullptr;
std::string folderPath;
// QCoreApplication keeps references to argc and argv, so both have to outlive it and cannot be
// locals.
int applicationArgc = 1;
char applicationName[] = "tamvorin-fuzz";
char *applicationArgv[] = {applicationName, nullptr};

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Warnings about refused input are expected by the thousand; only a
    // fatal message is worth the console.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("TAMVORIN_FUZZ_VERBOSE"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void setEnvironment(const char *name, const QString &value)
{
    qputenv(name, QFile::encodeName(value));
}

void removeFolder()
{
    std::error_code ignored;
    if (!folderPath.empty())
        std::filesystem::remove_all(folderPath, ignored);
}
} // namespace

QString workFolder()
{
    return QString::fromStdString(folderPath);
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = workFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

void fail(const char *what, const QByteArray &detail)
{
    std::fprintf(stderr, "Invariant does not hold: %s\n%s\n", what, detail.constData());
    // The fuzzer takes the abort signal as a crash and keeps the input that led to it.
    std::abort();
}

QByteArray Input::take(qsizetype count)
{
    // A negative count is raised to 0, since mid takes -1 as everything that is left; a count past
    // the end yields only what is there.
    const QByteArray part = m_data.mid(m_position, qMax<qsizetype>(0, count));
    m_position += part.size();
    return part;
}

QByteArray Input::until(char separator)
{
    if (atEnd())
        return QByteArray();
    qsizetype end = m_data.indexOf(separator, m_position);
    if (end < 0)
        end = m_data.size();
    const QByteArray part = m_data.mid(m_position, end - m_position);
    // Skips the separator. With "ab;c" and ';' the first call gives "ab" and position 3, the
    // second "c" and position 5, one past the size 4, which atEnd still recognises.
    m_position = end + 1;
    return part;
}

QByteArray Input::rest()
{
    return take(m_data.size() - m_position);
}

} // namespace TamvorinFuzz

// Weak, so a target's own definition replaces it at link time and a target without one still
// links.
__attribute__((weak)) void fuzzSetUp() {}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace TamvorinFuzz;
    // Memory-backed when the system has it: the file targets write on every input.
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tamvorin-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so pattern holds the real
    // path afterwards.
    if (!mkdtemp(pattern.data()))
        fail("no temporary folder");
    folderPath = pattern;
    std::atexit(removeFolder);

    const QString home = workFolder() + QStringLiteral("/home");
    QDir().mkpath(home + QStringLiteral("/runtime"));
    // Set before the application exists and before paths are looked up, so that they resolve
    // inside the work folder.
    setEnvironment("HOME", home);
    setEnvironment("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    setEnvironment("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    setEnvironment("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
    setEnvironment("XDG_RUNTIME_DIR", home + QStringLiteral("/runtime"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tamvorin fuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("Tamvorin fuzz"));
    application = new QCoreApplication(applicationArgc, applicationArgv);
    fuzzSetUp();
    return 0;
}
