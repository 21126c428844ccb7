/*
 * Turns the provider's request to stop into a question for the page and a notify flag, and decides
 * when that flag goes out again. The request does not end the measurement itself; the workflow
 * changes only through setWorkflowState. The flag is cleared by closing the question or by
 * entering PostMeasurement, whichever comes first.
 */
#include "ThermalDisinfectionAppletController.h"

#include "ThermalDisinfectionDataProvider.h"

namespace TamvorinUi {

ThermalDisinfectionAppletController::ThermalDisinfectionAppletController(QObject *parent)
    : PyrovaneAppletController(parent, QLatin1String(ControllerName), [](Tamvorin::DeviceProvider *devices) {
        return new ThermalDisinfectionDataProvider(devices, nullptr);
    })
{
    connect(thermalDisinfectionDataProvider(), &ThermalDisinfectionDataProvider::stopMeasurementRequested, this,
            &ThermalDisinfectionAppletController::onStopMeasurementRequested);
    // The stored expert mode is restored at construction and is off when nothing was saved.
    setExpertMode(settingsGroup().value(QLatin1String(KeyExpertMode), false).toBool());
}

ThermalDisinfectionAppletController::~ThermalDisinfectionAppletController() = default;

ThermalDisinfectionDataProvider *ThermalDisinfectionAppletController::thermalDisinfectionDataProvider() const
{
    return static_cast<ThermalDisinfectionDataProvider *>(pyrovaneDataProvider());
}

void ThermalDisinfectionAppletController::onStopMeasurementRequested()
{
    emit cancelCurrentMeasurement();
    setIsNotify(true);
}

void ThermalDisinfectionAppletController::setIsMessageVisible(bool isMessageVisible)
{
    // Only a real change from visible to hidden clears the flag; hiding a question that is not
    // shown leaves it alone.
    if (isMessageVisible == m_isMessageVisible)
        return;
    m_isMessageVisible = isMessageVisible;
    emit isMessageVisibleChanged(isMessageVisible);
    if (!isMessageVisible)
        setIsNotify(false);
}

void ThermalDisinfectionAppletController::setWorkflowState(WorkflowStateType state)
{
    if (state == Tamvorin::WorkflowState::PostMeasurement)
        setIsNotify(false);
    PyrovaneAppletController::setWorkflowState(state);
}

} // namespace TamvorinUi
