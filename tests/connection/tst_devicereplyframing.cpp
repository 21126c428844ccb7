#include "TestEnvironment.h"

#include "core/connection/DeviceReplyFraming.h"

using namespace Tamvorin;

namespace {
// The lines of an analyser reply, ended with line feeds (generation 1) or CR LF.
QByteArray replyText(const QByteArray &typeLine, int lines, const QByteArray &lineEnd)
{
    QByteArray text = typeLine + lineEnd;
    for (int i = 1; i < lines; ++i)
        text += QByteArray::number(i) + ';' + QByteArray::number(i * 1.25, 'f', 2) + lineEnd;
    return text;
}

// Generations 2 and 3: two-byte big-endian length, the payload, eight more bytes.
QByteArray lengthFramed(const QByteArray &payload)
{
    QByteArray framed;
    framed.append(char((payload.size() >> 8) & 0xff));
    framed.append(char(payload.size() & 0xff));
    framed.append(payload);
    framed.append(QByteArray(8, '\x7f'));
    return framed;
}

// Generation 1: two leading bytes, the lines, LF and a zero byte.
QByteArray generation1Reply(const QByteArray &payload)
{
    return QByteArrayLiteral("\x01\x02") + payload + QByteArrayLiteral("\n") + QByteArray(1, '\0');
}
} // namespace

class TestDeviceReplyFraming : public QObject
{
    Q_OBJECT
private slots:
    void replyFormatFollowsCommandAndModel_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("format");
        QTest::newRow("PELVANTIX N5 answers DATA1") << QByteArray("80;PELVANTIX N5\n1;12.5\n") << QByteArray("DATA1") << 1;
        QTest::newRow("KORVANTIX N5 answers DATA1") << QByteArray("3;0815\n80;KORVANTIX N5 \n") << QByteArray("DATA1") << 1;
        QTest::newRow("DORVANTIX R2 answers DATA1") << QByteArray("80;DORVANTIX R2\r\n") << QByteArray("DATA1") << 2;
        QTest::newRow("DORVANTIX R2x is generation 2 too") << QByteArray("80;DORVANTIX R2x\r\n") << QByteArray("DATA1") << 2;
        QTest::newRow("display key command") << QByteArray("80;DORVANTIX R2\r\n") << QByteArray("DISP_123") << 2;
        QTest::newRow("DISP_ anywhere in the command") << QByteArray("241;M4150 R2\r\n") << QByteArray("xDISP_000") << 3;
        QTest::newRow("settings command, same reply") << QByteArray("80;DORVANTIX R2\r\n") << QByteArray("SET_CLOCK") << 0;
        QTest::newRow("DATA1 with a zero byte is another command") << QByteArray("80;PELVANTIX N5\n") << QByteArray("DATA1\0", 6) << 0;
        QTest::newRow("lower-case data1") << QByteArray("80;PELVANTIX N5\n") << QByteArray("data1") << 0;
        QTest::newRow("generation 3 model") << QByteArray("241;M4150 R2\r\n248;12345\r\n") << QByteArray("DATA1") << 3;
        QTest::newRow("empty reply to DATA1") << QByteArray() << QByteArray("DATA1") << 3;
        QTest::newRow("identifier other than 80") << QByteArray("241;PELVANTIX N5\r\n") << QByteArray("DATA1") << 3;
        QTest::newRow("generation 1 tested first") << QByteArray("80;DORVANTIX R2\n80;PELVANTIX N5\n") << QByteArray("DATA1") << 1;
    }
    void replyFormatFollowsCommandAndModel()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, command);
        QFETCH(int, format);
        QCOMPARE(deviceReplyFormat(reply, command), format);
    }

    void framingOfEveryGeneration_data()
    {
        QTest::addColumn<QByteArray>("collected");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("payloadLength");
        QTest::addColumn<QByteArray>("payload");

        const QByteArray g1 = replyText("80;PELVANTIX N5", 60, "\n");
        const QByteArray g1Reply = generation1Reply(g1);
        QTest::newRow("gen1 complete") << g1Reply << QByteArray("DATA1") << true << int(g1Reply.size())
                                       << g1Reply.mid(2);
        QTest::newRow("gen1 without zero byte") << g1Reply.chopped(1) << QByteArray("DATA1") << false
                                                << int(g1Reply.size() - 1) << QByteArray();
        QTest::newRow("gen1 zero byte before line feed")
            << (g1Reply.chopped(2) + QByteArray("\0\n", 2)) << QByteArray("DATA1") << false << int(g1Reply.size())
            << QByteArray();
        QTest::newRow("gen1 half way") << g1Reply.left(g1Reply.size() / 2) << QByteArray("DATA1") << false
                                       << int(g1Reply.size() / 2) << QByteArray();

        const QByteArray g2 = replyText("80;DORVANTIX R2", 60, "\r\n");
        const QByteArray g2Reply = lengthFramed(g2);
        QTest::newRow("gen2 complete") << g2Reply << QByteArray("DATA1") << true << int(g2.size()) << g2;
        QTest::newRow("gen2 one byte short") << g2Reply.chopped(1) << QByteArray("DATA1") << false << int(g2.size())
                                             << QByteArray();
        QTest::newRow("gen2 trailing bytes not in payload") << (g2Reply + "extra") << QByteArray("DATA1") << true
                                                            << int(g2.size()) << g2;

        const QByteArray g3 = replyText("241;M4150 R2", 60, "\r\n");
        const QByteArray g3Reply = lengthFramed(g3);
        QTest::newRow("gen3 complete") << g3Reply << QByteArray("DATA1") << true << int(g3.size()) << g3;
        QTest::newRow("gen3 display reply") << lengthFramed("DISPLAY") << QByteArray("DISP_000") << true << 7
                                            << QByteArray("DISPLAY");
        QTest::newRow("gen3 length only") << g3Reply.left(3) << QByteArray("DATA1") << false << int(g3.size())
                                          << QByteArray();

        QTest::newRow("two bytes are never complete") << QByteArray("\0\0", 2) << QByteArray("DATA1") << false << 0
                                                      << QByteArray();
        QTest::newRow("nothing collected") << QByteArray() << QByteArray("DATA1") << false << 0 << QByteArray();
        QTest::newRow("settings reply is length framed") << lengthFramed("OK") << QByteArray("SET_X") << true << 2
                                                         << QByteArray("OK");
        QTest::newRow("settings reply ending like gen1 waits for its length")
            << QByteArray("\0\x20" "80;PELVANTIX N5\n\0", 19) << QByteArray("SET_X") << false << 0x20
            << QByteArray();
        QTest::newRow("zero length needs ten bytes") << QByteArray(9, '\0') << QByteArray("RAW") << false << 0
                                                     << QByteArray();
        QTest::newRow("zero length, ten bytes") << QByteArray(10, '\0') << QByteArray("RAW") << true << 0
                                                << QByteArray();
    }
    void framingOfEveryGeneration()
    {
        QFETCH(QByteArray, collected);
        QFETCH(QByteArray, command);
        QFETCH(bool, complete);
        QFETCH(int, payloadLength);
        QFETCH(QByteArray, payload);

        quint16 length = 0xffff;
        QCOMPARE(isDeviceReplyComplete(collected, command, length), complete);
        QCOMPARE(int(length), payloadLength);
        if (complete)
            QCOMPARE(deviceReplyPayload(collected, length), payload);
    }

    void replyArrivingInPiecesCompletesOnce()
    {
        const QByteArray reply = lengthFramed(replyText("241;M4150 R2", 60, "\r\n"));
        int completions = 0;
        QByteArray collected;
        for (int i = 0; i < reply.size(); i += 20) {
            collected += reply.mid(i, 20);
            quint16 length = 0;
            if (isDeviceReplyComplete(collected, "DATA1", length))
                ++completions;
            QCOMPARE(isDeviceReplyComplete(collected, "DATA1", length), collected.size() == reply.size());
        }
        QCOMPARE(completions, 1);
    }

    void generation1LengthWrapsAtSixteenBits()
    {
        // The length field is 16 bits wide: past 65535 bytes the end test looks at the
        // two bytes before the wrapped size, not at the real end.
        QByteArray collected = QByteArray("..\n", 3) + QByteArray(1, '\0') + "80;PELVANTIX N5";
        collected.append(QByteArray(65536 + 4 - collected.size(), 'x'));
        quint16 length = 0;
        QVERIFY(isDeviceReplyComplete(collected, "DATA1", length));
        QCOMPARE(int(length), 4);
        QCOMPARE(deviceReplyPayload(collected, length), QByteArray("\n\0" "80", 4));

        collected.append('y');
        QVERIFY(!isDeviceReplyComplete(collected, "DATA1", length));
        QCOMPARE(int(length), 5);
    }

    void payloadNeverIncludesTheFirstTwoBytes()
    {
        QCOMPARE(deviceReplyPayload(QByteArray("\0\x03" "abcdef", 8), 3), QByteArray("abc"));
        QCOMPARE(deviceReplyPayload(QByteArray("\0\x09" "abc", 5), 9), QByteArray("abc"));
        QCOMPARE(deviceReplyPayload(QByteArray("\0", 1), 5), QByteArray());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceReplyFraming)
#include "tst_devicereplyframing.moc"
