/*
 * Checks how bytes collected from an analyser are recognised as a finished reply, cut down to
 * their payload and matched to the command that was sent. The command and a model marker in the
 * bytes choose a format, which decides whether the end is found by a length field or by a closing
 * LF and zero byte. The whole-buffer functions judge everything collected so far, while
 * DeviceReplyCollector gives the same answers read by read after start(). A payload is then judged
 * as fitting its command or not, since a late reply may belong to an earlier one.
 */
#include "TestEnvironment.h"

#include "core/connection/DeviceReplyFraming.h"

using namespace Tamvorin;

namespace {
// The lines of an analyser reply, ended with line feeds (generation 1) or CR LF.
QByteArray replyText(const QByteArray &typeLine, int lines, const QByteArray &lineEnd)
{
    // The type line counts as the first line, so lines = 60 gives 59 value lines, from 1;1.25 to
    // 59;73.75.
    QByteArray text = typeLine + lineEnd;
    for (int i = 1; i < lines; ++i)
        text += QByteArray::number(i) + ';' + QByteArray::number(i * 1.25, 'f', 2) + lineEnd;
    return text;
}

// Generations 2 and 3: two-byte big-endian length, the payload, eight more bytes.
QByteArray lengthFramed(const QByteArray &payload)
{
    // Two bytes can describe at most 65535 bytes of payload. Example: 588 bytes are announced as
    // 02 4C, high byte first, and make a frame of 598 bytes.
    QByteArray framed;
    framed.append(char((payload.size() >> 8) & 0xff));
    framed.append(char(payload.size() & 0xff));
    framed.append(payload);
    // The number of these bytes counts towards the end of a reply, not their value: the
    // zero-length row below is complete with zeros in their place.
    framed.append(QByteArray(8, '\x7f'));
    return framed;
}

// Generation 1: two leading bytes, the lines, LF and a zero byte.
QByteArray generation1Reply(const QByteArray &payload)
{
    // The zero byte is added as QByteArray(1, '\0') because a plain C string would end before it.
    // With a payload that already ends in LF the reply closes with LF LF 00, of which the end test
    // needs the last two.
    return QByteArrayLiteral("\x01\x02") + payload + QByteArrayLiteral("\n") + QByteArray(1, '\0');
}
} // namespace

class TestDeviceReplyFraming : public QObject
{
    Q_OBJECT
private slots:
    // Commands other than DATA1 and those containing DISP_ give format 0, whatever the reply
    // holds. For the rest, 80;PELVANTIX N5 or 80;KORVANTIX N5 gives 1, 80;DORVANTIX R2 gives 2,
    // and anything else, even an empty reply, gives 3. The marker is sought as a substring, so it
    // need not be on the first line, and R2x matches R2 too.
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
        // The explicit size keeps the zero byte in the command; without it the literal would
        // shrink to DATA1 and give format 1. DATA1 is compared whole, unlike DISP_, which may
        // stand anywhere.
        QTest::newRow("DATA1 with a zero byte is another command") << QByteArray("80;PELVANTIX N5\n") << QByteArray("DATA1\0", 6) << 0;
        QTest::newRow("lower-case data1") << QByteArray("80;PELVANTIX N5\n") << QByteArray("data1") << 0;
        QTest::newRow("generation 3 model") << QByteArray("241;M4150 R2\r\n248;12345\r\n") << QByteArray("DATA1") << 3;
        QTest::newRow("empty reply to DATA1") << QByteArray() << QByteArray("DATA1") << 3;
        QTest::newRow("identifier other than 80") << QByteArray("241;PELVANTIX N5\r\n") << QByteArray("DATA1") << 3;
        // The order of the tests decides, not the order of the lines: the generation 2 marker
        // comes first in the bytes but loses.
        QTest::newRow("generation 1 tested first") << QByteArray("80;DORVANTIX R2\n80;PELVANTIX N5\n") << QByteArray("DATA1") << 1;
    }
    void replyFormatFollowsCommandAndModel()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, command);
        QFETCH(int, format);
        QCOMPARE(deviceReplyFormat(reply, command), format);
    }

    // Format 1 is complete when the last two bytes are LF and zero, and it reports the collected
    // size as its length. The other formats need the announced length plus ten bytes, two for the
    // field itself and eight after the payload. The length is reported for unfinished replies too.
    // Their rows carry an empty payload, which is not compared.
    void framingOfEveryGeneration_data()
    {
        QTest::addColumn<QByteArray>("collected");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("payloadLength");
        QTest::addColumn<QByteArray>("payload");

        const QByteArray g1 = replyText("80;PELVANTIX N5", 60, "\n");
        const QByteArray g1Reply = generation1Reply(g1);
        // In format 1 the payload is everything after the first two bytes, closing LF and zero
        // byte included. That is why the expected length is two more than the payload has bytes.
        QTest::newRow("gen1 complete") << g1Reply << QByteArray("DATA1") << true << int(g1Reply.size())
                                       << g1Reply.mid(2);
        QTest::newRow("gen1 without zero byte") << g1Reply.chopped(1) << QByteArray("DATA1") << false
                                                << int(g1Reply.size() - 1) << QByteArray();
        // The right two closing bytes in the wrong order: LF has to come before the zero.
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
        // Complete means at least the announced length plus ten bytes, not exactly that many. The
        // payload is cut by the length field, so the surplus stays out of it.
        QTest::newRow("gen2 trailing bytes not in payload") << (g2Reply + "extra") << QByteArray("DATA1") << true
                                                            << int(g2.size()) << g2;

        const QByteArray g3 = replyText("241;M4150 R2", 60, "\r\n");
        const QByteArray g3Reply = lengthFramed(g3);
        QTest::newRow("gen3 complete") << g3Reply << QByteArray("DATA1") << true << int(g3.size()) << g3;
        QTest::newRow("gen3 display reply") << lengthFramed("DISPLAY") << QByteArray("DISP_000") << true << 7
                                            << QByteArray("DISPLAY");
        // The first two bytes are enough to read the length, so the full payload size is reported
        // although a single payload byte has arrived.
        QTest::newRow("gen3 length only") << g3Reply.left(3) << QByteArray("DATA1") << false << int(g3.size())
                                          << QByteArray();

        QTest::newRow("two bytes are never complete") << QByteArray("\0\0", 2) << QByteArray("DATA1") << false << 0
                                                      << QByteArray();
        QTest::newRow("nothing collected") << QByteArray() << QByteArray("DATA1") << false << 0 << QByteArray();
        QTest::newRow("settings reply is length framed") << lengthFramed("OK") << QByteArray("SET_X") << true << 2
                                                         << QByteArray("OK");
        // SET_X gives format 0, so neither the marker nor the LF and zero ending counts. The
        // length 0x20 asks for 32 + 10 = 42 bytes and 19 are there. The literal is split after
        // \x20 because the hex escape would otherwise swallow the digits 80.
        QTest::newRow("settings reply ending like gen1 waits for its length")
            << QByteArray("\0\x20" "80;PELVANTIX N5\n\0", 19) << QByteArray("SET_X") << false << 0x20
            << QByteArray();
        // Zero is a valid length, but the ten bytes around the payload are still due: nine zeros
        // are unfinished, ten are a complete reply with an empty payload.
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

        // No row expects this value, so a function that left the length untouched would fail even
        // in the incomplete rows.
        quint16 length = 0xffff;
        QCOMPARE(isDeviceReplyComplete(collected, command, length), complete);
        QCOMPARE(int(length), payloadLength);
        if (complete)
            QCOMPARE(deviceReplyPayload(collected, length), payload);
    }

    void replyArrivingInPiecesCompletesOnce()
    {
        // The framed reply has 598 bytes, 588 of payload plus ten. Twenty-nine reads of 20 bytes
        // give 580, so the thirtieth, with its 18 bytes, is the first that may complete it.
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
        // The size becomes 65540, which wraps to 4, so bytes 2 and 3, the LF and zero placed near
        // the front, are taken as the end. The payload then starts at offset 2 and takes four
        // bytes: LF, zero, 8 and 0.
        collected.append(QByteArray(65536 + 4 - collected.size(), 'x'));
        quint16 length = 0;
        QVERIFY(isDeviceReplyComplete(collected, "DATA1", length));
        QCOMPARE(int(length), 4);
        QCOMPARE(deviceReplyPayload(collected, length), QByteArray("\n\0" "80", 4));

        // At 65541 bytes the wrapped size is 5, and the two bytes examined are the zero and the 8,
        // which are no end mark.
        collected.append('y');
        QVERIFY(!isDeviceReplyComplete(collected, "DATA1", length));
        QCOMPARE(int(length), 5);
    }

    // The collector reads each byte once, yet judges every prefix of a reply as the
    // whole-buffer test does, whatever the size of the reads.
    void collectorAgreesWithTheWholeReplyTest_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("command");
        const QByteArray g1 = generation1Reply(replyText("80;PELVANTIX N5", 40, "\n"));
        QTest::newRow("gen1") << g1 << QByteArray("DATA1");
        // Until the marker has arrived, these bytes look like format 3 with a length of 0x0102 =
        // 258, read from the two leading bytes. Once it is in, the collector must switch to format
        // 1 and report the collected size.
        QTest::newRow("gen1 marker late") << generation1Reply("1;2\n3;4\n80;KORVANTIX N5\n5;6") << QByteArray("DATA1");
        QTest::newRow("gen2") << lengthFramed(replyText("80;DORVANTIX R2", 40, "\r\n")) << QByteArray("DATA1");
        QTest::newRow("gen3 screen") << lengthFramed(QByteArray(300, '\x55')) << QByteArray("DISP_000");
        QTest::newRow("other command") << lengthFramed("80;PELVANTIX N5\n") << QByteArray("SET_X");
    }
    void collectorAgreesWithTheWholeReplyTest()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, command);
        // The markers are 15 bytes long, so reads of 14 and 15 sit at that limit and smaller ones
        // split a marker over several reads. A collector that searched each read by itself would
        // miss it. 4096 takes each of these replies in one read.
        for (int chunk : {1, 2, 7, 14, 15, 64, 4096}) {
            DeviceReplyCollector collector;
            collector.start(command);
            QByteArray collected;
            for (int i = 0; i < reply.size(); i += chunk) {
                collected += reply.mid(i, chunk);
                const auto status = collector.append(reply.mid(i, chunk));
                quint16 length = 0;
                const bool complete = isDeviceReplyComplete(collected, command, length);
                // Compared after each read and not just at the end, because format and length can
                // still change while bytes come in.
                QCOMPARE(status == DeviceReplyCollector::Complete, complete);
                QCOMPARE(collector.format(), deviceReplyFormat(collected, command));
                QCOMPARE(collector.payloadLength(), length);
                if (complete) {
                    QCOMPARE(collector.payload(), deviceReplyPayload(collected, length));
                    break;
                }
            }
            // Catches a row in which neither side ever completes and both merely agree on that.
            QCOMPARE(collector.status(), DeviceReplyCollector::Complete);
        }
    }

    // No reply is longer than its 16-bit length (plus ten bytes) allows: bytes
    // beyond that are no reply, and nothing more of them is kept.
    void collectorStopsAtTheLargestReply()
    {
        // The marker selects format 1, which announces no length, and LF and zero never follow.
        // The 66th block lifts the total to 18 + 66000 = 66018 bytes, above 65535 + 10. The bound
        // of 100 blocks keeps the loop finite should the collector never overflow.
        DeviceReplyCollector collector;
        collector.start("DATA1");
        collector.append("\x01\x02" "80;PELVANTIX N5 ");
        for (int i = 0; i < 100 && collector.status() == DeviceReplyCollector::Incomplete; ++i)
            collector.append(QByteArray(1000, 'x'));
        QCOMPARE(collector.status(), DeviceReplyCollector::Overflow);
        // Overflow discards what was collected, and the state outlasts further reads until start()
        // is called.
        QVERIFY(collector.collected().isEmpty());
        QCOMPARE(collector.append("\n\0"), DeviceReplyCollector::Overflow);

        // The longest framed reply is still taken whole.
        const QByteArray longest = lengthFramed(QByteArray(0xFFFF, 'v'));
        // start() also ends the overflow state. The 65535 + 10 = 65545 bytes arrive in 17 reads,
        // so the size limit must leave room for the ten bytes around the payload.
        collector.start("DISP_000");
        for (int i = 0; i < longest.size(); i += 4000)
            collector.append(longest.mid(i, 4000));
        QCOMPARE(collector.status(), DeviceReplyCollector::Complete);
        QCOMPARE(collector.payload().size(), 0xFFFF);
    }

    void droppedReplyLeavesTheBytesAfterIt()
    {
        DeviceReplyCollector collector;
        collector.start("DISP_000");
        const QByteArray values = lengthFramed("1;2\r\n3;4\r\n");
        // This read holds 25 bytes: a whole reply of 20 and the first 5 of the next, which is 16
        // long. dropReply() removes the 20, keeps the 5 and judges them again, hence Incomplete;
        // the remaining 11 complete them. Value lines are accepted under DISP_000 here because the
        // collector frames replies and leaves the fit to isReplyOfCommand().
        QCOMPARE(collector.append(values + lengthFramed("SCREEN").left(5)), DeviceReplyCollector::Complete);
        QCOMPARE(collector.payload(), QByteArray("1;2\r\n3;4\r\n"));
        QCOMPARE(collector.dropReply(), DeviceReplyCollector::Incomplete);
        QCOMPARE(collector.append(lengthFramed("SCREEN").mid(5)), DeviceReplyCollector::Complete);
        QCOMPARE(collector.payload(), QByteArray("SCREEN"));
    }

    // The command chooses the rule. DATA1 needs at least one line of digits followed by a
    // semicolon and no stray control byte. A DISP_ command takes an empty or binary reply, or text
    // without such lines. Other commands refuse text with a model line among its values and binary
    // data starting with BM, and accept the remaining replies here, even an empty one.
    void replyMustFitItsCommand_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("fits");
        QTest::newRow("values to DATA1") << QByteArray("241;M4150 R2\r\n36;  5.3\r\n") << QByteArray("DATA1") << true;
        // A zero byte is tolerated at the end, where generation 1 puts one, but refuses the reply
        // when it stands between values, as in a later row. The size is given because the literal
        // would otherwise be cut at its first zero.
        QTest::newRow("gen1 values with end mark") << QByteArray("80;PELVANTIX N5\n1;2\n\0", 21) << QByteArray("DATA1")
                                                   << true;
        QTest::newRow("stored reply with end-of-file mark") << QByteArray("1;2\r\n3;4\r\n\x1a") << QByteArray("DATA1")
                                                          << true;
        QTest::newRow("values among other lines") << QByteArray("title\r\n1;2\r\n") << QByteArray("DATA1") << true;
        QTest::newRow("screen answer to DATA1") << QByteArray("OK:DISP_000") << QByteArray("DATA1") << false;
        QTest::newRow("control bytes in DATA1") << QByteArray("1;2\r\n\x01\x02;3", 9) << QByteArray("DATA1") << false;
        QTest::newRow("zero byte inside DATA1") << QByteArray("1;2\0\n3;4\n", 9) << QByteArray("DATA1") << false;
        QTest::newRow("empty DATA1") << QByteArray() << QByteArray("DATA1") << false;
        // Bytes above 0x7F are letters of a code page and not control bytes, so 0xF6 does not
        // spoil the text.
        QTest::newRow("code page letters") << QByteArray("67;Heiz\xf6l EL\r\n") << QByteArray("DATA1") << true;
        QTest::newRow("screen to DISP_000") << QByteArray("OK:DISP_000") << QByteArray("DISP_000") << true;
        // The last line starts with 1; and looks like a value, but the control bytes before it
        // mark the reply as binary, so it still passes as a screen.
        QTest::newRow("bitmap to a key") << QByteArray("BM\x36\0\x03\0;\n1;", 10) << QByteArray("DISP_008") << true;
        QTest::newRow("values to DISP_000") << QByteArray("240;Quelvaris GmbH\r\n26;4.1\r\n") << QByteArray("DISP_000")
                                            << false;
        QTest::newRow("empty screen") << QByteArray() << QByteArray("DISP_000") << true;
        QTest::newRow("anything to another command") << QByteArray("\x01\x02", 2) << QByteArray("SET_X") << true;
        // Late replies of the polls must not answer the next command.
        QTest::newRow("titled values to DISP_000") << QByteArray("title\r\n1;2\r\n") << QByteArray("DISP_000")
                                                   << false;
        QTest::newRow("values to a key") << QByteArray("241;M4150 R2\r\n") << QByteArray("DISP_004") << false;
        QTest::newRow("late values to VERSION") << QByteArray("241;M4150 R2\r\n36;  5.3\r\n") << QByteArray("VERSION")
                                                << false;
        QTest::newRow("late gen1 values to VERSION") << QByteArray("80;PELVANTIX N5\n1;2\n\0", 21)
                                                     << QByteArray("VERSION") << false;
        QTest::newRow("late screen to VERSION") << QByteArray("BM\x36\0\x03\0", 6) << QByteArray("VERSION") << false;
        QTest::newRow("late values to a settings package") << QByteArray(" 80;DORVANTIX R2\r\n26;4.1\r\n")
                                                           << QByteArray("SETUP_1;Heizoel") << false;
        QTest::newRow("late screen to a settings package") << QByteArray("BM\x01\0\0", 5) << QByteArray("SETUPEXT_x")
                                                           << false;
        QTest::newRow("version text to VERSION") << QByteArray("V 1.0\r\n") << QByteArray("VERSION") << true;
        // A value line by itself does not refuse a reply to VERSION; that takes a model line such
        // as 241;M4150 R2 in the rows above.
        QTest::newRow("value lines without a model") << QByteArray("12;3\r\n") << QByteArray("VERSION") << true;
        QTest::newRow("acknowledgement") << QByteArray("ACK\r\n") << QByteArray("SETUP_1;Heizoel") << true;
        QTest::newRow("no answer to VERSION") << QByteArray() << QByteArray("VERSION") << true;
        // Control bytes without a leading BM are not taken for a late screen, so the reply is
        // accepted.
        QTest::newRow("binary without a bitmap header") << QByteArray("\x01\x02", 2) << QByteArray("VERSION")
                                                        << true;
    }
    void replyMustFitItsCommand()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, command);
        QFETCH(bool, fits);
        QCOMPARE(isReplyOfCommand(payload, command), fits);
    }

    // The device judges every reply in one walk: the answers must be those of
    // the two separate checks, on every kind of reply they tell apart.
    void oneWalkAnswersAsBothChecks_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("ofCommand");
        // Format and fit are separate answers: a marker can set the format of a reply that does
        // not fit, and a fitting reply may have no marker. The rows mix both so that a shortcut
        // taken for one answer shows up in the other.
        const QByteArray data1("DATA1");
        const QByteArray screen("DISP_000");
        QTest::newRow("generation 1 values") << QByteArray("80;PELVANTIX N5\n1;2\n\0", 21) << data1 << 1 << true;
        QTest::newRow("second generation 1 model") << QByteArray("3;0815\n80;KORVANTIX N5 \n") << data1 << 1 << true;
        QTest::newRow("generation 2 values") << QByteArray("80;DORVANTIX R2\r\n26;4.1\r\n") << data1 << 2 << true;
        QTest::newRow("generation 1 wins over 2") << QByteArray("80;DORVANTIX R2\n80;PELVANTIX N5\n") << data1 << 1
                                                 << true;
        // The marker is found inside 180;PELVANTIX N5x, so neither a line start before it nor a
        // boundary after it is required. The fit comes from 1;2 on the next line.
        QTest::newRow("marker inside a line") << QByteArray("title 180;PELVANTIX N5x\r\n1;2\r\n") << data1 << 1
                                             << true;
        QTest::newRow("marker at the very end") << QByteArray("1;2\r\n80;DORVANTIX R2") << data1 << 2 << true;
        QTest::newRow("marker cut by the end") << QByteArray("1;2\r\n80;DORVANTIX R") << data1 << 3 << true;
        // The closing run of 0x1A and zero bytes is exempt from the control byte check, in mixed
        // order too. The size is 4 + 15 + 3 = 22 bytes.
        QTest::newRow("marker before end-of-file marks") << QByteArray("1;2\n80;DORVANTIX R2\x1a\0\x1a", 22) << data1
                                                        << 2 << true;
        // The walk may not stop at the first control byte: the reply is already unfit for DATA1,
        // but the marker behind that byte still decides the format.
        QTest::newRow("marker after a control byte") << QByteArray("1;2\n\x01\n80;PELVANTIX N5\n") << data1 << 1
                                                    << false;
        QTest::newRow("generation 3 values") << QByteArray("241;M4150 R2\r\n36;  5.3\r\n") << data1 << 3 << true;
        // A line already known to be a value line must still be searched for the marker, here
        // after its second semicolon.
        QTest::newRow("marker after a value's second separator") << QByteArray("5;1;80;DORVANTIX R2\r\n") << data1 << 2
                                                                 << true;
        QTest::newRow("cr at the very end") << QByteArray("1;2\r") << data1 << 3 << true;
        QTest::newRow("cr lf before a control byte") << QByteArray("1;2\r\n\x01") << data1 << 3 << false;
        // The byte after a CR has to be checked like any other; skipping it on the assumption that
        // it is an LF would let this control byte through.
        QTest::newRow("control byte right after a cr") << QByteArray("1;2\r\x01\n") << data1 << 3 << false;
        QTest::newRow("cr, then cr lf") << QByteArray("1;2\r\r\n3;4") << data1 << 3 << true;
        QTest::newRow("cr lf inside another line") << QByteArray("a;b\r\nc\r\n") << screen << 3 << true;
        QTest::newRow("blanks before the identifier") << QByteArray(" \t12;3\r\n") << data1 << 3 << true;
        QTest::newRow("digits without a semicolon") << QByteArray("12 3\r\n45\r\n") << data1 << 3 << false;
        // The marker starts at the second digit of 180, so a walk that consumes the digits of an
        // identifier in one go must still recognise it.
        QTest::newRow("marker right after identifier digits") << QByteArray("1;2\n180;PELVANTIX N5\n") << data1 << 1
                                                              << true;
        QTest::newRow("digits up to the end") << QByteArray("title\n2017") << data1 << 3 << false;
        QTest::newRow("digits before a control byte") << QByteArray("1;2\n12\x01;3\n") << data1 << 3 << false;
        // Digits and semicolon must be adjacent: a letter or a CR between them means the line is
        // no value line.
        QTest::newRow("digits, letter, semicolon") << QByteArray("12a;3\n45\r;6\n") << data1 << 3 << false;
        QTest::newRow("semicolon without digits") << QByteArray(";3\r\n \t;4\r\n") << data1 << 3 << false;
        QTest::newRow("blank lines only") << QByteArray(" \r\n\t\n\n") << data1 << 3 << false;
        // A form feed is allowed in text, unlike the 0x7F two rows below.
        QTest::newRow("form feed line") << QByteArray("\f\n1;2\n") << data1 << 3 << true;
        QTest::newRow("zero byte inside") << QByteArray("1;2\0\n3;4\n", 9) << data1 << 3 << false;
        QTest::newRow("delete byte") << QByteArray("1;2\x7f\n") << data1 << 3 << false;
        QTest::newRow("empty reply to DATA1") << QByteArray() << data1 << 3 << false;
        QTest::newRow("screen answer to DATA1") << QByteArray("OK:DISP_000") << data1 << 3 << false;
        QTest::newRow("screen to DISP_000") << QByteArray("OK:DISP_000") << screen << 3 << true;
        QTest::newRow("values to DISP_000") << QByteArray("80;DORVANTIX R2\r\n26;4.1\r\n") << screen << 2 << false;
        QTest::newRow("values among text to DISP_000") << QByteArray("title\r\n1;2\r\n") << screen << 3 << false;
        // The control bytes make this reply binary, so it passes as a screen, while the marker
        // behind them still sets format 1.
        QTest::newRow("bitmap with a marker to a key") << QByteArray("BM\x01\x02" "80;PELVANTIX N5", 19)
                                                      << QByteArray("DISP_008") << 1 << true;
        QTest::newRow("empty screen") << QByteArray() << screen << 3 << true;
        // The closing 0x01 makes the difference from the next row: with a control byte the reply
        // is not taken for values and is accepted, while the same model line in plain text is
        // refused.
        QTest::newRow("anything to another command") << QByteArray("80;PELVANTIX N5\n\x01", 17)
                                                    << QByteArray("SET_X") << 0 << true;
        QTest::newRow("late values to another command") << QByteArray("80;PELVANTIX N5\n1;2\n", 20)
                                                        << QByteArray("SET_X") << 0 << false;
    }
    void oneWalkAnswersAsBothChecks()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, command);
        QFETCH(int, format);
        QFETCH(bool, ofCommand);
        // The separate functions are held against the row first, so a failure shows whether they
        // or the combined walk depart from the expectation.
        QCOMPARE(deviceReplyFormat(reply, command), format);
        QCOMPARE(isReplyOfCommand(reply, command), ofCommand);
        const DeviceReplyCheck check = checkDeviceReply(reply, command);
        QCOMPARE(check.format, format);
        QCOMPARE(check.ofCommand, ofCommand);
    }

    void payloadNeverIncludesTheFirstTwoBytes()
    {
        // The length is an upper limit: 9 with three bytes left gives those three, and a buffer of
        // one byte gives an empty payload. The literals are split because \x03abc would be read as
        // a single hex escape.
        QCOMPARE(deviceReplyPayload(QByteArray("\0\x03" "abcdef", 8), 3), QByteArray("abc"));
        QCOMPARE(deviceReplyPayload(QByteArray("\0\x09" "abc", 5), 9), QByteArray("abc"));
        QCOMPARE(deviceReplyPayload(QByteArray("\0", 1), 5), QByteArray());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceReplyFraming)
#include "tst_devicereplyframing.moc"
