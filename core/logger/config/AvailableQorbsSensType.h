#pragma once

#include "core/measurement/QorbsIdType.h"
#include "core/measurement/QorbsSensorTypeDescription.h"

#include <QObject>
#include <QString>

namespace Tamvorin {

// One sensor-module type a logger can be configured with: its description,
// the measurement application it serves (also the first folder level of its
// profiles) and its icon in ":/qorbsSensIcons/".
class AvailableQorbsSensType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString qorbsSensName READ qorbsSensName NOTIFY qorbsSensNameChanged)
    Q_PROPERTY(QString m6150QorbsSensAppName READ m6150QorbsSensAppName NOTIFY m6150QorbsSensAppNameChanged)
    Q_PROPERTY(QString qorbsSensIcon READ qorbsSensIcon WRITE setQorbsSensIcon NOTIFY qorbsSensIconChanged)

public:
    explicit AvailableQorbsSensType(QObject *parent = nullptr);
    AvailableQorbsSensType(const QorbsSensorTypeDescription &description, QObject *parent = nullptr);

    // The application of a module: 6 for the pitot modules "310" and "410",
    // 28 for every other type beginning with "3", else the main application
    // of its description.
    static QorbsIdType applicationIdFor(const QorbsSensorTypeDescription &description);

    const QorbsSensorTypeDescription &typeDescription() const { return m_typeDescription; }
    QString typeId() const { return m_typeDescription.typeId; }
    QString qorbsSensName() const { return m_qorbsSensName; }
    QString qorbsSensIcon() const { return m_qorbsSensIcon; }
    QorbsIdType m6150QorbsSensAppId() const { return m_m6150QorbsSensAppId; }
    QString m6150QorbsSensAppName() const { return m_m6150QorbsSensAppName; }
    // The module code after "QORBs" and the no-break space ("HB73").
    QString moduleCode() const { return m_qorbsSensName.mid(6); }

public slots:
    void setQorbsSensIcon(const QString &qorbsSensIcon);

signals:
    // Name and application name never change after construction.
    void qorbsSensNameChanged(const QString &qorbsSensName);
    void qorbsSensIconChanged(const QString &qorbsSensIcon);
    void m6150QorbsSensAppNameChanged(const QString &m6150QorbsSensAppName);

private:
    QorbsSensorTypeDescription m_typeDescription;
    QString m_qorbsSensName;
    QString m_qorbsSensIcon;
    QorbsIdType m_m6150QorbsSensAppId = QorbsIdInvalid;
    QString m_m6150QorbsSensAppName;
};

} // namespace Tamvorin
