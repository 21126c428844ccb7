#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QReadWriteLock>
#include <QVariant>
#include <QRecursiveMutex>

#include <atomic>
#include <memory>
#include <optional>

namespace Tamvorin {

// Rows that a list keeps as compact data and makes into objects only when
// one is asked for: a list of tens of thousands of records of which a user
// opens a few need not build them all. A source is never changed once rows
// refer to it, so it may be read from any thread.
class DataObjectRowSource
{
public:
    virtual ~DataObjectRowSource() = default;
    // A new object, without parent, of the entry: what a load would have made.
    virtual QObject *makeObject(int entry) const = 0;
    // The entry's integer property as its object would give it (a key), or
    // nothing when the source does not hold that property.
    virtual std::optional<int> integerProperty(int entry, const char *name) const = 0;
    // The value of a base-class role (DataObjectModel::Role) as the entry's
    // object would give it, or nothing when the source does not hold it: a
    // sorted or filtered view reads it without making the object.
    virtual std::optional<QVariant> roleData(int entry, int role) const;

protected:
    // What roleData gives for a base-class role that the source's rows do not
    // have (one of another row type): an invalid value, as the model gives it
    // for a made object; nothing for any other role.
    static std::optional<QVariant> roleOfOtherRows(int role);
};

// The list model through which QML shows lists of QObject rows (customers,
// locations, orders, inspections, measurements, instrument memory entries,
// logger configurations, ...). Rows are guarded, non-owning references: an
// object deleted elsewhere keeps its row, which then reads as null.
//
// The database fills some lists on a worker thread while the GUI thread may
// read them, so the row list is guarded by a read-write lock. The lock is only
// held around the list access itself, never while a signal is emitted, so code
// run from the model's notifications may read the model freely. Writers are
// serialised among themselves, so that the row numbers a notification names
// stay valid until the writer has finished.
//
// Qt's model signals themselves are not thread-safe for views: a model that a
// view shows must only be written from the view's thread.
//
// A row may also come from a DataObjectRowSource (appendFromSource): its
// object is made when the row is first asked for as an object (get, at, the
// roles), becomes a child of the model in the model's thread, and is kept,
// so the row gives the same object every time. Until then the row holds no
// object and indexOf/exists never match it; a role its source answers
// (roleData) is read from the source without making the object.
class DataObjectModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    // One role table for this class and every list derived from it; the base
    // class fills the roles marked so, subclasses the others.
    enum Role {
        DataObjectRole = Qt::UserRole + 1, // the row's object (base)
        CustomerNameRole,                  // contact: name, first, last, post code, city, numbers (base)
        LocationRole,                      // location: building, floor, apartment, room (base)
        MeasurementRole,
        InspectionDateRole,                // inspection date (base)
        InspectionSerialRole = Qt::UserRole + 7, // inspection type, customer key, first serial (base)
        QorbsSensorDataTypeRole,
        LoggerConfigDataRole,
        LogProcessDateRole,                // also the date sort role of FilterProxyModel
        LogProcessTitleRole,
        LogProcessContentDataRole,
        DataObjectStringRole = Qt::UserRole + 100, // display text, used to filter and sort
        DataObjectKeyRole,                 // key text of the word-key filter of FilterProxyModel
    };
    Q_ENUM(Role)

    explicit DataObjectModel(QObject *parent = nullptr);
    ~DataObjectModel() override;

    Q_INVOKABLE bool isEmpty() const;
    // Null objects (and objects without a class name) are not added.
    Q_INVOKABLE void append(QObject *o);
    // Appends the source's entries first..first+count-1 as rows, each with
    // the notifications of one append; their objects are made when first
    // asked for.
    void appendFromSource(const std::shared_ptr<const DataObjectRowSource> &source, int first, int count = 1);
    // A row number outside 0..count is moved to the nearest end.
    Q_INVOKABLE void insert(QObject *o, int i);
    // Only the "dataObject" role is announced as changed.
    Q_INVOKABLE void replace(QObject *o, int i);
    // The model never deletes a row's object; `deletion` is accepted for the
    // callers that pass it and has no effect.
    Q_INVOKABLE void remove(int i);
    Q_INVOKABLE void remove(int i, bool deletion);
    // Removes the rows one by one from the first, each with its own notifications.
    Q_INVOKABLE void clear();
    // Both answer for null as well, matching rows whose object was deleted.
    Q_INVOKABLE bool exists(QObject *o) const;
    Q_INVOKABLE int indexOf(QObject *o) const;
    // Subclasses return their row type here (null for a row of another type).
    Q_INVOKABLE virtual QObject *get(int i) const;
    // Answers through get, so a subclass's typed get answers here as well.
    Q_INVOKABLE virtual QObject *at(int i) const;

    // The row's object if it exists already: null for a row whose object was
    // not made yet (nothing to release) or was deleted elsewhere.
    QObject *madeObject(int i) const;
    // The row's integer property (a key) as its object gives it, without
    // making the object when its source holds the property; nothing for a
    // row that does not exist or whose object was deleted.
    std::optional<int> integerPropertyOf(int row, const char *name) const;
    // The first row whose integer property `name` holds `value` (-1: none),
    // asking a row that was not made yet from its source.
    int rowOfIntegerProperty(const char *name, int value) const;

    int count() const;
    int length() const;
    // A selection marker for QML; the model itself never reads or adjusts it.
    int currentIndex() const;
    void setCurrentIndex(int currentIndex);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // As the base class's, without the lock: a sort asks for two indexes per comparison.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged(int count);
    void lengthChanged(int length);
    void currentIndexChanged(int currentIndex);

protected:
    // The object of `row` read under the lock; `inRange` tells whether the
    // row exists (its object may still be null when deleted elsewhere).
    QObject *objectAt(int row, bool *inRange = nullptr) const;

private:
    struct RowSlot
    {
        QPointer<QObject> object;
        int source = -1; // index into m_sources while the object is not made
        int entry = -1;
    };

    void emitCountChanged(int count);
    QObject *makeRow(int row) const;

    // The rows; made objects are written under the write lock by readers too.
    mutable QList<RowSlot> m_rows;
    QList<std::shared_ptr<const DataObjectRowSource>> m_sources;
    mutable QReadWriteLock m_lock; // guards m_rows; never held while emitting
    std::atomic<int> m_rowCount{ 0 }; // m_rows.size(), set with m_lock held for writing
    QRecursiveMutex m_writeMutex;  // one writer at a time, held across its notifications
    int m_currentIndex = -1;
};

} // namespace Tamvorin
