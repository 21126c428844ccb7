/*
 * Gives the base view empty defaults, so an edition overrides only the reactions it needs;
 * rootObject stays pure virtual.
 */
#include "ApplicationViewQml.h"

namespace TamvorinUi {

ApplicationViewQml::ApplicationViewQml()
    : QObject(nullptr)
{
}

ApplicationViewQml::~ApplicationViewQml() = default;

void ApplicationViewQml::show()
{
}

void ApplicationViewQml::handleUserInteraction(bool userInteraction)
{
    Q_UNUSED(userInteraction)
}

} // namespace TamvorinUi
