#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"

namespace TamvorinUi {

class AnodeTestDataProvider;

// The anode test: the protective current between a water heater's anode and
// its tank, read by the anode tester module, on a gauge that turns green from
// 0.3 mA on, with the verdict as a result row for the report.
class AnodeTestAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(double anodeCurrentVisual READ anodeCurrentVisual WRITE setAnodeCurrentVisual NOTIFY
                   anodeCurrentVisualChanged)
    Q_PROPERTY(bool anodeCurrentValid READ anodeCurrentValid WRITE setAnodeCurrentValid NOTIFY
                   anodeCurrentValidChanged)
    Q_PROPERTY(double anodeCurrent READ anodeCurrent WRITE setAnodeCurrent NOTIFY anodeCurrentChanged)

public:
    static constexpr char ControllerName[] = "AnodeTestAppletController";
    // Full scale of the gauge.
    static constexpr double GaugeMaximum = 4.0;

    explicit AnodeTestAppletController(QObject *parent = nullptr);
    ~AnodeTestAppletController() override;

    // The current (mA) on the gauge's scale 0 to 4: 0 to 0.3 mA fill the
    // first quarter, 0.3 to 60 mA the other three. NaN for no number.
    static double gaugeValue(double currentMa);

    double anodeCurrent() const { return m_anodeCurrent; }
    double anodeCurrentVisual() const { return m_anodeCurrentVisual; }
    bool anodeCurrentValid() const { return m_anodeCurrentValid; }
    void setAnodeCurrent(double current);
    void setAnodeCurrentVisual(double visual);
    void setAnodeCurrentValid(bool valid);

    AnodeTestDataProvider *anodeTestDataProvider() const { return m_anodeTestDataProvider; }

    // The gauge shows the current alone: no minimum and maximum texts.
    void updateMinMaxVisibility() override;
    // Accepting the status (Settings, stepped as from Measurement) records
    // it: the current of that moment makes the one row of the export.
    void incrementWorkflowState(Tamvorin::WorkflowState::WorkflowStateType oldWorkflowState,
                                bool success = true) override;

signals:
    void anodeCurrentVisualChanged();
    void anodeCurrentValidChanged();
    void anodeCurrentChanged();

private:
    void onAnodeCurrentChanged(double current, bool valid);


    AnodeTestDataProvider *m_anodeTestDataProvider = nullptr;
    double m_anodeCurrent = 0.0;
    double m_anodeCurrentVisual = 0.0;
    bool m_anodeCurrentValid = false;
};

} // namespace TamvorinUi
