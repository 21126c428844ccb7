/*
 * Checks how a device's hexadecimal status value leads to the text codec for its replies. A value
 * is decoded into a status object, its language index picks a codec name, and that name is
 * resolved to a QTextCodec that turns bytes into text and back. A second route starts from a
 * QLocale and yields a language number and a codec name without a status value. Both routes end at
 * ISO-8859-1 when nothing more specific is known. Each data-driven slot takes its rows from the
 * _data slot of the same name, which QtTest runs first.
 */
#include "TestEnvironment.h"

#include "core/connection/DeviceCodePages.h"
#include "core/connection/DeviceM6150Status.h"

#include <QRegularExpression>
#include <QTextCodec>

using namespace Tamvorin;

class TestDeviceCodePages : public QObject
{
    Q_OBJECT
private slots:
    // Pairs of hex digits are numbered from the right end, pair 1 being the last two digits. Pair
    // 1 is the flag byte, pair 2 gives one flag, pair 3 contributes its high digit and pair 4 is
    // the language index. Example: 1122334455667F gives pair 1 = 0x7F, pair 3 = 0x55 with high
    // digit 5, pair 4 = 0x44, and no pair 8, which therefore reads 0.
    void statusValueDecodesPairsFromTheRight_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("hPaShownAsMbar");
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<int>("pair1");
        QTest::addColumn<bool>("pair2Flag");
        QTest::addColumn<int>("pair3HighDigit");
        QTest::addColumn<int>("pair8");
        QTest::newRow("hPa as mbar") << QByteArray("0000000000000008") << true << 0 << 0x08 << false << 0 << 0;
        QTest::newRow("language 6") << QByteArray("0000000006000000") << false << 6 << 0 << false << 0 << 0;
        QTest::newRow("one digit") << QByteArray("1") << false << 0 << 0x01 << false << 0 << 0;
        // Pair 2 is 0x66 here and 0x01 in the next row, yet only the latter sets pair2Flag, so a
        // non-zero pair is not enough. The lowest bit of 0x66 is clear.
        QTest::newRow("fourteen digits") << QByteArray("1122334455667F") << true << 0x44 << 0x7f << false << 5 << 0;
        QTest::newRow("sixteen digits") << QByteArray("AB00000015A30100") << false << 0x15 << 0 << true << 10 << 0xab;
        // Eighteen digits: the surplus FF lies to the left of pair 8, so the result equals that of
        // the row above.
        QTest::newRow("digits beyond sixteen ignored") << QByteArray("FFAB00000015A30100") << false << 0x15 << 0 << true
                                                       << 10 << 0xab;
        QTest::newRow("lower-case hex") << QByteArray("00000000a1000008") << true << 0xa1 << 0x08 << false << 0 << 0;
        // Nine digits leave a lone 7 at the left, in pair 5. The pairs to its right, 00 00 00 08,
        // keep their places and the language index stays 0.
        QTest::newRow("odd length") << QByteArray("700000008") << true << 0 << 0x08 << false << 0 << 0;
        // A bad digit spoils its own pair and no other: zz leaves the flag false and G0 gives high
        // digit 0, while 06 and 08 are still read.
        QTest::newRow("pair that is not hex reads 0") << QByteArray("0000000006G0zz08") << true << 6 << 0x08 << false
                                                      << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0 << false << 0 << 0;
    }
    void statusValueDecodesPairsFromTheRight()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, hPaShownAsMbar);
        QFETCH(int, languageIndex);
        QFETCH(int, pair1);
        QFETCH(bool, pair2Flag);
        QFETCH(int, pair3HighDigit);
        QFETCH(int, pair8);

        const DeviceM6150Status status = DeviceM6150Status::fromValue(value);
        QCOMPARE(status.hPaShownAsMbar(), hPaShownAsMbar);
        QCOMPARE(int(status.languageIndex), languageIndex);
        // flags[0] is the lowest bit, so the loop rebuilds the byte: 0x7F comes from flags[0] to
        // flags[6], 0x08 from flags[3] alone. The rows with bit 3 set are those where
        // hPaShownAsMbar() is true.
        int flags = 0;
        for (int bit = 0; bit < 8; ++bit)
            flags |= int(status.flags[bit]) << bit;
        QCOMPARE(flags, pair1);
        QCOMPARE(status.pair2Flag, pair2Flag);
        QCOMPARE(status.pair3HighDigit, pair3HighDigit);
        // Index 3 of upperPairs is pair 8, the leftmost pair that is read, such as 0xAB in the
        // sixteen-digit row.
        QCOMPARE(int(status.upperPairs[3]), pair8);
    }

    void resetClearsEveryField()
    {
        // With sixteen F digits the fields start out non-zero; from a smaller value, a field that
        // reset() missed could pass as cleared.
        DeviceM6150Status status = DeviceM6150Status::fromValue("FFFFFFFFFFFFFFFF");
        QVERIFY(status.hPaShownAsMbar());
        status.reset();
        QVERIFY(!status.hPaShownAsMbar());
        QCOMPARE(int(status.languageIndex), 0);
        QCOMPARE(status.pair3HighDigit, 0);
        QVERIFY(!status.pair2Flag);
        for (quint8 pair : status.upperPairs)
            QCOMPARE(int(pair), 0);
    }

    // The rows probe where the code page changes: 6 and 9 both give windows-1250, while 10 is back
    // at ISO-8859-1. 13 and 15 give windows-1251 although 14 between them does not, so they cannot
    // be merged into one range. 255 is the largest index a pair can hold and has no page of its
    // own.
    void statusWordSelectsTheCodePage_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("codePage");
        QTest::newRow("index 0") << QByteArray("0000000000000008") << QByteArray("ISO-8859-1");
        QTest::newRow("index 5") << QByteArray("0000000005000000") << QByteArray("ISO-8859-8-i");
        QTest::newRow("index 6") << QByteArray("0000000006000000") << QByteArray("windows-1250");
        QTest::newRow("index 9") << QByteArray("0000000009000000") << QByteArray("windows-1250");
        QTest::newRow("index 10") << QByteArray("000000000A000000") << QByteArray("ISO-8859-1");
        QTest::newRow("index 13") << QByteArray("000000000D000000") << QByteArray("windows-1251");
        QTest::newRow("index 14") << QByteArray("000000000E000000") << QByteArray("ISO-8859-1");
        QTest::newRow("index 15") << QByteArray("000000000F000000") << QByteArray("windows-1251");
        QTest::newRow("index 16") << QByteArray("0000000010000000") << QByteArray("ISO-8859-2");
        QTest::newRow("index 20") << QByteArray("0000000014000000") << QByteArray("GB2312");
        QTest::newRow("index 21") << QByteArray("0000000015000000") << QByteArray("ISO-8859-9");
        QTest::newRow("index 22") << QByteArray("0000000016000000") << QByteArray("ISO-8859-7");
        QTest::newRow("index 255") << QByteArray("00000000FF000000") << QByteArray("ISO-8859-1");
    }
    void statusWordSelectsTheCodePage()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, codePage);
        QCOMPARE(deviceCodecName(DeviceM6150Status::fromValue(value).languageIndex), codePage);
    }

    // A status pair holds 0 to 255, but the parameter is wide enough for -1 and 1000, so values on
    // both sides of that range must be caught too.
    void unknownIndexIsLatin1()
    {
        QCOMPARE(deviceCodecName(-1), QByteArray("ISO-8859-1"));
        QCOMPARE(deviceCodecName(1000), QByteArray("ISO-8859-1"));
    }

    // Compare these numbers with the status indexes above: Polish is 7 against index 6, Russian 16
    // against 15, Greek 23 against 22. The number is one higher than the index with the same page,
    // so the two scales must not be mixed.
    void systemLocaleGivesLanguageNumberAndCodePage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QByteArray>("codePage");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1" << QByteArray("ISO-8859-1");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "2" << QByteArray("ISO-8859-1");
        // The country decides too: French is 2 for France but 13 for Belgium, and Dutch is 3 or
        // 12, with the code page unchanged.
        QTest::newRow("French, Belgium") << QLocale(QLocale::French, QLocale::Belgium) << "13"
                                         << QByteArray("ISO-8859-1");
        QTest::newRow("Dutch") << QLocale(QLocale::Dutch, QLocale::Netherlands) << "3" << QByteArray("ISO-8859-1");
        QTest::newRow("Dutch, Belgium") << QLocale(QLocale::Dutch, QLocale::Belgium) << "12"
                                        << QByteArray("ISO-8859-1");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "4"
                                 << QByteArray("ISO-8859-1");
        QTest::newRow("Polish") << QLocale(QLocale::Polish) << "7" << QByteArray("windows-1250");
        QTest::newRow("Lithuanian") << QLocale(QLocale::Lithuanian) << "8" << QByteArray("windows-1250");
        QTest::newRow("Czech") << QLocale(QLocale::Czech) << "9" << QByteArray("windows-1250");
        QTest::newRow("Slovak") << QLocale(QLocale::Slovak) << "10" << QByteArray("windows-1250");
        QTest::newRow("Russian") << QLocale(QLocale::Russian) << "16" << QByteArray("windows-1251");
        QTest::newRow("Hungarian") << QLocale(QLocale::Hungarian) << "17" << QByteArray("ISO-8859-2");
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << "21" << QByteArray("GB2312");
        QTest::newRow("Turkish") << QLocale(QLocale::Turkish) << "22" << QByteArray("ISO-8859-9");
        QTest::newRow("Greek") << QLocale(QLocale::Greek) << "23" << QByteArray("ISO-8859-7");
        QTest::newRow("Portuguese") << QLocale(QLocale::Portuguese) << "24" << QByteArray("ISO-8859-1");
        // A locale without a number of its own gets a semicolon-separated list, which is why the
        // column is a string and not an int. The codec is ISO-8859-1 even though the list also
        // contains 16 and 21, the numbers of Russian and Chinese.
        QTest::newRow("Swedish") << QLocale(QLocale::Swedish) << "4;2;19;1;3;11;16;21" << QByteArray("ISO-8859-1");
        QTest::newRow("C locale") << QLocale::c() << "4;2;19;1;3;11;16;21" << QByteArray("ISO-8859-1");
    }
    void systemLocaleGivesLanguageNumberAndCodePage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, number);
        QFETCH(QByteArray, codePage);
        QCOMPARE(deviceLanguageNumberForLocale(locale), number);
        QCOMPARE(deviceCodecNameForLocale(locale), codePage);
    }

    // The sample bytes are above 0x7F because ASCII would decode alike in these pages. Except in
    // the first row, the expected text is not what Latin-1 would give: 0xC0 is U+0410 in
    // windows-1251 but U+00C0 in Latin-1, so a silent fallback fails the row. GB2312 needs two
    // bytes, B0 A1, for the one character U+554A.
    void everyCodePageDecodesItsCharacters_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << QByteArray("\xe9") << QString(QChar(0x00e9));
        QTest::newRow("ISO-8859-8-i") << QByteArray("ISO-8859-8-i") << QByteArray("\xe0") << QString(QChar(0x05d0));
        QTest::newRow("windows-1250") << QByteArray("windows-1250") << QByteArray("\x8a") << QString(QChar(0x0160));
        QTest::newRow("windows-1251") << QByteArray("windows-1251") << QByteArray("\xc0") << QString(QChar(0x0410));
        QTest::newRow("ISO-8859-2") << QByteArray("ISO-8859-2") << QByteArray("\xa1") << QString(QChar(0x0104));
        QTest::newRow("GB2312") << QByteArray("GB2312") << QByteArray("\xb0\xa1") << QString(QChar(0x554a));
        QTest::newRow("ISO-8859-9") << QByteArray("ISO-8859-9") << QByteArray("\xd0") << QString(QChar(0x011e));
        QTest::newRow("ISO-8859-7") << QByteArray("ISO-8859-7") << QByteArray("\xc1") << QString(QChar(0x0391));
    }
    void everyCodePageDecodesItsCharacters()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QVERIFY2(deviceCodecNames().contains(codePage), codePage.constData());
        // The name itself must resolve on this Qt, not only through a fallback.
        QVERIFY2(QTextCodec::codecForName(codePage) != nullptr, codePage.constData());
        QCOMPARE(decodeDeviceText(bytes, codePage), text);
        QCOMPARE(encodeDeviceText(text, codePage), bytes);
    }

    // resolveDeviceCodec() takes the lookup as a function, so a Qt lacking certain codecs can be
    // imitated without touching the real ones. The three lookups grow poorer in turn: one name
    // missing, everything but Latin-1 missing, nothing found.
    void unresolvedCodePageUsesAliasThenLatin1()
    {
        // A Qt without the name: the known alias is used.
        QStringList asked;
        auto withoutHebrewI = [&asked](const QByteArray &name) -> QTextCodec * {
            asked << QString::fromLatin1(name);
            return name == "ISO-8859-8-i" ? nullptr : QTextCodec::codecForName(name);
        };
        QTextCodec *codec = resolveDeviceCodec("ISO-8859-8-i", withoutHebrewI);
        QVERIFY(codec);
        QCOMPARE(codec->toUnicode("\xe0"), QString(QChar(0x05d0)));
        // The requested name has to be asked for before any alias. The record also proves that the
        // injected lookup was used.
        QCOMPARE(asked.first(), QStringLiteral("ISO-8859-8-i"));

        // A Qt that knows only Latin-1: everything decodes as Latin-1.
        auto latin1Only = [](const QByteArray &name) -> QTextCodec * {
            return name == "ISO-8859-1" ? QTextCodec::codecForName(name) : nullptr;
        };
        // ignoreMessage() must precede the call that warns, and the test fails if no matching
        // warning follows. It therefore also asserts that the fallback is reported with the name
        // of the page.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("GB2312"));
        codec = resolveDeviceCodec("GB2312", latin1Only);
        QVERIFY(codec);
        // 4 is the registered MIB number of ISO-8859-1, which does not depend on how the codec
        // spells its name.
        QCOMPARE(codec->mibEnum(), 4);

        // A lookup that knows nothing at all still gives a codec.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("windows-1250"));
        codec = resolveDeviceCodec("windows-1250", [](const QByteArray &) -> QTextCodec * { return nullptr; });
        QVERIFY(codec);
        QCOMPARE(codec->toUnicode("\xe9"), QString(QChar(0x00e9)));
    }

    void unknownCodePageNameFallsBackToLatin1()
    {
        // Keep this name unique to the slot: had an earlier slot already triggered its report, the
        // awaited warning could stay away and the test would fail.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no-such-page"));
        QCOMPARE(decodeDeviceText("\xe9", "no-such-page"), QString(QChar(0x00e9)));
        // Reported once, not with every reply.
        QCOMPARE(decodeDeviceText("\xe9", "no-such-page"), QString(QChar(0x00e9)));
    }
};

// The include that follows brings in the output of moc. It comes last because the Q_OBJECT class
// is defined in this .cpp and the generated code needs that definition.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceCodePages)
#include "tst_devicecodepages.moc"
