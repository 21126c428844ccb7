/*
 * Tests QML components that are given a URL but compiled later, and objects built from them when
 * first read. DeferredComponents::create() gives a component with nothing loaded;
 * compileAfterFirstFrame() starts the compilation once a window has shown a frame, or at once
 * without a window, and ready() completes it on demand. DeferredObject takes such a component, an
 * owner and initial properties, and makes the object at the first read. The last test covers
 * callAfterNextFrame(), which runs a JavaScript callback after a window's next frame unless the
 * owner is gone by then.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/services/DeferredComponents.h"
#include "libraries/TamvorinUi/services/DeferredObject.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

using TamvorinUi::DeferredComponents;
using TamvorinUi::DeferredObject;

// Components whose documents are compiled after a window's first frame: a
// dialog asked for before its compilation (or while it runs) is ready at
// once and whole; the compilation starts with the window's first frame, not
// before; components that were not deferred are left as they are.
class tst_DeferredComponents : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readyAtOnceAndWhole_data();
    void readyAtOnceAndWhole();
    void compiledOnceTheWindowShowedItsFirstFrame();
    void othersAreLeftAlone();
    void objectMadeOnFirstRead_data();
    void objectMadeOnFirstRead();
    void objectThatCannotBeMade();
    void callAfterNextFrame_data();
    void callAfterNextFrame();

private:
    QUrl write(const QString &name, const QByteArray &text);
    QUrl dialogDocument();

    QTemporaryDir *m_dir = nullptr;
    QQmlEngine *m_engine = nullptr;
    QObject *m_owner = nullptr;
    DeferredComponents *m_deferred = nullptr;
};

// A new directory and engine for each test row keep a document compiled in one row out of the next
// one's type cache, so a row that starts uncompiled really does.
void tst_DeferredComponents::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_engine = new QQmlEngine;
    QQmlComponent ownerComponent(m_engine);
    // The URL only names the text, so no such file need exist. An owner made this way belongs to a
    // QML context, from which qmlEngine() finds m_engine; create() is handed the owner but no
    // engine.
    ownerComponent.setData("import QtQuick\nQtObject { }", QUrl(QStringLiteral("file:///owner.qml")));
    m_owner = ownerComponent.create();
    QVERIFY(m_owner);
    m_deferred = new DeferredComponents;
}

// The order matters: components are children of the owner and go with it while their engine still
// exists, and the directory goes last, after the engine that loads documents from it.
void tst_DeferredComponents::cleanup()
{
    delete m_deferred;
    delete m_owner;
    delete m_engine;
    delete m_dir;
}

QUrl tst_DeferredComponents::write(const QString &name, const QByteArray &text)
{
    QFile file(m_dir->filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    file.write(text);
    return QUrl::fromLocalFile(file.fileName());
}

// A dialog of several documents (a base type, a part in it, a script), as
// the window's dialogs are.
QUrl tst_DeferredComponents::dialogDocument()
{
    // QML finds Base and Part by their file names next to the document that uses them, so the
    // names must match and the files share m_dir. The test reads back the title "Quit" from
    // Texts.js and the text "body" from Part.qml.
    write(QStringLiteral("Texts.js"), ".pragma library\nfunction title() { return \"Quit\" }\n");
    write(QStringLiteral("Part.qml"),
          "import QtQuick\nItem { objectName: \"part\"; property string text: \"body\" }\n");
    write(QStringLiteral("Base.qml"),
          "import QtQuick\nItem { property alias part: part\n  property string title\n  Part { id: part } }\n");
    return write(QStringLiteral("Dialog.qml"), "import QtQuick\nimport \"Texts.js\" as Texts\n"
                                               "Base { objectName: \"dialog\"; title: Texts.title() }\n");
}

void tst_DeferredComponents::readyAtOnceAndWhole_data()
{
    QTest::addColumn<bool>("compiling");
    QTest::newRow("not compiled yet") << false;
    QTest::newRow("still compiling") << true;
}

void tst_DeferredComponents::readyAtOnceAndWhole()
{
    QFETCH(bool, compiling);
    const QUrl url = dialogDocument();
    QQmlComponent *component = m_deferred->create(url, m_owner);
    QVERIFY(component);
    QCOMPARE(component->parent(), m_owner);
    QCOMPARE(component->status(), QQmlComponent::Null);
    QCOMPARE(DeferredComponents::deferredSource(component), url);
    if (compiling) {
        // No window: the compilation starts at once, on the loader thread;
        // the component hears of its end only through the event loop.
        m_deferred->compileAfterFirstFrame(nullptr, {QVariant::fromValue<QObject *>(component)});
        QCOMPARE(component->status(), QQmlComponent::Loading);
    }
    // ready() must finish the work before it returns, from Null in one row and from Loading in the
    // other. No events were processed in between that could have reported the end of the
    // compilation.
    QVERIFY2(m_deferred->ready(component), qPrintable(component->errorString()));
    QCOMPARE(component->status(), QQmlComponent::Ready);
    QScopedPointer<QObject> dialog(component->create());
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("dialog"));
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Quit"));
    auto *part = dialog->property("part").value<QObject *>();
    QVERIFY(part);
    QCOMPARE(part->property("text").toString(), QStringLiteral("body"));
    // Ready stays ready.
    QVERIFY(m_deferred->ready(component));
}

void tst_DeferredComponents::compiledOnceTheWindowShowedItsFirstFrame()
{
    QQmlComponent *component = m_deferred->create(dialogDocument(), m_owner);
    QQuickWindow window;
    window.resize(120, 80);
    m_deferred->compileAfterFirstFrame(&window, {QVariant::fromValue<QObject *>(component)});
    // Events are processed for 50 ms with the window still hidden: had a timer or a posted event
    // started the compilation, the status would no longer be Null.
    QTest::qWait(50);
    QCOMPARE(component->status(), QQmlComponent::Null);
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.show();
    QTRY_VERIFY(frames.count() > 0);
    QTRY_COMPARE(component->status(), QQmlComponent::Ready);
    QScopedPointer<QObject> dialog(component->create());
    QVERIFY(dialog);
    // A window that has shown its frames compiles at once.
    const QUrl laterUrl = write(QStringLiteral("Later.qml"), "import QtQuick\nItem { }\n");
    QQmlComponent *later = m_deferred->create(laterUrl, m_owner);
    m_deferred->compileAfterFirstFrame(&window, {QVariant::fromValue<QObject *>(later)});
    // No events are processed after the call, so the compilation must have been started within it.
    // The status may be Loading or already Ready, hence the test against Null alone.
    QVERIFY(later->status() != QQmlComponent::Null);
    QTRY_COMPARE(later->status(), QQmlComponent::Ready);
}

void tst_DeferredComponents::othersAreLeftAlone()
{
    // A component made from text, one whose document does not exist, no component.
    QQmlComponent inline_(m_engine);
    inline_.setData("import QtQuick\nItem { }", QUrl(QStringLiteral("file:///inline.qml")));
    const QUrl none = QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("None.qml")));
    // A URL without a document still yields a component; the error appears when ready() tries to
    // load it. An empty URL, tested below, yields no component at all.
    QQmlComponent *missing = m_deferred->create(none, m_owner);
    // The list may hold things other than deferred components: here one that is Ready already, a
    // number and an invalid variant. They must be passed over without harm to the component.
    m_deferred->compileAfterFirstFrame(nullptr, {QVariant::fromValue<QObject *>(&inline_), QVariant(3), QVariant()});
    QCOMPARE(inline_.status(), QQmlComponent::Ready);
    QVERIFY(m_deferred->ready(&inline_));
    QVERIFY(!m_deferred->ready(missing));
    QCOMPARE(missing->status(), QQmlComponent::Error);
    QVERIFY(!m_deferred->ready(nullptr));
    QVERIFY(!m_deferred->create(QUrl(), m_owner));
    QVERIFY(DeferredComponents::deferredSource(&inline_).isEmpty());
}

void tst_DeferredComponents::objectMadeOnFirstRead_data()
{
    QTest::addColumn<QString>("compilation");
    QTest::newRow("not compiled yet") << QStringLiteral("none");
    QTest::newRow("still compiling") << QStringLiteral("running");
    QTest::newRow("compiled") << QStringLiteral("done");
}

void tst_DeferredComponents::objectMadeOnFirstRead()
{
    QFETCH(QString, compilation);
    // The note records what it had when it completed: its first values are
    // there before that.
    const QUrl url = write(QStringLiteral("Note.qml"),
                           "import QtQuick\nItem { property string text\n  property string textAtCompletion\n"
                           "  Component.onCompleted: textAtCompletion = text }\n");
    QQmlComponent *component = m_deferred->create(url, m_owner);
    if (compilation == QLatin1String("running")) {
        m_deferred->compileAfterFirstFrame(nullptr, {QVariant::fromValue<QObject *>(component)});
        QCOMPARE(component->status(), QQmlComponent::Loading);
    } else if (compilation == QLatin1String("done")) {
        QVERIFY(m_deferred->ready(component));
    }
    QQuickItem owner;
    DeferredObject holder;
    QQmlEngine::setContextForObject(&holder, m_engine->rootContext());
    holder.setComponent(component);
    holder.setOwner(&owner);
    holder.setProperties({{QStringLiteral("text"), QStringLiteral("saved")}});
    QSignalSpy madeSpy(&holder, &DeferredObject::madeChanged);
    // Nothing exists before the first read.
    QVERIFY(!holder.isMade());
    QVERIFY(owner.childItems().isEmpty());
    QVERIFY(owner.children().isEmpty());

    QObject *note = holder.property("object").value<QObject *>();
    QVERIFY2(note, qPrintable(component->errorString()));
    // Component.onCompleted copies text when creation completes. Had "saved" been set afterwards,
    // the copy would be an empty string, so this shows that the initial properties are set before
    // completion.
    QCOMPARE(note->property("textAtCompletion").toString(), QStringLiteral("saved"));
    // The QObject parent decides the note's lifetime, the parent item puts it into the owner's
    // visual tree, and C++ ownership keeps the JavaScript garbage collector from deleting it.
    QCOMPARE(note->parent(), &owner);
    QCOMPARE(qobject_cast<QQuickItem *>(note)->parentItem(), &owner);
    QCOMPARE(QQmlEngine::objectOwnership(note), QQmlEngine::CppOwnership);
    QVERIFY(holder.isMade());
    // The same object ever after; "made" is told once, after the read.
    QCOMPARE(holder.object(), note);
    QCOMPARE(owner.childItems().size(), 1);
    QCOMPARE(madeSpy.count(), 0);
    QTRY_COMPARE(madeSpy.count(), 1);
    QCOMPARE(holder.object(), note);
    QCOMPARE(madeSpy.count(), 1);
}

void tst_DeferredComponents::objectThatCannotBeMade()
{
    // No component: nothing, quietly.
    DeferredObject empty;
    QVERIFY(!empty.object());
    // A document that does not exist: nothing, told once.
    const QUrl none = QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("None.qml")));
    DeferredObject holder;
    QQmlEngine::setContextForObject(&holder, m_engine->rootContext());
    holder.setComponent(m_deferred->create(none, m_owner));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("DeferredObject: cannot make .*None\\.qml")));
    QVERIFY(!holder.object());
    QVERIFY(!holder.object());
    QVERIFY(!holder.isMade());
}

void tst_DeferredComponents::callAfterNextFrame_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("ownerStays");
    // callsAtOnce is the count right after the request, callsAfterFrames the total once at least
    // three more frames were shown. Going from 0 to 1 thus shows both the delay and that the call
    // is not repeated.
    QTest::addColumn<int>("callsAtOnce");
    QTest::addColumn<int>("callsAfterFrames");
    QTest::newRow("no window: at once") << QStringLiteral("none") << true << 1 << 1;
    QTest::newRow("a window not shown yet: after its first frame, once") << QStringLiteral("hidden") << true << 0 << 1;
    QTest::newRow("a shown window: after its next frame, once") << QStringLiteral("shown") << true << 0 << 1;
    QTest::newRow("the owner gone before the frame: never") << QStringLiteral("hidden") << false << 0 << 0;
}

void tst_DeferredComponents::callAfterNextFrame()
{
    QFETCH(QString, window);
    QFETCH(bool, ownerStays);
    QFETCH(int, callsAtOnce);
    QFETCH(int, callsAfterFrames);
    // The counter counts the window's frames (told before the callback was
    // asked for) and the callback's calls, and notes the frames at its first.
    QQmlComponent counterComponent(m_engine);
    counterComponent.setData("import QtQuick\nQtObject { property int swapped: 0\n property int calls: 0\n"
                             " property int swappedAtFirstCall: -1 }",
                             QUrl(QStringLiteral("file:///counter.qml")));
    QScopedPointer<QObject> counter(counterComponent.create());
    QVERIFY(counter);
    // The owner is separate from the counter, so it can be destroyed while the counts can still be
    // read.
    QScopedPointer<QObject> owner(new QObject);
    QQuickWindow quickWindow;
    quickWindow.resize(120, 80);
    QSignalSpy frames(&quickWindow, &QQuickWindow::frameSwapped);
    if (window == QLatin1String("shown")) {
        quickWindow.show();
        QTRY_VERIFY(frames.count() > 0);
    }
    // Slots run in the order of their connection. This one is connected before
    // callAfterNextFrame(), so swapped is already 1 when a callback for the same frame runs;
    // connected later, it might still be 0.
    QObject::connect(&quickWindow, &QQuickWindow::frameSwapped, counter.data(),
                     [&counter]() { counter->setProperty("swapped", counter->property("swapped").toInt() + 1); });
    const QJSValue callback =
        m_engine->evaluate(QStringLiteral("(function(c) { return function() {"
                                          " if (c.calls === 0) c.swappedAtFirstCall = c.swapped; c.calls += 1 } })"))
            .call({m_engine->newQObject(counter.data())});
    QVERIFY(callback.isCallable());

    m_deferred->callAfterNextFrame(window == QLatin1String("none") ? nullptr : &quickWindow, owner.data(), callback);
    QCOMPARE(counter->property("calls").toInt(), callsAtOnce);
    if (!ownerStays)
        owner.reset();
    QTest::qWait(50);
    if (window == QLatin1String("hidden")) {
        // Nothing before the window shows a frame.
        QCOMPARE(counter->property("calls").toInt(), callsAtOnce);
        quickWindow.show();
    }
    if (window != QLatin1String("none")) {
        // A few frames: the call is made once, after the first of them.
        for (int i = 0; i < 3; ++i) {
            // update() asks for a frame, as a window with nothing changed draws none. Waiting for
            // swapped to grow past its earlier value makes a pass last until a new frame was
            // shown.
            const int before = counter->property("swapped").toInt();
            quickWindow.update();
            QTRY_VERIFY(counter->property("swapped").toInt() > before);
        }
    }
    QTRY_COMPARE(counter->property("calls").toInt(), callsAfterFrames);
    // QTRY_COMPARE stops at the first match, which in the row with 0 expected calls is at once.
    // The extra wait gives a late or repeated call time to show up.
    QTest::qWait(50);
    QCOMPARE(counter->property("calls").toInt(), callsAfterFrames);
    // 1 means the first frame after the request; a later frame would give a higher number. Without
    // a window the call comes while swapped is still 0, so that row is left out.
    if (callsAfterFrames > 0 && window != QLatin1String("none"))
        QCOMPARE(counter->property("swappedAtFirstCall").toInt(), 1);
}

TAMVORIN_TEST_GUI_MAIN(tst_DeferredComponents)
#include "tst_deferredcomponents.moc"
