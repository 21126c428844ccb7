/*
 * Feeds VersionFile with raw bytes, a file on disk, addresses and stored settings, and checks what
 * it accepts. Together the tests cover the steps of an update check: finding the address of the
 * version file, taking version and installer name from its content, and building the installer's
 * address beside it. Refused input shows up as valid being false or as an empty string. The
 * settings test changes stored application settings and removes its entry at the end.
 */
#include "libraries/TamvorinUi/services/VersionFile.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using TamvorinUi::VersionFile;

// The version file comes from the network: only a version of digits and dots
// and a plain installer file name are taken from it.
class TestVersionFile : public QObject
{
    Q_OBJECT

private slots:
    // The first line holds two words and then the version, the second the installer name. Rows
    // that are refused expect both texts to be empty, so a caller that overlooks valid gets no
    // half-read content.
    void parseTakesVersionAndInstaller_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("installer");

        QTest::newRow("CR LF") << QByteArray("Tamvorin link 2.4.0.7\r\nTamvorin link Setup 2.4.0.7.exe\r\n")
                               << true << "2.4.0.7" << "Tamvorin link Setup 2.4.0.7.exe";
        QTest::newRow("LF") << QByteArray("Tamvorin link 2.5\nsetup_2.5.msi")
                            << true << "2.5" << "setup_2.5.msi";
        // The three bytes are the UTF-8 byte-order mark. The last hex escape ends at "T" because
        // that is no hex digit; a text starting with A to F would be drawn into the escape.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFTamvorin link 3.0.0.1\r\nsetup.zip\r\n")
                                         << true << "3.0.0.1" << "setup.zip";
        QTest::newRow("more words after the version") << QByteArray("Tamvorin link 2.4.0.7 final\r\nsetup.exe")
                                                      << true << "2.4.0.7" << "setup.exe";
        QTest::newRow("two words") << QByteArray("Tamvorin 2.4.0.7\r\nsetup.exe") << false << "" << "";
        QTest::newRow("double blank") << QByteArray("Tamvorin  link 2.4.0.7\r\nsetup.exe") << false << "" << "";
        QTest::newRow("one line") << QByteArray("Tamvorin link 2.4.0.7") << false << "" << "";
        QTest::newRow("markup in the version") << QByteArray("Tamvorin link 2.4<b>\r\nsetup.exe")
                                               << false << "" << "";
        // Nine parts in 17 characters; the accepted rows have at most four parts.
        QTest::newRow("version too long") << QByteArray("Tamvorin link 1.2.3.4.5.6.7.8.9\r\nsetup.exe")
                                          << false << "" << "";
        // 1234567890 would still fit a signed 32-bit int, whose maximum is 2147483647, so parts
        // are held to a tighter limit than that.
        QTest::newRow("part too large for a number") << QByteArray("Tamvorin link 2.1234567890\r\nsetup.exe")
                                                     << false << "" << "";
        QTest::newRow("folder in the installer") << QByteArray("Tamvorin link 2.5\r\n../setup.exe")
                                                 << false << "" << "";
        QTest::newRow("address as installer") << QByteArray("Tamvorin link 2.5\r\nhttps://x.example/setup.exe")
                                              << false << "" << "";
        QTest::newRow("quote in the installer") << QByteArray("Tamvorin link 2.5\r\nset'up.exe")
                                                << false << "" << "";
        // The name is plain, so the ending decides; the accepted rows use exe, msi and zip.
        QTest::newRow("script as installer") << QByteArray("Tamvorin link 2.5\r\nsetup.bat")
                                             << false << "" << "";
        // The first 30 bytes would be valid alone. The blanks behind them bring the data to 30
        // bytes over the limit, so the size has to be the reason for the refusal.
        QTest::newRow("too large") << QByteArray("Tamvorin link 2.5\r\nsetup.exe\r\n")
                                          + QByteArray(VersionFile::MaximumFileSize, ' ')
                                   << false << "" << "";
    }

    void parseTakesVersionAndInstaller()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        QFETCH(QString, version);
        QFETCH(QString, installer);
        const VersionFile::Content content = VersionFile::parse(data);
        QCOMPARE(content.valid, valid);
        QCOMPARE(content.version, version);
        QCOMPARE(content.installerFileName, installer);
    }

    void readGivesTheContentOfAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("version.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Tamvorin link 2.4.0.7\r\nTamvorin link Setup 2.4.0.7.exe\r\n");
        file.close();
        VersionFile versionFile;
        const QVariantMap content = versionFile.read(path);
        QVERIFY(content.value(QStringLiteral("valid")).toBool());
        QCOMPARE(content.value(QStringLiteral("version")).toString(), QStringLiteral("2.4.0.7"));
        // A missing file may give a map with valid set to false or without that key: value() then
        // returns an empty QVariant, which is false too.
        QVERIFY(!versionFile.read(dir.filePath(QStringLiteral("missing.txt"))).value(QStringLiteral("valid")).toBool());
    }

    void installerLiesBesideTheVersionFile()
    {
        VersionFile versionFile;
        // The installer name replaces the last part of the path, version.txt, and its blanks
        // become %20.
        QCOMPARE(versionFile.installerUrl(QStringLiteral("https://download.tamvorin.example/link/version.txt"),
                                          QStringLiteral("Tamvorin link Setup 2.4.0.7.exe")),
                 QStringLiteral("https://download.tamvorin.example/link/Tamvorin%20link%20Setup%202.4.0.7.exe"));
        // The name is checked here again, so a name that did not come through parse() cannot lead
        // out of the folder.
        QVERIFY(versionFile.installerUrl(QStringLiteral("https://x.example/version.txt"),
                                         QStringLiteral("../setup.exe")).isEmpty());
        QVERIFY(versionFile.installerUrl(QStringLiteral("not an address"), QStringLiteral("setup.exe")).isEmpty());
    }

    void addressComesFromTheSettingsElseFromTheEdition()
    {
        VersionFile versionFile;
        // A stored address wins over the built-in one, as the second half of the test shows, so
        // leftovers must go first.
        QSettings().remove(QLatin1String(VersionFile::SettingsGroup));
        QCOMPARE(versionFile.versionFileUrl(QStringLiteral("Tamvorin link")),
                 QStringLiteral("https://download.tamvorin.example/link/version.txt"));
        QVERIFY(versionFile.versionFileUrl(QStringLiteral("Tamvorin pulse")).startsWith(QLatin1String("https://")));
        QVERIFY(versionFile.versionFileUrl(QStringLiteral("Other program")).isEmpty());
        QSettings settings;
        // QSettings objects for the same application share their values within the process, so
        // this is visible without a sync().
        settings.setValue(QStringLiteral("UpdateCheck/VersionFileUrl"), QStringLiteral("https://mirror.example/v.txt"));
        QCOMPARE(versionFile.versionFileUrl(QStringLiteral("Tamvorin link")), QStringLiteral("https://mirror.example/v.txt"));
        // Stored settings outlive the test program, so the mirror address must not stay behind.
        settings.remove(QStringLiteral("UpdateCheck"));
    }

    void escapedTextIsSafeInMarkup()
    {
        VersionFile versionFile;
        // The ampersand of the input becomes &amp; once, while those in the new &lt; and &#39;
        // stay as they are. Replacing ampersands after the other characters would turn &lt; into
        // &amp;lt;.
        QCOMPARE(versionFile.escaped(QStringLiteral("<a href='x'>&\"")),
                 QStringLiteral("&lt;a href=&#39;x&#39;&gt;&amp;&quot;"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestVersionFile)
#include "tst_versionfile.moc"
