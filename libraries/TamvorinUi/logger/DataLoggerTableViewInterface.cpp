/*
 * Presents a logged-data table to item views as flat, read-only text. The model keeps its own
 * table, which setLoggedData swaps as a whole, and the other methods answer from it, with bounds
 * checked before cells or headers are read.
 */
#include "DataLoggerTableViewInterface.h"

#include "core/measurement/Units.h"

#include <QLocale>

namespace TamvorinUi {

DataLoggerTableViewInterface::DataLoggerTableViewInterface(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void DataLoggerTableViewInterface::setLoggedData(const Tamvorin::LoggedDataType &loggedData)
{
    // The reset must enclose the assignment, so that views drop their old indexes and ask for the
    // new counts.
    beginResetModel();
    m_loggedData = loggedData;
    endResetModel();
}

int DataLoggerTableViewInterface::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_loggedData.rowCount();
}

int DataLoggerTableViewInterface::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_loggedData.channelCount();
}

QVariant DataLoggerTableViewInterface::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // An invalid index has row and column -1 and ends here too.
    if (index.row() < 0 || index.row() >= m_loggedData.rowCount() || index.column() < 0
        || index.column() >= m_loggedData.channelCount())
        return QString();
    // The table takes the channel first: row 5, column 2 reads value(2, 5).
    return m_loggedData.value(index.column(), index.row());
}

QVariant DataLoggerTableViewInterface::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= m_loggedData.channelCount())
            return QString();
        const Tamvorin::MeasurementValueDescription &description = m_loggedData.description(section);
        // Channels without a unit (none, or not known) show their name alone.
        const QString symbol = Tamvorin::unitSymbol(description.unit);
        if (symbol.isEmpty())
            return description.name;
        // The name stays outside arg(), so a "%1" in it is left alone.
        return description.name + QStringLiteral(" [%1]").arg(symbol);
    }
    if (section < 0 || section >= m_loggedData.rowCount())
        return QString();
    // The date is dropped, so samples a day apart can show the same header.
    return QLocale().toString(m_loggedData.dateTimeAt(section).time(), QLocale::LongFormat);
}

QHash<int, QByteArray> DataLoggerTableViewInterface::roleNames() const
{
    // Delegates read the cell as "display".
    return { { Qt::DisplayRole, QByteArrayLiteral("display") } };
}

} // namespace TamvorinUi
