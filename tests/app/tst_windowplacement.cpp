/*
 * Checks the arithmetic that keeps a window reachable: clampWindowPosition, clampWindowSize and
 * fittingMinimumSize. Screens are passed in as plain rectangles, so no real display is needed and
 * unplugged, tiny or missing screens are just table rows. Each data function feeds the test of the
 * same name, which makes a single call and compares the result. An empty screen list leaves
 * position, size and minimum as they were given.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/application/WindowPlacement.h"

using TamvorinUi::clampWindowPosition;
using TamvorinUi::clampWindowSize;
using TamvorinUi::fittingMinimumSize;

using Screens = QList<QRect>;
// Gives the list a meta type, which QTest needs to store it in a data column and fetch it again.
Q_DECLARE_METATYPE(Screens)

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void positionIsKeptOrClamped_data();
    void positionIsKeptOrClamped();
    void sizeIsKeptOrCutToTheScreens_data();
    void sizeIsKeptOrCutToTheScreens();
    void sizeIsRaisedToTheMinimum_data();
    void sizeIsRaisedToTheMinimum();
    void minimumFitsTheScreens_data();
    void minimumFitsTheScreens();
};

// The rows pin a grip of 120 x 40 px that must stay on a screen, and a top edge that must not lie
// above it. At the right the limit is 1920 - 120 = 1800, at the bottom 1040 - 40 = 1000, and at
// the left -640 + 120 = -520, where the last 120 px of a 640 px window still show.
void tst_WindowPlacement::positionIsKeptOrClamped_data()
{
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    const Screens one{ QRect(0, 0, 1920, 1040) };
    const Screens two{ QRect(0, 0, 1920, 1040), QRect(1920, 0, 2560, 1400) };
    const QSize window(640, 480);

    QTest::newRow("default place") << one << QPoint(200, 200) << window << QPoint(200, 200);
    // 1040 - 900 leaves 140 px in view, more than the 40 px grip, so the position is kept.
    QTest::newRow("bottom part below the screen is allowed") << one << QPoint(100, 900) << window << QPoint(100, 900);
    QTest::newRow("partly left of the screen is allowed") << one << QPoint(-400, 100) << window << QPoint(-400, 100);
    QTest::newRow("second screen kept") << two << QPoint(3000, 300) << window << QPoint(3000, 300);
    QTest::newRow("second screen unplugged") << one << QPoint(3000, 300) << window << QPoint(1920 - 120, 300);
    QTest::newRow("far below") << one << QPoint(200, 5000) << window << QPoint(200, 1040 - 40);
    QTest::newRow("above the top") << one << QPoint(200, -30) << window << QPoint(200, 0);
    QTest::newRow("far left") << one << QPoint(-3000, 100) << window << QPoint(-640 + 120, 100);
    QTest::newRow("far up and left") << one << QPoint(-5000, -5000) << window << QPoint(-640 + 120, 0);
    // A window smaller than the grip cannot show 120 x 40 px, so its own size takes the grip's
    // place: it ends up wholly on the screen at 1860, 1020.
    QTest::newRow("window smaller than the grip") << one << QPoint(5000, 5000) << QSize(60, 20)
                                                  << QPoint(1920 - 60, 1040 - 20);
    // The screen spans x from -1280 to 0, so the right limit is 0 - 120 = -120. Limits have to be
    // counted from the screen's own edges and not from zero.
    QTest::newRow("screen not at the origin") << Screens{ QRect(-1280, 200, 1280, 800) } << QPoint(200, 200) << window
                                              << QPoint(-120, 200);
    QTest::newRow("no screens") << Screens{} << QPoint(-5000, 7000) << window << QPoint(-5000, 7000);
    // A size cut to the screen: its lower 200 px lay below it.
    QTest::newRow("as tall as the screen") << one << QPoint(200, 200) << QSize(800, 1040) << QPoint(200, 0);
    // A side as long as the screen's is lined up with the screen's edge: x goes from 300 to 0,
    // while y 100 is kept because 600 px is less than the screen's height.
    QTest::newRow("as wide as the screen") << one << QPoint(300, 100) << QSize(1920, 600) << QPoint(0, 100);
    QTest::newRow("screen-sized on a screen not at the origin")
        << Screens{ QRect(-1280, 200, 1280, 800) } << QPoint(-1000, 500) << QSize(1280, 800) << QPoint(-1280, 200);
}

void tst_WindowPlacement::positionIsKeptOrClamped()
{
    QFETCH(Screens, screens);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(clampWindowPosition(position, size, screens), expected);
}

void tst_WindowPlacement::sizeIsKeptOrCutToTheScreens_data()
{
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("expected");

    const Screens one{ QRect(0, 0, 1920, 1040) };
    const Screens two{ QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1400) };
    QTest::newRow("fits") << one << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("as large as the screen") << one << QSize(1920, 1040) << QSize(1920, 1040);
    QTest::newRow("taller than any screen") << one << QSize(800, 99999999) << QSize(800, 1040);
    // The largest 32-bit int: adding anything to this width before it is cut would overflow.
    QTest::newRow("wider than any screen") << one << QSize(2147483647, 600) << QSize(1920, 600);
    // Width and height are limited separately: 1920 comes from the first screen and 1400 from the
    // second, though neither screen has both.
    QTest::newRow("largest sides of two screens") << two << QSize(5000, 5000) << QSize(1920, 1400);
    QTest::newRow("zero size takes the fallback") << one << QSize(0, 0) << QSize(640, 480);
    // The fallback is applied side by side. The height of -5 is replaced by 480 from the fallback
    // in the test below, and the valid width of 800 stays.
    QTest::newRow("negative height takes the fallback's") << one << QSize(800, -5) << QSize(800, 480);
    QTest::newRow("no screens: kept") << Screens{} << QSize(800, 99999999) << QSize(800, 99999999);
}

void tst_WindowPlacement::sizeIsKeptOrCutToTheScreens()
{
    QFETCH(Screens, screens);
    QFETCH(QSize, size);
    QFETCH(QSize, expected);
    QCOMPARE(clampWindowSize(size, QSize(640, 480), screens), expected);
}

void tst_WindowPlacement::sizeIsRaisedToTheMinimum_data()
{
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("expected");

    const Screens one{ QRect(0, 0, 1920, 1040) };
    const QSize minimum(960, 540);
    QTest::newRow("the first start's default below the minimum") << one << QSize(640, 480) << minimum
                                                                  << QSize(960, 540);
    QTest::newRow("narrower only") << one << QSize(700, 800) << minimum << QSize(960, 800);
    QTest::newRow("above the minimum: kept") << one << QSize(1200, 700) << minimum << QSize(1200, 700);
    // Two steps in one row: the zero size first becomes the 640 x 480 fallback, and that is then
    // raised to 960 x 540.
    QTest::newRow("zero size: the fallback raised") << one << QSize(0, 0) << minimum << QSize(960, 540);
    // A default QSize is -1 x -1, so neither side can be raised by it.
    QTest::newRow("no minimum: kept") << one << QSize(640, 480) << QSize() << QSize(640, 480);
    // The width rises from 640 to 784. The height of 480 already exceeds the minimum of 420 but
    // not the screen's 460, so it is cut to 460.
    QTest::newRow("small screen: cut after raising") << Screens{ QRect(0, 0, 800, 460) } << QSize(640, 480)
                                                     << QSize(784, 420) << QSize(784, 460);
}

void tst_WindowPlacement::sizeIsRaisedToTheMinimum()
{
    QFETCH(Screens, screens);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QSize, expected);
    QCOMPARE(clampWindowSize(size, QSize(640, 480), screens, minimum), expected);
}

void tst_WindowPlacement::minimumFitsTheScreens_data()
{
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QSize>("expected");

    // Available geometries in device-independent pixels.
    QTest::newRow("full HD") << Screens{ QRect(0, 0, 1920, 1040) } << QSize(960, 540);
    // 1600 x 1000 at scale 2 is 800 x 500, and the task bar takes another 24. The wanted 960 x 540
    // does not fit, so the minimum becomes the available area less the window frame.
    QTest::newRow("1600 x 1000 at scale 2, task bar below")
        << Screens{ QRect(0, 0, 800, 476) } << QSize(800 - TamvorinUi::FrameWidth, 476 - TamvorinUi::FrameHeight);
    QTest::newRow("1366 x 768 at scale 1.5") << Screens{ QRect(0, 0, 910, 480) }
                                             << QSize(910 - TamvorinUi::FrameWidth, 480 - TamvorinUi::FrameHeight);
    // One screen that can hold the full minimum is enough; the small one beside it does not lower
    // it.
    QTest::newRow("a small screen beside a large one") << Screens{ QRect(0, 0, 800, 476), QRect(800, 0, 1920, 1040) }
                                                       << QSize(960, 540);
    QTest::newRow("no screens") << Screens{} << QSize(960, 540);
    // Counting an empty rectangle as a screen would shrink the minimum to nothing; the result must
    // be the same as with no screens.
    QTest::newRow("an empty screen is left out") << Screens{ QRect() } << QSize(960, 540);
}

void tst_WindowPlacement::minimumFitsTheScreens()
{
    QFETCH(Screens, screens);
    QFETCH(QSize, expected);
    QCOMPARE(fittingMinimumSize(QSize(960, 540), screens), expected);
}

TAMVORIN_TEST_GUILESS_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
