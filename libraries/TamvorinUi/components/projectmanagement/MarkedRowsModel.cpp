/*
 * Filters a source model down to the rows whose record is marked, and keeps that filter current
 * while it is active. setRows finds the record role and follows the source's structure; watchMarks
 * connects to the notify signal of each record's mark, and markChanged then filters again. Both
 * the filter and objectAt reach records through recordAt. The proxy's own row signals are passed
 * on as countChanged.
 */
#include "MarkedRowsModel.h"

#include <QAbstractItemModel>
#include <QMetaMethod>

namespace TamvorinUi {

MarkedRowsModel::MarkedRowsModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &MarkedRowsModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &MarkedRowsModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &MarkedRowsModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &MarkedRowsModel::countChanged);
}

void MarkedRowsModel::setRows(QObject *rows)
{
    if (m_rows == rows)
        return;
    // Without this the previous model would go on triggering watchMarks after it was replaced.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_rows = rows;
    auto *model = qobject_cast<QAbstractItemModel *>(rows);
    // Looked up before the source model is set, because filterAcceptsRow needs the role as soon as
    // rows are filtered. An object that is no item model gives role -1 and an empty proxy.
    m_recordRole = model ? model->roleNames().key(QByteArrayLiteral("dataObject"), -1) : -1;
    setSourceModel(model);
    if (model) {
        // Records that come or go change what is watched.
        for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
            m_sourceConnections << connect(model, signal, this, &MarkedRowsModel::watchMarks);
        m_sourceConnections << connect(model, &QAbstractItemModel::modelReset, this, &MarkedRowsModel::watchMarks);
        m_sourceConnections << connect(model, &QAbstractItemModel::layoutChanged, this, &MarkedRowsModel::watchMarks);
    }
    watchMarks();
    emit rowsChanged();
    emit countChanged();
}

void MarkedRowsModel::setActive(bool active)
{
    if (m_active == active)
        return;
    // Set before the two calls below, since both watchMarks and the filter read it.
    m_active = active;
    watchMarks();
    invalidateFilter();
    emit activeChanged();
    emit countChanged();
}

int MarkedRowsModel::sourceRow(int row) const
{
    const QModelIndex shown = index(row, 0);
    return shown.isValid() ? mapToSource(shown).row() : -1;
}

int MarkedRowsModel::shownRow(int sourceRow) const
{
    const QAbstractItemModel *model = sourceModel();
    if (!model || sourceRow < 0 || sourceRow >= model->rowCount())
        return -1;
    // With source rows 1 and 3 of four marked, source row 3 is shown row 1 and source row 2 gives
    // -1, the row of an invalid index.
    return mapFromSource(model->index(sourceRow, 0)).row();
}

QObject *MarkedRowsModel::objectAt(int row) const
{
    const QModelIndex shown = index(row, 0);
    return shown.isValid() ? recordAt(mapToSource(shown)) : nullptr;
}

bool MarkedRowsModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_active)
        return true;
    const QObject *record = recordAt(sourceModel()->index(sourceRow, 0, sourceParent));
    // A row without a record is filtered out, and so is a record lacking the property, as an
    // invalid variant converts to false.
    return record && record->property("itemChecked").toBool();
}

QObject *MarkedRowsModel::recordAt(const QModelIndex &sourceIndex) const
{
    if (m_recordRole < 0 || !sourceIndex.isValid())
        return nullptr;
    return sourceIndex.data(m_recordRole).value<QObject *>();
}

// Follows the mark of every record while the filter is on (a list of rooms:
// hundreds at most); none while it is off.
void MarkedRowsModel::watchMarks()
{
    // All connections are dropped and made anew, so a record that stays in the list is not
    // connected twice.
    for (const QMetaObject::Connection &connection : std::as_const(m_markConnections))
        disconnect(connection);
    m_markConnections.clear();
    const QAbstractItemModel *model = sourceModel();
    if (!m_active || !model)
        return;
    // The notify signal is known only at run time, and connecting it takes a QMetaMethod on both
    // sides. The slot is found by its text, so renaming markChanged means changing this string
    // too.
    const QMetaMethod changed = metaObject()->method(metaObject()->indexOfMethod("markChanged()"));
    for (int row = 0; row < model->rowCount(); ++row) {
        QObject *record = recordAt(model->index(row, 0));
        if (!record)
            continue;
        const int property = record->metaObject()->indexOfProperty("itemChecked");
        if (property < 0)
            continue;
        const QMetaMethod notify = record->metaObject()->property(property).notifySignal();
        if (notify.isValid())
            m_markConnections << connect(record, notify, this, changed);
    }
}

void MarkedRowsModel::markChanged()
{
    // Rows that enter or leave make the proxy emit rowsInserted or rowsRemoved, which the
    // constructor has tied to countChanged.
    invalidateFilter();
}

} // namespace TamvorinUi
