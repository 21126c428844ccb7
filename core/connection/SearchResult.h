#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QSettings;

namespace Tamvorin {

class Connection;

// One instrument found by a transport.
class SearchResult
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString serialNumber MEMBER serialNumber)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString rssi MEMBER rssi)
    Q_PROPERTY(int devicePlatform MEMBER devicePlatform)
public:
    // A result without an instrument: empty texts, platform 0, and the shared
    // placeholder connection, which never connects.
    SearchResult();

    Connection *connection;   // the transport that found it; not owned
    QString name;             // model name or sensor-module type description
    QString serialNumber;     // "-----" when the advertised name carries none
    QString address;          // what every connection operation takes
    QString rssi;             // signal strength as decimal text; never stored
    int devicePlatform = 0;   // a SelectableDevice::SelectableDeviceType

    // Case-insensitive by name, then serial number, address and rssi.
    bool operator<(const SearchResult &other) const;
    bool operator==(const SearchResult &other) const;
    bool operator!=(const SearchResult &other) const { return !(*this == other); }
};

using SearchResultList = QList<SearchResult>;

// Sorts a list in the order of SearchResult::operator< (stable for equivalent results).
void sortSearchResults(SearchResultList &list);

// Persistence of a list in one settings group ("SearchResults/<class>"): "count", then
// sub-groups "0", "1", ... with "name", "serialnumber", "address", "devicePlatform".
// Writing replaces the whole group; the signal strength is not stored.
void writeSearchResults(QSettings &settings, const QString &group, const SearchResultList &list);
// Reads a group written by writeSearchResults; every result gets the given connection.
SearchResultList readSearchResults(QSettings &settings, const QString &group, Connection *connection);

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::SearchResult)
Q_DECLARE_METATYPE(Tamvorin::SearchResultList)
