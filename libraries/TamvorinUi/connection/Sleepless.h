#pragma once

#include <memory>

namespace Tamvorin {

// What keeping the computer awake means on one platform.
class SleeplessImpl
{
public:
    virtual ~SleeplessImpl();
    virtual void keepAwake() = 0;
    virtual void allowSleep() = 0;
};

// The desktop keeps its own power settings: an instrument connection does
// not change them.
class SleeplessImplDesktop : public SleeplessImpl
{
public:
    void keepAwake() override;
    void allowSleep() override;
};

// Keeps the computer awake while an instrument is connected, through the
// platform implementation it holds (the desktop one unless replaced).
class Sleepless
{
public:
    Sleepless();
    virtual ~Sleepless();
    Sleepless(const Sleepless &) = delete;
    Sleepless &operator=(const Sleepless &) = delete;

    virtual void keepAwake();
    virtual void allowSleep();

    // True between keepAwake and allowSleep.
    bool isKeptAwake() const { return m_keptAwake; }
    // Replaces the platform implementation (tests count the calls); null
    // restores the desktop one.
    void setImplementation(std::unique_ptr<SleeplessImpl> implementation);

private:
    std::unique_ptr<SleeplessImpl> m_implementation;
    bool m_keptAwake = false;
};

} // namespace Tamvorin
