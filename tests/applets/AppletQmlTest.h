#pragma once

// The generic Qt Quick Test runner of the applets (appletqmltestmain.cpp,
// tamvorin_add_applet_qml_test): a test's own helpers for QML join it with a
// static set-up step in one of the test's sources,
//
//   static const TamvorinTest::AppletQmlTestSetUp setUp([](QQmlEngine *engine) { … });
//
// run when the engine is there, after the program's types are registered.

class QQmlEngine;

namespace TamvorinTest {

class AppletQmlTestSetUp
{
public:
    using Step = void (*)(QQmlEngine *engine);
    explicit AppletQmlTestSetUp(Step step);

    // Runs every registered step, in the order they were registered.
    static void runAll(QQmlEngine *engine);
};

} // namespace TamvorinTest
