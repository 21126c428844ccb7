/*
 * Checks the access codes of the extended mode: how a code becomes a salted, iterated digest, how
 * that entry is written as text and read back, and how the controller uses codes kept in
 * QSettings. An entry goes from makeEntry() through format() and parse() into a table, where
 * adminModeTypeFor() gives the mode type of a matching code or -1. The tests share the settings
 * group "ExtendedMode", so it is removed after each of them. The last test swaps the global
 * message handler to see what the controller logs.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/application/ApplicationController.h"
#include "libraries/TamvorinUi/application/ExtendedModeAccessCodes.h"

#include <QSettings>

using TamvorinUi::ExtendedModeAccessCodes;

namespace {
// Lives at file scope because a Qt message handler is a plain function that cannot carry data of
// its own.
QStringList capturedMessages;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages.append(message);
}
} // namespace

class tst_ExtendedModeAccessCodes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void builtInCodesAreDigestsOnly();
    void entryTextRoundTrips();
    void malformedEntryTextIsRefused_data();
    void malformedEntryTextIsRefused();
    void siteCodesFromTheSettingsReplaceTheBuiltInOnes();
    void settingsWithOnlyMalformedEntriesUnlockNothing();
    void enteredTextIsNeverLogged();
};

// Qt Test runs this after each test function and each data row, also after a failed one. Without
// it, codes stored by one test would still be in the settings when the next one runs.
void tst_ExtendedModeAccessCodes::cleanup()
{
    QSettings().remove(QStringLiteral("ExtendedMode"));
}

void tst_ExtendedModeAccessCodes::builtInCodesAreDigestsOnly()
{
    const ExtendedModeAccessCodes codes = ExtendedModeAccessCodes::defaults();
    QCOMPARE(codes.entries().size(), 3);
    for (const ExtendedModeAccessCodes::Entry &entry : codes.entries()) {
        // A SHA-256 digest is 32 bytes long.
        QCOMPARE(entry.digest.size(), 32);
        QVERIFY(entry.salt.size() >= 16);
        QVERIFY(entry.iterations >= ExtendedModeAccessCodes::MinimumIterations);
    }
    // Each code has its own salt, so equal codes would not give equal digests.
    QVERIFY(codes.entries().at(0).salt != codes.entries().at(1).salt);
    QCOMPARE(codes.adminModeTypeFor(QStringLiteral("kemvusaript")), 1);
}

void tst_ExtendedModeAccessCodes::entryTextRoundTrips()
{
    const ExtendedModeAccessCodes::Entry entry =
        ExtendedModeAccessCodes::makeEntry(QStringLiteral("Werkstatt-7"), 1, ExtendedModeAccessCodes::MinimumIterations);
    const QString text = ExtendedModeAccessCodes::format(entry);
    // Pins the scheme name and the iteration count of the text form. The entry was made with
    // MinimumIterations, so changing that constant from 1000 breaks this line.
    QVERIFY(text.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    QVERIFY(!text.contains(QStringLiteral("Werkstatt")));
    ExtendedModeAccessCodes::Entry parsed;
    // The mode type is passed in because the text holds just scheme, iterations, salt and digest;
    // the settings keep the type under a key of its own.
    QVERIFY(ExtendedModeAccessCodes::parse(text, 1, &parsed));
    QCOMPARE(parsed.salt, entry.salt);
    QCOMPARE(parsed.digest, entry.digest);
    ExtendedModeAccessCodes codes;
    codes.append(parsed);
    QCOMPARE(codes.adminModeTypeFor(QStringLiteral("Werkstatt-7")), 1);
    // Codes are case-sensitive: the same word with a small first letter gives -1.
    QCOMPARE(codes.adminModeTypeFor(QStringLiteral("werkstatt-7")), -1);
}

void tst_ExtendedModeAccessCodes::malformedEntryTextIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("clear text") << QStringLiteral("plovo");
    QTest::newRow("other scheme") << QStringLiteral("sha1$20000$AAAAAAAAAAAAAAAAAAAAAA==$AAAA");
    // Salt and digest have their full lengths of 16 and 32 bytes here, so the 10 iterations are
    // the reason for the refusal.
    QTest::newRow("too few iterations")
        << QStringLiteral("pbkdf2-sha256$10$i10wV+650Zw4TExwARL6LA==$Pa2sFD2BMYt6tAl9swXDGyGQMw3yDPcPL+kWwP4dwho=");
    // Eight base64 characters decode to 6 bytes instead of 32.
    QTest::newRow("short digest") << QStringLiteral("pbkdf2-sha256$20000$i10wV+650Zw4TExwARL6LA==$Pa2sFD2B");
    QTest::newRow("bad base64")
        << QStringLiteral("pbkdf2-sha256$20000$i10w!!!$Pa2sFD2BMYt6tAl9swXDGyGQMw3yDPcPL+kWwP4dwho=");
    QTest::newRow("extra field")
        << QStringLiteral("pbkdf2-sha256$20000$i10wV+650Zw4TExwARL6LA==$Pa2sFD2BMYt6tAl9swXDGyGQMw3yDPcPL+kWwP4dwho=$x");
}

void tst_ExtendedModeAccessCodes::malformedEntryTextIsRefused()
{
    QFETCH(QString, text);
    ExtendedModeAccessCodes::Entry entry;
    QVERIFY(!ExtendedModeAccessCodes::parse(text, 0, &entry));
}

void tst_ExtendedModeAccessCodes::siteCodesFromTheSettingsReplaceTheBuiltInOnes()
{
    {
        QSettings settings;
        ExtendedModeAccessCodes codes;
        // The lowest permitted iteration count keeps the hashing in the test quick.
        codes.append(ExtendedModeAccessCodes::makeEntry(QStringLiteral("site-code"), 1,
                                                        ExtendedModeAccessCodes::MinimumIterations));
        codes.save(settings);
    }
    // The controller is not handed the codes, so it can know the site code from the settings
    // alone.
    TamvorinUi::ApplicationController controller(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    QVERIFY(controller.checkExtendedModePassword(QStringLiteral("site-code")));
    QCOMPARE(controller.adminModeType(), 1);
    QVERIFY(!controller.checkExtendedModePassword(QStringLiteral("plovo")));

    QSettings settings;
    settings.beginGroup(QStringLiteral("ExtendedMode"));
    // QSettings numbers array entries from 1 in its keys, so "accessCodes/1" is the entry at index
    // 0.
    const QString stored = settings.value(QStringLiteral("accessCodes/1/digest")).toString();
    QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$")));
    QVERIFY(!stored.contains(QStringLiteral("site-code")));
}

void tst_ExtendedModeAccessCodes::settingsWithOnlyMalformedEntriesUnlockNothing()
{
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("ExtendedMode"));
        settings.beginWriteArray(QStringLiteral("accessCodes"), 1);
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("adminModeType"), 0);
        // The array is well formed, but this digest is clear text, which parse() refuses.
        settings.setValue(QStringLiteral("digest"), QStringLiteral("plovo"));
        settings.endArray();
    }
    QSettings settings;
    // Must be announced before fromSettings() runs; the test also fails if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("entry 1 of the settings is malformed")));
    const ExtendedModeAccessCodes codes = ExtendedModeAccessCodes::fromSettings(settings);
    // An array with nothing usable in it gives an empty table, not the built-in codes.
    QVERIFY(codes.entries().isEmpty());
    QCOMPARE(codes.adminModeTypeFor(QStringLiteral("plovo")), -1);
}

void tst_ExtendedModeAccessCodes::enteredTextIsNeverLogged()
{
    capturedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    {
        // The block destroys the controller while the capture is still on, so messages from its
        // constructor and destructor are checked too.
        TamvorinUi::ApplicationController controller(qApp, nullptr, QStringLiteral("Tamvorin_link"));
        controller.checkExtendedModePassword(QStringLiteral("guess-Zq81"));
        controller.checkExtendedModePassword(QStringLiteral("kemvusaript"));
    }
    // Put back before the checks, because a failing QVERIFY2 leaves the function and would keep
    // the capturing handler installed.
    qInstallMessageHandler(previous);
    for (const QString &message : std::as_const(capturedMessages)) {
        QVERIFY2(!message.contains(QStringLiteral("guess-Zq81")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("kemvusaript")), qPrintable(message));
    }
}

TAMVORIN_TEST_GUI_MAIN(tst_ExtendedModeAccessCodes)
#include "tst_extendedmodeaccesscodes.moc"
