#include "PlatformShareUtils.h"

#include <QSettings>

namespace Tamvorin {

PlatformShareUtils::PlatformShareUtils(QObject *parent)
    : QObject(parent)
    , m_lastPath(QSettings().value(QLatin1String(LastPathKey)).toString())
{
}

PlatformShareUtils::~PlatformShareUtils() = default;

void PlatformShareUtils::sendText(QString, QString, QUrl) {}
void PlatformShareUtils::sendFile(QString, QString, QString, int, bool) {}
void PlatformShareUtils::viewFile(QString, QString, QString, int, bool) {}
void PlatformShareUtils::editFile(QString, QString, QString, int, bool) {}
bool PlatformShareUtils::checkMimeTypeView(QString)
{
    return true;
}
bool PlatformShareUtils::checkMimeTypeEdit(QString)
{
    return true;
}
void PlatformShareUtils::checkPendingIntents(QString) {}

void PlatformShareUtils::storeLastPath(const QString &folder)
{
    m_lastPath = folder;
    QSettings settings;
    settings.setValue(QLatin1String(LastPathKey), folder);
}

void PlatformShareUtils::setSaveOutcome(const QString &savedPath, const QString &error)
{
    m_lastSavedPath = savedPath;
    m_lastError = error;
}

} // namespace Tamvorin
