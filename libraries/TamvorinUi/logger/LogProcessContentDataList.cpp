/*
 * Stores the two header texts of a log process and announces them only when they change, so
 * setting an equal text sets off no bindings; its rows live in the base model.
 */
#include "LogProcessContentDataList.h"

namespace TamvorinUi {

LogProcessContentDataList::LogProcessContentDataList(QObject *parent)
    : Tamvorin::DataObjectModel(parent)
{
}

void LogProcessContentDataList::setLogProcessTitle(const QString &title)
{
    if (title == m_logProcessTitle)
        return;
    m_logProcessTitle = title;
    emit logProcessTitleChanged(m_logProcessTitle);
}

void LogProcessContentDataList::setLogProcessDateTime(const QString &dateTime)
{
    if (dateTime == m_logProcessDateTime)
        return;
    m_logProcessDateTime = dateTime;
    emit logProcessDateTimeChanged(m_logProcessDateTime);
}

// Null when the base model's object is no LoggedFileData.
Tamvorin::LoggedFileData *LogProcessContentDataList::get(int i) const
{
    return qobject_cast<Tamvorin::LoggedFileData *>(Tamvorin::DataObjectModel::get(i));
}

} // namespace TamvorinUi
