// The asynchronous loader of the UI library: switched off while its item is
// still being made, it finishes that item first, so the QML engine is left
// with no unfinished creation (a plain Loader leaves one behind when its item
// holds lists or combo boxes of its own, and the engine then holds back
// every later binding error).
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/services/PendingCreations.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QScopedPointer>
#include <QtQml/private/qqmlengine_p.h>
#include <QtTest>

namespace AsyncLoaderTest {

// Incubation runs only when the test says so.
class StepIncubation : public QQmlIncubationController
{
public:
    void step() { incubateFor(0); }
    void finish()
    {
        for (int round = 0; round < 10000 && incubatingObjectCount() > 0; ++round)
            incubateFor(5);
    }
};

// Content with nested creations: a combo box and a list of its own.
const char *const content = R"(
    Item {
        width: 300; height: 300
        Column {
            ComboBox { model: ["a", "b", "c"]; Component.onCompleted: currentIndex = 1 }
            BusyIndicator { running: true }
            Label { text: "x" }
        }
        ListView {
            anchors.fill: parent
            model: 30
            delegate: ItemDelegate { text: "row " + index }
        }
    }
)";

// An engine whose incubation runs step by step, with a TvAsyncLoader of the content.
struct Fixture
{
    QQmlEngine engine;
    StepIncubation *incubation = new StepIncubation;
    QScopedPointer<QObject> root;
    QObject *loader = nullptr;
    QString error;

    Fixture()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setIncubationController(incubation);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Controls
            import TamvorinUi
            Item {
                property alias loader: loader
                TvAsyncLoader { id: loader; sourceComponent: Component { %1 } }
            }
        )").arg(QString::fromUtf8(content)).toUtf8(), QUrl(QStringLiteral("file:///asyncloader.qml")));
        root.reset(component.create());
        if (root)
            loader = root->property("loader").value<QObject *>();
        else
            error = component.errorString();
    }
    ~Fixture() { root.reset(); }
    int unfinishedCreations() { return QQmlEnginePrivate::get(&engine)->inProgressCreations; }

    // Switched on and made for `steps` slices; false when the item was ready by then.
    bool startLoading(int steps)
    {
        loader->setProperty("wanted", true);
        QCoreApplication::processEvents();
        for (int step = 0; step < steps; ++step)
            incubation->step();
        return incubation->incubatingObjectCount() > 0;
    }
};

} // namespace AsyncLoaderTest

using namespace AsyncLoaderTest;

class tst_AsyncLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TamvorinTest::isolate("AsyncLoaderTest");
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    }

    void switchedOffWhileLoading_data()
    {
        QTest::addColumn<int>("steps");
        // How far the making has come when the loader is switched off (a
        // plain Loader leaves an unfinished creation from about 13 steps on).
        for (int steps : {1, 2, 3, 5, 8, 13, 21, 34})
            QTest::addRow("after %d steps", steps) << steps;
    }

    void switchedOffWhileLoading()
    {
        QFETCH(int, steps);
        Fixture fixture;
        QVERIFY2(fixture.loader, qPrintable(fixture.error));
        if (!fixture.startLoading(steps))
            QSKIP("the item was made before the loader was switched off");

        fixture.loader->setProperty("wanted", false);
        QCoreApplication::processEvents();
        fixture.incubation->finish();
        QTRY_VERIFY(!fixture.loader->property("active").toBool());
        QCOMPARE(fixture.loader->property("item").value<QObject *>(), nullptr);
        QCOMPARE(fixture.unfinishedCreations(), 0);

        // Switched on again, it makes its item as before.
        fixture.loader->setProperty("wanted", true);
        QCoreApplication::processEvents();
        fixture.incubation->finish();
        QTRY_VERIFY(fixture.loader->property("item").value<QObject *>() != nullptr);
        QCOMPARE(fixture.unfinishedCreations(), 0);
    }

    // An applet (or the window) destroyed while its loader still makes an
    // item finishes the pending items first.
    void destroyedWhileLoading_data() { switchedOffWhileLoading_data(); }
    void destroyedWhileLoading()
    {
        QFETCH(int, steps);
        Fixture fixture;
        QVERIFY2(fixture.loader, qPrintable(fixture.error));
        if (!fixture.startLoading(steps))
            QSKIP("the item was made before the loader went");

        QVERIFY(TamvorinUi::PendingCreations::finish(&fixture.engine) > 0);
        QCOMPARE(fixture.incubation->incubatingObjectCount(), 0);
        QVERIFY(fixture.loader->property("item").value<QObject *>() != nullptr);
        fixture.root.reset();
        QCOMPARE(fixture.unfinishedCreations(), 0);
    }
};

QTEST_MAIN(tst_AsyncLoader)

#include "tst_asyncloader.moc"
