#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace TamvorinUi {

// Finishes at once the items the QML engine is still making asynchronously
// (asynchronous loaders, list delegates made ahead of the view). A part of
// the window destroyed while one of its items is still being made leaves the
// engine counting a creation that never ends: from then on the engine holds
// back every binding error of the program, and it warns when it goes. Who
// destroys a large part of the window (an applet, the window itself)
// finishes the pending items first.
//
// QML: the singleton PendingCreations of the module TamvorinUi.Services.
class PendingCreations : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Finishes the pending items of this object's engine; returns how many
    // were pending.
    Q_INVOKABLE int finish();

    static int finish(QQmlEngine *engine);
};

} // namespace TamvorinUi
