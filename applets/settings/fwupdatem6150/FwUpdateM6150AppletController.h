#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"

namespace TamvorinUi {

// Controller of the firmware-update entry of the Skarveth device line; the
// entry has no workflow of its own yet, so the controller adds nothing.
class FwUpdateM6150AppletController : public AppletControllerQorbs
{
    Q_OBJECT
public:
    // The name of its settings group.
    static constexpr char ControllerName[] = "FwUpdateM6150AppletController";

    explicit FwUpdateM6150AppletController(QObject *parent = nullptr)
        : AppletControllerQorbs(parent)
    {
        setObjectName(QLatin1String(ControllerName));
    }
};

} // namespace TamvorinUi
