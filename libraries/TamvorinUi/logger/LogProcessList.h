#pragma once

#include "LogProcessContentDataList.h"

#include "core/measurement/DataObjectModel.h"

namespace TamvorinUi {

// The log processes of a storage, one LogProcessContentDataList per row.
// Besides the row object it answers the process's start text ("logProcessDate",
// the sort and filter role of the storage page) and its title ("logProcessTitle").
class LogProcessList : public Tamvorin::DataObjectModel
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit LogProcessList(QObject *parent = nullptr);

    Q_INVOKABLE TamvorinUi::LogProcessContentDataList *get(int i) const override;
    QVariant data(const QModelIndex &index, int role) const override;
};

} // namespace TamvorinUi
