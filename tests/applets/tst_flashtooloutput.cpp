/*
 * Feeds flash tool output to FlashToolOutput as bytes and checks the readable text, the progress
 * and the verified mark it returns. The parser keeps unfinished lines between feed() calls, so
 * results must not depend on where the bytes are cut; finish() gives out what is left.
 */
#include "TestEnvironment.h"

#include "applets/settings/fwupdateesp32/FlashToolOutput.h"

using TamvorinUi::FlashToolOutput;

namespace {

// The sample mixes the line ends "\r\n", "\n" and a lone "\r", and closes with a two-byte UTF-8
// character, so that small chunks cut through each of these.
const QByteArray Output = QByteArrayLiteral(
    "Connecting....\r\n"
    "Writing at 0x00000000... (10 %)\r\n"
    "Writing at 0x00004000... (11 %)\r\n"
    "Writing at 0x00008000... (12 %)\r\n"
    "Wrote 1234 bytes\n"
    "Hash of data verified.\r"
    "Leaving... \xc3\xa4\n");

// Each kind of line end becomes "\n", and a progress line shrinks to its percentage and a space.
const QString Expected = QStringLiteral("Connecting....\n10% \n11% \n12% \nWrote 1234 bytes\n"
                                        "Hash of data verified.\nLeaving... \u00e4\n");

struct Fed
{
    QString text;
    // -1 means that no percentage has been seen; 0 would be a real progress value.
    int progress = -1;
    bool verified = false;
};

Fed feedInChunks(const QByteArray &bytes, int chunkSize)
{
    FlashToolOutput output;
    Fed fed;
    auto take = [&fed](const FlashToolOutput::Lines &lines) {
        fed.text += lines.text;
        // Chunks without a finished progress line report a negative value, which must not
        // overwrite the last percentage. The verified mark likewise stays set once seen.
        if (lines.progress >= 0)
            fed.progress = lines.progress;
        fed.verified = fed.verified || lines.verified;
    };
    for (int i = 0; i < bytes.size(); i += chunkSize)
        take(output.feed(bytes.mid(i, chunkSize)));
    // finish() is taken as well, so that text still held back, or given out twice, would show in
    // the comparison.
    take(output.finish());
    return fed;
}

} // namespace

class FlashToolOutputTest : public QObject
{
    Q_OBJECT

private slots:
    void linesAreWholeWhateverTheChunks_data()
    {
        QTest::addColumn<int>("chunkSize");
        for (int size : { 1, 2, 3, 7, 16, 33, 4096 })
            QTest::addRow("%d-byte chunks", size) << size;
    }

    // Lines split over reads, "\r\n" split between two reads and a UTF-8
    // character split between two reads come out as from one read.
    void linesAreWholeWhateverTheChunks()
    {
        QFETCH(int, chunkSize);
        const Fed fed = feedInChunks(Output, chunkSize);
        QCOMPARE(fed.text, Expected);
        QCOMPARE(fed.progress, 12);
        QVERIFY(fed.verified);
    }

    void progressIsTheNewestPercentage()
    {
        FlashToolOutput output;
        // The third line breaks off at "(99", so it is held back and 98 remains the newest
        // progress. The next feed() completes it and returns only that line.
        const FlashToolOutput::Lines lines
            = output.feed("Writing at 0x1... (97 %)\nWriting at 0x2... (98 %)\nWriting at 0x3... (99");
        QCOMPARE(lines.progress, 98);
        QCOMPARE(lines.text, QStringLiteral("97% \n98% \n"));
        const FlashToolOutput::Lines rest = output.feed(" %)\n");
        QCOMPARE(rest.progress, 99);
        QCOMPARE(rest.text, QStringLiteral("99% \n"));
    }

    void oddProgressTextsStayReadable_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("progress");
        QTest::newRow("above 100 counts as 100") << QByteArray("Writing at 0xff... (999 %)") << "100% \n" << 100;
        // Without a hex digit after "0x" the line is ordinary text and passes unchanged, with no
        // progress.
        QTest::newRow("no address is no progress") << QByteArray("Writing at 0x... (5 %)")
                                                   << "Writing at 0x... (5 %)\n" << -1;
        // Only the matched part is replaced by "5% ". The space before "<" stays as well, which is
        // why the result has two.
        QTest::newRow("text around it stays") << QByteArray("> Writing at 0x10... (5 %) <") << "> 5%  <\n" << 5;
        QTest::newRow("invalid UTF-8 is replaced") << QByteArray("\xff\xfe ok") << QString::fromUtf8("\xff\xfe ok") + "\n" << -1;
    }

    void oddProgressTextsStayReadable()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        QFETCH(int, progress);
        FlashToolOutput output;
        const FlashToolOutput::Lines lines = output.feed(line + '\n');
        QCOMPARE(lines.text, text);
        QCOMPARE(lines.progress, progress);
    }

    void aLineWithoutEndIsShownOnceItIsTooLong()
    {
        FlashToolOutput output;
        const QByteArray dots(FlashToolOutput::MaximumLineLength + 10, '.');
        const FlashToolOutput::Lines lines = output.feed(dots);
        // The overlong line comes out at once, with one added character for the line end. Nothing
        // is left for finish(), so the dots are not shown twice.
        QCOMPARE(lines.text.size(), dots.size() + 1);
        QVERIFY(output.finish().text.isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(FlashToolOutputTest)
#include "tst_flashtooloutput.moc"
