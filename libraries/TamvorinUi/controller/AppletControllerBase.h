#pragma once

#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/dataview/DataViewInterface.h"
#include "libraries/TamvorinUi/dataview/EditableDataViewInterface.h"

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"
#include "core/device/DeviceProvider.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/MeasurementValueDescription.h"
#include "core/measurement/SelectableDevice.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Tamvorin {
class Clock;
class Device;
class DeviceData;
class DeviceM6150Extended;
class DeviceQorbs;
class Scheduler;
} // namespace Tamvorin

namespace TamvorinUi {

class ApplicationControllerInterface;
class FileShareService;
class ChartConfigurationDataCollection;
class ChartConfigurationType;
class SignalDebouncer;

// The central object of every applet: binds the applet to the current
// instrument (connected, compatible, delivering header data and values),
// owns its data provider, data views and chart configuration, runs its guided
// measurement through the workflow states, carries the status flags its pages
// and the sensor modules show, keeps its graph settings, exports and shares
// the measurement and writes the raw-value log.
//
// Settings live in the group named by objectName(). The name is
// "DefaultAppletController" until an applet's constructor renames the
// controller after its class; while it contains "DefaultAppletController"
// nothing is written to the settings store.
//
// Seams (set by the application, see ApplicationControllerInterface and
// AppletControllerServices): the application controller (extended mode, data
// folder, reports, sharing), the measurement data controller and project
// selection of the project data, the logged-data parser of the data-logger
// applets (setLoggedDataParser). Time: setScheduler (debounces, delayed work)
// and setClock (raw-value log and export names).
//
// Everything runs in the GUI thread except the writing of the raw-value log.
class AppletControllerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::SelectableDevice::SelectableDeviceType compatibleSelectableDevice READ
                   compatibleSelectableDevice WRITE setCompatibleSelectableDevice NOTIFY
                       compatibleSelectableDeviceChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE setIsVisible NOTIFY isVisibleChanged)
    Q_PROPERTY(bool isRunning READ isRunning WRITE setIsRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isHold READ isHold WRITE setIsHold NOTIFY isHoldChanged)
    Q_PROPERTY(bool willLooseData READ willLooseData WRITE setWillLooseData NOTIFY willLooseDataChanged)
    Q_PROPERTY(bool isPreError READ isPreError WRITE setIsPreError NOTIFY isPreErrorChanged)
    Q_PROPERTY(bool isError READ isError WRITE setIsError NOTIFY isErrorChanged)
    Q_PROPERTY(bool isAlarm READ isAlarm WRITE setIsAlarm NOTIFY isAlarmChanged)
    Q_PROPERTY(bool isNotify READ isNotify WRITE setIsNotify NOTIFY isNotifyChanged)
    Q_PROPERTY(bool expertMode READ expertMode WRITE assignExpertMode NOTIFY expertModeChanged)
    Q_PROPERTY(bool isConnected READ isConnected WRITE setIsConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(bool hasDeviceData READ hasDeviceData WRITE setHasDeviceData NOTIFY hasDeviceDataChanged)
    Q_PROPERTY(bool isCompatible READ isCompatible WRITE setIsCompatible NOTIFY isCompatibleChanged)
    Q_PROPERTY(bool hasMeasurementData READ hasMeasurementData WRITE setHasMeasurementData NOTIFY
                   hasMeasurementDataChanged)
    Q_PROPERTY(bool useLocalDeviceProvider READ useLocalDeviceProvider CONSTANT)
    Q_PROPERTY(QStringList compatibleDeviceNames READ compatibleDeviceNames WRITE setCompatibleDeviceNames NOTIFY
                   compatibleDeviceNamesChanged)
    Q_PROPERTY(QString deviceTypeId READ deviceTypeId NOTIFY deviceTypeIdChanged)
    Q_PROPERTY(QVariant dataViewInterface READ dataViewInterfaceVariant CONSTANT)
    Q_PROPERTY(QVariant editableDataViewInterface READ editableDataViewInterfaceVariant CONSTANT)
    Q_PROPERTY(bool useEditableDataMode READ useEditableDataMode WRITE setUseEditableDataMode NOTIFY
                   useEditableDataModeChanged)
    Q_PROPERTY(bool showEditableDataView READ showEditableDataView WRITE setShowEditableDataView NOTIFY
                   showEditableDataViewChanged)
    Q_PROPERTY(bool isExternalLoggerUsed READ isExternalLoggerUsed WRITE setIsExternalLoggerUsed NOTIFY
                   isExternalLoggerUsedChanged)
    Q_PROPERTY(qulonglong currentMeasurementTime READ currentMeasurementTime WRITE setCurrentMeasurementTime NOTIFY
                   currentMeasurementTimeChanged)
    Q_PROPERTY(QVariant chartConfiguration READ chartConfigurationVariant NOTIFY chartConfigurationChanged)
    Q_PROPERTY(QVariant chartSettings READ chartSettingsVariant NOTIFY chartSettingsChanged)
    Q_PROPERTY(QList<TamvorinUi::ChartSettingsType *> chartSettingsList READ chartSettingsList NOTIFY
                   chartSettingsListChanged)
    Q_PROPERTY(bool isGraphAdvancedModeActive READ isGraphAdvancedModeActive WRITE setIsGraphAdvancedModeActive
                   NOTIFY isGraphAdvancedModeActiveChanged)
    Q_PROPERTY(int graphMaxMeasurementValues READ graphMaxMeasurementValues WRITE setGraphMaxMeasurementValues
                   NOTIFY graphMaxMeasurementValuesChanged)
    Q_PROPERTY(int graphMeasurementTimeInterval READ graphMeasurementTimeInterval WRITE
                   setGraphMeasurementTimeInterval NOTIFY graphMeasurementTimeIntervalChanged)
    Q_PROPERTY(double graphMinRangeX READ graphMinRangeX WRITE setGraphMinRangeX NOTIFY graphMinRangeXChanged)
    Q_PROPERTY(double graphMaxRangeX READ graphMaxRangeX WRITE setGraphMaxRangeX NOTIFY graphMaxRangeXChanged)
    Q_PROPERTY(double graphMinX READ graphMinX WRITE setGraphMinX NOTIFY graphMinXChanged)
    Q_PROPERTY(double graphMaxX READ graphMaxX WRITE setGraphMaxX NOTIFY graphMaxXChanged)
    Q_PROPERTY(bool isCustomerSignatureRequested READ isCustomerSignatureRequested WRITE
                   setIsCustomerSignatureRequested NOTIFY isCustomerSignatureRequestedChanged)
    Q_PROPERTY(QStringList exportFormatNames READ exportFormatNames WRITE setExportFormatNames NOTIFY
                   exportFormatNamesChanged)
    Q_PROPERTY(QString currentExportFormatName READ currentExportFormatName NOTIFY currentExportFormatNameChanged)
    Q_PROPERTY(bool enableReportTableLayout READ enableReportTableLayout NOTIFY enableReportTableLayoutChanged)
    Q_PROPERTY(QString exportErrorText READ exportErrorText NOTIFY exportErrorTextChanged)
    // The offered formats whose producer exists in this program (a PDF
    // report needs the report renderer, RIR and WinChim the data converter),
    // in the order of exportFormatNames; and the format an export uses: the
    // chosen one while it can be made, else the first that can.
    Q_PROPERTY(QStringList availableExportFormatNames READ availableExportFormatNames NOTIFY exportOfferChanged)
    Q_PROPERTY(QString effectiveExportFormatName READ effectiveExportFormatName NOTIFY exportOfferChanged)
    // Where the last export put its file; empty before one and after a
    // failed one.
    Q_PROPERTY(QString lastExportPath READ lastExportPath NOTIFY lastExportPathChanged)
    Q_PROPERTY(Tamvorin::WorkflowState::WorkflowStateType workflowState READ workflowState NOTIFY workflowStateChanged)
    Q_PROPERTY(bool usePreMeasurement READ usePreMeasurement WRITE setUsePreMeasurement NOTIFY usePreMeasurementChanged)

public:
    using WorkflowStateType = Tamvorin::WorkflowState::WorkflowStateType;
    using SelectableDeviceType = Tamvorin::SelectableDevice::SelectableDeviceType;

    static constexpr int DefaultGraphMaxMeasurementValues = 28800;
    static constexpr int DefaultGraphMeasurementTimeIntervalSeconds = 1;
    // Quiet time after the last change of the channels before the charts take them.
    static constexpr int AvailableConfigurationDebounceMs = 1000;
    // Measurement updates without usable data that are tolerated; the next one ends the data.
    static constexpr int ToleratedEmptyMeasurementUpdates = 2;

    // Export results of shareMeasurement.
    enum ShareResult {
        ShareDone = 0,
        ShareFormatNotImplemented = 1, // also: the export cannot be done (see exportErrorText)
        ShareWithoutMeasurementData = 2,
        ShareFileNotWritten = 3,
        // The file was made, but the desktop could not show it (a warning).
        ShareMadeButNotShown = ShareWithoutMeasurementData,
    };
    Q_ENUM(ShareResult)

    // Settings keys of the controller's group.
    static constexpr char KeyGraphAdvancedModeActive[] = "GraphAdvancedModeActive";
    static constexpr char KeyGraphMaxMeasurementValues[] = "GraphMaxMeasurementValues";
    static constexpr char KeyGraphMeasurementTimeInterval[] = "GraphMeasurementTimeInterval";
    static constexpr char KeyGraphMinRangeX[] = "GraphMinRangeX";
    static constexpr char KeyGraphMaxRangeX[] = "GraphMaxRangeX";
    static constexpr char KeyGraphMinX[] = "GraphMinX";
    static constexpr char KeyGraphMaxX[] = "GraphMaxX";
    static constexpr char KeyIsCustomerSignatureRequested[] = "IsCustomerSignatureRequested";
    static constexpr char KeyExportFormatName[] = "ExportFormatName";
    static constexpr char KeyExpertMode[] = "ExpertMode";

    // File names in the application data folder.
    static constexpr char CsvExportFileName[] = "logged_data_tmp.csv";
    static constexpr char RawValueLogSuffix[] = "rawvaluelog.csv";

    // Without a local device provider the application-wide one
    // (DeviceProviderSingleton) is used; it must be set.
    explicit AppletControllerBase(bool useLocalDeviceProvider = false, QObject *parent = nullptr);
    ~AppletControllerBase() override;

    // --- properties ----------------------------------------------------------
    SelectableDeviceType compatibleSelectableDevice() const { return m_compatibleSelectableDevice; }
    bool isVisible() const { return m_isVisible; }
    bool isRunning() const { return m_isRunning; }
    bool isHold() const { return m_isHold; }
    bool willLooseData() const { return m_willLooseData; }
    bool isPreError() const { return m_isPreError; }
    bool isError() const { return m_isError; }
    bool isAlarm() const { return m_isAlarm; }
    bool isNotify() const { return m_isNotify; }
    bool expertMode() const { return m_expertMode; }
    bool isConnected() const { return m_isConnected; }
    bool hasDeviceData() const { return m_hasDeviceData; }
    bool isCompatible() const { return m_isCompatible; }
    bool hasMeasurementData() const { return m_hasMeasurementData; }
    bool useLocalDeviceProvider() const { return m_useLocalDeviceProvider; }
    QStringList compatibleDeviceNames() const { return m_compatibleDeviceNames; }
    // The current device's type code, read at each call.
    QString deviceTypeId() const;
    QVariant dataViewInterfaceVariant();
    QVariant editableDataViewInterfaceVariant();
    bool useEditableDataMode() const { return m_useEditableDataMode; }
    bool showEditableDataView() const { return m_showEditableDataView; }
    bool isExternalLoggerUsed() const { return m_isExternalLoggerUsed; }
    qulonglong currentMeasurementTime() const { return m_currentMeasurementTime; }
    QVariant chartConfigurationVariant() const;
    QVariant chartSettingsVariant() const;
    QList<ChartSettingsType *> chartSettingsList() const;
    // The graph properties read the settings store at each read (unless the
    // name is the default one) and cache what they read.
    bool isGraphAdvancedModeActive() const;
    int graphMaxMeasurementValues() const;
    int graphMeasurementTimeInterval() const;
    double graphMinRangeX() const;
    double graphMaxRangeX() const;
    double graphMinX() const;
    double graphMaxX() const;
    bool isCustomerSignatureRequested() const;
    QStringList exportFormatNames() const { return m_exportFormatNames; }
    QString currentExportFormatName() const { return m_currentExportFormatName; }
    bool enableReportTableLayout() const { return m_enableReportTableLayout; }
    QString exportErrorText() const { return m_exportErrorText; }
    QStringList availableExportFormatNames() const;
    QString effectiveExportFormatName() const;
    QString lastExportPath() const { return m_lastExportPath; }
    // Whether a file of the format can be made now; applets that add
    // formats extend it.
    virtual bool isExportFormatAvailable(const QString &exportFormatName) const;
    WorkflowStateType workflowState() const { return m_workflowState; }
    bool usePreMeasurement() const { return m_usePreMeasurement; }

    // Plain state setters: assign and signal only when the value changes.
    void setCompatibleSelectableDevice(SelectableDeviceType device);
    void setIsRunning(bool isRunning);
    void setWillLooseData(bool willLooseData);
    void setIsPreError(bool isPreError);
    void setIsError(bool isError);
    void setIsAlarm(bool isAlarm);
    void setIsNotify(bool isNotify);
    // The property write: assigns and signals when changed, stores nothing.
    void assignExpertMode(bool expertMode);
    void setIsConnected(bool isConnected);
    void setHasDeviceData(bool hasDeviceData);
    void setIsCompatible(bool isCompatible);
    void setHasMeasurementData(bool hasMeasurementData);
    void setCompatibleDeviceNames(const QStringList &names);
    void setCurrentMeasurementTime(qulonglong time);
    void setExportFormatNames(const QStringList &names);
    // Offers these export formats and takes back the choice stored under this
    // controller's settings name (set the name first); a stored format that
    // is not offered here stays stored, and the default is chosen meanwhile.
    void offerExportFormats(const QStringList &names, const QString &defaultName = QStringLiteral("PDF"));

    // Becoming visible starts the applet's work (workflow, statistics, chart
    // channels); becoming invisible ends it.
    void setIsVisible(bool visible);
    // Holds or releases the data provider and the data views.
    void setIsHold(bool hold);
    // Editing always happens on held data: switches hold and editing together.
    void setUseEditableDataMode(bool on);
    // Binds the editable data view to the data provider (on) or unbinds it.
    void setShowEditableDataView(bool on);

    // Graph properties: stored (unless the name is the default one), assigned
    // and signalled at every write, also with an unchanged value.
    void setIsGraphAdvancedModeActive(bool active);
    void setGraphMaxMeasurementValues(int values);
    // Also sets the value logger's interval to that many seconds.
    void setGraphMeasurementTimeInterval(int seconds);
    void setGraphMinRangeX(double value);
    void setGraphMaxRangeX(double value);
    void setGraphMinX(double value);
    void setGraphMaxX(double value);
    void setIsCustomerSignatureRequested(bool requested);

    // --- virtual operations ----------------------------------------------------
    // Header data of the controller's own device data provider; null without one.
    virtual Tamvorin::DeviceData *deviceData();
    // Moves the workflow on: see the transition table in the source.
    virtual void setWorkflowState(WorkflowStateType state);
    virtual bool isCompatibleDevice();
    virtual void updateMinMaxVisibility();
    virtual void updateAverageVisibility();

    // --- for derived controllers -------------------------------------------------
    ApplicationControllerInterface *applicationController() const;
    // The same object as a QObject (for its own signals); null without one.
    QObject *applicationControllerObject() const
    {
        return applicationController() ? m_applicationControllerObject.data() : nullptr;
    }
    Tamvorin::DeviceProvider *deviceProvider() const { return m_deviceProvider; }
    Tamvorin::DataProvider *dataProvider() const { return m_dataProvider; }
    ChartConfigurationType *chartConfigurationType() const { return m_chartConfiguration; }
    ChartSettingsType *chartSettingsType() const { return m_chartSettings; }
    ChartConfigurationDataCollection *chartConfigurationDataCollection() const { return m_chartConfigurationDataCollection; }
    ChartConfigurationDataCollection *defaultChartConfigurationDataCollection() const
    {
        return m_defaultChartConfigurationDataCollection;
    }
    Tamvorin::Device *currentDevice() const;
    Tamvorin::DeviceQorbs *currentDeviceQorbs() const;
    Tamvorin::DeviceM6150Extended *currentDeviceM6150() const;

    // Takes the provider over; the previous one is deleted.
    void setDataProvider(Tamvorin::DataProvider *dataProvider);
    // The applet's own data provider, made by the applet and owned from here
    // on (the base deletes it); handed back typed, for the applet's member.
    template <typename Provider>
    Provider *adoptDataProvider(Provider *provider)
    {
        setDataProvider(provider);
        return provider;
    }
    // Takes the configuration over and wires it; the previous one is deleted.
    void setChartConfigurationType(ChartConfigurationType *configuration);
    void setMinimumVisibleList(const QList<bool> &list);
    void setMaximumVisibleList(const QList<bool> &list);
    void setAverageVisibleList(const QList<bool> &list);

    // The logged-data parser of the data-logger and device-memory applets
    // (the base never uses it). The controller becomes its parent and deletes
    // the previous one.
    void setLoggedDataParser(QObject *parser);
    template <class Parser>
    Parser *loggedDataParser() const
    {
        return qobject_cast<Parser *>(m_loggedDataParser.data());
    }

    // Writes the raw-value log of the data provider's raw-value table now (in
    // the caller's thread). Returns the path written, empty when no file was written.
    QString writeRawValueLog();
    // Whether finished measurements write the raw-value log: an application
    // controller in the extended mode of kind 1.
    bool isRawValueLogActive() const;

    // Time seams. The scheduler runs the debounces and delayed work of the
    // controller and its charts; the clock gives "now" to file names and titles.
    virtual void setScheduler(Tamvorin::Scheduler *scheduler);
    Tamvorin::Scheduler *scheduler() const { return m_scheduler; }
    void setClock(const Tamvorin::Clock *clock);
    const Tamvorin::Clock *clock() const { return m_clock; }

    // --- invokable from QML ----------------------------------------------------
    // Keeps the object when it implements ApplicationControllerInterface, else null.
    Q_INVOKABLE void setApplicationController(QVariant applicationControllerVariant);
    // Assigns, signals and stores "ExpertMode".
    Q_INVOKABLE virtual void setExpertMode(bool expertMode);
    Q_INVOKABLE virtual void setIsExternalLoggerUsed(bool isExternalLoggerUsed);
    virtual void setUsePreMeasurement(bool usePreMeasurement);
    // A null ChartSettingsType pointer for an index outside the list.
    Q_INVOKABLE QVariant getChartSettingsFromList(int index) const;
    // Entry i of each list is the channel of chart i's Y1/Y2 axis (-1: none).
    Q_INVOKABLE virtual void configureGraphFromAxisSelection(QList<int> y1AxisSelections,
                                                             QList<int> y2AxisSelections);
    // Applets build their default charts here; nothing in the base.
    Q_INVOKABLE virtual void configureGraph();
    Q_INVOKABLE void resetMinMax();
    Q_INVOKABLE void resetAvg();
    Q_INVOKABLE virtual void incrementWorkflowState(Tamvorin::WorkflowState::WorkflowStateType oldWorkflowState,
                                                    bool success = true);
    Q_INVOKABLE virtual void incrementCurrentWorkflowState(bool success = true);
    Q_INVOKABLE void setProjectManagementValues(bool show, Tamvorin::DataProvider *appletDataProvider);
    Q_INVOKABLE virtual void setCurrentExportFormatName(QString exportFormatName);
    Q_INVOKABLE virtual void setEnableReportTableLayout(bool enable);
    // "PDF" (also "pdf", "Pdf"): the report; "CSV": the logged series. Returns a ShareResult.
    Q_INVOKABLE virtual int shareMeasurement(QString exportFormatName, QString measurementName = tr("Measurement"),
                                             QString pdfFileName = tr("report"), bool standardReportTitle = true,
                                             QString currentCsvContent = QString(), bool extendedReport = false);
    Q_INVOKABLE virtual void setExportErrorText(QString exportErrorText);
    // Shows the folder of the last export in the file manager; false (and
    // the reason as export error text) when that cannot be done.
    Q_INVOKABLE bool openLastExportFolder();

public slots:
    virtual void onDeviceChanged();
    virtual void onConnectedStatusChanged(bool isDeviceConnected);
    virtual void onDeviceDataChanged(Tamvorin::MeasurementEntityMultiHash deviceData);
    virtual void onMeasurementDataChanged(Tamvorin::MeasurementEntityMultiHash measurementData);
    virtual void onCurrentUnitChanged();
    virtual void onRequestIncrementWorkflowState();

signals:
    void compatibleSelectableDeviceChanged(Tamvorin::SelectableDevice::SelectableDeviceType compatibleSelectableDevice);
    void isVisibleChanged(bool isVisible);
    void isRunningChanged(bool isRunning);
    void isHoldChanged(bool isHold);
    void willLooseDataChanged(bool willLooseData);
    void isPreErrorChanged(bool isPreError);
    void isErrorChanged(bool isError);
    void isAlarmChanged(bool isAlarm);
    void isNotifyChanged(bool isNotify);
    void expertModeChanged(bool expertMode);
    void isConnectedChanged(bool isConnected);
    void hasDeviceDataChanged(bool hasDeviceData);
    void isCompatibleChanged(bool isCompatible);
    void hasMeasurementDataChanged(bool hasMeasurementData);
    void compatibleDeviceNamesChanged(QStringList compatibleDeviceNames);
    void deviceTypeIdChanged(QString deviceTypeId);
    void isExternalLoggerUsedChanged(bool isExternalLoggerUsed);
    void currentMeasurementTimeChanged();
    void allowedUnitListChanged();
    void currentUnitChanged();
    void chartConfigurationChanged(QVariant chartConfiguration);
    void chartSettingsChanged(QVariant chartSettings);
    void chartSettingsListChanged(QList<TamvorinUi::ChartSettingsType *> chartSettingsList);
    void workflowStateChanged(Tamvorin::WorkflowState::WorkflowStateType workflowState,
                              Tamvorin::WorkflowState::WorkflowStateType oldWorkflowState);
    void usePreMeasurementChanged(bool usePreMeasurement);
    void incrementSubWorkflowStateRequested();
    void useEditableDataModeChanged(bool useEditableDataMode);
    void isGraphAdvancedModeActiveChanged(bool isGraphAdvancedModeActive);
    void graphMaxMeasurementValuesChanged(int graphMaxMeasurementValues);
    void graphMeasurementTimeIntervalChanged(int graphMeasurementTimeInterval);
    void graphMinRangeXChanged(double graphMinRangeX);
    void graphMaxRangeXChanged(double graphMaxRangeX);
    void graphMinXChanged(double graphMinX);
    void graphMaxXChanged(double graphMaxX);
    void isCustomerSignatureRequestedChanged(bool isCustomerSignatureRequested);
    void exportFormatNamesChanged(QStringList exportFormatNames);
    void currentExportFormatNameChanged(QString currentExportFormatName);
    void enableReportTableLayoutChanged(bool enableReportTableLayout);
    void exportErrorTextChanged(QString exportErrorText);
    void exportOfferChanged();
    // setApplicationController was called (with an application controller or without).
    void applicationControllerChanged();
    void lastExportPathChanged(QString lastExportPath);
    void showEditableDataViewChanged();
    // For the message dialog: an export that cannot be done tells the user why.
    void showMessage(QString title, QString text, QString informativeText, QString detailedText, bool warning);

protected:
    // The settings group of this controller (its object name).
    QString settingsGroupName() const { return objectName(); }
    // The application data folder of the application controller; empty without one.
    QString applicationDataPath() const;
    QDateTime now() const;
    // Connects the current device's three data signals to the handlers.
    void connectCurrentDevice();
    // Starts writing the raw-value log on the global thread pool with a copy of the table.
    void startRawValueLogWriter();
    // Sets the export error text and tells the user through showMessage.
    void reportExportProblem(const QString &text);
    // After a share service was handed a file: remembers where it is, or
    // reports why it could not be saved (then returns false).
    bool noteSharedFile(FileShareService *share);
    void setLastExportPath(const QString &path);

private:
    // Gives the program's measurement data controller this applet's provider.
    void handOverDataProvider();
    // Reads a graph key into the cache (unless the name is the default one).
    template <class T>
    T readGraphValue(const char *key, T &cache) const;
    void writeGraphValue(const char *key, const QVariant &value);
    // Routes the value logger's channel list to the debouncer (while visible).
    void connectAvailableConfigurationRoute();
    void disconnectAvailableConfigurationRoute();
    void onAvailableConfigurationDebounced(const QVariant &configurations);
    int sharePdf(const QString &measurementName, const QString &pdfFileName, bool standardReportTitle,
                 bool extendedReport);
    int shareCsv(const QString &currentCsvContent);

    QPointer<Tamvorin::Device> m_currentDevice;
    QPointer<Tamvorin::DeviceQorbs> m_currentDeviceQorbs;
    QPointer<Tamvorin::DeviceM6150Extended> m_currentDeviceM6150;
    QPointer<QObject> m_loggedDataParser;
    int m_emptyMeasurementUpdates = 0;
    QPointer<QObject> m_applicationControllerObject;
    ApplicationControllerInterface *m_applicationController = nullptr;
    bool m_useLocalDeviceProvider;
    QPointer<Tamvorin::DeviceProvider> m_deviceProvider;
    Tamvorin::DataProvider *m_dataProvider = nullptr;
    SelectableDeviceType m_compatibleSelectableDevice = Tamvorin::SelectableDevice::DeviceType_Unspecified;
    bool m_isVisible = false;
    bool m_isRunning = false;
    bool m_isHold = false;
    bool m_willLooseData = false;
    bool m_isPreError = false;
    bool m_isError = false;
    bool m_isAlarm = false;
    bool m_isNotify = false;
    bool m_expertMode = false;
    bool m_isConnected = false;
    bool m_hasDeviceData = false;
    bool m_isCompatible = false;
    bool m_hasMeasurementData = false;
    bool m_isExternalLoggerUsed = false;
    qulonglong m_currentMeasurementTime = 0;
    QStringList m_compatibleDeviceNames;
    DataViewInterface m_dataViewInterface;
    EditableDataViewInterface m_editableDataViewInterface;
    bool m_useEditableDataMode = false;
    bool m_showEditableDataView = false;
    SignalDebouncer *m_debouncer = nullptr;
    ChartConfigurationDataCollection *m_defaultChartConfigurationDataCollection = nullptr;
    ChartConfigurationDataCollection *m_chartConfigurationDataCollection = nullptr;
    ChartConfigurationType *m_chartConfiguration = nullptr;
    ChartSettingsType *m_chartSettings = nullptr;
    WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    bool m_usePreMeasurement = false;
    mutable bool m_isGraphAdvancedModeActive = false;
    mutable int m_graphMaxMeasurementValues = DefaultGraphMaxMeasurementValues;
    mutable int m_graphMeasurementTimeInterval = DefaultGraphMeasurementTimeIntervalSeconds;
    mutable bool m_isCustomerSignatureRequested = false;
    QStringList m_exportFormatNames;
    QString m_currentExportFormatName = QStringLiteral("PDF");
    QString m_exportErrorText;
    QString m_lastExportPath;
    mutable double m_graphMinRangeX = 0.0;
    mutable double m_graphMaxRangeX = 0.0;
    mutable double m_graphMinX = 0.0;
    mutable double m_graphMaxX = 0.0;
    bool m_enableReportTableLayout = true;
    QMetaObject::Connection m_availableConfigurationRoute;
    QMetaObject::Connection m_requestIncrementLink;
    Tamvorin::Scheduler *m_scheduler = nullptr;
    const Tamvorin::Clock *m_clock;
};

} // namespace TamvorinUi
