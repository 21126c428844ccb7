#pragma once

#include <QObject>

namespace TamvorinApplication {

// The desktop habit that Enter presses the button that has the keyboard focus
// (Qt Quick's buttons answer only Space). Installed on the application, it
// turns Return and Enter pressed on a window whose focused item is a push,
// tool or round button into a press and release of Space on that button, so
// the button shows, toggles and clicks as it does for Space. Repeats of a held
// Enter are swallowed; every other key and every other item is left alone.
class EnterPressesButton : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace TamvorinApplication
