/*
 * Ties the two phases of the profile to the workflow and carries the cold-water log over into the
 * export. The provider's phase-end signals are passed on to the page with a sound, but only in the
 * state they belong to. The cold-water text is built in the background from a snapshot and held as
 * a future, which sharing reads and a return to None or Settings drops.
 * generatePreMeasurementCsvContent has to be called before the state leaves PreMeasurement, since
 * later calls do nothing.
 */
#include "TemperatureProfileAppletController.h"

#include "TemperatureProfileDataProvider.h"

#include "core/device/DeviceQorbs.h"
#include "core/logger/LoggerExportCsvTask.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace TamvorinUi {

using Tamvorin::WorkflowState;

TemperatureProfileAppletController::TemperatureProfileAppletController(QObject *parent)
    : PyrovaneAppletController(parent, QLatin1String(ControllerName), [](Tamvorin::DeviceProvider *devices) {
        // temperatureProfileDataProvider casts without a check and relies on this factory creating
        // exactly that type.
        return new TemperatureProfileDataProvider(devices, nullptr);
    })
{
    // The cold-water phase runs as PreMeasurement, so the profile needs that state switched on
    // from the start.
    setUsePreMeasurement(true);
    connect(temperatureProfileDataProvider(), &TemperatureProfileDataProvider::coldWaterPhaseEnd, this,
            &TemperatureProfileAppletController::onColdWaterPhaseEnd);
    connect(temperatureProfileDataProvider(), &TemperatureProfileDataProvider::hotWaterPhaseEnd, this,
            &TemperatureProfileAppletController::onHotWaterPhaseEnd);
}

TemperatureProfileAppletController::~TemperatureProfileAppletController() = default;

TemperatureProfileDataProvider *TemperatureProfileAppletController::temperatureProfileDataProvider() const
{
    return static_cast<TemperatureProfileDataProvider *>(pyrovaneDataProvider());
}

void TemperatureProfileAppletController::setUsePreMeasurement(bool usePreMeasurement)
{
    PyrovaneAppletController::setUsePreMeasurement(usePreMeasurement);
}

void TemperatureProfileAppletController::soundPhaseEnd()
{
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs()) {
        // The current status is read, changed in the sound alone and written back, so its other
        // settings survive.
        Tamvorin::BcmStatus status = module->bcmStatus();
        status.setSound(PhaseEndSound);
        module->writeBcmStatus(status);
    }
    scheduleBcmUpdate(PhaseEndSoundMs);
}

void TemperatureProfileAppletController::onColdWaterPhaseEnd()
{
    // A signal that arrives in another state is dropped entirely, with neither question nor sound.
    if (workflowState() != WorkflowState::PreMeasurement)
        return;
    emit coldWaterPhaseEnd();
    soundPhaseEnd();
}

void TemperatureProfileAppletController::onHotWaterPhaseEnd()
{
    if (workflowState() != WorkflowState::Measurement)
        return;
    emit hotWaterPhaseEnd();
    soundPhaseEnd();
}

void TemperatureProfileAppletController::generatePreMeasurementCsvContent()
{
    if (workflowState() != WorkflowState::PreMeasurement)
        return;
    Tamvorin::DataProvider *provider = dataProvider();
    // Copies share the tables' lists: the loggers go on writing into their own.
    const Tamvorin::LoggedDataType values = provider->dataLogger()->loggedData();
    const Tamvorin::LoggedDataType minimum = provider->minimumDataLogger()->loggedData();
    const Tamvorin::LoggedDataType maximum = provider->maximumDataLogger()->loggedData();
    const Tamvorin::LoggedDataType average = provider->averageDataLogger()->loggedData();
    // The job owns its four copies and touches neither the loggers nor this object. A second call
    // replaces the future; a job already running finishes, but its text is no longer reachable
    // from here.
    m_preMeasurementCsv = QtConcurrent::run(QThreadPool::globalInstance(), [values, minimum, maximum, average]() {
        return Tamvorin::LoggerExportCsvTask::createCsvContent(values, minimum, maximum, average, true,
                                                               QLatin1Char(';'));
    });
}

bool TemperatureProfileAppletController::isPreMeasurementCsvContentPending() const
{
    // False both before a text was ever requested and once it is ready, so it does not tell
    // whether there is one.
    return m_preMeasurementCsv.isValid() && !m_preMeasurementCsv.isFinished();
}

QString TemperatureProfileAppletController::preMeasurementCsvContent() const
{
    // A default-constructed future has no result to wait for, so it must be caught here. Otherwise
    // result() blocks the calling thread until the job is done, and leaves the text in place for
    // further exports.
    if (!m_preMeasurementCsv.isValid())
        return QString();
    return m_preMeasurementCsv.result();
}

int TemperatureProfileAppletController::shareMeasurement(QString exportFormatName, QString measurementName,
                                                         QString pdfFileName, bool standardReportTitle,
                                                         QString currentCsvContent, bool extendedReport)
{
    Q_UNUSED(currentCsvContent)
    return PyrovaneAppletController::shareMeasurement(exportFormatName, measurementName, pdfFileName,
                                                      standardReportTitle, preMeasurementCsvContent(),
                                                      extendedReport);
}

void TemperatureProfileAppletController::setWorkflowState(WorkflowStateType state)
{
    // Measurement and PostMeasurement keep the text, as it is needed when the finished profile is
    // shared.
    if (state == WorkflowState::None || state == WorkflowState::Settings)
        m_preMeasurementCsv = QFuture<QString>();
    PyrovaneAppletController::setWorkflowState(state);
}

} // namespace TamvorinUi
