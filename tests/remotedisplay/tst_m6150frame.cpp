#include "TestEnvironment.h"

#include "libraries/TamvorinUi/remotedisplay/M6150Frame.h"

#include "core/connection/DemoAnalyserScreen.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

using namespace TamvorinUi;
using Tamvorin::DemoAnalyserScreen;

namespace {

// A 24-bit BMP of the given size whose pixel bytes include 0x5F.
QByteArray bmp24(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(0x5F, 0x5F, 0x20));
    image.setPixelColor(0, 0, QColor(0x10, 0x20, 0x30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

class TestM6150Frame : public QObject
{
    Q_OBJECT

private slots:
    void commaRuleRestoresEveryUnderscore_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("restored");
        QTest::newRow("commas") << QByteArray("a,b,,c") << QByteArray("a_b__c");
        QTest::newRow("line ends stay") << QByteArray(",\r\n,") << QByteArray("_\r\n_");
        QTest::newRow("zero bytes stay") << QByteArray("\0,\0", 3) << QByteArray("\0_\0", 3);
        QTest::newRow("no comma") << QByteArray("BM\x5F") << QByteArray("BM\x5F");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void commaRuleRestoresEveryUnderscore()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, restored);
        QCOMPARE(M6150Frame::restoreBytes(reply), restored);
    }

    // Of a larger image only the rows within the limit arrive (the file holds
    // its rows bottom up: the top rows are cut off).
    void rowsBeyondTheLimitAreNotRead()
    {
        QImage image(240, 330, QImage::Format_RGB888);
        image.fill(QColor(0, 0, 255));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 240; ++x)
                image.setPixelColor(x, y, QColor(255, 0, 0));
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        QVERIFY(bytes.size() > M6150Frame::ByteLimit);
        const QImage decoded = M6150Frame::decode(bytes);
        QCOMPARE(decoded.pixelColor(10, 329), QColor(0, 0, 255));
        QVERIFY(decoded.pixelColor(10, 2) != QColor(255, 0, 0));
        QImage whole;
        QVERIFY(whole.loadFromData(bytes, "BMP"));
        QCOMPARE(whole.pixelColor(10, 2), QColor(255, 0, 0));
    }

    // A screen sent with commas for 0x5F decodes to the original pixels.
    void screenSentWithCommasDecodes()
    {
        const QByteArray file = bmp24(240, 320);
        QVERIFY(file.contains('\x5F'));
        QByteArray sent = file;
        sent.replace('\x5F', ',');
        const QImage image = M6150Frame::decode(sent);
        QCOMPARE(image.size(), QSize(240, 320));
        QCOMPARE(image.pixelColor(5, 5), QColor(0x5F, 0x5F, 0x20));
        QCOMPARE(image.pixelColor(0, 0), QColor(0x10, 0x20, 0x30));
    }

    // The decoder gets no more than a 24-bit screen can take, and an image
    // more than twice the screen's size is refused; bytes after a complete
    // screen do no harm.
    void decoderIsHandedAtMostOneFullScreen_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("decodes");
        const QByteArray full = bmp24(240, 320);
        QTest::newRow("full 24-bit screen") << full << true;
        QTest::newRow("trailing bytes") << full + QByteArray(100, 'x') << true;
        QTest::newRow("no image") << QByteArray("OK:DISP_001") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // A damaged header that claims millions of rows in a few bytes (found
        // by fuzzing: Qt allocated the whole image first).
        QByteArray tall = bmp24(4, 3);
        tall[22] = '\x03';
        tall[23] = '\x00';
        tall[24] = '\x61';
        QTest::newRow("header claims 6 million rows") << tall << false;
        QTest::newRow("over twice as wide as the screen") << bmp24(481, 2) << false;
        QTest::newRow("somewhat wider than the screen") << bmp24(250, 2) << true;
        QTest::newRow("smaller than the screen") << bmp24(24, 32) << true;
    }
    void decoderIsHandedAtMostOneFullScreen()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, decodes);
        QCOMPARE(M6150Frame::ByteLimit, qsizetype(230454));
        QCOMPARE(!M6150Frame::decode(reply).isNull(), decodes);
    }

    // The demo analysers' screens: 4 bits per pixel, the size of a framed
    // reply, no comma of their own, and they decode after the comma rule.
    void demoScreenFollowsTheCommaRule()
    {
        DemoAnalyserScreen screen;
        const QList<DemoAnalyserScreen::Row> rows = {{QStringLiteral("O2"), QStringLiteral("4.6 Vol. %")},
                                                     {QStringLiteral("CO"), QStringLiteral("38 ppm")}};
        const QByteArray file = screen.bitmap(QStringLiteral("DORVANTIX R2X"), QStringLiteral("12:00:00"), rows);
        QCOMPARE(file.size(), 118 + 120 * 320);
        QVERIFY(file.size() < 65536);
        QVERIFY(!file.contains(','));
        const QByteArray sent = screen.reply(QStringLiteral("DORVANTIX R2X"), QStringLiteral("12:00:00"), rows);
        QVERIFY(!sent.contains('\x5F'));
        QCOMPARE(M6150Frame::restoreBytes(sent), file);
        const QImage decoded = M6150Frame::decode(sent);
        QCOMPARE(decoded.size(), QSize(240, 320));
        // The header bar is blue, the selected first row light.
        QCOMPARE(decoded.pixelColor(1, 1), QColor(0x00, 0x5E, 0xB8));
        QCOMPARE(decoded.pixelColor(230, 50), QColor(0xCC, 0xE5, 0xFF));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestM6150Frame)
#include "tst_m6150frame.moc"
