#pragma once

#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

namespace Tamvorin {
class ContactType;
}

// A customer list as the program shows it: contact records in a
// DataObjectModel behind a FilterProxyModel that searches the customer name
// role. Created from QML tests. Like the database code it creates the
// records without a parent and keeps them from the script engine; it deletes
// those still alive when it goes.
class ContactListFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source CONSTANT)
    Q_PROPERTY(QObject *proxy READ proxy CONSTANT)

public:
    explicit ContactListFixture(QObject *parent = nullptr);
    ~ContactListFixture() override;

    QObject *source() { return &m_source; }
    QObject *proxy() { return &m_proxy; }

    // Appends `rows` generated customers ("Customer 1" ... in "City <n % 50>").
    Q_INVOKABLE void fill(int rows);
    // Appends one contact whose properties are set by name from `fields`.
    Q_INVOKABLE QObject *addContact(const QVariantMap &fields);
    // Number of records of the source marked in a list.
    Q_INVOKABLE int markedCount() const;
    // Removes the record that proxy row `proxyRow` shows from the source.
    Q_INVOKABLE void removeProxyRow(int proxyRow);
    // Records deleted by someone else (the script engine's garbage collector).
    Q_INVOKABLE int deletedRecordCount() const;

private:
    Tamvorin::ContactType *newRecord();

    QList<QPointer<Tamvorin::ContactType>> m_records;
    Tamvorin::DataObjectModel m_source;
    Tamvorin::FilterProxyModel m_proxy;
};
