#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerM6150.h"

#include "core/measurement/DeviceDataTypeGroupMap.h"
#include "core/measurement/MeasurementEntity.h"

#include <QList>
#include <QStringList>

namespace TamvorinUi {

class SkarvethDataProvider;

// Controller of the live-data applet of the device line: the values of the
// analyser's "DATA1" replies as data view, charts and exports.
//
// What it adds to the device-line base:
//   - the export formats, chosen by the country of the system locale;
//   - the charts of the measurement application running on the instrument,
//     with the user's axis selection remembered per application
//     ("GraphY1Selections", "GraphY2Selections", "GraphConfigQorbId" in the
//     group "SkarvethAppletController") and restored when it runs again;
//   - the graph-data rows while a measurement runs (SkarvethDataProvider);
//   - measurement polling on, remote-display polling off, when it is shown.
//
// Its two deferred steps (statistics and graph rows shortly after a change of
// the measurement state; the display data once more after the instrument left
// its measurement application) run on the controller's scheduler.
class SkarvethAppletController : public AppletControllerM6150
{
    Q_OBJECT
    Q_PROPERTY(bool isMeasurementMetaDataVisible READ isMeasurementMetaDataVisible WRITE
                   setIsMeasurementMetaDataVisible NOTIFY isMeasurementMetaDataVisibleChanged)

public:
    static constexpr char ControllerName[] = "SkarvethAppletController";
    static constexpr int MetaDataVisibilityDelayMs = 50;
    static constexpr int ApplicationLeftRepublishDelayMs = 1000;

    explicit SkarvethAppletController(QObject *parent = nullptr);
    ~SkarvethAppletController() override;

    // Export formats for a locale name such as "de_DE": PDF and CSV always,
    // "RIR" in Germany, "WinChim" in Austria.
    static QStringList exportFormatNamesForLocale(const QString &localeName);

    // One flag per row of rows (keyed by position 0..n-1): true when the row's
    // data type belongs to a quantity group of either selection list (62 and
    // -1 select nothing).
    static QList<bool> graphRowFlagsFor(const QList<int> &y1Selections, const QList<int> &y2Selections,
                                        const Tamvorin::MeasurementEntityMultiMap &rows,
                                        const Tamvorin::DeviceDataTypeGroupMap &groupMap);

    bool isMeasurementMetaDataVisible() const { return m_isMeasurementMetaDataVisible; }
    QList<bool> graphRowFlags() const { return m_graphRowFlags; }
    bool isStoredSelectionPending() const { return m_storedSelectionPending; }
    SkarvethDataProvider *skarvethDataProvider() const { return m_dataProvider; }

    Q_INVOKABLE void configureGraph() override;
    Q_INVOKABLE void configureGraphFromAxisSelection(QList<int> y1AxisSelections,
                                                     QList<int> y2AxisSelections) override;
    // A measurement that was exported is no longer at risk (willLooseData).
    Q_INVOKABLE int shareMeasurement(QString exportFormatName, QString measurementName = tr("Measurement"),
                                     QString pdfFileName = tr("report"), bool standardReportTitle = true,
                                     QString currentCsvContent = QString(), bool extendedReport = false) override;

public slots:
    void onIsVisibleChanged(bool isVisible);
    // An instrument picked or reconnected while the applet is shown gets the
    // applet's polling mode too.
    void onDeviceChanged() override;
    void onConnectedStatusChanged(bool isDeviceConnected) override;
    void onWorkflowStateChanged(Tamvorin::WorkflowState::WorkflowStateType workflowState,
                                Tamvorin::WorkflowState::WorkflowStateType oldWorkflowState);
    void onCurrentQorbsIdChanged(Tamvorin::QorbsIdType currentQorbsId);
    // Recomputes the graph-row flags from the stored selections and the given
    // rows without handing them on.
    void onChangeMeasurementMetaDataVisibilityConfiguration(Tamvorin::MeasurementEntityMultiMap processedData);
    // Assigns and signals at every call; the statistics and graph rows follow
    // MetaDataVisibilityDelayMs later, by the value in force then.
    void setIsMeasurementMetaDataVisible(bool visible);

signals:
    void isMeasurementMetaDataVisibleChanged(bool isMeasurementMetaDataVisible);

private:
    // Measurement polling on, remote-display polling and raw replies off.
    void applyPollingMode();
    void updateGraphRowFlags(const QList<int> &y1Selections, const QList<int> &y2Selections,
                             const Tamvorin::MeasurementEntityMultiMap &rows);
    void applyGraphRowFlags();
    void onMetaDataVisibilityDue(bool visible);
    // Steps shared by both graph configurations: persist, leave the graph
    // rows outside a measurement, hand the charts on.
    void finishGraphConfiguration(const QList<int> &y1List, const QList<int> &y2List);
    // The first selection of each chart's Y1 and Y2 axis, in chart order.
    void collectFirstSelections(QList<int> &y1List, QList<int> &y2List) const;
    Tamvorin::Scheduler *effectiveScheduler() const;

    SkarvethDataProvider *m_dataProvider = nullptr;
    bool m_storedSelectionPending = false;
    QList<bool> m_graphRowFlags;
    bool m_isMeasurementMetaDataVisible = false;
};

} // namespace TamvorinUi
