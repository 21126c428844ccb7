#include "Sleepless.h"

namespace Tamvorin {

SleeplessImpl::~SleeplessImpl() = default;

void SleeplessImplDesktop::keepAwake()
{
}

void SleeplessImplDesktop::allowSleep()
{
}

Sleepless::Sleepless()
    : m_implementation(std::make_unique<SleeplessImplDesktop>())
{
}

Sleepless::~Sleepless() = default;

void Sleepless::keepAwake()
{
    m_keptAwake = true;
    m_implementation->keepAwake();
}

void Sleepless::allowSleep()
{
    m_keptAwake = false;
    m_implementation->allowSleep();
}

void Sleepless::setImplementation(std::unique_ptr<SleeplessImpl> implementation)
{
    m_implementation = implementation ? std::move(implementation) : std::make_unique<SleeplessImplDesktop>();
}

} // namespace Tamvorin
