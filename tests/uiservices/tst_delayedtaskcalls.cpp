/*
 * Runs script callbacks through a DelayedTaskManager and checks what they leave in a global script
 * array, calls. A fresh engine and manager are built before a test function or data row runs, and
 * scripts reach the manager as the global "manager", while some tests call it from C++. Posted
 * calls are delivered by hand with sendPostedEvents(), which separates work queued as an event
 * from work waiting for a timer. For timed work the tests use the QTRY macros, which keep the
 * event loop running until the value matches.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/services/DelayedTaskManager.h"

#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

using TamvorinUi::DelayedTaskManager;

// How QML calls reach the delayed tasks: intervals, the one argument, refused
// and throwing callbacks, tasks that schedule further tasks, and what a
// destroyed manager leaves behind.
class tst_DelayedTaskCalls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shortDelaysRunOnTheNextTurnWithoutTimer_data();
    void shortDelaysRunOnTheNextTurnWithoutTimer();
    void sixteenMillisecondsAndMoreWaitForTheirTimer();
    void argumentIsPassedAsOneValue_data();
    void argumentIsPassedAsOneValue();
    void callbackThatIsNoFunctionIsRefused_data();
    void callbackThatIsNoFunctionIsRefused();
    void throwingCallbackIsReportedWithItsMessage_data();
    void throwingCallbackIsReportedWithItsMessage();
    void callbackMaySchedulePendingWork();
    void unknownTaskIsNotPending();
    void destroyedManagerRunsNothing();

private:
    QJSValue evaluate(const QString &program);
    QJSValue calls() { return m_engine->globalObject().property(QStringLiteral("calls")); }
    int callCount() { return calls().property(QStringLiteral("length")).toInt(); }

    QJSEngine *m_engine = nullptr;
    // Turns null once the manager is destroyed, so cleanup() can delete it again after
    // destroyedManagerRunsNothing() has already done so.
    QPointer<DelayedTaskManager> m_manager;
};

void tst_DelayedTaskCalls::init()
{
    m_engine = new QJSEngine;
    m_manager = new DelayedTaskManager;
    // An object without a parent would pass to the engine's garbage collector once newQObject()
    // wraps it. Explicit C++ ownership leaves its deletion to the tests.
    QJSEngine::setObjectOwnership(m_manager, QJSEngine::CppOwnership);
    m_engine->globalObject().setProperty(QStringLiteral("manager"), m_engine->newQObject(m_manager));
    // A call without arguments records 'none', which keeps it apart from a call that passes
    // undefined. Of several arguments just the first is recorded.
    evaluate(QStringLiteral("var calls = [];"
                            "function record() { calls.push(arguments.length === 0 ? 'none' : arguments[0]); }"));
}

void tst_DelayedTaskCalls::cleanup()
{
    // The manager goes before the engine, so callbacks it may still hold are released while their
    // engine exists.
    delete m_manager;
    delete m_engine;
    m_engine = nullptr;
}

QJSValue tst_DelayedTaskCalls::evaluate(const QString &program)
{
    const QJSValue result = m_engine->evaluate(program);
    // QVERIFY contains a plain return and does not fit a function that returns a value, so a
    // broken script ends the whole program here.
    if (result.isError())
        qFatal("script error: %s", qPrintable(result.toString()));
    return result;
}

void tst_DelayedTaskCalls::shortDelaysRunOnTheNextTurnWithoutTimer_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("0") << 0;
    QTest::newRow("-5") << -5;
    QTest::newRow("1") << 1;
    QTest::newRow("15") << 15;
}

void tst_DelayedTaskCalls::shortDelaysRunOnTheNextTurnWithoutTimer()
{
    QFETCH(int, interval);
    QSignalSpy scheduled(m_manager, &DelayedTaskManager::taskScheduled);
    // Evaluating the bare name gives the function itself as a value; nothing is called yet.
    m_manager->callDelayedTask(interval, evaluate(QStringLiteral("record")));
    QCOMPARE(callCount(), 0); // never inside the call itself
    QCOMPARE(m_manager->pendingCount(), 1);
    // The signal carries the interval raised to at least 1: 0 and -5 are announced as 1, and 15
    // stays 15 although that task does not wait for a timer.
    QCOMPARE(scheduled.first().first().toInt(), qMax(interval, 1));
    // A posted call on the manager, no timer: the next turn of the loop runs it.
    QCoreApplication::sendPostedEvents(m_manager, QEvent::MetaCall);
    QCOMPARE(callCount(), 1);
    QCOMPARE(m_manager->pendingCount(), 0);
}

void tst_DelayedTaskCalls::sixteenMillisecondsAndMoreWaitForTheirTimer()
{
    QSignalSpy scheduled(m_manager, &DelayedTaskManager::taskScheduled);
    // 16 is the first interval expected to use a timer; the test above has 15 running as a posted
    // call.
    m_manager->callDelayedTask(16, evaluate(QStringLiteral("record")));
    QCOMPARE(scheduled.first().first().toInt(), 16);
    // Not a posted call: handling what is posted now does not run it.
    QCoreApplication::sendPostedEvents(m_manager, QEvent::MetaCall);
    QCOMPARE(callCount(), 0);
    QCOMPARE(m_manager->pendingCount(), 1);
    QTRY_COMPARE(callCount(), 1);
    QCOMPARE(m_manager->pendingCount(), 0);
}

// The first column is script source, the second the JSON text of calls[0], hence the quotes around
// "none". For [1, 2] the record is [1,2]; had the array been spread into two arguments, it would
// be 1.
void tst_DelayedTaskCalls::argumentIsPassedAsOneValue_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("undefined") << QStringLiteral("undefined") << QStringLiteral("\"none\"");
    QTest::newRow("null") << QStringLiteral("null") << QStringLiteral("\"none\"");
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("empty text") << QStringLiteral("''") << QStringLiteral("\"\"");
    QTest::newRow("array is not spread") << QStringLiteral("[1, 2]") << QStringLiteral("[1,2]");
    QTest::newRow("object") << QStringLiteral("({ a: 1 })") << QStringLiteral("{\"a\":1}");
}

void tst_DelayedTaskCalls::argumentIsPassedAsOneValue()
{
    QFETCH(QString, args);
    QFETCH(QString, recorded);
    evaluate(QStringLiteral("manager.callDelayedTask(0, record, %1)").arg(args));
    QCoreApplication::sendPostedEvents(m_manager, QEvent::MetaCall);
    QCOMPARE(evaluate(QStringLiteral("JSON.stringify(calls[0])")).toString(), recorded);
    // One entry also rules out a callback that is run once per array element.
    QCOMPARE(callCount(), 1);
}

void tst_DelayedTaskCalls::callbackThatIsNoFunctionIsRefused_data()
{
    QTest::addColumn<QString>("callback");
    QTest::newRow("text") << QStringLiteral("'record'");
    QTest::newRow("number") << QStringLiteral("42");
    QTest::newRow("undefined") << QStringLiteral("undefined");
}

void tst_DelayedTaskCalls::callbackThatIsNoFunctionIsRefused()
{
    QFETCH(QString, callback);
    // The expected warning has to be announced before the call, and the test fails if it does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, "callDelayedTask: Invalid callback function provided");
    evaluate(QStringLiteral("manager.callDelayedTask(0, %1)").arg(callback));
    QCOMPARE(m_manager->pendingCount(), 0);
}

void tst_DelayedTaskCalls::throwingCallbackIsReportedWithItsMessage_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("immediate") << 0;
    QTest::newRow("timed") << 20;
}

void tst_DelayedTaskCalls::throwingCallbackIsReportedWithItsMessage()
{
    QFETCH(int, interval);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^callDelayedTask callback error Error: no chart named x")));
    // arg() fills both places of %1, so the two tasks share one interval. The second shows that an
    // exception in the first does not keep later tasks from running.
    evaluate(QStringLiteral("manager.callDelayedTask(%1, function() { throw new Error('no chart named x'); });"
                            "manager.callDelayedTask(%1, record, 'after');")
                 .arg(interval));
    QTRY_COMPARE(callCount(), 1);
    QCOMPARE(evaluate(QStringLiteral("calls[0]")).toString(), QStringLiteral("after"));
    // The task that threw has to leave the pending count as well.
    QTRY_COMPARE(m_manager->pendingCount(), 0);
}

void tst_DelayedTaskCalls::callbackMaySchedulePendingWork()
{
    // The inner task takes 16 so that it waits for a timer. With a shorter interval it would be
    // another posted call, which the same sendPostedEvents() could deliver at once, and the count
    // of 1 below would not hold.
    evaluate(QStringLiteral("manager.callDelayedTask(0, function() {"
                            "  record('outer');"
                            "  manager.callDelayedTask(16, record, 'inner');"
                            "});"));
    QCoreApplication::sendPostedEvents(m_manager, QEvent::MetaCall);
    QCOMPARE(callCount(), 1);
    QCOMPARE(m_manager->pendingCount(), 1);
    QTRY_COMPARE(callCount(), 2);
    QCOMPARE(evaluate(QStringLiteral("calls.join(',')")).toString(), QStringLiteral("outer,inner"));
    QCOMPARE(m_manager->pendingCount(), 0);
}

void tst_DelayedTaskCalls::unknownTaskIsNotPending()
{
    // One real task is pending, so the lookups fail for their id and not because there is nothing
    // to find.
    m_manager->callDelayedTask(0, evaluate(QStringLiteral("record")));
    QVERIFY(!m_manager->isTaskPending(QString()));
    QVERIFY(!m_manager->isTaskPending(QStringLiteral("{00000000-0000-0000-0000-000000000000}")));
    QVERIFY(!evaluate(QStringLiteral("manager.isTaskPending('x')")).toBool());
}

void tst_DelayedTaskCalls::destroyedManagerRunsNothing()
{
    m_manager->callDelayedTask(0, evaluate(QStringLiteral("record")));
    delete m_manager;
    // Without arguments this delivers posted events for all receivers in the thread, so a call
    // posted to an object other than the manager would show up too.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(callCount(), 0);
}

TAMVORIN_TEST_GUILESS_MAIN(tst_DelayedTaskCalls)
#include "tst_delayedtaskcalls.moc"
