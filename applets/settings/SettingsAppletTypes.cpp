/*
 * Passes six controller classes to registerAppletTypes in a single call; a new one needs its
 * header included here and its name added to the template arguments.
 */
#include "applets/settings/SettingsAppletTypes.h"

#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"

#include "applets/settings/customerdb/CustomerDbSkarvethAppletController.h"
#include "applets/settings/dataconsole/DataConsoleAppletController.h"
#include "applets/settings/fwupdateesp32/FwUpdateEsp32BasedDevicesAppletController.h"
#include "applets/settings/fwupdatem6150/FwUpdateM6150AppletController.h"
#include "applets/settings/fwupdatem7250/FwUpdateM7250AppletController.h"
#include "applets/settings/fwupdateqorbs/FwUpdateQorbsModuleAppletController.h"

namespace TamvorinUi {

void registerSettingsAppletTypes()
{
    // A class left out of this list still compiles; it is simply not registered by this call.
    registerAppletTypes<CustomerDbSkarvethAppletController, DataConsoleAppletController,
                        FwUpdateQorbsModuleAppletController, FwUpdateM6150AppletController,
                        FwUpdateEsp32BasedDevicesAppletController, FwUpdateM7250AppletController>();
}

} // namespace TamvorinUi
