// Settings are written only when they change: a value read back from the
// settings file (as text) counts as held when it is what would be written.
#include "core/settings/SettingsReadScope.h"
#include "core/settings/SettingsValue.h"

#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using Tamvorin::SettingsReadScope;
using Tamvorin::setSettingsValue;
using Tamvorin::settingsHoldValue;

namespace {
// QSettings replaces its file on every write: a new file has a new inode.
ino_t inodeOf(const QString &path)
{
    // The word struct is needed here because stat also names the function called below.
    struct stat info {};
    // A file that can't be examined gives 0, so callers have to rule out 0 before they compare two
    // results.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}
} // namespace

class TestSettingsValue : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a value to store with a near miss that must not count as the same entry.
    void valuesReadBackFromTheFileAreHeld_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("other");
        QTest::newRow("switch") << QVariant(true) << QVariant(false);
        QTest::newRow("number") << QVariant(42) << QVariant(43);
        QTest::newRow("negative") << QVariant(-7) << QVariant(7);
        // Too big for 32 bits, and the other value differs only in the last digit, so a narrowed
        // or rounded comparison would fail here.
        QTest::newRow("big number") << QVariant(qint64(1765000000123)) << QVariant(qint64(1765000000124));
        // The two differ by 0.00000001, so a comparison with a coarse tolerance would wrongly take
        // them as equal.
        QTest::newRow("fraction") << QVariant(0.1) << QVariant(0.10000001);
        QTest::newRow("text") << QVariant(QStringLiteral("COM3")) << QVariant(QStringLiteral("com3"));
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(QStringLiteral(" "));
        QTest::newRow("list") << QVariant(QStringList{"a", "b"}) << QVariant(QStringList{"a"});
        // Lists of numbers come back as lists of texts.
        QTest::newRow("list of numbers") << QVariant(QVariantList{0, 1, 2, 3}) << QVariant(QVariantList{0, 1, 3, 2});
        // The stored list is the start of the other one: comparing only the elements both have
        // would miss the extra 6.
        QTest::newRow("list of numbers, shorter") << QVariant(QVariantList{4, 5}) << QVariant(QVariantList{4, 5, 6});
        QTest::newRow("list of fractions and switches")
                << QVariant(QVariantList{0.5, true, -2}) << QVariant(QVariantList{0.5, false, -2});
        // Commas separate list elements in INI text and a single element needs none, so this
        // length is an edge case of its own.
        QTest::newRow("list of one number") << QVariant(QVariantList{7}) << QVariant(QVariantList{7, 7});
        QTest::newRow("size") << QVariant(QSize(800, 600)) << QVariant(QSize(600, 800));
        QTest::newRow("point") << QVariant(QPoint(-3, 5)) << QVariant(QPoint(3, 5));
        QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02", 2)) << QVariant(QByteArray("\x01", 1));
        // The file keeps "true"; the text "true" is the same entry.
        QTest::newRow("switch as text") << QVariant(true) << QVariant(QStringLiteral("false"));
    }

    // Checks one row twice: through the object that set the value, then through a second object
    // opened on the same path.
    void valuesReadBackFromTheFileAreHeld()
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, other);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        {
            // The inner block matters: its end destroys this object, which writes pending changes
            // before the path is opened again.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue("Group/key", stored);
            // Before the file is read back the value is held as it was set.
            QVERIFY(settingsHoldValue(settings, "Group/key", stored));
        }
        QSettings reread(path, QSettings::IniFormat);
        // With the group open, "key" means "Group/key", so this also checks that the lookup
        // respects the current group.
        reread.beginGroup("Group");
        QVERIFY(settingsHoldValue(reread, "key", stored));
        QVERIFY(!settingsHoldValue(reread, "key", other));
        // A missing key is never held, not even in the "empty text" row, where the stored value is
        // itself empty.
        QVERIFY(!settingsHoldValue(reread, "absent", stored));
    }

    // Opens the same file three times: to create it, to set equal values, and to set one changed
    // and one new value. The inode after each later step tells whether the file was replaced.
    void anUnchangedValueLeavesTheFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue("Window/size", QSize(800, 600));
            settings.setValue("Connections/ConnectionDemo", true);
            settings.setValue("Tags/order", QVariantList{0, 1, 2});
        }
        const ino_t written = inodeOf(path);
        // Without this check two failed lookups would compare as 0 and 0, and the test would pass
        // with no file at all.
        QVERIFY(written != 0);
        {
            QSettings settings(path, QSettings::IniFormat);
            setSettingsValue(settings, "Window/size", QSize(800, 600));
            setSettingsValue(settings, "Connections/ConnectionDemo", true);
            setSettingsValue(settings, "Tags/order", QVariantList{0, 1, 2});
        }
        QCOMPARE(inodeOf(path), written);

        {
            QSettings settings(path, QSettings::IniFormat);
            setSettingsValue(settings, "Connections/ConnectionDemo", false);
            setSettingsValue(settings, "Connections/New", 3);
        }
        QVERIFY(inodeOf(path) != written);
        QSettings reread(path, QSettings::IniFormat);
        QCOMPARE(reread.value("Connections/ConnectionDemo").toBool(), false);
        QCOMPARE(reread.value("Connections/New").toInt(), 3);
        // The size was not set in the last step, so it shows that replacing the file keeps the
        // other entries.
        QCOMPARE(reread.value("Window/size").toSize(), QSize(800, 600));
    }

    // Reads through a scope's settings give what a new settings object would:
    // what other objects of the process set (written to the file or not yet)
    // and removed. Nested scopes read through the outermost one's.
    void aReadScopeReadsWhatANewSettingsObjectWould()
    {
        QCOMPARE(SettingsReadScope::settings(), nullptr);
        {
            QSettings before;
            // The default settings outlive a test run, so entries left by an interrupted one are
            // cleared first.
            before.remove("ReadScope");
            before.setValue("ReadScope/written", 1);
        }
        {
            const SettingsReadScope scope;
            // The pointer is good only while the outermost scope lives; after that settings()
            // gives nullptr again.
            QSettings *reader = SettingsReadScope::settings();
            QVERIFY(reader);
            {
                const SettingsReadScope inner;
                QCOMPARE(SettingsReadScope::settings(), reader);
            }
            // The end of the inner scope must leave the outer scope's settings in place.
            QCOMPARE(SettingsReadScope::settings(), reader);
            QCOMPARE(reader->value("ReadScope/written").toInt(), 1);
            {
                QSettings writer;
                writer.setValue("ReadScope/pending", 2);
                writer.remove("ReadScope/written");
                // The writer is still alive and has not synced, so the reader has to see a change
                // that is only pending.
                QCOMPARE(reader->value("ReadScope/pending").toInt(), 2);
                QVERIFY(!reader->contains("ReadScope/written"));
            }
            QCOMPARE(reader->value("ReadScope/pending").toInt(), 2);
            QVERIFY(!reader->contains("ReadScope/written"));
            {
                QSettings writer;
                writer.setValue("ReadScope/pending", 3);
                // Forces the write now, so the reader is checked against a file replaced while its
                // scope is open.
                writer.sync();
            }
            QCOMPARE(reader->value("ReadScope/pending").toInt(), 3);
            QCOMPARE(QSettings().value("ReadScope/pending").toInt(), 3);
        }
        QCOMPARE(SettingsReadScope::settings(), nullptr);
        // Removing the group name removes every key below it.
        QSettings().remove("ReadScope");
    }
};

QTEST_GUILESS_MAIN(TestSettingsValue)
#include "tst_settingsvalue.moc"
