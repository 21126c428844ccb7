/*
 * Supplies the system's local time through one shared clock object without state, created at first
 * use.
 */
#include "Clock.h"

namespace Tamvorin {

namespace {
class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
} // namespace

Clock::~Clock() = default;

const Clock *Clock::system()
{
    static const SystemClock clock;
    return &clock;
}

} // namespace Tamvorin
