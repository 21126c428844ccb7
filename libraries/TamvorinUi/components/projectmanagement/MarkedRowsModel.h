#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace TamvorinUi {

// The rows of a list model whose record (role "dataObject") is marked: its
// property "itemChecked" is true. Made by one list for itself, so that a
// list that shows only the marked rows filters them in a model of its own
// and leaves the shared model alone. While `active` is false every row
// passes and the marks are not watched. A record marked or unmarked while
// active enters or leaves at once.
class MarkedRowsModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    // The list model whose rows are filtered (any QAbstractItemModel).
    Q_PROPERTY(QObject *rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit MarkedRowsModel(QObject *parent = nullptr);

    QObject *rows() const { return m_rows; }
    void setRows(QObject *rows);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    int count() const { return rowCount(); }

    // Row translation; -1 for a row that does not exist or is not shown.
    Q_INVOKABLE int sourceRow(int row) const;
    Q_INVOKABLE int shownRow(int sourceRow) const;
    // The record of shown row `row`, or null.
    Q_INVOKABLE QObject *objectAt(int row) const;

signals:
    void rowsChanged();
    void activeChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private slots:
    void markChanged();

private:
    void watchMarks();
    QObject *recordAt(const QModelIndex &sourceIndex) const;

    QPointer<QObject> m_rows;
    bool m_active = false;
    int m_recordRole = -1;
    QList<QMetaObject::Connection> m_markConnections;
    QList<QMetaObject::Connection> m_sourceConnections;
};

} // namespace TamvorinUi
