#pragma once

#include <QObject>

namespace TamvorinUi {

// Base of an edition's top-level view: the object that owns the QML engine,
// creates the controllers for QML and loads the root QML file. It tells the
// application controller when the user interface is ready.
class ApplicationViewQml : public QObject
{
    Q_OBJECT
public:
    ApplicationViewQml();
    ~ApplicationViewQml() override;

    // Makes the application visible; main calls it once after construction.
    virtual void show();
    // Reacts to user activity reported through userInteraction.
    virtual void handleUserInteraction(bool userInteraction);
    // The first root object of the loaded root QML file, or null.
    virtual QObject *rootObject() const = 0;

signals:
    // The root QML file has been loaded (emitted once, at the end of the
    // edition view's constructor).
    void uiReady();
    void userInteraction(bool userInteraction);
};

} // namespace TamvorinUi
