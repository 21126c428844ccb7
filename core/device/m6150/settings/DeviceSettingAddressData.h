#pragma once

#include "DeviceSettingsData.h"

#include <QList>

namespace Tamvorin {

// A block of address lines the analyser prints or shows: the printer address
// ("printaddress") or the service address ("serviceaddress").
class DeviceSettingAddressData : public DeviceSettingsData
{
    Q_OBJECT
    Q_PROPERTY(int maxLineCount READ maxLineCount NOTIFY maxLineCountChanged)
    Q_PROPERTY(int maxLineLength READ maxLineLength NOTIFY maxLineLengthChanged)
    Q_PROPERTY(QString printAddress READ printAddress WRITE setPrintAddress NOTIFY printAddressChanged)

public:
    explicit DeviceSettingAddressData(QObject *parent = nullptr, const QString &deviceSettingType = QString());

    int maxLineCount() const { return m_maxLineCount; }
    int maxLineLength() const { return m_maxLineLength; }
    QString printAddress() const { return m_printAddress; }
    void setPrintAddress(const QString &printAddress);

    // Set by the settings loader; each announces a change.
    void setMaxLineCount(int maxLineCount);
    void setMaxLineLength(int maxLineLength);

    // Checks printAddress against the limits, taking lineCount as the line limit
    // (kept in maxLineCount without a change signal). Returns a pair:
    // (0, 0) valid; (0, -1) longer than the whole block; (1, -1) too many lines;
    // (2, n) line n (from 1) is too long.
    Q_INVOKABLE QList<int> verifyPrintAddress(int lineCount);
    Q_INVOKABLE QList<int> verifyPrintAddress();

signals:
    void maxLineCountChanged();
    void maxLineLengthChanged();
    void printAddressChanged();

private:
    int m_maxLineCount = 0;
    int m_maxLineLength = 0;
    QString m_printAddress;
};

} // namespace Tamvorin
