/*
 * Holds an address text with its line limits and checks the text on request. The setters store and
 * signal only a real change and accept any text, so whoever needs a fitting address has to call
 * verifyPrintAddress after setting it. The checks go from the whole block to the number of lines
 * to the single line, and the first one that fails decides the returned pair.
 */
#include "DeviceSettingAddressData.h"

#include <QStringList>

namespace Tamvorin {

DeviceSettingAddressData::DeviceSettingAddressData(QObject *parent, const QString &deviceSettingType)
    : DeviceSettingsData(parent, deviceSettingType)
{
}

void DeviceSettingAddressData::setPrintAddress(const QString &printAddress)
{
    if (m_printAddress == printAddress)
        return;
    m_printAddress = printAddress;
    emit printAddressChanged();
}

void DeviceSettingAddressData::setMaxLineCount(int maxLineCount)
{
    if (m_maxLineCount == maxLineCount)
        return;
    m_maxLineCount = maxLineCount;
    emit maxLineCountChanged();
}

void DeviceSettingAddressData::setMaxLineLength(int maxLineLength)
{
    if (m_maxLineLength == maxLineLength)
        return;
    m_maxLineLength = maxLineLength;
    emit maxLineLengthChanged();
}

QList<int> DeviceSettingAddressData::verifyPrintAddress(int lineCount)
{
    m_maxLineCount = lineCount;
    const QString &text = m_printAddress;

    // Texts typed on Windows, on old Macs and on Unix all have to pass.
    QString separator = QStringLiteral("\n");
    if (text.count(QLatin1String("\r\n")) >= 2)
        separator = QStringLiteral("\r\n");
    else if (text.count(QLatin1Char('\r')) > 1)
        separator = QStringLiteral("\r");

    // The limit of the whole block counts the line breaks as characters.
    if (qint64(m_maxLineLength) * m_maxLineCount < text.size())
        return {0, -1};
    // Blank lines count toward the limit, and so does the empty part behind a final break:
    // "a\nb\n" gives three lines.
    const QStringList lines = text.split(separator, Qt::KeepEmptyParts);
    if (m_maxLineCount < lines.size())
        return {1, -1};
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).size() > m_maxLineLength)
            return {2, i + 1};
    }
    return {0, 0};
}

QList<int> DeviceSettingAddressData::verifyPrintAddress()
{
    return verifyPrintAddress(8);
}

} // namespace Tamvorin
