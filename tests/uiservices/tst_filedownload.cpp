/*
 * Runs FileDownload against a local TestHttpServer and checks both the signal that ends a download
 * and the file left at the destination. Tests that need just the outcome use run(), which starts
 * the download, waits and turns the result into one number. Tests that look at a download midway
 * call start() or setRunning() themselves. Address, destination and the permission for plain HTTP
 * are set before the start, and a temporary folder per test keeps the files apart.
 */
#include "libraries/TamvorinUi/services/FileDownload.h"

#include "TestEnvironment.h"
#include "network/TestHttpServer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using TamvorinUi::FileDownload;

// Downloads into a file through a server on the loopback interface: the file
// is written only whole, insecure addresses are refused, and every end of a
// download is reported once.
class TestFileDownload : public QObject
{
    Q_OBJECT

private:
    // A missing file and an empty one both give an empty string, so tests for absence use
    // QFile::exists(). The file is not opened in text mode, so CR LF is compared as it was
    // written.
    QString readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Runs the download to its end; returns the error code, or -1 when it
    // finished.
    int run(FileDownload &download)
    {
        // The spies are connected before start(), because a refused download reports its error
        // inside that call.
        QSignalSpy finished(&download, &FileDownload::finished);
        QSignalSpy failed(&download, &FileDownload::error);
        download.start();
        // Waits only if start() has not already ended the download. The QTRY macro contains a
        // plain return, which does not fit a function returning int; the lambda takes that return,
        // and after a timeout the check below gives -2.
        if (finished.isEmpty() && failed.isEmpty())
            [&]() { QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), 10000); }();
        // Exactly one end signal may have come: none (0 + 0) and both (1 + 1) give -2.
        if (finished.size() + failed.size() != 1)
            return -2;
        return failed.isEmpty() ? -1 : failed.first().at(0).toInt();
    }

private slots:
    void downloadWritesTheFile()
    {
        TestHttpServer server;
        server.setBody(QStringLiteral("Tamvorin link 2.4.0.7\r\nsetup.exe\r\n"));
        QTemporaryDir dir;
        FileDownload download;
        download.setPlainHttpOnLoopbackAllowed(true);
        download.setUrl(QUrl(server.baseUrl() + QStringLiteral("/version.txt")));
        // The folder "sub" does not exist in the new temporary folder, so the download has to
        // create it.
        download.setDestination(dir.filePath(QStringLiteral("sub/version.txt")));
        QSignalSpy started(&download, &FileDownload::started);
        QCOMPARE(run(download), -1);
        QCOMPARE(started.size(), 1);
        QVERIFY(!download.isRunning());
        QCOMPARE(readFile(dir.filePath(QStringLiteral("sub/version.txt"))), server.body());
        QCOMPARE(server.lastPath(), QStringLiteral("/version.txt"));
    }

    void failedDownloadKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("maximumSize");
        QTest::addColumn<int>("error");
        QTest::newRow("not found") << 404 << 0 << int(FileDownload::NetworkError);
        QTest::newRow("redirect not followed") << 302 << 0 << int(FileDownload::NetworkError);
        QTest::newRow("connection closed") << 0 << 0 << int(FileDownload::NetworkError);
        // The body set below is 34 bytes long, well over the limit of 10, so a reply with status
        // 200 still fails.
        QTest::newRow("too large") << 200 << 10 << int(FileDownload::TooLarge);
    }

    void failedDownloadKeepsTheOldFile()
    {
        QFETCH(int, status);
        QFETCH(int, maximumSize);
        QFETCH(int, error);
        TestHttpServer server;
        server.setProperty("statusCode", status);
        server.setBody(QStringLiteral("Tamvorin link 9.9.9.9\r\nsetup.exe\r\n"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("version.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        // Closing writes "old" to disk before the download can touch the path.
        old.close();
        FileDownload download;
        download.setPlainHttpOnLoopbackAllowed(true);
        // Without this the existing file alone would end the download with DestinationExists, and
        // none of the rows would reach the server.
        download.setOverwrite(true);
        // Makes the 302 reply itself the end of the download, reported as a NetworkError.
        download.setFollowRedirects(false);
        download.setMaximumSize(maximumSize);
        download.setUrl(QUrl(server.baseUrl() + QStringLiteral("/version.txt")));
        download.setDestination(path);
        QCOMPARE(run(download), error);
        QVERIFY(!download.errorString().isEmpty());
        QCOMPARE(readFile(path), QStringLiteral("old"));
    }

    void existingFileIsKeptWithoutOverwrite()
    {
        TestHttpServer server;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("version.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Opening for writing has created an empty file; its existence alone has to stop the
        // download.
        old.close();
        FileDownload download;
        download.setPlainHttpOnLoopbackAllowed(true);
        download.setUrl(QUrl(server.baseUrl() + QStringLiteral("/version.txt")));
        // Given as a file: address here, while other tests pass a plain path; both forms have to
        // be understood.
        download.setDestination(QUrl::fromLocalFile(path).toString());
        QCOMPARE(run(download), int(FileDownload::DestinationExists));
        // The destination is checked before a request is sent.
        QCOMPARE(server.requestCount(), 0);
    }

    void onlySecureOrLoopbackAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopbackAllowed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://download.tamvorin.example/v.txt" << false << true;
        QTest::newRow("http") << "http://download.tamvorin.example/v.txt" << false << false;
        QTest::newRow("http elsewhere, loopback allowed") << "http://download.tamvorin.example/v.txt" << true << false;
        QTest::newRow("http loopback, not allowed") << "http://127.0.0.1:8080/v.txt" << false << false;
        QTest::newRow("http loopback, allowed") << "http://127.0.0.1:8080/v.txt" << true << true;
        QTest::newRow("http localhost, allowed") << "http://localhost/v.txt" << true << true;
        QTest::newRow("ftp") << "ftp://download.tamvorin.example/v.txt" << true << false;
        QTest::newRow("file") << "file:///etc/passwd" << true << false;
    }

    void onlySecureOrLoopbackAddressesAreFetched()
    {
        QFETCH(QString, url);
        QFETCH(bool, loopbackAllowed);
        QFETCH(bool, accepted);
        QCOMPARE(FileDownload::isAcceptedUrl(QUrl(url), loopbackAllowed), accepted);
    }

    void refusedAddressEndsWithAnError()
    {
        QTemporaryDir dir;
        FileDownload download;
        // The loopback permission is left unset, and this host would not be covered by it anyway.
        download.setUrl(QUrl(QStringLiteral("http://download.tamvorin.example/v.txt")));
        download.setDestination(dir.filePath(QStringLiteral("v.txt")));
        QCOMPARE(run(download), int(FileDownload::InsecureUrl));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("v.txt"))));
        // The same object is used again after an error. An empty address is reported as
        // InvalidUrl, apart from the InsecureUrl above.
        download.setUrl(QUrl());
        QCOMPARE(run(download), int(FileDownload::InvalidUrl));
    }

    void stopEndsTheDownloadAndAllowsTheNext()
    {
        TestHttpServer server;
        server.setBody(QStringLiteral("content"));
        QTemporaryDir dir;
        FileDownload download;
        download.setPlainHttpOnLoopbackAllowed(true);
        download.setUrl(QUrl(server.baseUrl() + QStringLiteral("/f.txt")));
        download.setDestination(dir.filePath(QStringLiteral("f.txt")));
        QSignalSpy failed(&download, &FileDownload::error);
        download.setRunning(true);
        QVERIFY(download.isRunning());
        // A second start while running is ignored.
        QSignalSpy started(&download, &FileDownload::started);
        download.start();
        QCOMPARE(started.size(), 0);
        download.setRunning(false);
        // The stop is reported inside setRunning(false): no event loop runs between the two lines.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toInt(), int(FileDownload::Aborted));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("f.txt"))));
        // Address and destination are still set from the first attempt. run() connects its own
        // spies, so the Aborted signal seen before does not count.
        QCOMPARE(run(download), -1);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("f.txt"))), QStringLiteral("content"));
    }

    void progressFollowsTheBytesReceivedAndEndsAtOne()
    {
        TestHttpServer server;
        // With 4000 bytes and half held back, progress is 2000 / 4000 = 0.5.
        server.setBody(QString(4000, QLatin1Char('x')));
        server.setProperty("holdBack", true);
        QTemporaryDir dir;
        FileDownload download;
        download.setPlainHttpOnLoopbackAllowed(true);
        download.setUrl(QUrl(server.baseUrl() + QStringLiteral("/firmware.bin")));
        download.setDestination(dir.filePath(QStringLiteral("firmware.bin")));
        QSignalSpy progress(&download, &FileDownload::progressChanged);
        QSignalSpy finished(&download, &FileDownload::finished);
        download.start();
        QCOMPARE(download.progress(), 0.0);
        // Half of the file has come and the rest is held back.
        QTRY_COMPARE_WITH_TIMEOUT(download.progress(), 0.5, 10000);
        QVERIFY(download.isRunning());
        // Even halfway through, nothing may be visible at the destination.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("firmware.bin"))));
        // Must follow the halfway checks, since the rest of the body can arrive from here on.
        server.release();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(download.progress(), 1.0);
        QCOMPARE(progress.last().at(0).toReal(), 1.0);
        // The next download starts again from 0.
        server.setProperty("holdBack", false);
        QSignalSpy failed(&download, &FileDownload::error);
        // A plain address outside loopback is refused inside start(), so the error is there
        // without waiting and no request leaves the machine. Progress has still gone from 1.0 back
        // to 0.
        download.setUrl(QUrl(QStringLiteral("http://example.invalid/f")));
        download.start();
        QCOMPARE(download.progress(), 0.0);
        QCOMPARE(failed.size(), 1);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestFileDownload)
#include "tst_filedownload.moc"
