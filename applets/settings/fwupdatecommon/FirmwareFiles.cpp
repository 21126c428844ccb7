/*
 * Turns a downloaded list file into a checked image name, a download address and a local path, and
 * resolves and tests the paths that external tools use. In listEntry the file is read,
 * imageNameFromList accepts or rejects its text, and only an accepted name is joined with the
 * server address and the local folder. The tool path and the test of a firmware file stand apart
 * from that flow. No state is kept between calls: settings are read anew, so a changed server or
 * tool path counts from the next call on.
 */
#include "FirmwareFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include "core/settings/Settings.h"

namespace TamvorinUi {

namespace {
// The context the list-file texts were first translated in.
constexpr char ListContext[] = "TamvorinUi::FwUpdateQorbsModuleAppletController";
// A placeholder until the program's download server is known.
constexpr char DefaultServer[] = "https://download.tamvorin.example";
} // namespace

QString FirmwareFiles::downloadServer()
{
    Tamvorin::Settings settings;
    settings.beginGroup(QStringLiteral("FirmwareDownload"));
    QString server = settings.value(QStringLiteral("QorbsModuleServer")).toString().trimmed();
    if (server.isEmpty())
        server = QLatin1String(DefaultServer);
    // Server folders begin with "/", so a slash left here would be doubled in the joined address.
    // The loop also strips several at the end.
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server;
}

QString FirmwareFiles::imageNameFromList(const QByteArray &content, const QString &suffix, QString *error)
{
    auto fail = [error](const char *reason) {
        if (error)
            *error = QCoreApplication::translate(ListContext, reason);
        return QString();
    };
    // Exactly 4096 bytes still pass. listEntry reads at most 4097, enough for an oversized file to
    // fail here without being loaded whole.
    if (content.size() > MaximumListFileSize)
        return fail(QT_TRANSLATE_NOOP("TamvorinUi::FwUpdateQorbsModuleAppletController",
                                      "The firmware list is too large."));
    QString text = QString::fromUtf8(content);
    // A byte order mark is no blank to trimmed() and would fail the name pattern, so it goes
    // before the trim.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text = text.trimmed();
    if (text.isEmpty())
        return fail(QT_TRANSLATE_NOOP("TamvorinUi::FwUpdateQorbsModuleAppletController",
                                      "The firmware list names no firmware file."));
    // One plain file name: it becomes a local path and part of an address.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,126}$"));
    // The pattern lets dots through, so ".." needs its own test. The length rule keeps a name
    // after the prefix: with ".bin" more than 3 + 4 characters are needed, so "ab_x.bin" (8)
    // passes and "ab_.bin" (7) fails.
    if (!plainName.match(text).hasMatch() || text.contains(QLatin1String("..")) || !text.endsWith(suffix)
        || text.size() <= ServerPrefixLength + suffix.size())
        return fail(QT_TRANSLATE_NOOP("TamvorinUi::FwUpdateQorbsModuleAppletController",
                                      "The firmware list does not name a firmware file."));
    if (error)
        error->clear();
    return text;
}

QVariantMap FirmwareFiles::listEntry(const QUrl &listFile, const QString &suffix, const QString &serverFolder,
                                     const QString &localFolder)
{
    QVariantMap entry;
    QString error;
    QFile file(localPathOf(listFile));
    QString name;
    if (!file.open(QIODevice::ReadOnly))
        error = QCoreApplication::translate("TamvorinUi::FwUpdateQorbsModuleAppletController",
                                            "The firmware list cannot be read.");
    else
        name = imageNameFromList(file.read(MaximumListFileSize + 1), suffix, &error);
    // Both outcomes carry "valid" and "error"; the other keys exist only for an accepted name.
    entry.insert(QStringLiteral("valid"), !name.isEmpty());
    entry.insert(QStringLiteral("error"), error);
    if (name.isEmpty())
        return entry;
    const QString localName = name.mid(ServerPrefixLength);
    const QString localPath = localFolder + QLatin1Char('/') + localName;
    entry.insert(QStringLiteral("serverName"), name);
    entry.insert(QStringLiteral("localName"), localName);
    entry.insert(QStringLiteral("imageUrl"), QUrl(downloadServer() + serverFolder + name).toString());
    entry.insert(QStringLiteral("localPath"), localPath);
    entry.insert(QStringLiteral("localUrl"), QUrl::fromLocalFile(localPath).toString());
    return entry;
}

QString FirmwareFiles::toolPath(const QString &group, const QString &defaultRelativePath)
{
    Tamvorin::Settings settings;
    settings.beginGroup(group);
    QString path = settings.value(QStringLiteral("toolPath")).toString().trimmed();
    if (path.isEmpty())
        path = defaultRelativePath;
    // Tested after the default is filled in, so a relative default is also resolved from the
    // program's folder and not from the current directory.
    if (QDir::isRelativePath(path))
        path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + path;
    return QDir::cleanPath(path);
}

QString FirmwareFiles::unusableFileReason(const QString &path)
{
    if (path.isEmpty())
        return tr("No firmware file is chosen.");
    const QFileInfo info(path);
    if (!info.exists())
        return tr("The firmware file %1 does not exist.").arg(QDir::toNativeSeparators(path));
    if (!info.isFile())
        return tr("%1 is not a firmware file.").arg(QDir::toNativeSeparators(path));
    if (info.size() == 0)
        return tr("The firmware file %1 is empty.").arg(QDir::toNativeSeparators(path));
    // Existence and size do not prove read access, so one byte is really read. The file closes on
    // return, before a tool opens it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(1).size() != 1)
        return tr("The firmware file %1 cannot be read.").arg(QDir::toNativeSeparators(path));
    return QString();
}

QString FirmwareFiles::localPathOf(const QUrl &url)
{
    // A plain path without the file scheme is not a local file to QUrl and takes the second
    // return.
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.toString(QUrl::PreferLocalFile);
}

} // namespace TamvorinUi
