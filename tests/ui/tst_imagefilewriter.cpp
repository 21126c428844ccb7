/*
 * Checks that ImageFileWriter writes a picture as a PNG into a folder, refuses names that are more
 * than a plain file name, and leaves what is already on the disk untouched when a save fails.
 * Every test builds its own temporary folder and writer, so no test depends on another. The
 * pictures come from picture(), which puts a coloured line on white, and are judged by pixels read
 * back with QImage or by raw bytes read through contents(). The error text and its change signal
 * are followed along with the files.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/media/ImageFileWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

using TamvorinUi::ImageFileWriter;

namespace {

// The line runs from x = 5 to 34 at y = 10, so pixel (20, 10) carries the colour and (0, 0) stays
// white; the tests read back these two points.
QImage picture(QColor color)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int x = 5; x < 35; ++x)
        image.setPixelColor(x, 10, color);
    return image;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers compare
// with bytes known not to be empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The writer through which the signature pad saves its picture into the
// images folder: only plain file names, and never half a file.
class TestImageFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void onlyPlainFileNamesAreTaken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("signature") << "Signature1.png" << true;
        QTest::newRow("blank inside") << "Signature customer.png" << true;
        // Dots are refused only when they are the whole name: "..png" is an ordinary file name,
        // while "." and ".." name folders.
        QTest::newRow("dots in the name") << "..png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("parent folder") << "../Signature1.png" << false;
        QTest::newRow("sub folder") << "logos/Signature1.png" << false;
        QTest::newRow("absolute") << "/tmp/Signature1.png" << false;
        // The backslash and drive rows are expected to be refused on every platform, also where
        // these characters would be legal in a file name.
        QTest::newRow("backslash") << "..\\Signature1.png" << false;
        QTest::newRow("drive") << "C:Signature1.png" << false;
    }

    void onlyPlainFileNamesAreTaken()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        // The static check, the check on the object and the save itself have to agree on each
        // name.
        QCOMPARE(ImageFileWriter::isPlainFileName(name), accepted);

        QTemporaryDir dir;
        // The folder is deliberately not created here, so the listing below also shows that a
        // refused name does not even make the folder.
        const QString folder = dir.filePath(QStringLiteral("images"));
        ImageFileWriter writer;
        QCOMPARE(writer.checkFileName(name), accepted);
        QCOMPARE(writer.save(picture(Qt::black), folder, name), accepted);
        QCOMPARE(writer.errorString().isEmpty(), accepted);
        // A refused name writes nothing anywhere below the temporary folder.
        if (!accepted)
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{});
    }

    void savedPictureReadsBackWithItsPixels()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("images")); // made when missing
        ImageFileWriter writer;
        QVERIFY2(writer.save(picture(Qt::black), folder, QStringLiteral("Signature1.png")),
                 qPrintable(writer.errorString()));
        // A file that cannot be decoded gives a null image, which the size comparison catches
        // before pixels are read.
        const QImage read(folder + QStringLiteral("/Signature1.png"));
        QCOMPARE(read.size(), QSize(40, 20));
        QCOMPARE(read.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(read.pixelColor(20, 10), QColor(Qt::black));
        // QImage can recognise a format by its content whatever the suffix, so matching pixels
        // alone would not prove that a PNG was written; the leading bytes do.
        QVERIFY(contents(folder + QStringLiteral("/Signature1.png")).startsWith("\x89PNG"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Signature1.png"});
    }

    void failedSaveKeepsThePreviousPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("emptyPicture");
        QTest::addColumn<QString>("error");
        QTest::newRow("no picture") << "Signature1.png" << true << "There is no picture";
        QTest::newRow("unknown format") << "Signature1.png.xyz" << false << "no known picture format";
        // This path leads back to the very picture saved before, so a writer that followed it
        // would overwrite that file.
        QTest::newRow("folder in the name") << "../images/Signature1.png" << false << "not a plain file name";
        QTest::newRow("empty name") << "" << false << "No file name";
    }

    void failedSaveKeepsThePreviousPicture()
    {
        QFETCH(QString, name);
        QFETCH(bool, emptyPicture);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("images"));
        ImageFileWriter writer;
        QVERIFY(writer.save(picture(Qt::black), folder, QStringLiteral("Signature1.png")));
        const QByteArray before = contents(folder + QStringLiteral("/Signature1.png"));
        // The spy starts after the good save, so the single signal counted below belongs to the
        // failing one.
        QSignalSpy errorChanged(&writer, &ImageFileWriter::errorStringChanged);

        // Red instead of black: if the refused picture were written after all, the bytes would
        // differ from those read before.
        QVERIFY(!writer.save(emptyPicture ? QImage() : picture(Qt::red), folder, name));
        QVERIFY2(writer.errorString().contains(error), qPrintable(writer.errorString()));
        QCOMPARE(errorChanged.size(), 1);
        QCOMPARE(contents(folder + QStringLiteral("/Signature1.png")), before);
        // A file under the unknown suffix or a leftover temporary file would show up as a second
        // entry.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Signature1.png"});

        // The next good save clears the error and replaces the picture whole.
        QVERIFY(writer.save(picture(Qt::blue), folder, QStringLiteral("Signature1.png")));
        QVERIFY(writer.errorString().isEmpty());
        QCOMPARE(QImage(folder + QStringLiteral("/Signature1.png")).pixelColor(20, 10), QColor(Qt::blue));
    }

    void unwritableFolderIsReported()
    {
        QTemporaryDir dir;
        // A file stands where the folder should be.
        const QString folder = dir.filePath(QStringLiteral("images"));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
        // Closing flushes the text to the disk, so that contents() can later compare it through a
        // file object of its own.
        blocker.close();
        ImageFileWriter writer;
        QVERIFY(!writer.save(picture(Qt::black), folder, QStringLiteral("Signature1.png")));
        // The message names the folder in the platform's own notation, hence the conversion before
        // searching for it.
        QVERIFY2(writer.errorString().contains(QDir::toNativeSeparators(folder)), qPrintable(writer.errorString()));
        QCOMPARE(contents(folder), QByteArray("not a folder"));
    }
};

TAMVORIN_TEST_GUI_MAIN(TestImageFileWriter)

#include "tst_imagefilewriter.moc"
