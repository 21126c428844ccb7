/*
 * Checks the image providers that hand remote display frames to QML, first by calling them
 * directly and then through a QQmlEngine. A provider keeps one current frame, black until
 * setPixmap() replaces it, and returns it for each request. Once registered, it belongs to the
 * engine; provideIn() gives out a QPointer that merely watches it. Pixmaps need a GUI application,
 * hence the main macro at the end.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/remotedisplay/M6150PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250PixmapProvider.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include <memory>

using namespace TamvorinUi;

namespace {

// A new QPixmap has undefined content until it is filled.
QPixmap filled(int width, int height, Qt::GlobalColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class TestRemoteDisplayProviders : public QObject
{
    Q_OBJECT

private slots:
    void providersStartBlackAtTheirLinesSize_data()
    {
        QTest::addColumn<bool>("m7250");
        QTest::addColumn<QSize>("size");
        QTest::newRow("M6150") << false << QSize(240, 320);
        QTest::newRow("M7250") << true << QSize(480, 800);
    }
    void providersStartBlackAtTheirLinesSize()
    {
        QFETCH(bool, m7250);
        QFETCH(QSize, size);
        // No engine is involved here, so the test owns the provider itself.
        std::unique_ptr<RemoteDisplayPixmapProvider> provider;
        if (m7250)
            provider = std::make_unique<M7250PixmapProvider>();
        else
            provider = std::make_unique<M6150PixmapProvider>();
        QCOMPARE(provider->imageType(), QQuickImageProvider::Pixmap);
        QSize reported;
        const QPixmap pixmap = provider->requestPixmap(QStringLiteral("0"), &reported, QSize());
        QCOMPARE(reported, size);
        QCOMPARE(pixmap.size(), size);
        QCOMPARE(pixmap.toImage().pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::black));
    }

    void everyRequestGetsTheCurrentFrameAtItsOwnSize()
    {
        M6150PixmapProvider provider;
        provider.setPixmap(filled(240, 320, Qt::red));
        // Neither the id nor the requested size has an effect: asking for 1000 x 2000 still gives
        // 240 x 320, and scaling is left to the caller.
        for (const auto &[id, requested] : {std::pair{QStringLiteral("0"), QSize()},
                                           std::pair{QStringLiteral("57"), QSize(10, 10)},
                                           std::pair{QStringLiteral("anything"), QSize(1000, 2000)}}) {
            QSize reported;
            const QPixmap pixmap = provider.requestPixmap(id, &reported, requested);
            QCOMPARE(reported, QSize(240, 320));
            QCOMPARE(pixmap.toImage().pixelColor(0, 0), QColor(Qt::red));
        }
        // Without a size to report.
        QCOMPARE(provider.requestPixmap(QStringLiteral("1"), nullptr, QSize()).size(), QSize(240, 320));
    }

    // One provider per id and engine, whoever asks; the handle turns null
    // when the engine lets go of it.
    void engineHoldsOneProviderPerIdBehindAGuardedHandle()
    {
        // Held by pointer, so that the engine can be destroyed midway and the handles checked
        // afterwards.
        auto engine = std::make_unique<QQmlEngine>();
        const QPointer<M6150PixmapProvider> first = M6150PixmapProvider::provideIn(engine.get());
        const QPointer<M6150PixmapProvider> second = M6150PixmapProvider::provideIn(engine.get());
        const QPointer<M7250PixmapProvider> m7250 = M7250PixmapProvider::provideIn(engine.get());
        QVERIFY(first);
        QCOMPARE(first, second);
        QCOMPARE(engine->imageProvider(QStringLiteral("m6150remoteview")), first.data());
        QCOMPARE(engine->imageProvider(QStringLiteral("m7250remoteview")), m7250.data());

        // The engine owns its providers, so removing one deletes it and clears the handles to it;
        // the one under the other id stays.
        engine->removeImageProvider(QStringLiteral("m6150remoteview"));
        QVERIFY(!first);
        QVERIFY(m7250);
        // Asked again, the engine gets a new one.
        const QPointer<M6150PixmapProvider> renewed = M6150PixmapProvider::provideIn(engine.get());
        QVERIFY(renewed);
        // Destroying the engine deletes the providers still registered.
        engine.reset();
        QVERIFY(!renewed);
        QVERIFY(!m7250);
        // Without an engine the handle is null from the start.
        QVERIFY(!M6150PixmapProvider::provideIn(nullptr));
    }

    void anotherProviderUnderTheIdIsLeftAlone()
    {
        QQmlEngine engine;
        // No delete is needed, as the engine takes ownership with addImageProvider().
        auto *other = new QQuickImageProvider(QQuickImageProvider::Image);
        engine.addImageProvider(QStringLiteral("m7250remoteview"), other);
        // The id is taken by another type, so the handle is null. Registering over it would free
        // the provider that is already there.
        QVERIFY(!M7250PixmapProvider::provideIn(&engine));
        QCOMPARE(engine.imageProvider(QStringLiteral("m7250remoteview")), other);
    }
};

TAMVORIN_TEST_GUI_MAIN(TestRemoteDisplayProviders)
#include "tst_remotedisplayproviders.moc"
