#include "AppletControllerServices.h"

namespace TamvorinUi {

namespace {
// Set once at start-up in the GUI thread and read there only.
MeasurementDataControllerInterface *s_measurementDataController = nullptr;
ProjectSelectionInterface *s_projectSelection = nullptr;
} // namespace

void AppletControllerServices::setMeasurementDataController(MeasurementDataControllerInterface *controller)
{
    s_measurementDataController = controller;
}

MeasurementDataControllerInterface *AppletControllerServices::measurementDataController()
{
    return s_measurementDataController;
}

void AppletControllerServices::setProjectSelection(ProjectSelectionInterface *selection)
{
    s_projectSelection = selection;
}

ProjectSelectionInterface *AppletControllerServices::projectSelection()
{
    return s_projectSelection;
}

} // namespace TamvorinUi
