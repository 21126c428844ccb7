#include "FolderOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include "core/settings/Settings.h"

namespace TamvorinUi {

QString FolderOpener::defaultProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("explorer.exe");
#else
    return QStringLiteral("xdg-open");
#endif
}

QString FolderOpener::program()
{
    const QString configured = Tamvorin::Settings().value(QLatin1String(SettingsKey)).toString().trimmed();
    return configured.isEmpty() ? defaultProgram() : configured;
}

bool FolderOpener::openFolder(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir()) {
        if (error)
            *error = QCoreApplication::translate("TamvorinUi::FolderOpener", "The folder %1 does not exist.")
                             .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString program = FolderOpener::program();
    if (!QProcess::startDetached(program, {QDir::toNativeSeparators(info.absoluteFilePath())})) {
        if (error)
            *error = QCoreApplication::translate("TamvorinUi::FolderOpener",
                                                 "The file manager \"%1\" could not be started.")
                             .arg(program);
        return false;
    }
    return true;
}

} // namespace TamvorinUi
