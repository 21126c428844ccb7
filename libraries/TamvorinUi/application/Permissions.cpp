/*
 * Default bodies for a platform subclass to override; neither touches the stored state.
 */
#include "Permissions.h"

namespace Tamvorin {

Permissions::~Permissions() = default;

void Permissions::requestPermissions()
{
}

int Permissions::permissionState() const
{
    return 0;
}

} // namespace Tamvorin
