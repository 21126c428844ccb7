/*
 * Checks the monthly service password from both ends: the test issuer makes passwords, and
 * verifyServicePassword must take them for their own initials, place and month and refuse them
 * once one of these differs. Small helpers supply one usable configuration and issue passwords
 * under its key template. The cipher is tested by itself first, and the configuration is built
 * from texts as well as from a settings file. The current time is passed in as an argument, so
 * results do not depend on the day of the run.
 */
#include "core/device/servicepassword/Pc1Cipher.h"
#include "core/device/servicepassword/ServicePassword.h"
#include "device/ServicePasswordIssuer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Tamvorin;

namespace {

using TamvorinTest::issueServicePassword;
const QString TestTemplate = TamvorinTest::testKeyTemplate();
const QString TestCheckBits = TamvorinTest::testCheckBits();

ServicePasswordConfig testConfig()
{
    return TamvorinTest::testServicePasswordConfig();
}

// The day of `month` has no effect: a password issued for 1 March still passes on 31 March.
// `spoilCheck` asks for a wrong check value under the right key, so that part of the check can be
// tested by itself.
QByteArray issuePassword(const QString &initials, int servicePlace, const QDate &month,
                         const QString &keyTemplate = TestTemplate, bool spoilCheck = false)
{
    return issueServicePassword(initials, servicePlace, month, keyTemplate, spoilCheck);
}

QDateTime at(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

} // namespace

// QtTest runs the private slots as tests; a slot ending in _data fills the rows for the slot of
// the same name, which then runs once for each row.
class TestServicePassword : public QObject
{
    Q_OBJECT

private slots:
    void cipherRoundTripsAndChangesWithTheKey()
    {
        std::array<quint8, 16> key{};
        for (int n = 0; n < 16; ++n)
            key[n] = quint8('a' + n);
        const QByteArray plain("Calibration data 0123456789");
        QByteArray encrypted;
        {
            // Each direction starts with a new cipher object, because the cipher's state moves on
            // with the bytes; after 27 bytes the used object would no longer stand at the start of
            // the stream.
            Pc1Cipher cipher(key);
            for (char c : plain)
                encrypted.append(char(cipher.encrypt(quint8(c))));
        }
        QVERIFY(encrypted != plain);
        QByteArray decrypted;
        {
            Pc1Cipher cipher(key);
            for (char c : encrypted)
                decrypted.append(char(cipher.decrypt(quint8(c))));
        }
        QCOMPARE(decrypted, plain);

        // One key bit more gives another stream from the first byte on.
        key[15] ^= 1;
        Pc1Cipher other(key);
        // Different streams can share a first byte by chance. The second half runs just in that
        // case, so `other` has then taken one byte and is in step with encrypted.at(1).
        QVERIFY(char(other.encrypt(quint8(plain.at(0)))) != encrypted.at(0)
                || char(other.encrypt(quint8(plain.at(1)))) != encrypted.at(1));
    }

    void issuedPasswordIsAcceptedInItsMonth_data()
    {
        QTest::addColumn<QString>("initials");
        QTest::addColumn<int>("place");
        QTest::addColumn<QDateTime>("now");
        // The dates cover a two-digit month, the first hour of a month and the last hour of a
        // month.
        QTest::newRow("lowest place") << QStringLiteral("AB") << 81653 << at(2026, 12, 14);
        QTest::newRow("highest place") << QStringLiteral("ZY") << 81905 << at(2026, 1, 1, 0);
        QTest::newRow("last day of the month") << QStringLiteral("MK") << 81700 << at(2027, 2, 28, 23);
        QTest::newRow("small place number") << QStringLiteral("HS") << 42 << at(2026, 6, 3);
    }
    void issuedPasswordIsAcceptedInItsMonth()
    {
        QFETCH(QString, initials);
        QFETCH(int, place);
        QFETCH(QDateTime, now);
        const QByteArray password = issuePassword(initials, place, now.date());
        QCOMPARE(password.size(), 10);
        QVERIFY(verifyServicePassword(password, initials.toUtf8(), QByteArray::number(place), testConfig(), now));
        // Characters after the tenth are ignored.
        QVERIFY(verifyServicePassword(password + "XYZ", initials.toUtf8(), QByteArray::number(place), testConfig(),
                                      now));
    }

    void passwordIsRefused_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("userId");
        QTest::addColumn<QByteArray>("place");
        QTest::addColumn<QDateTime>("now");
        const QDate month(2026, 3, 1);
        // The rows below spoil one thing each against this password for AB at 81653 in March 2026;
        // inMonth lies in the last hour in which it holds.
        const QByteArray good = issuePassword(QStringLiteral("AB"), 81653, month);
        const QDateTime inMonth = at(2026, 3, 31, 23);
        QTest::newRow("empty") << QByteArray() << QByteArray("AB") << QByteArray("81653") << inMonth;
        QTest::newRow("nine characters") << good.left(9) << QByteArray("AB") << QByteArray("81653") << inMonth;
        QTest::newRow("first day of next month") << good << QByteArray("AB") << QByteArray("81653") << at(2026, 4, 1, 0);
        // The year is part of the key text, so March 2027 needs another password than March 2026.
        QTest::newRow("same month a year later") << good << QByteArray("AB") << QByteArray("81653") << at(2027, 3, 10);
        // As a number 081653 equals 81653, and a lenient conversion would read the signed and the
        // padded text below the same way; the place has to match in its plain form.
        QTest::newRow("leading zero in place") << good << QByteArray("AB") << QByteArray("081653") << inMonth;
        QTest::newRow("other place") << good << QByteArray("AB") << QByteArray("81654") << inMonth;
        QTest::newRow("place with sign") << good << QByteArray("AB") << QByteArray("+81653") << inMonth;
        QTest::newRow("place with blank") << good << QByteArray("AB") << QByteArray("81653 ") << inMonth;
        QTest::newRow("initials swapped") << good << QByteArray("BA") << QByteArray("81653") << inMonth;
        QTest::newRow("lower-case initials") << good << QByteArray("ab") << QByteArray("81653") << inMonth;
        QTest::newRow("wrong check value") << issuePassword(QStringLiteral("AB"), 81653, month, TestTemplate, true)
                                           << QByteArray("AB") << QByteArray("81653") << inMonth;
        QTest::newRow("other site's key")
                << issuePassword(QStringLiteral("AB"), 81653, month, QStringLiteral("OtherSite-{YYYY}-{MM}-key-text"))
                << QByteArray("AB") << QByteArray("81653") << inMonth;
        QByteArray notHex = good;
        // With the shift of -17, 'z' (122) becomes 'i' (105), which lies past the hex digits.
        notHex[4] = 'z';
        QTest::newRow("character that is no digit") << notHex << QByteArray("AB") << QByteArray("81653") << inMonth;
        QByteArray unshifted = good;
        // Takes off the 17 that the issued character carries, so the check's own shift goes 17 too
        // far.
        unshifted[0] = char(unshifted.at(0) - 17);
        QTest::newRow("character without the shift") << unshifted << QByteArray("AB") << QByteArray("81653") << inMonth;
        // The umlaut takes two bytes in UTF-8, so this password has eleven bytes and cannot be
        // refused for being too short.
        QTest::newRow("umlaut") << (QStringLiteral("ä").toUtf8() + good.mid(1)) << QByteArray("AB")
                                << QByteArray("81653") << inMonth;
    }
    void passwordIsRefused()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, userId);
        QFETCH(QByteArray, place);
        QFETCH(QDateTime, now);
        QVERIFY(!verifyServicePassword(password, userId, place, testConfig(), now));
    }

    void newMonthNeedsNewPassword()
    {
        const QByteArray march = issuePassword(QStringLiteral("KL"), 81800, QDate(2026, 3, 1));
        const QByteArray april = issuePassword(QStringLiteral("KL"), 81800, QDate(2026, 4, 1));
        QVERIFY(march != april);
        QVERIFY(verifyServicePassword(march, "KL", "81800", testConfig(), at(2026, 3, 31, 23)));
        QVERIFY(!verifyServicePassword(march, "KL", "81800", testConfig(), at(2026, 4, 1, 0)));
        QVERIFY(verifyServicePassword(april, "KL", "81800", testConfig(), at(2026, 4, 1, 0)));
    }

    void unusableConfigurationRefusesEveryPassword_data()
    {
        QTest::addColumn<QString>("keyTemplate");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("checkBits");
        QTest::newRow("nothing") << QString() << QString() << QString();
        // Filled in for March 2026 this gives 202603abc, nine characters.
        QTest::newRow("key text too short") << QStringLiteral("{YYYY}{MM}abc") << QStringLiteral("-17") << TestCheckBits;
        QTest::newRow("shift not a number") << TestTemplate << QStringLiteral("x") << TestCheckBits;
        // The list needs six different entries: five are too few, and 2.7 written twice in the
        // next row leaves five different ones.
        QTest::newRow("five check bits") << TestTemplate << QStringLiteral("-17") << QStringLiteral("2.7 2.6 2.5 4.7 4.6");
        QTest::newRow("check bit twice") << TestTemplate << QStringLiteral("-17") << QStringLiteral("2.7 2.7 2.5 4.7 4.6 4.5");
        QTest::newRow("low bit") << TestTemplate << QStringLiteral("-17") << QStringLiteral("2.4 2.6 2.5 4.7 4.6 4.5");
        QTest::newRow("byte 3") << TestTemplate << QStringLiteral("-17") << QStringLiteral("3.7 2.6 2.5 4.7 4.6 4.5");
        QTest::newRow("non-ASCII template") << (TestTemplate + QStringLiteral("ß")) << QStringLiteral("-17") << TestCheckBits;
        // A shift that moves every character out of range (it overflowed the check's arithmetic).
        QTest::newRow("shift near the largest number") << TestTemplate << QStringLiteral("2147483600") << TestCheckBits;
        QTest::newRow("shift near the smallest number") << TestTemplate << QStringLiteral("-2147483600") << TestCheckBits;
        // 65536 is 2 to the power 16: cut to 8 or 16 bits it would turn into a shift of 0 instead
        // of one out of range.
        QTest::newRow("shift beyond any character") << TestTemplate << QStringLiteral("65536") << TestCheckBits;
    }
    void unusableConfigurationRefusesEveryPassword()
    {
        QFETCH(QString, keyTemplate);
        QFETCH(QString, shift);
        QFETCH(QString, checkBits);
        const ServicePasswordConfig config = ServicePasswordConfig::fromTexts(keyTemplate, shift, checkBits);
        QVERIFY(!config.isValid());
        // The password itself is good, issued under the normal test template, so the refusal has
        // to come from the configuration.
        const QByteArray password = issuePassword(QStringLiteral("AB"), 81653, QDate(2026, 3, 1));
        QVERIFY(!verifyServicePassword(password, "AB", "81653", config, at(2026, 3, 5)));
    }

    void configurationIsReadFromTheSiteFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(ServicePasswordConfig::FileName));
        // A missing file gives an invalid configuration, not one with usable defaults.
        QVERIFY(!ServicePasswordConfig::fromFile(path).isValid());
        {
            // The block closes the file before it is read; until then the text could still sit in
            // QFile's buffer.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[ServicePassword]\nkeyTemplate=" + TestTemplate.toUtf8() + "\ncharacterShift=-17\ncheckBits="
                       + TestCheckBits.toUtf8() + "\n");
        }
        const ServicePasswordConfig config = ServicePasswordConfig::fromFile(path);
        QVERIFY(config.isValid());
        // The month is padded to two digits and the day leaves no trace, so the key text stays the
        // same all month.
        QCOMPARE(config.keyText(QDate(2026, 3, 9)), QStringLiteral("TestSite-2026-03-calibration"));
        const QByteArray password = issuePassword(QStringLiteral("QZ"), 81811, QDate(2026, 3, 1));
        QVERIFY(verifyServicePassword(password, "QZ", "81811", config, at(2026, 3, 9)));
    }
};

QTEST_GUILESS_MAIN(TestServicePassword)
#include "tst_servicepassword.moc"
