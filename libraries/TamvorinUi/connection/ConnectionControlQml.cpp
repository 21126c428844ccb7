/*
 * Keeps the names, check flags and failure texts of the transports in three lists that share one
 * index, and reports changes to the QML page by signals. A choice comes either from the page's
 * check box or through setConnectionChecked; both paths store the flag first and then let the base
 * class announce and write it. The lists get their length only from setConnectionNames, so until
 * names are set no index is accepted.
 */
#include "ConnectionControlQml.h"

namespace TamvorinUi {

ConnectionControlQml::ConnectionControlQml(Tamvorin::ConnectionProvider *connectionProvider)
    : ConnectionControl(connectionProvider)
{
}

ConnectionControlQml::~ConnectionControlQml() = default;

void ConnectionControlQml::initConnectionControl()
{
    // The flag keeps the signal link single when the page calls this again, so one change is not
    // announced twice; the choices are loaded anew on each call.
    if (!m_initialised) {
        m_initialised = true;
        connect(this, &ConnectionControl::qorbsAutoConnectSettingChanged, this,
                &ConnectionControlQml::qorbsAutoConnectChanged);
    }
    initConnectionChoices();
}

bool ConnectionControlQml::getIsConnectionChecked(int index)
{
    return index >= 0 && index < m_checkedConnections.size() && m_checkedConnections.at(index);
}

void ConnectionControlQml::setConnectionNames(QStringList names)
{
    if (names == m_connectionNames)
        return;
    m_connectionNames = names;
    m_checkedConnections = QList<bool>(names.size(), false);
    m_connectionErrorTexts = QStringList(names.size(), QString());
    emit connectionNamesChanged(m_connectionNames);
    emit connectionErrorTextsChanged(m_connectionErrorTexts);
}

void ConnectionControlQml::setConnectionErrorText(int index, const QString &text)
{
    if (index < 0 || index >= m_connectionErrorTexts.size() || m_connectionErrorTexts.at(index) == text)
        return;
    m_connectionErrorTexts[index] = text;
    emit connectionErrorTextsChanged(m_connectionErrorTexts);
}

void ConnectionControlQml::setConnectionState(int index, int state)
{
    QString text;
    switch (state) {
    case State_None:
    case State_Finished:
        text = QStringLiteral("none");
        break;
    case State_Working:
        text = QStringLiteral("working");
        break;
    case State_Error:
        text = QStringLiteral("error");
        break;
    default:
        return;
    }
    if (index < 0 || index >= m_connectionNames.size())
        return;
    emit connectionStateChanged(index, text);
}

void ConnectionControlQml::setConnectionChecked(int index, bool checked)
{
    if (index < 0 || index >= m_checkedConnections.size())
        return;
    // Stored before the base call below, because a listener of connectionChoiceChanged such as
    // DeviceControl reads the flag back through getIsConnectionChecked.
    m_checkedConnections[index] = checked;
    emit checkedConnectionsChanged(m_checkedConnections);
    ConnectionControl::onConnectionChoiceChanged(index, checked);
    emit connectionCheckedChanged(index, checked);
}

void ConnectionControlQml::onConnectionChoiceChanged(QVariant index, QVariant checked)
{
    bool isNumber = false;
    const int position = index.toInt(&isNumber);
    if (!isNumber || position < 0 || position >= m_checkedConnections.size())
        return;
    const bool value = checked.toBool();
    m_checkedConnections[position] = value;
    emit checkedConnectionsChanged(m_checkedConnections);
    // The class name is required: without it the call would pick this slot again, since int and
    // bool convert to QVariant, and recurse without end.
    ConnectionControl::onConnectionChoiceChanged(position, value);
}

void ConnectionControlQml::setQorbsAutoConnect(bool value)
{
    if (value == m_qorbsAutoConnect)
        return;
    setQorbsAutoConnectSetting(value);
}

} // namespace TamvorinUi
