#pragma once

#include "ListedRowBlocks.h"

#include "core/measurement/DataObjectModel.h"

#include <QString>

namespace Tamvorin {

class DatabaseRow;

// The customer list or the contact list of a load as compact rows: the
// columns of each row that its ContactType would hold, from which the object
// is made only when a row is asked for as an object. The text such a list is
// sorted and filtered by (DataObjectModel::CustomerNameRole) is made once per
// row when it is added, so that sorting thousands of customers by name makes
// none of their objects.
class ListedContacts final : public DataObjectRowSource
{
public:
    // Which record a row becomes: a customers row as DatabaseRecords::customer
    // reads it, or a contacts row as DatabaseRecords::person reads it.
    enum Kind { Customers, Persons };

    explicit ListedContacts(Kind kind);
    ~ListedContacts() override;

    // Keeps the row's columns that its record holds (the key first, in stored
    // column order); returns its entry. Only while no model shows entries of
    // this source yet.
    int add(const DatabaseRow &row);
    int size() const { return m_rows.size(); }

    QObject *makeObject(int entry) const override;
    std::optional<int> integerProperty(int entry, const char *name) const override;
    std::optional<QVariant> roleData(int entry, int role) const override;

    // The texts of a ContactType a row may hold.
    enum Field {
        ContactName,
        FirstName,
        LastName,
        PostCode,
        City,
        CompanyNo,
        ContactNo, // the name role's fields end here
        Street,
        StreetNo,
        Phone,
        Mobile,
        Fax,
        EMail,
        Homepage,
        FieldCount
    };

private:
    // A text code is -1 (null) also for a field the kind does not hold.
    struct Entry
    {
        int key = 0;
        int textStart;
        int textCode[FieldCount];
        QString name; // the CustomerNameRole text
    };

    Kind m_kind;
    ListedRowBlocks<Entry> m_rows;
};

} // namespace Tamvorin
