#include "Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QtDebug>

#include <atomic>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace Tamvorin {

namespace {

namespace fs = std::filesystem;

fs::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

// One write (with its check) at a time: a check compares the file with the
// values every settings object of the process shares.
QMutex &writeMutex()
{
    static QMutex mutex;
    return mutex;
}

// A name beside `path` that no other object of any process uses.
QString sideName(const QString &path, const char *what)
{
    static std::atomic<quint64> counter{ 0 };
    return path + QLatin1Char('.') + QLatin1String(what) + QLatin1Char('-')
           + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') + QString::number(++counter);
}

// A second name of the file: a hard link (it needs no space, so it works on
// a full disk) or, where there are none, a copy. Whether it is a link.
bool makeSecondName(const QString &path, const QString &second, bool *linked)
{
    std::error_code code;
    fs::create_hard_link(nativePath(path), nativePath(second), code);
    *linked = !code;
    return *linked || QFile::copy(path, second);
}

bool sameFile(const QString &first, const QString &second)
{
    std::error_code code;
    return fs::equivalent(nativePath(first), nativePath(second), code) && !code;
}

// Whether the settings file at `path` ends with a whole line and holds every
// key of `keys`. A write that failed on the way leaves the beginning of the
// file, cut at some byte: either inside a line or before the lines of some
// keys.
bool holdsWhole(const QString &path, const QStringList &keys)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        return keys.isEmpty();
    char last = 0;
    if (!file.seek(size - 1) || !file.getChar(&last) || last != '\n')
        return false;
    file.close();
    // Read under a name of its own: the objects of the process share what
    // they read per file name, and this must come from the disk.
    const QString alias = sideName(path, "check");
    bool linked = false;
    if (!makeSecondName(path, alias, &linked))
        return true; // nothing more can be checked; the file ends whole
    QStringList stored;
    {
        QSettings reader(alias, QSettings::IniFormat);
        stored = reader.allKeys();
    }
    QFile::remove(alias);
    const QSet<QString> found(stored.cbegin(), stored.cend());
    for (const QString &key : keys) {
        if (!found.contains(key))
            return false;
    }
    return true;
}

// Whether the file at `path` cannot be read as settings.
bool isDamaged(const QString &path)
{
    const QString alias = sideName(path, "check");
    bool linked = false;
    if (!makeSecondName(path, alias, &linked))
        return false;
    bool damaged = false;
    {
        QSettings reader(alias, QSettings::IniFormat);
        damaged = reader.status() == QSettings::FormatError;
    }
    QFile::remove(alias);
    return damaged;
}

// Whether the process `pid` has ended.
bool processEnded(qint64 pid)
{
#ifdef Q_OS_UNIX
    return pid > 0 && pid != QCoreApplication::applicationPid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(pid)
    return false; // not known here: such names are left alone
#endif
}

// A process that ended during a write (a crash, a kill) leaves its second
// names beside the file. Its checks are only names of the file and go; a
// previous file goes once the file itself reads as a whole: where it does
// not, the previous one may be the last sound copy and stays for the user.
void removeLeftSideNames(const QString &path)
{
    static QSet<QString> tidied;
    if (tidied.contains(path))
        return;
    tidied.insert(path);
    const QFileInfo info(path);
    const QDir dir = info.dir();
    const QString base = info.fileName() + QLatin1Char('.');
    bool mainSound = false;
    bool mainKnown = false;
    const QStringList names = dir.entryList({ base + QStringLiteral("previous-*-*"), base + QStringLiteral("check-*-*") },
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QStringList parts = name.mid(base.size()).split(QLatin1Char('-'));
        bool isNumber = false;
        const qint64 pid = parts.size() == 3 ? parts.at(1).toLongLong(&isNumber) : 0;
        if (!isNumber || !processEnded(pid))
            continue;
        if (parts.at(0) == QLatin1String("previous")) {
            if (!mainKnown) {
                mainKnown = true;
                QFile file(path);
                char last = 0;
                mainSound = file.open(QIODevice::ReadOnly) && file.size() > 0 && file.seek(file.size() - 1)
                            && file.getChar(&last) && last == '\n' && !isDamaged(path);
            }
            if (!mainSound)
                continue;
        }
        QFile::remove(dir.filePath(name));
    }
}

std::atomic<bool> writeFailureAnnounced{ false };
std::atomic<bool> damageAnnounced{ false };

struct Announced
{
    QMutex mutex;
    QString failedWrite;
    QString damagedKeptAt;
};

Announced &announced()
{
    static Announced a;
    return a;
}

} // namespace

Settings::Settings() = default;

Settings::Settings(const QString &organization, const QString &application)
    : QSettings(organization, application)
{
}

Settings::~Settings()
{
    commit();
}

bool Settings::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest) {
        commit();
        return true;
    }
    return QSettings::event(event);
}

bool Settings::commit()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    // There the native settings are the registry or property lists.
    if (format() != QSettings::IniFormat) {
        QSettings::sync();
        return status() != QSettings::AccessError;
    }
#endif
    QMutexLocker lock(&writeMutex());
    const QString path = fileName();
    removeLeftSideNames(path);
    // Kept while the new file is written: the file's first name is given to
    // the new file only once that is written.
    QString previous;
    bool linked = false;
    if (QFileInfo(path).isFile()) {
        previous = sideName(path, "previous");
        if (!makeSecondName(path, previous, &linked))
            previous.clear();
    }
    const bool readDamaged = status() == QSettings::FormatError;

    QSettings::sync();

    const bool exists = QFileInfo::exists(path);
    const bool rewritten = previous.isEmpty() ? exists : !linked || !sameFile(previous, path);
    if (!rewritten && status() != QSettings::AccessError) {
        if (!previous.isEmpty())
            QFile::remove(previous);
        return true;
    }
    // What the file should hold now: the keys of this file alone, with
    // their full names.
    QStringList keys;
    {
        const bool fallbacks = fallbacksEnabled();
        setFallbacksEnabled(false);
        const QString prefix = group();
        keys = allKeys();
        if (!prefix.isEmpty()) {
            for (QString &key : keys)
                key = prefix + QLatin1Char('/') + key;
        }
        setFallbacksEnabled(fallbacks);
    }
    const bool whole = status() != QSettings::AccessError && exists && holdsWhole(path, keys);
    if (!whole) {
        QString restoreError;
        if (!previous.isEmpty()) {
            std::error_code code;
            fs::rename(nativePath(previous), nativePath(path), code);
            if (code)
                restoreError = QString::fromStdString(code.message());
        }
        qWarning("Settings: %s could not be written; %s", qPrintable(QDir::toNativeSeparators(path)),
                 previous.isEmpty()         ? "there was no earlier file"
                 : restoreError.isEmpty() ? "the previous file is kept"
                                          : qPrintable(QStringLiteral("the previous file is kept as %1 (%2)")
                                                           .arg(QDir::toNativeSeparators(previous), restoreError)));
        if (!writeFailureAnnounced.exchange(true)) {
            {
                QMutexLocker noted(&announced().mutex);
                announced().failedWrite = path;
            }
            emit SettingsNotice::instance()->writeFailed(path);
        }
        return false;
    }
    if (!previous.isEmpty()) {
        if (readDamaged && isDamaged(previous)) {
            const QString keptAt = path + QStringLiteral(".damaged-")
                                   + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            if (QFile::rename(previous, keptAt)) {
                qWarning("Settings: %s could not be read; it is kept as %s",
                         qPrintable(QDir::toNativeSeparators(path)), qPrintable(QDir::toNativeSeparators(keptAt)));
                if (!damageAnnounced.exchange(true)) {
                    {
                        QMutexLocker noted(&announced().mutex);
                        announced().damagedKeptAt = keptAt;
                    }
                    emit SettingsNotice::instance()->damagedFileKept(path, keptAt);
                }
                return true;
            }
        }
        QFile::remove(previous);
    }
    return true;
}

SettingsNotice *SettingsNotice::instance()
{
    static SettingsNotice *notice = new SettingsNotice;
    return notice;
}

QString SettingsNotice::failedWritePath()
{
    QMutexLocker lock(&announced().mutex);
    return announced().failedWrite;
}

QString SettingsNotice::damagedFileKeptAt()
{
    QMutexLocker lock(&announced().mutex);
    return announced().damagedKeptAt;
}

void SettingsNotice::resetForTest()
{
    QMutexLocker lock(&announced().mutex);
    announced().failedWrite.clear();
    announced().damagedKeptAt.clear();
    writeFailureAnnounced = false;
    damageAnnounced = false;
}

} // namespace Tamvorin
