#pragma once

#include "core/measurement/LoggedDataType.h"

#include <QAbstractTableModel>

namespace TamvorinUi {

// A logged-data table as a table model: one row per sample, one column per
// channel. Column headers are the channel names with their unit, row headers
// the time of day of the sample.
class DataLoggerTableViewInterface : public QAbstractTableModel
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit DataLoggerTableViewInterface(QObject *parent = nullptr);

    // Replaces the table (a model reset).
    void setLoggedData(const Tamvorin::LoggedDataType &loggedData);
    const Tamvorin::LoggedDataType &loggedData() const { return m_loggedData; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // Display role only: the value inside the table, an empty text outside.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE QVariant headerData(int section, Qt::Orientation orientation,
                                    int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    Tamvorin::LoggedDataType m_loggedData;
};

} // namespace TamvorinUi
