/*
 * Orders, compares and stores the instruments found by searches. Writing first checks whether the
 * settings group already holds the same list, and only a difference clears and rewrites it;
 * reading limits the stored count and gives each result the caller's connection. Until a
 * connection is set, a result points to a placeholder that default results share, so the pointer
 * does not start out null. Signal strength takes part in comparing but is neither written nor read
 * back.
 */
#include "SearchResult.h"

#include "Connection.h"
#include "core/measurement/SelectableDevice.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsValue.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QSettings>
#include <QThread>

#include <algorithm>

namespace Tamvorin {

namespace {
// More results than any search finds; a damaged "count" must not make the start-up
// build millions of empty results.
constexpr int MaxStoredResults = 4096;

Connection *placeholderConnection()
{
    static QMutex mutex;
    // Turns null when the application object deletes the placeholder, so a later default result
    // makes a new one.
    static QPointer<Connection> placeholder;
    QMutexLocker locker(&mutex);
    if (!placeholder) {
        // Shared by every default result. It lives with the application object when
        // there is one in this thread, so it is gone before the program exits.
        QCoreApplication *app = QCoreApplication::instance();
        const bool inAppThread = app && app->thread() == QThread::currentThread();
        // A QObject and its parent must live in the same thread, so outside the application's
        // thread it stays without one.
        placeholder = new Connection(inAppThread ? app : nullptr);
        placeholder->setObjectName(QStringLiteral("placeholderConnection"));
    }
    return placeholder.data();
}

// Whether the (entered) group holds exactly these results, key for key: the
// list loaded at start is handed back unchanged, and need not be written.
bool holdsResults(const QSettings &settings, const SearchResultList &list)
{
    // Leftover or missing keys count as a difference too. One result expects five keys: count,
    // 0/name, 0/serialnumber, 0/address and 0/devicePlatform; an empty list expects count alone.
    QStringList expected{QStringLiteral("count")};
    for (int i = 0; i < list.size(); ++i) {
        const QString prefix = QString::number(i) + QLatin1Char('/');
        for (const char *key : {"name", "serialnumber", "address", "devicePlatform"})
            expected.append(prefix + QLatin1String(key));
    }
    QStringList keys = settings.allKeys();
    keys.sort();
    expected.sort();
    if (keys != expected || !settingsHoldValue(settings, QStringLiteral("count"), int(list.size())))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const SearchResult &result = list.at(i);
        const QString prefix = QString::number(i) + QLatin1Char('/');
        if (!settingsHoldValue(settings, prefix + QLatin1String("name"), result.name)
            || !settingsHoldValue(settings, prefix + QLatin1String("serialnumber"), result.serialNumber)
            || !settingsHoldValue(settings, prefix + QLatin1String("address"), result.address)
            || !settingsHoldValue(settings, prefix + QLatin1String("devicePlatform"), int(result.devicePlatform)))
            return false;
    }
    return true;
}

int compareLowered(const QString &a, const QString &b)
{
    return a.toLower().compare(b.toLower(), Qt::CaseSensitive);
}
} // namespace

SearchResult::SearchResult()
    : connection(placeholderConnection())
{
}

bool SearchResult::operator<(const SearchResult &other) const
{
    // A non-zero result decides; "ABC" and "abc" compare as 0 and pass on to the next field.
    if (int c = compareLowered(name, other.name))
        return c < 0;
    if (int c = compareLowered(serialNumber, other.serialNumber))
        return c < 0;
    if (int c = compareLowered(address, other.address))
        return c < 0;
    // Compared as text, not as numbers: "-60" comes before "-70".
    return compareLowered(rssi, other.rssi) < 0;
}

bool SearchResult::operator==(const SearchResult &other) const
{
    // Case counts here, unlike in operator<: results that differ just in case sort as equivalent
    // but are not equal.
    return connection == other.connection && name == other.name && serialNumber == other.serialNumber
        && address == other.address && rssi == other.rssi && devicePlatform == other.devicePlatform;
}

void sortSearchResults(SearchResultList &list)
{
    std::stable_sort(list.begin(), list.end());
}

void writeSearchResults(QSettings &settings, const QString &group, const SearchResultList &list)
{
    settings.beginGroup(group);
    if (holdsResults(settings, list)) {
        // The group has to be left on this path as well, or the caller's next keys would land
        // inside it.
        settings.endGroup();
        return;
    }
    // Clears the group before writing: otherwise going from three results to one would leave the
    // keys under 1/ and 2/ behind.
    settings.remove(QString());
    settings.setValue(QStringLiteral("count"), int(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        const SearchResult &result = list.at(i);
        settings.beginGroup(QString::number(i));
        settings.setValue(QStringLiteral("name"), result.name);
        settings.setValue(QStringLiteral("serialnumber"), result.serialNumber);
        settings.setValue(QStringLiteral("address"), result.address);
        settings.setValue(QStringLiteral("devicePlatform"), result.devicePlatform);
        settings.endGroup();
    }
    settings.endGroup();
    writeSettingsNow(settings);
}

SearchResultList readSearchResults(QSettings &settings, const QString &group, Connection *connection)
{
    SearchResultList list;
    settings.beginGroup(group);
    // A missing or unreadable count becomes 0, -5 becomes 0 and 1000000 becomes 4096, so the loop
    // stays bounded.
    const int count = std::clamp(settings.value(QStringLiteral("count"), 0).toInt(), 0, MaxStoredResults);
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        SearchResult result;
        result.connection = connection;
        settings.beginGroup(QString::number(i));
        result.name = settings.value(QStringLiteral("name")).toString();
        result.serialNumber = settings.value(QStringLiteral("serialnumber")).toString();
        result.address = settings.value(QStringLiteral("address")).toString();
        result.devicePlatform = toSelectableDeviceType(settings.value(QStringLiteral("devicePlatform"), 0).toInt());
        settings.endGroup();
        list.append(result);
    }
    settings.endGroup();
    return list;
}

} // namespace Tamvorin
