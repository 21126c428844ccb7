#pragma once

#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/MeasLocationType.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Tamvorin {
class DataBaseController;
class ReportXmlDataController;
} // namespace Tamvorin

namespace TamvorinUi {

class CustomerInputInterface;

// Measuring locations for QML, as "locationInterface": the place at a
// customer's premises where a measurement is taken, with the contact person
// there. Keeps one customer's locations (after the first reload the
// database controller's own location list), a sorted and filtered view, the
// selected location, its contact and its key; converts the pages' value
// lists (MasterDataValueLists), creates, changes and deletes locations in the
// database, exports the location picture, remembers the location in
// "ServiceValues.xml" and writes it into the report data template.
//
// The selected location stays valid when the list it came from is replaced.
// A database write that fails changes neither the list nor the selection and
// is told through errorOccurred.
//
// One instance for the program (getInstance); tests make their own and hand
// it to setInstance. GUI thread only.
class LocationInputInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::DataObjectModel *locationObjectModel READ locationObjectModel WRITE setLocationObjectModel
                   NOTIFY locationObjectModelChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *locationFilterModel READ locationFilterModel WRITE setLocationFilterModel
                   NOTIFY locationFilterModelChanged)
    Q_PROPERTY(Tamvorin::MeasLocationType *location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(Tamvorin::ContactType *contact READ contact WRITE setContact NOTIFY contactChanged)
    Q_PROPERTY(int locationId READ locationId WRITE setLocationId NOTIFY locationIdChanged)

public:
    // Role 259 of the list: building, floor, apartment and room.
    static constexpr int LocationRole = Tamvorin::DataObjectModel::LocationRole;

    explicit LocationInputInterface(QObject *parent = nullptr);
    ~LocationInputInterface() override;

    static LocationInputInterface *getInstance();
    // The object getInstance answers from now on (not owned; null: a new one
    // on the next call). An instance that is destroyed stops being answered.
    static void setInstance(LocationInputInterface *instance);

    // Stores the controller and loads the customer's locations.
    void setDataBaseController(Tamvorin::DataBaseController *controller, int customerKey);
    void setApplicationDataPath(const QString &path);
    void setReportXmlDataController(Tamvorin::ReportXmlDataController *controller);
    // A customer deleted there takes its locations along, whether a location
    // page is shown or not (null: follows none).
    void followCustomers(CustomerInputInterface *customers);

    Tamvorin::DataObjectModel *locationObjectModel() const { return m_locationObjectModel; }
    void setLocationObjectModel(Tamvorin::DataObjectModel *model);
    Tamvorin::FilterProxyModel *locationFilterModel() const { return m_locationFilterModel; }
    void setLocationFilterModel(Tamvorin::FilterProxyModel *model);
    Tamvorin::MeasLocationType *location() const { return m_location; }
    void setLocation(Tamvorin::MeasLocationType *location);
    Tamvorin::ContactType *contact() const { return m_contact; }
    void setContact(Tamvorin::ContactType *contact);
    int locationId() const { return m_locationId; }
    void setLocationId(int locationId);

public slots:
    // Reloads the list with that customer's locations and returns it.
    Tamvorin::DataObjectModel *getLocationObjectModel(int customerKey);
    Tamvorin::FilterProxyModel *getLocationFilterModel();
    void setCustomerId(int customerId);
    int getCustomerId();
    // Write the location and its contact into the data template (and the
    // address tables); the second one also remembers them in "ServiceValues.xml".
    void updateLocationInReport(QVariant locationValues, QVariant locationContactValues);
    void updateCurrentLocationValues(QVariant locationValues, QVariant locationContactValues);
    Tamvorin::MeasLocationType *getCurrentLocation(Tamvorin::MeasLocationType *location);
    Tamvorin::MeasLocationType *getCurrentLocation();
    Tamvorin::MeasLocationType *getLocationFromKey(int locKey);
    // The remembered location: the eight entries of the list form, type and
    // comment empty, blank markers read as empty.
    QVariant getCurrentLocationValues();
    Tamvorin::ContactType *getCurrentLocationContact();
    QVariant getCurrentContactValues();
    void selectLocation(int index);
    // Selects the listed location with that key (a stored measurement's
    // measLocKey); false, and nothing selected anew, when none is listed.
    bool selectLocationByKey(int measlocKey);
    int getObjectModelIndexFromSortModelIndex(int sortModelIndex);
    int getFilterModelIndexFromObjectModelIndex(int objectModelIndex);
    bool isLocationExisting(QVariant locationBuilding, QVariant locationApartment, QVariant locationRoom, int index);
    void appendLocationToList(QVariant locationValues, QVariant locationContactValues, QVariant img1Path);
    void insertLocationInList(QVariant locationValues, QVariant locationContactValues, QVariant img1Path, int index);
    // Saves the row's location with the new values; the row, the selection
    // and locationId change only when the database took it.
    void replaceLocationInList(QVariant locationValues, QVariant locationContactValues, QVariant img1Path,
                               int index);
    void removeLocationFromList(int index);
    void removeLocationsFromCustomerRequested(int customerId);
    // Deletes the location with that key, with its contact, when it belongs
    // to no customer and no stored measurement names it any more; true when
    // it was deleted. The location of a measurement that is removed.
    bool removeUnusedLocation(int measlocKey);
    QVariant getLocationValues(int index);
    QVariant getLocationValues();
    QVariant getContactValues(int index);
    QVariant getLocationImages(int index);
    QVariant getMeasureType();
    void setMeasureType(QVariant value);
    QVariant getLocationTitleTranslation();
    QVariant getContactTitleTranslation();
    QVariant getPhotoTitleTranslations();
    QVariant getCommentTitleTranslation();
    QVariant getLocationTranslations();

signals:
    void locationObjectModelChanged();
    void locationFilterModelChanged();
    void locationChanged();
    void contactChanged();
    void locationIdChanged();
    void LocationRestored();
    // A database write failed; the text says what and why.
    void errorOccurred(const QString &message);

private:
    Tamvorin::MeasLocationType *rowAt(int index) const;
    // Takes a list in place of the current one (and the view with it).
    void useList(Tamvorin::DataObjectModel *list);
    // Keeps the selected location alive when its list is deleted.
    void keepSelection();
    bool isShown(QObject *record) const;
    void adopt(Tamvorin::MeasLocationType *saved);
    void onDatabaseModelsChanged();
    void createLocation(const QVariant &locationValues, const QVariant &contactValues, const QVariant &img1Path,
                        int index, bool pictureRequired);
    void deleteStoredLocation(int measlocKey, int contactKey);
    void writeLocation(bool remember, const QVariant &locationValues, const QVariant &contactValues);
    QStringList readRemembered(const QStringList &ids);
    void reportDatabaseError(const QString &what);

    QPointer<Tamvorin::ReportXmlDataController> m_reportData;
    QPointer<Tamvorin::DataBaseController> m_database;
    QPointer<Tamvorin::DataObjectModel> m_locationObjectModel;
    QPointer<Tamvorin::FilterProxyModel> m_locationFilterModel;
    QPointer<Tamvorin::MeasLocationType> m_location;
    QPointer<Tamvorin::ContactType> m_contact;
    QPointer<CustomerInputInterface> m_followedCustomers;
    QString m_applicationDataPath;
    QString m_measureType;
    int m_customerId = 0;
    int m_locationId = 0;
    bool m_reloading = false;
};

} // namespace TamvorinUi
