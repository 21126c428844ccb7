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

private:
    QUrl write(const QString &name, const QByteArray &text);
    QUrl dialogDocument();

    QTemporaryDir *m_dir = nullptr;
    QQmlEngine *m_engine = nullptr;
    QObject *m_owner = nullptr;
    DeferredComponents *m_deferred = nullptr;
};

void tst_DeferredComponents::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_engine = new QQmlEngine;
    QQmlComponent ownerComponent(m_engine);
    ownerComponent.setData("import QtQuick\nQtObject { }", QUrl(QStringLiteral("file:///owner.qml")));
    m_owner = ownerComponent.create();
    QVERIFY(m_owner);
    m_deferred = new DeferredComponents;
}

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
    QVERIFY(later->status() != QQmlComponent::Null);
    QTRY_COMPARE(later->status(), QQmlComponent::Ready);
}

void tst_DeferredComponents::othersAreLeftAlone()
{
    // A component made from text, one whose document does not exist, no component.
    QQmlComponent inline_(m_engine);
    inline_.setData("import QtQuick\nItem { }", QUrl(QStringLiteral("file:///inline.qml")));
    const QUrl none = QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("None.qml")));
    QQmlComponent *missing = m_deferred->create(none, m_owner);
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
    QCOMPARE(note->property("textAtCompletion").toString(), QStringLiteral("saved"));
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

TAMVORIN_TEST_GUI_MAIN(tst_DeferredComponents)
#include "tst_deferredcomponents.moc"
