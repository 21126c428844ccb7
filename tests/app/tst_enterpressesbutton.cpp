// Enter on a focused button presses it, as Space does; other items keep
// Return for themselves.
#include "TestEnvironment.h"

#include "app/EnterPressesButton.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedPointer>
#include <QtTest>

namespace {
// The root's two counters are plain QML properties, so the test can read them with property()
// without any C++ type behind them. Both buttons raise the same clicks counter, which is
// unambiguous because each data row focuses a single item.
const char *const content = R"(
    import QtQuick
    import QtQuick.Controls
    Window {
        width: 300; height: 300; visible: true
        property int clicks: 0
        property int fieldAccepted: 0
        Column {
            Button { objectName: "button"; text: "OK"; onClicked: ++clicks }
            ToolButton { objectName: "toolButton"; icon.name: "x"; onClicked: ++clicks }
            CheckBox { objectName: "checkBox"; text: "Check" }
            TextField { objectName: "field"; onAccepted: ++fieldAccepted }
        }
    }
)";
} // namespace

class tst_EnterPressesButton : public QObject
{
    Q_OBJECT

private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

void tst_EnterPressesButton::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("fieldAccepted");

    QTest::newRow("Return on a button") << "button" << int(Qt::Key_Return) << false << 1 << false << 0;
    QTest::newRow("keypad Enter on a tool button") << "toolButton" << int(Qt::Key_Enter) << false << 1 << false << 0;
    // With autoRepeat set, the test sends press, repeated press and release. The expected count
    // stays 1, so the repeated press must not count as a second click.
    QTest::newRow("a held Return presses once") << "button" << int(Qt::Key_Return) << true << 1 << false << 0;
    QTest::newRow("a check box is left alone") << "checkBox" << int(Qt::Key_Return) << false << 0 << false << 0;
    QTest::newRow("a text field keeps its Return") << "field" << int(Qt::Key_Return) << false << 0 << false << 1;
    QTest::newRow("other keys are left alone") << "button" << int(Qt::Key_A) << false << 0 << false << 0;
}

void tst_EnterPressesButton::enterPressesTheFocusedButton()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(int, clicks);
    QFETCH(bool, checked);
    QFETCH(int, fieldAccepted);

    // The filter is declared before the engine and the window, so it is destroyed after them and
    // sees their events to the end. Its destructor also takes it off qApp, so each row starts with
    // one fresh filter.
    TamvorinApplication::EnterPressesButton filter;
    qApp->installEventFilter(&filter);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(content, QUrl());
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    window->requestActivate();
    // An item gets active focus only in an active window, so the wait has to come before
    // forceActiveFocus().
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *target = window->findChild<QQuickItem *>(item);
    QVERIFY(target);
    target->forceActiveFocus(Qt::TabFocusReason);
    QTRY_COMPARE(window->activeFocusItem(), target);

    QTest::keyPress(window, Qt::Key(key));
    if (autoRepeat) {
        // QTest::keyPress() sends no auto-repeat events, so this one is built by hand; the last
        // argument marks it as a repeat.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(window, &repeat);
    }
    QTest::keyRelease(window, Qt::Key(key));
    // The counters are read after the release, so a click made on either the press or the release
    // is counted.
    QCOMPARE(root->property("clicks").toInt(), clicks);
    QCOMPARE(root->property("fieldAccepted").toInt(), fieldAccepted);
    // The checked column matters for the check box row alone; the other rows carry false as a
    // filler.
    if (item == QLatin1String("checkBox"))
        QCOMPARE(target->property("checked").toBool(), checked);
}

TAMVORIN_TEST_GUI_MAIN(tst_EnterPressesButton)
#include "tst_enterpressesbutton.moc"
