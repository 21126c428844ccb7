/*
 * Builds one selectable sensor-module type from its description: the application is worked out
 * once at construction, its display name follows from it, and later only the icon can change.
 */
#include "AvailableQorbsSensType.h"

namespace Tamvorin {

AvailableQorbsSensType::AvailableQorbsSensType(QObject *parent)
    : QObject(parent)
{
}

AvailableQorbsSensType::AvailableQorbsSensType(const QorbsSensorTypeDescription &description, QObject *parent)
    : QObject(parent)
    , m_typeDescription(description)
    , m_qorbsSensName(description.description)
    , m_m6150QorbsSensAppId(applicationIdFor(description))
    , m_m6150QorbsSensAppName(qorbsIdTypeDisplayName(m_m6150QorbsSensAppId))
{
}

QorbsIdType AvailableQorbsSensType::applicationIdFor(const QorbsSensorTypeDescription &description)
{
    const QString &typeId = description.typeId;
    // Must be tested before the "3" prefix: "310" would otherwise get the leakage application.
    // "320" falls through to the prefix test, "211" to its description.
    if (typeId == QLatin1String("310") || typeId == QLatin1String("410"))
        return QORB_PITOT_ID;
    if (typeId.startsWith(QLatin1Char('3')))
        return QORB_LEAKAGE_ID;
    return description.mainApplication;
}

void AvailableQorbsSensType::setQorbsSensIcon(const QString &qorbsSensIcon)
{
    if (m_qorbsSensIcon == qorbsSensIcon)
        return;
    m_qorbsSensIcon = qorbsSensIcon;
    emit qorbsSensIconChanged(m_qorbsSensIcon);
}

} // namespace Tamvorin
