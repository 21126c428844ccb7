#pragma once

#include "ListedContacts.h"
#include "ListedRowBlocks.h"

#include "core/measurement/DataObjectModel.h"

#include <QHash>

namespace Tamvorin {

class DatabaseRow;

// The measuring-location list of a load as compact rows: each location's
// columns as DatabaseRecords::location reads them and its contact as
// DatabaseRecords::person reads it. A row becomes a MeasLocationType, with
// its ContactType as child and measContact, only when it is asked for as an
// object; the text the list is sorted and filtered by
// (DataObjectModel::LocationRole) is read from the row.
class ListedLocations final : public DataObjectRowSource
{
public:
    ListedLocations();
    ~ListedLocations() override;

    // Keeps a contacts row of the location whose key is in column `link`; the
    // first of a location counts, as the list shows one contact each. Before
    // the locations are added.
    void addContact(const DatabaseRow &row, int link);
    // Keeps a measlocation row (the leading locationColumns()) with its
    // contact; a location without one is not listed. Returns whether it was.
    bool add(const DatabaseRow &row);
    int size() const { return m_rows.size(); }

    QObject *makeObject(int entry) const override;
    std::optional<int> integerProperty(int entry, const char *name) const override;
    std::optional<QVariant> roleData(int entry, int role) const override;

    // The texts of a row, in column order.
    enum Text {
        LocationObject,
        MeasType,
        Building,
        Floor,
        Room,
        Apartment,
        MeasComment1,
        MeasComment2,
        MeasComment3,
        TextCount
    };

private:
    struct Entry
    {
        int measlocKey = 0;
        int customerKey = 0;
        int contactKey = 0;
        int orderKey = 0;
        int contact = -1; // entry of m_contacts
        int textStart;
        int textCode[TextCount];
    };

    ListedRowBlocks<Entry> m_rows;
    ListedContacts m_contacts{ ListedContacts::Persons };
    QHash<int, int> m_contactOf; // location key -> entry of m_contacts
};

} // namespace Tamvorin
