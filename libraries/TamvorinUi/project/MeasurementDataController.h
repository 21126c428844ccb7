#pragma once

#include "MeasurementDataModel.h"

#include "libraries/TamvorinUi/controller/AppletControllerServices.h"
#include "libraries/TamvorinUi/dataview/DataViewInterface.h"

#include "core/applet/DataProvider.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/MeasurementType.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Tamvorin {
class DataBaseController;
class DataConverterCBOR;
class DeviceDataProvider;
class DeviceProvider;
class ReportXmlDataController;
} // namespace Tamvorin

namespace TamvorinUi {

class LocationInputInterface;
class ProjectManagementInterface;

// Turns a finished measurement into a stored one and keeps the list of
// stored measurements ("measurementDataController" for QML; most pages go
// through MeasurementInputInterface).
//
// A measurement is what the measurement page shows (type, date, comment,
// result and its colour; graph images; photos) plus the values of the applet
// on screen as compressed CBOR. Saving keys it to the project selection or to
// the current measuring location, copies its images into its measurement
// folder (application data folder + "/temp/" + key), gives it its own report
// files there and writes its row. The live report data template always
// describes the measurement the page shows.
//
// Failures: a save stops before the database row is written when a file
// cannot be copied, and tells why through errorOccurred; nothing stale is
// left behind, a re-save replaces its copies. Value lists shorter than the
// fields they fill are refused.
//
// Ownership: records made for the page are the controller's and are released
// when another record takes their place, unless a list shows them. Loaded
// records belong to the model, which is replaced by every reload; the current
// record outlives its model.
//
// One instance for the program (getInstance); tests make their own and hand
// it to setInstance. GUI thread only.
class MeasurementDataController : public QObject, public MeasurementDataControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(TamvorinUi::MeasurementDataModel *measurementObjectModel READ measurementObjectModel WRITE
                   setMeasurementObjectModel NOTIFY measurementObjectModelChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *measurementFilterModel READ measurementFilterModel WRITE
                   setMeasurementFilterModel NOTIFY measurementFilterModelChanged)
    Q_PROPERTY(Tamvorin::MeasurementType *currentMeasurement READ currentMeasurement WRITE setCurrentMeasurement
                   NOTIFY currentMeasurementChanged)

public:
    // Filter role of the measurement view: order and measuring point.
    static constexpr int KeyRole = Tamvorin::DataObjectModel::DataObjectKeyRole;

    explicit MeasurementDataController(QObject *parent = nullptr);
    ~MeasurementDataController() override;

    static MeasurementDataController *getInstance();
    // The object getInstance answers from now on (not owned; null: a new one
    // on the next call). An instance that is destroyed stops being answered.
    static void setInstance(MeasurementDataController *instance);

    // --- Set-up by the application shell, in this order -------------------
    void setApplicationDataPath(const QString &path);
    // The first call makes the (empty) model and its view.
    void setDataBaseController(Tamvorin::DataBaseController *controller);
    void setReportXmlDataController(Tamvorin::ReportXmlDataController *controller);
    void setDeviceProviders(Tamvorin::DeviceProvider *deviceProvider, Tamvorin::DeviceDataProvider *deviceDataProvider);
    // The data provider of the applet on screen; null while none is.
    void setDataProvider(Tamvorin::DataProvider *dataProvider) override;
    Tamvorin::DataProvider *dataProvider() const override { return m_dataProvider; }

    // The interfaces whose selection keys a measurement (the program's own
    // when not set).
    void setLocationInterface(LocationInputInterface *locations);
    void setProjectInterface(ProjectManagementInterface *projects);

    MeasurementDataModel *measurementObjectModel() const { return m_measurementObjectModel; }
    void setMeasurementObjectModel(MeasurementDataModel *model);
    Tamvorin::FilterProxyModel *measurementFilterModel() const { return m_measurementFilterModel; }
    void setMeasurementFilterModel(Tamvorin::FilterProxyModel *model);
    Tamvorin::MeasurementType *currentMeasurement() const { return m_currentMeasurement; }
    // Also releases the record it replaces when that one is ours and no list shows it.
    void setCurrentMeasurement(Tamvorin::MeasurementType *measurement);
    DataViewInterface *dataViewInterface() { return &m_dataViewInterface; }
    QString measurementType() const { return m_measurementType; }

    // The folder of a stored measurement: application data folder + "/temp/" + key.
    static QString measurementFolder(int measKey);

    // --- For the measurement input interface and the report assembly -------
    // A new model with the records without order (orderKey 0) or those of the order.
    void reloadMeasurementModel(int orderKey);
    void setMeasurementType(const QString &type);
    // The compressed CBOR of the bound provider's values; empty without one.
    QByteArray currentDataAsCbor();
    // Temporary exchange files in path + "/temp"; nothing without a data
    // provider. readCborFile answers whether the file held values.
    bool writeCborFile(const QString &path, const QString &fileName);
    bool writeJsonFile(const QString &path, const QString &fileName);
    bool readCborFile(const QString &path, const QString &fileName);
    // Fills `target` (a new record of ours when null) from the page values;
    // null when fewer than five values are given.
    Tamvorin::MeasurementType *fillMeasurement(const QStringList &values, const QByteArray &encodedData,
                                               const QVariant &diagramData, const QVariant &imageData,
                                               Tamvorin::MeasurementType *target);
    // Copy the images into the measurement folder and point the record at
    // the copies; false (with errorOccurred) when a file cannot be copied.
    bool storeGraphImages(Tamvorin::MeasurementType *measurement, int measKey);
    bool storeInspectionImage(Tamvorin::MeasurementType *measurement, int measKey);
    // Report assembly (MeasurementDataControllerReport.cpp).
    void setMeasurementData(const QVariant &measurementData, const QVariant &diagramData,
                            const QVariant &inspectionImages, const QString &symbolFileName);
    bool prepareReportFolder(Tamvorin::MeasurementType *measurement, int measKey,
                             Tamvorin::DataConverterCBOR *converter);
    void setTempReportImagePaths(Tamvorin::MeasurementType *measurement, const QString &dataFile);

public slots:
    // Fills the current record (a new one when there is none), keys it and
    // saves it; true when it was stored.
    bool appendMeasurementToList(QVariant measurementData, QVariant diagramData = QVariant(),
                                 QVariant inspectionImageData = QVariant(), bool isProjectMeasurement = false);
    // Refills (with values) or re-keys (without, to the current order) the
    // stored record of row `index` and saves it again; true when stored.
    bool replaceMeasurementInList(QVariant measurementData, QVariant diagramData = QVariant(), int index = 0);
    void selectMeasurement(int index, bool fromList = true);
    bool isMeasurementExisting(QVariant measType, QVariant measDate, int index);
    void removeMeasurementFromList(int index);
    // Removes the records of that location and every record without
    // customer, order and measuring point; returns the location keys the
    // removed records named.
    QList<int> removeMeasurementsFromLocationRequested(int locationId = 0);

signals:
    void measurementObjectModelChanged();
    void measurementFilterModelChanged();
    void currentMeasurementChanged();
    void dataViewInterfaceChanged();
    // A measurement could not be stored; the text says what and why.
    void errorOccurred(const QString &message);

private:
    LocationInputInterface *locations() const;
    ProjectManagementInterface *projects() const;
    int currentLocationKey() const;
    // The key and list position of the record, the copies and report files,
    // then the row; the report folder only when `withReportFolder`.
    bool store(Tamvorin::MeasurementType *measurement, bool withReportFolder);
    bool copyIntoFolder(const QString &source, int measKey, QString *destination);
    void fail(const QString &message);
    void release(Tamvorin::MeasurementType *measurement);
    void removeRow(int index);

    QPointer<MeasurementDataModel> m_measurementObjectModel;
    Tamvorin::FilterProxyModel *m_measurementFilterModel = nullptr;
    QPointer<Tamvorin::DataBaseController> m_database;
    QPointer<Tamvorin::ReportXmlDataController> m_reportData;
    QPointer<Tamvorin::DeviceProvider> m_deviceProvider;
    QPointer<Tamvorin::DeviceDataProvider> m_deviceDataProvider;
    QPointer<Tamvorin::DataProvider> m_dataProvider;
    QPointer<LocationInputInterface> m_locations;
    QPointer<ProjectManagementInterface> m_projects;
    DataViewInterface m_dataViewInterface;
    QString m_applicationDataPath;
    QString m_measurementType;
    QPointer<Tamvorin::MeasurementType> m_currentMeasurement;
};

} // namespace TamvorinUi
