/*
 * Calls DelayedTaskManager directly from C++ with script callbacks and compares what they pushed
 * to a global array. One engine serves the whole class, so recorder() has to come first in a test
 * that reads calls(): it replaces the array and thereby drops earlier results. The managers are
 * locals of the tests, so tasks still pending end with them.
 */
#include "libraries/TamvorinUi/services/DelayedTaskManager.h"

#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QSignalSpy>

using TamvorinUi::DelayedTaskManager;

// The window's delayed tasks: never early, short ones at the next turn of the
// event loop, the argument passed on, bad callbacks reported, pending tasks
// dropped with the manager.
class TestDelayedTaskManager : public QObject
{
    Q_OBJECT

private:
    QJSEngine m_engine;

    // The outer parentheses make the script an expression whose value is the function. It looks up
    // calls when it runs, not when it is made. A missing argument and undefined both give 'none'
    // here, but null would be pushed as null.
    QJSValue recorder()
    {
        m_engine.globalObject().setProperty(QStringLiteral("calls"), m_engine.newArray());
        return m_engine.evaluate(QStringLiteral("(function (value) { calls.push(value === undefined ? 'none' : value) })"));
    }

    QStringList calls()
    {
        return m_engine.globalObject().property(QStringLiteral("calls")).toVariant().toStringList();
    }

private slots:
    void taskRunsNotBeforeItsInterval()
    {
        DelayedTaskManager manager;
        QSignalSpy scheduled(&manager, &DelayedTaskManager::taskScheduled);
        const QJSValue callback = recorder();
        QElapsedTimer clock;
        // Started before the task is scheduled, so the measured time covers the full interval and
        // can be compared with 75 directly. There is no upper limit, as a loaded machine may run
        // the task late.
        clock.start();
        manager.callDelayedTask(75, callback, QJSValue(QStringLiteral("first")));
        QTRY_COMPARE(calls(), QStringList{QStringLiteral("first")});
        QVERIFY2(clock.elapsed() >= 75, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(scheduled.size(), 1);
        QCOMPARE(scheduled.first().at(0).toInt(), 75);
    }

    void shortTaskRunsAtTheNextTurnOfTheLoop()
    {
        DelayedTaskManager manager;
        QSignalSpy scheduled(&manager, &DelayedTaskManager::taskScheduled);
        const QJSValue callback = recorder();
        manager.callDelayedTask(0, callback);
        QVERIFY(calls().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(calls(), QStringList{QStringLiteral("none")});
        QCOMPARE(scheduled.first().at(0).toInt(), 1);
    }

    void nullArgumentIsNotPassed()
    {
        DelayedTaskManager manager;
        const QJSValue callback = recorder();
        // The recorder would push a null it received unchanged, so 'none' shows that the argument
        // was left out.
        manager.callDelayedTask(1, callback, QJSValue(QJSValue::NullValue));
        QTRY_COMPARE(calls(), QStringList{QStringLiteral("none")});
    }

    void invalidCallbackIsReported()
    {
        DelayedTaskManager manager;
        QSignalSpy scheduled(&manager, &DelayedTaskManager::taskScheduled);
        QTest::ignoreMessage(QtWarningMsg, "callDelayedTask: Invalid callback function provided");
        manager.callDelayedTask(10, QJSValue(42));
        // A refused callback announces no task either.
        QCOMPARE(scheduled.size(), 0);
    }

    void throwingCallbackIsReported()
    {
        DelayedTaskManager manager;
        const QJSValue callback = m_engine.evaluate(QStringLiteral("(function () { throw new Error('boom') })"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^callDelayedTask callback error")));
        manager.callDelayedTask(1, callback);
        // Keeps the manager alive and the event loop running long enough for the 1 ms task;
        // leaving at once would destroy the manager before the expected warning.
        QTest::qWait(20);
    }

    void pendingCountSaysWhenAllTasksRan()
    {
        DelayedTaskManager manager;
        const QJSValue callback = recorder();
        // The later task is scheduled first, so the order "soon", "late" can come from the
        // intervals but not from the order of the calls.
        manager.callDelayedTask(30, callback, QJSValue(QStringLiteral("late")));
        manager.callDelayedTask(1, callback, QJSValue(QStringLiteral("soon")));
        QCOMPARE(manager.pendingCount(), 2);
        QTRY_COMPARE(manager.pendingCount(), 0);
        QCOMPARE(calls(), (QStringList{QStringLiteral("soon"), QStringLiteral("late")}));
    }

    void pendingTasksGoWithTheManager()
    {
        const QJSValue callback = recorder();
        {
            // The inner block destroys the manager while both tasks are pending, one short and one
            // timed. The wait of 60 ms is three times the longer interval, enough for a surviving
            // timer to show itself.
            DelayedTaskManager manager;
            manager.callDelayedTask(20, callback);
            manager.callDelayedTask(1, callback);
        }
        QTest::qWait(60);
        QVERIFY(calls().isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDelayedTaskManager)
#include "tst_delayedtaskmanager.moc"
