/*
 * Shows the current reported by the data provider on a gauge and records it when the user accepts
 * the status. The provider's signal leads to onAnodeCurrentChanged, which maps the current to the
 * gauge scale and passes it on through setters that signal only real changes. On acceptance,
 * incrementWorkflowState logs the last sample first and then hands over to the base class.
 */
#include "AnodeTestAppletController.h"

#include "AnodeTestDataProvider.h"

#include "core/logger/DataLogger.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace TamvorinUi {

AnodeTestAppletController::AnodeTestAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
{
    setObjectName(QLatin1String(ControllerName));
    m_anodeTestDataProvider = adoptDataProvider(new AnodeTestDataProvider(deviceProvider(), nullptr));
    connect(m_anodeTestDataProvider, &AnodeTestDataProvider::anodeCurrentChanged, this,
            &AnodeTestAppletController::onAnodeCurrentChanged);

    setCompatibleDeviceTypes({QStringLiteral("610")});
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});
}

AnodeTestAppletController::~AnodeTestAppletController() = default;

double AnodeTestAppletController::gaugeValue(double currentMa)
{
    // Negative currents rest at zero like no current.
    if (currentMa <= 0.0)
        return 0.0;
    if (currentMa < AnodeTestDataProvider::MinimumCurrentMa)
        return 3.33 * currentMa - 0.002;
    // The steep first line ends near 1 at 0.3 mA and this flatter one takes over there: 0.3 mA
    // gives about 1.005 and 10 mA about 1.49.
    if (currentMa < 60.0)
        return 0.0502 * currentMa + 0.9895;
    if (currentMa >= 60.0)
        return GaugeMaximum;
    // Reached only by NaN, for which all the comparisons above are false.
    return std::numeric_limits<double>::quiet_NaN();
}

void AnodeTestAppletController::onAnodeCurrentChanged(double current, bool valid)
{
    const double visual = gaugeValue(current);
    // Without a usable position the gauge keeps its previous one.
    if (!std::isnan(visual))
        setAnodeCurrentVisual(visual);
    setAnodeCurrent(current);
    setAnodeCurrentValid(valid);
}

void AnodeTestAppletController::setAnodeCurrent(double current)
{
    // The tolerance is relative, so a step between exactly 0 and another value counts as a change,
    // however small it is.
    if (qFuzzyCompare(m_anodeCurrent, current))
        return;
    m_anodeCurrent = current;
    emit anodeCurrentChanged();
}

void AnodeTestAppletController::setAnodeCurrentVisual(double visual)
{
    if (qFuzzyCompare(m_anodeCurrentVisual, visual))
        return;
    m_anodeCurrentVisual = visual;
    emit anodeCurrentVisualChanged();
}

void AnodeTestAppletController::setAnodeCurrentValid(bool valid)
{
    if (m_anodeCurrentValid == valid)
        return;
    m_anodeCurrentValid = valid;
    emit anodeCurrentValidChanged();
}

void AnodeTestAppletController::incrementWorkflowState(Tamvorin::WorkflowState::WorkflowStateType oldWorkflowState,
                                                       bool success)
{
    // The old state passed in is Measurement while the controller itself is still in Settings;
    // this combination marks the acceptance. Other steps go straight to the base class.
    const bool accepting = success && isVisible() && oldWorkflowState == Tamvorin::WorkflowState::Measurement
        && workflowState() == Tamvorin::WorkflowState::Settings;
    if (!accepting) {
        AppletControllerQorbs::incrementWorkflowState(oldWorkflowState, success);
        return;
    }
    // Without a graph nothing else starts the value logger: it logs the last
    // sample, the values shown when the status was accepted, and stops.
    Tamvorin::DataLogger *logger = m_anodeTestDataProvider->dataLogger();
    logger->reset();
    // The current; its verdict is a text, shown beside it on the share page.
    const Tamvorin::MeasurementEntityMultiMap shown = m_anodeTestDataProvider->currentData();
    // Without a current no value is configured for logging.
    if (shown.contains(0))
        logger->addLoggedConfiguration(shown.value(0).description);
    logger->startLogging();
    logger->updateWithLastData();
    logger->stopLogging();
    // Called after logging has stopped, so the record is complete before the workflow moves on.
    AppletControllerQorbs::incrementWorkflowState(oldWorkflowState, success);
}

void AnodeTestAppletController::updateMinMaxVisibility()
{
}

} // namespace TamvorinUi
