#pragma once

#include <QDateTime>

namespace Tamvorin {

// Where devices take "now" from: their refresh due times and the time stamps of
// the values they build. Tests put a clock here that moves with their scheduler,
// so that no test waits for a refresh interval.
class Clock
{
public:
    virtual ~Clock();

    // The current local date and time.
    virtual QDateTime now() const = 0;

    // The wall clock the program uses.
    static const Clock *system();
};

} // namespace Tamvorin
