#pragma once

#include "applets/measurement/pyrovane/PyrovaneAppletController.h"

namespace TamvorinUi {

class ThermalDisinfectionDataProvider;

// Thermal disinfection on the flow and temperature module: the flow applet's
// units and states with a provider that times the run at or above 70 °C.
// Once the run reaches 3 minutes every pass asks the page to offer finishing
// the measurement (cancelCurrentMeasurement) and sets the notify flag, which
// the module shows; closing the question (isMessageVisible false) and the
// end of the measurement clear it.
class ThermalDisinfectionAppletController : public PyrovaneAppletController
{
    Q_OBJECT
    Q_PROPERTY(bool isMessageVisible READ isMessageVisible WRITE setIsMessageVisible NOTIFY isMessageVisibleChanged)

public:
    static constexpr char ControllerName[] = "ThermalDisinfectionAppletController";

    explicit ThermalDisinfectionAppletController(QObject *parent = nullptr);
    ~ThermalDisinfectionAppletController() override;

    bool isMessageVisible() const { return m_isMessageVisible; }
    ThermalDisinfectionDataProvider *thermalDisinfectionDataProvider() const;

    // PostMeasurement clears the notify flag first.
    void setWorkflowState(WorkflowStateType state) override;

public slots:
    void onStopMeasurementRequested();
    void setIsMessageVisible(bool isMessageVisible);

signals:
    void cancelCurrentMeasurement();
    void isMessageVisibleChanged(bool isMessageVisible);

private:
    bool m_isMessageVisible = false;
};

} // namespace TamvorinUi
