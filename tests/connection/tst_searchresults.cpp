/*
 * Checks how search results are ordered, stored in QSettings and restored by a connection. The
 * free functions writeSearchResults() and readSearchResults() are tested first, on INI files in
 * temporary folders. The later tests go through FakeConnection, which saves its list to the
 * organisation's store during a search and gets it back with loadSearchResults(). That store is
 * shared by the tests, so init() empties it before each one.
 */
#include "TestEnvironment.h"

#include "connection/FakeConnection.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;

namespace {
SearchResult result(const QString &name, const QString &serial, const QString &address, int platform = 0,
                    const QString &rssi = QString())
{
    SearchResult r;
    r.name = name;
    r.serialNumber = serial;
    r.address = address;
    r.devicePlatform = platform;
    r.rssi = rssi;
    return r;
}

// QSettings replaces its file on every write: a new file has a new inode.
ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The organisation's store with an empty application name.
QVariant storedValue(const QString &key)
{
    // Opened anew for each call, with the same organisation and empty application name that init()
    // clears.
    QSettings store(QCoreApplication::organizationName(), QString());
    return store.value(key);
}
} // namespace

// Another transport class: it keeps its results in a group of its own.
class OtherFakeConnection : public FakeConnection
{
    Q_OBJECT
public:
    using FakeConnection::FakeConnection;
};

class TestSearchResults : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QSettings store(QCoreApplication::organizationName(), QString());
        store.clear();
    }

    void defaultResultHasAConnectionThatNeverConnects()
    {
        const SearchResult r;
        QVERIFY(r.name.isEmpty() && r.serialNumber.isEmpty() && r.address.isEmpty() && r.rssi.isEmpty());
        QCOMPARE(r.devicePlatform, 0);
        QVERIFY(r.connection);
        QCOMPARE(r.connection->connectionType(), ConnectionType_None);
        // Results without a transport point to the same object, so code can call the connection
        // without a null check.
        QCOMPARE(SearchResult().connection, r.connection); // one shared placeholder

        QSignalSpy errors(r.connection, &Connection::errorChanged);
        r.connection->queueConnectToDevice(QStringLiteral("AA"));
        // The error arrives during the call itself, as no event loop runs in between.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).value<ErrorType>(), ErrorType_NotImplemented);
        QVERIFY(!r.connection->isDeviceConnected());
    }

    // The fields are compared in the order name, serial number, address, rssi. In the first three
    // rows the later fields point the other way, so a wrong order of precedence would fail.
    void orderIgnoresCaseAndFallsBackField_data()
    {
        QTest::addColumn<SearchResult>("lower");
        QTest::addColumn<SearchResult>("higher");
        QTest::newRow("name ignores case") << result("alpha", "9", "9") << result("Beta", "1", "1");
        QTest::newRow("serial on equal names") << result("Same", "a1", "9") << result("SAME", "B2", "1");
        QTest::newRow("address on equal serials") << result("X", "1", "aa") << result("x", "1", "AB");
        // The rssi is compared as text: "-50" comes before "-60" because 5 is less than 6,
        // although -60 is the smaller number.
        QTest::newRow("rssi last") << result("X", "1", "A", 0, "-50") << result("X", "1", "A", 0, "-60");
        QTest::newRow("code unit order") << result("Z", "", "") << result("\u00e4", "", "");
    }
    void orderIgnoresCaseAndFallsBackField()
    {
        QFETCH(SearchResult, lower);
        QFETCH(SearchResult, higher);
        QVERIFY(lower < higher);
        QVERIFY(!(higher < lower));
    }

    void equivalentResultsAreNotLess()
    {
        // The platforms differ, 1 and 3, yet neither result is less: the platform takes no part in
        // the order. Results that are equivalent here can therefore still differ in content.
        const SearchResult a = result("Name", "S", "A", 1);
        const SearchResult b = result("NAME", "s", "a", 3);
        QVERIFY(!(a < b));
        QVERIFY(!(b < a));
    }

    void resultsSurviveARoundTripThroughTheSettings()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("store.ini"), QSettings::IniFormat);
        FakeConnection connection;
        const SearchResultList list = {result("DORVANTIX V1", "01234", "00:11:22:33:44:55", 3, "-61"),
                                       result("M4150 R2", "-----", "COM3", 1)};
        writeSearchResults(settings, "SearchResults/FakeConnection", list);

        // Both objects use the same file within one process, where QSettings shares pending
        // changes, so no sync() is needed in between.
        QSettings reread(dir.filePath("store.ini"), QSettings::IniFormat);
        const SearchResultList loaded = readSearchResults(reread, "SearchResults/FakeConnection", &connection);
        QCOMPARE(loaded.size(), 2);
        for (int i = 0; i < loaded.size(); ++i) {
            QCOMPARE(loaded[i].name, list[i].name);
            QCOMPARE(loaded[i].serialNumber, list[i].serialNumber);
            QCOMPARE(loaded[i].address, list[i].address);
            QCOMPARE(loaded[i].devicePlatform, list[i].devicePlatform);
            QVERIFY(loaded[i].rssi.isEmpty()); // never stored
            // The connection is not read from the file; the loader sets the one passed by the
            // caller.
            QCOMPARE(loaded[i].connection, &connection);
        }
        // The layout is a count plus one numbered subgroup per entry, starting at 0. Changing a
        // key's spelling would make lists that are already saved unreadable.
        QCOMPARE(reread.value("SearchResults/FakeConnection/count").toInt(), 2);
        QCOMPARE(reread.value("SearchResults/FakeConnection/1/serialnumber").toString(), QStringLiteral("-----"));
        QCOMPARE(reread.value("SearchResults/FakeConnection/0/devicePlatform").toInt(), 3);
    }

    // The list loaded at start is handed back to the store unchanged: the
    // file is not written again; a list that differs in any field, or by an
    // entry, is.
    void onlyAChangedListIsWritten_data()
    {
        QTest::addColumn<SearchResultList>("changed");
        QTest::newRow("name") << SearchResultList{result("X", "1", "a", 3), result("B", "2", "b")};
        QTest::newRow("serial number") << SearchResultList{result("A", "9", "a", 3), result("B", "2", "b")};
        QTest::newRow("address") << SearchResultList{result("A", "1", "a", 3), result("B", "2", "c")};
        // Only the platform differs here, which the sort order ignores, so a check for changes
        // built on operator< would miss it.
        QTest::newRow("platform") << SearchResultList{result("A", "1", "a", 4), result("B", "2", "b")};
        QTest::newRow("one fewer") << SearchResultList{result("A", "1", "a", 3)};
        QTest::newRow("none") << SearchResultList{};
    }

    void onlyAChangedListIsWritten()
    {
        QFETCH(SearchResultList, changed);
        QTemporaryDir dir;
        const QString path = dir.filePath("store.ini");
        const SearchResultList list = {result("A", "1", "a", 3), result("B", "2", "b")};
        {
            QSettings settings(path, QSettings::IniFormat);
            writeSearchResults(settings, "G", list);
        }
        const ino_t written = inodeOf(path);
        {
            QSettings settings(path, QSettings::IniFormat);
            // Reads and writes through the same object. The null connection shows that the link to
            // a transport does not count as a change.
            writeSearchResults(settings, "G", readSearchResults(settings, "G", nullptr));
        }
        QCOMPARE(inodeOf(path), written);
        {
            QSettings settings(path, QSettings::IniFormat);
            writeSearchResults(settings, "G", changed);
        }
        // Even an empty or shortened list must reach the file, so a comparison limited to the
        // entries both lists share would not be enough.
        QVERIFY(inodeOf(path) != written);
        QSettings reread(path, QSettings::IniFormat);
        const SearchResultList loaded = readSearchResults(reread, "G", nullptr);
        QCOMPARE(loaded.size(), changed.size());
        for (int i = 0; i < loaded.size(); ++i) {
            QCOMPARE(loaded[i].name, changed[i].name);
            QCOMPARE(loaded[i].serialNumber, changed[i].serialNumber);
            QCOMPARE(loaded[i].address, changed[i].address);
            QCOMPARE(loaded[i].devicePlatform, changed[i].devicePlatform);
        }
    }

    void savingAnEmptyListRemovesOldEntries()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("store.ini"), QSettings::IniFormat);
        writeSearchResults(settings, "G", {result("A", "1", "a"), result("B", "2", "b")});
        writeSearchResults(settings, "G", {});
        settings.beginGroup("G");
        QCOMPARE(settings.value("count").toInt(), 0);
        // Setting the count to 0 is not enough: the subgroups 0 and 1 of the earlier list must be
        // gone too.
        QVERIFY(settings.childGroups().isEmpty());
    }

    void damagedEntriesLoadAsEmptyOrNone()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("store.ini"), QSettings::IniFormat);
        // The count promises three entries but only two have keys. The third still loads, as an
        // empty result, so the list keeps the stored length.
        settings.setValue("G/count", 3);
        settings.setValue("G/0/name", "One");
        settings.setValue("G/0/devicePlatform", 9);
        settings.setValue("G/1/name", "Two");
        settings.setValue("G/1/devicePlatform", 4);
        const SearchResultList loaded = readSearchResults(settings, "G", nullptr);
        QCOMPARE(loaded.size(), 3);
        QCOMPARE(loaded[0].devicePlatform, 0); // out of range
        QCOMPARE(loaded[1].devicePlatform, 4);
        QVERIFY(loaded[2].name.isEmpty() && loaded[2].address.isEmpty());
        QCOMPARE(loaded[2].devicePlatform, 0);

        // Text that is not a number, a negative count and a missing group all give an empty list.
        settings.setValue("H/count", "not a number");
        QVERIFY(readSearchResults(settings, "H", nullptr).isEmpty());
        settings.setValue("H/count", -4);
        QVERIFY(readSearchResults(settings, "H", nullptr).isEmpty());
        QVERIFY(readSearchResults(settings, "Missing", nullptr).isEmpty());
    }

    void absurdCountDoesNotHangTheStart()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("store.ini"), QSettings::IniFormat);
        // Two thousand million still fits into an int, so the conversion succeeds and only an
        // upper limit in the reader can stop the loop.
        settings.setValue("G/count", 2000000000);
        QVERIFY(readSearchResults(settings, "G", nullptr).size() <= 4096);
    }

    void connectionKeepsItsListInTheOrganisationStore()
    {
        {
            FakeConnection connection;
            // Given in the wrong order on purpose: the stored and reloaded lists have alpha first,
            // so the results are sorted before they are saved.
            connection.setFoundDevices({result("Beta", "2", "B", 1), result("alpha", "1", "A", 4)});
            connection.queueSearchDevices();
        }
        // The organisation's store with an empty application name, one group per class.
        QCOMPARE(storedValue("SearchResults/TamvorinTest::FakeConnection/count").toInt(), 2);
        QCOMPARE(storedValue("SearchResults/TamvorinTest::FakeConnection/0/name").toString(), QStringLiteral("alpha"));
        QSettings applicationStore;
        // Without this, contains() would also find the organisation's key and the check below
        // would fail.
        applicationStore.setFallbacksEnabled(false); // the application store would read the organisation one
        QVERIFY(!applicationStore.contains("SearchResults/TamvorinTest::FakeConnection/count"));

        FakeConnection restarted;
        QSignalSpy changed(&restarted, &Connection::searchResultListChanged);
        restarted.loadSearchResults();
        // Loading announces the list once, and the signal's second argument names the connection
        // it belongs to.
        QCOMPARE(changed.size(), 1);
        const SearchResultList list = restarted.searchResultList();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].name, QStringLiteral("alpha"));
        QCOMPARE(list[0].devicePlatform, 4);
        QCOMPARE(list[1].address, QStringLiteral("B"));
        QCOMPARE(list[1].connection, &restarted);
        QCOMPARE(changed.first().at(1).value<Connection *>(), &restarted);
    }

    void searchStartEmptiesTheStoredList()
    {
        FakeConnection connection;
        connection.setFoundDevices({result("One", "1", "X")});
        connection.queueSearchDevices();
        // Holds the second search open after its start. The stored count can then be seen at 0,
        // before finishPending() delivers the result and brings it back to 1.
        connection.setDeferredCompletion(true);
        connection.queueSearchDevices();
        QCOMPARE(storedValue("SearchResults/TamvorinTest::FakeConnection/count").toInt(), 0);
        connection.finishPending();
        QCOMPARE(storedValue("SearchResults/TamvorinTest::FakeConnection/count").toInt(), 1);
    }

    void everyTransportClassHasItsOwnGroup()
    {
        FakeConnection first;
        // Q_OBJECT gives this subclass a class name of its own in Qt's meta-object system. Without
        // it, the name reported would be that of FakeConnection.
        OtherFakeConnection second;
        Connection plain;
        QCOMPARE(first.searchResultsSettingsGroup(), QStringLiteral("SearchResults/TamvorinTest::FakeConnection"));
        QCOMPARE(second.searchResultsSettingsGroup(), QStringLiteral("SearchResults/OtherFakeConnection"));
        QCOMPARE(plain.searchResultsSettingsGroup(), QStringLiteral("SearchResults/Connection"));

        first.setFoundDevices({result("First", "1", "1")});
        second.setFoundDevices({result("Second", "2", "2"), result("Third", "3", "3")});
        first.queueSearchDevices();
        second.queueSearchDevices();
        FakeConnection firstAgain;
        firstAgain.loadSearchResults();
        // The second search saved two entries after the first had saved one. In a shared group,
        // this load would return two.
        QCOMPARE(firstAgain.searchResultList().size(), 1);
        OtherFakeConnection secondAgain;
        secondAgain.loadSearchResults();
        QCOMPARE(secondAgain.searchResultList().size(), 2);
    }

    void transportsMayReplaceTheListAfterTheSearch()
    {
        FakeConnection connection;
        // No search has run here: publishing a list is enough to store it, as the load by another
        // object of the same class shows.
        connection.publishSearchResults({result("Learned", "77", "P", 2)});
        FakeConnection other;
        other.loadSearchResults();
        QCOMPARE(other.searchResultList().size(), 1);
        QCOMPARE(other.searchResultList()[0].serialNumber, QStringLiteral("77"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestSearchResults)
#include "tst_searchresults.moc"
