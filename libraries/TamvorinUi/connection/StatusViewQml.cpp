#include "StatusViewQml.h"

namespace TamvorinUi {

StatusViewQml::StatusViewQml(Tamvorin::ConnectionProvider *connectionProvider)
    : StatusView(connectionProvider)
{
}

StatusViewQml::~StatusViewQml() = default;

void StatusViewQml::appendStatusLine(QString line)
{
    m_text += line;
    m_text += QLatin1Char('\n');
    emit textChanged(m_text);
}

void StatusViewQml::clearStatus()
{
    if (m_text.isEmpty())
        return;
    m_text.clear();
    emit textChanged(m_text);
}

void StatusViewQml::setText(QString text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(m_text);
}

} // namespace TamvorinUi
