#pragma once

#include "MeasurementDataModel.h"

#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/MeasurementType.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace TamvorinUi {

class LocationInputInterface;
class MeasurementDataController;

// The QML front of the measurement data controller, as
// "measurementInterface": the measurement page hands it the page values on
// every change and when the user saves, the collection pages list, select
// and remove stored measurements through it, and the share pages set the
// measurement type of the applet on screen.
//
// It mirrors the controller's current record for bindings (`measurement`,
// refreshed by the operations that change it), forwards the model signals,
// keeps the measurement type in "type.txt" and the temporary exchange files
// "temp.dat" and "temp.json". Removing measurements also removes the
// measuring locations that only they used (and that belong to no customer).
//
// One instance for the program (getInstance, which also makes the
// controller's); tests make their own and hand it to setInstance. GUI
// thread only.
class MeasurementInputInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::MeasurementType *measurement READ measurement WRITE setMeasurement NOTIFY measurementChanged)
    Q_PROPERTY(TamvorinUi::MeasurementDataModel *measurementModel READ measurementModel NOTIFY measurementModelChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredMeasurements READ filteredMeasurements NOTIFY
                   filteredMeasurementsChanged)
    Q_PROPERTY(QString measurementType READ measurementType WRITE setMeasurementTypeProperty NOTIFY
                   measurementTypeChanged)
    Q_PROPERTY(int measurementModelCount READ measurementModelCount NOTIFY measurementModelCountChanged)
    Q_PROPERTY(QVariant dataViewInterface READ dataViewInterface NOTIFY dataViewInterfaceChanged)

public:
    // Works on `controller` (the program's when none is given) and removes
    // locations through `locations` (likewise).
    explicit MeasurementInputInterface(MeasurementDataController *controller = nullptr,
                                       LocationInputInterface *locations = nullptr, QObject *parent = nullptr);
    ~MeasurementInputInterface() override;

    static MeasurementInputInterface *getInstance();
    // The object getInstance answers from now on (not owned; null: a new one
    // on the next call). An instance that is destroyed stops being answered.
    static void setInstance(MeasurementInputInterface *instance);

    void setApplicationDataPath(const QString &path);
    MeasurementDataController *controller() const;

    Tamvorin::MeasurementType *measurement() const { return m_measurement; }
    void setMeasurement(Tamvorin::MeasurementType *measurement);
    MeasurementDataModel *measurementModel() const;
    Tamvorin::FilterProxyModel *filteredMeasurements() const;
    QString measurementType() const { return m_measurementType; }
    void setMeasurementTypeProperty(const QString &type);
    int measurementModelCount() const;
    QVariant dataViewInterface() const;

    // The file that keeps the measurement type last set.
    static QString typeFile();

public slots:
    bool serializeMeasurementDataToJson();
    bool serializeMeasurementDataToCBOR();
    bool deserializeMeasurementDataFromCBOR();
    // Stores the page's measurement; true when it was stored. Why it was
    // not is told through errorOccurred.
    bool saveCurrentMeasurement(QVariant measurementData, bool isProjectMeasurement,
                                QVariant measurementDiagramData = QVariant(), QVariant inspectionImageData = QVariant());
    void selectMeasurement(int index, bool fromList = true);
    void selectFilteredMeasurement(int index);
    // Removes the stored measurement of that row, and its measuring location
    // when that belongs to no customer and no other measurement names it.
    void removeMeasurement(int index);
    // Removes the measurements of location `id` and every unattached one,
    // with the locations only they used.
    void clearSavedMeasurements(int id = 0);
    void loadStoredMeasurements(QString type = QStringLiteral("all"), int orderKey = 0, int measlocKey = 0);
    void setMeasurementData(QVariant measurementData, QVariant measurementDiagramData = QVariant(),
                            QVariant inspectionImages = QVariant(), QString measurementSymbolFileName = QString());
    void setTempReportImagePaths(Tamvorin::MeasurementType *measurement, QString path);
    QVariant getMeasurementTranslations();
    // The text of a stored value (picture paths are kept as bytes); a single
    // blank, which stands for "none", gives an empty text.
    QString storedText(const QVariant &value) const;
    // The file URL of a stored picture: an absolute path as it is (a stored
    // record's "/temp/<key>/..." graph path inside the application data
    // folder), a relative one inside `folder` (the application data folder
    // when empty); empty for none. Built by QUrl, so "#" or "%" in a
    // folder name stay part of the path.
    QUrl pictureUrl(const QVariant &storedPath, const QString &folder) const;
    // The graph images of a stored measurement as the paths they were saved
    // under: none when there is no record or its first graph is empty, else
    // all three (empty entries where a graph is missing).
    QStringList graphImagePaths(Tamvorin::MeasurementType *measurement) const;
    QVariant getAttachmentTranslation();
    // Stores the type; with clearAll, a type other than the one stored last
    // first clears the collection of unattached measurements.
    void setMeasurementType(QString newMeasurementType, bool clearAll = false);

signals:
    void measurementChanged();
    void measurementModelChanged();
    void filteredMeasurementsChanged();
    void measurementTypeChanged();
    void measurementModelCountChanged(int measurementModelCount);
    void dataViewInterfaceChanged();
    // From the controller: a measurement could not be stored or removed.
    void errorOccurred(const QString &message);

private:
    void onMeasurementObjectModelChanged();
    LocationInputInterface *locations() const;
    // Mirrors the controller's record and tells the model's state.
    void announceRemoval();
    void clearCollection(int locationId);

    QPointer<MeasurementDataController> m_controller;
    QPointer<LocationInputInterface> m_locations;
    QString m_applicationDataPath;
    QPointer<Tamvorin::MeasurementType> m_measurement;
    QString m_measurementType = QStringLiteral("Measurement");
};

} // namespace TamvorinUi
