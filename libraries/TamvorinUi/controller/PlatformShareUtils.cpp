#include "PlatformShareUtils.h"

#include <QSettings>
#include "core/settings/Settings.h"

namespace Tamvorin {

PlatformShareUtils::PlatformShareUtils(QObject *parent)
    : QObject(parent)
    , m_lastPath(Tamvorin::Settings().value(QLatin1String(LastPathKey)).toString())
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
    Tamvorin::Settings settings;
    settings.setValue(QLatin1String(LastPathKey), folder);
}

void PlatformShareUtils::setSaveOutcome(const QString &savedPath, const QString &error)
{
    m_lastSavedPath = savedPath;
    m_lastError = error;
}

} // namespace Tamvorin
