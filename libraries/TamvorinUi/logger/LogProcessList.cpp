/*
 * Answers the roles of the log process rows by fetching the row's object through get() and reading
 * its texts, so the texts are held only in the process objects.
 */
#include "LogProcessList.h"

namespace TamvorinUi {

LogProcessList::LogProcessList(QObject *parent)
    : Tamvorin::DataObjectModel(parent)
{
}

LogProcessContentDataList *LogProcessList::get(int i) const
{
    return qobject_cast<LogProcessContentDataList *>(Tamvorin::DataObjectModel::get(i));
}

QVariant LogProcessList::data(const QModelIndex &index, int role) const
{
    // An invalid index has no model, so the first test rejects it as well as one of another model,
    // such as the proxy's.
    if (index.model() != this || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    switch (role) {
    case DataObjectRole:
        return QVariant::fromValue<QObject *>(get(index.row()));
    case LogProcessDateRole:
        if (const LogProcessContentDataList *process = get(index.row()))
            return process->logProcessDateTime();
        return QVariant();
    case LogProcessTitleRole:
        if (const LogProcessContentDataList *process = get(index.row()))
            return process->logProcessTitle();
        return QVariant();
    default:
        return QVariant();
    }
}

} // namespace TamvorinUi
