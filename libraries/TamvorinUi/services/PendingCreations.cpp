#include "PendingCreations.h"

#include <QQmlEngine>
#include <QQmlIncubationController>

namespace TamvorinUi {

int PendingCreations::finish()
{
    return finish(qmlEngine(this));
}

int PendingCreations::finish(QQmlEngine *engine)
{
    QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr;
    if (!incubation)
        return 0;
    const int pending = incubation->incubatingObjectCount();
    // In slices, so that an item that never finishes cannot hold the program.
    for (int round = 0; round < 100 && incubation->incubatingObjectCount() > 0; ++round)
        incubation->incubateFor(20);
    return pending;
}

} // namespace TamvorinUi
