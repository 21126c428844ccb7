#pragma once

#include "applets/measurement/pyrovane/PyrovaneAppletController.h"

#include <QFuture>

namespace TamvorinUi {

class TemperatureProfileDataProvider;

// The temperature profile of a tapping point on the flow and temperature
// module: the cold-water phase (PreMeasurement) and the hot-water phase
// (Measurement). At 5 litres of a phase the module sounds and the page asks
// to go on (coldWaterPhaseEnd, hotWaterPhaseEnd).
//
// The CSV export holds the cold-water log, taken when the hot-water phase is
// started (generatePreMeasurementCsvContent), before the loggers' text at
// export time. That text is built on the thread pool from copies of the
// logged tables, so the hot-water phase starts at once; sharing waits for it
// only while it is still being built. Settings group
// "TemperatureProfilAppletController".
class TemperatureProfileAppletController : public PyrovaneAppletController
{
    Q_OBJECT

public:
    static constexpr char ControllerName[] = "TemperatureProfilAppletController";
    static constexpr int PhaseEndSound = 15;
    static constexpr int PhaseEndSoundMs = 1250;

    explicit TemperatureProfileAppletController(QObject *parent = nullptr);
    ~TemperatureProfileAppletController() override;

    TemperatureProfileDataProvider *temperatureProfileDataProvider() const;

    // Only in PreMeasurement: starts building the cold-water CSV text of the
    // four loggers as they are now. Elsewhere nothing changes.
    Q_INVOKABLE void generatePreMeasurementCsvContent();
    // The stored cold-water text; waits while it is still being built.
    QString preMeasurementCsvContent() const;
    bool isPreMeasurementCsvContentPending() const;

    // The CSV export starts with the cold-water text instead of currentCsvContent.
    Q_INVOKABLE int shareMeasurement(QString exportFormatName, QString measurementName = tr("Measurement"),
                                     QString pdfFileName = tr("report"), bool standardReportTitle = true,
                                     QString currentCsvContent = QString(), bool extendedReport = false) override;

    // None and Settings drop the cold-water text.
    void setWorkflowState(WorkflowStateType state) override;
    void setUsePreMeasurement(bool usePreMeasurement) override;

public slots:
    void onColdWaterPhaseEnd();
    void onHotWaterPhaseEnd();

signals:
    void coldWaterPhaseEnd();
    void hotWaterPhaseEnd();

private:
    void soundPhaseEnd();

    QFuture<QString> m_preMeasurementCsv;
};

} // namespace TamvorinUi
