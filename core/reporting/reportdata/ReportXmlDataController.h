#pragma once

#include "core/database/ReportDataFileAccess.h"
#include "core/database/ReportParameterWriter.h"
#include "core/measurement/MeasurementEntity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Tamvorin {

class Clock;
class ContactType;
class DataProvider;
class DeviceData;
class MeasLocationType;

// Which parameter family updateParameters fills and from what source object
// (callers pass it as a plain int).
enum ReportDataKind : int {
    DataKind_Customer = 1,       // ContactType of the customer, or none
    DataKind_ServiceCompany = 2, // ContactType of the service company
    DataKind_Location = 3,       // MeasLocationType, or none
    DataKind_Measurement = 4,    // MeasurementType, or none
    DataKind_Clear = 9,          // none: empties everything but captions and service company
    DataKind_ServiceData = 21,   // MeasurementType of a service report
    DataKind_Device = 41,        // DeviceData, the instrument's header
};

// The one reader and writer of report data files: the XML the report
// templates take their parameters and tables from ("TamvorinReportDataTemplate.xml"
// of the templates folder and its copies per stored measurement) and the two
// remembered-values files "ServiceValues.xml" and "ObjectValues.xml".
//
// Every operation reads its file afresh, changes the document in memory and
// writes it back in one piece; nothing is kept between calls. A file is never
// created: a missing file, one that cannot be read or one that is not
// well-formed yields empty results and is left as it is (logged). Operations
// report nothing to their callers. Meant for the GUI thread; the database
// import calls setParameterValues from its worker thread on a file of its own.
class ReportXmlDataController : public QObject, public ReportDataFileAccess, public ReportParameterWriter
{
    Q_OBJECT

public:
    explicit ReportXmlDataController(QObject *parent = nullptr);

    // The default data template of the templates folder.
    static QString defaultDataTemplatePath();

    // Where "today" (the report date) comes from; null restores the system clock.
    void setClock(const Clock *clock);

    // --- Parameters and datasources ------------------------------------------

    // For each id in order, the text of the first parameter with that id; an
    // id without parameter adds no entry. Empty for a file that cannot be read.
    QStringList readParameterValues(const QString &fileName, const QStringList &ids);
    // The text of the last non-empty parameter FILE_VERSION; empty without one.
    QString readFileVersion(const QString &fileName) override;
    bool isReadable(const QString &fileName) override;
    // A new contact without parent (the caller owns it) holding the service
    // company (the non-empty TEST_* parameters); empty fields when the file
    // cannot be read.
    ContactType *readServiceContact(const QString &fileName);
    // Every parameter whose id is in `ids` takes the value at the last
    // position of its id, unless that value is empty (a missing value counts
    // as empty); then the file is saved.
    void setParameterValues(const QStringList &ids, const QStringList &values, const QString &fileName);
    // The database import's form of the call; `dataKind` is not read.
    void setParameterValues(const QStringList &ids, const QStringList &values, int dataKind,
                            const QString &filePath) override;
    // ENABLE_TABLE_LAYOUT "true" or "false".
    void setTableLayoutEnabled(bool enabled, const QString &fileName);
    // Sets the cell of that column in the first row of the datasource; saved
    // only when a cell was set.
    void setDataSourceValue(const QString &fileName, const QString &dataSourceId, const QString &columnName,
                            const QString &value);
    // Replaces the rows of the datasource by these (its columns stay).
    void writeDataSourceRows(const QList<QStringList> &rows, const QString &dataSourceId, const QString &fileName);
    // Points every datasource of the template folder + "/" + templateFileName
    // at folder + "/" + dataFileName.
    void setTemplateDataSource(const QString &folder, const QString &templateFileName, const QString &dataFileName);

    // --- Field values ----------------------------------------------------------

    // Applies the field value rules of `kind` to every parameter of the file:
    // captions in the current language, the source object's fields, image
    // paths (`extra`, without source) and, for every kind but DataKind_Clear,
    // a reset of the measurement table and the device fields.
    void updateParameters(const QString &fileName, QObject *source, int kind, const QString &extra = QString());
    // The new text of one parameter; empty means "keeps its text" (except
    // for DataKind_Clear, which writes the result as it is).
    QString fieldValue(const QString &id, const QString &current, const QObject *source, int kind,
                       const QString &extra) const;

    // --- Measurement table -----------------------------------------------------

    // Device parameters from the header (and the title, followed by a blank,
    // as HEADER_TITLE_FIELD), then the rows of the datasource MeasurementData
    // from the entities, or from the provider's shown data with its statistics.
    void writeMeasurementReportData(const MeasurementEntityMultiMap &entities, const DeviceData *deviceData,
                                    const QString &fileName, const QString &title,
                                    const DataProvider *dataProvider = nullptr);
    void writeProviderMeasurementReportData(const DataProvider *dataProvider, const DeviceData *deviceData,
                                            const QString &fileName, const QString &title);
    // The seven-cell rows of the measurement table.
    QList<QStringList> measurementTableRows(const DataProvider *dataProvider, const MeasurementEntityMultiMap &entities,
                                            const DeviceData *deviceData, const QString &title) const;

    // --- Contact and location tables ----------------------------------------

    // ContactData (customer beside service company, only when both are given)
    // and LocationData (location beside its contact person) of the default
    // data template, or of `fileName` when one is given.
    void writeContactAndLocationTables(const ContactType *serviceCompany, const ContactType *customer,
                                       const MeasLocationType *location, const ContactType *locationContact,
                                       const QString &fileName = QString());
    // The address lines of a contact: company, name, street, place, phone,
    // fax, e-mail, web (long form) or name, street and place (short form);
    // empty lines are left out.
    static QStringList contactAddressLines(const ContactType *contact, bool longForm);
    // Building, floor, apartment, room, heat generator, additional information.
    static QStringList locationLines(const MeasLocationType *location);
    // Two blocks side by side: the shorter one is padded with lines of one blank.
    static QList<QStringList> pairedRows(const QStringList &left, const QStringList &right);

    // --- Start-up --------------------------------------------------------------

    // The service company of the report data template when it names one,
    // else that of the previous file, written into the new file.
    void carryOverServiceCompany(const QString &reportDataTemplatePath, const QString &previousServiceValuesPath,
                                 const QString &serviceValuesPath, const QString &appDataPath) override;

private:
    QString captionValue(const QString &id, const QString &current, const QObject *source, int kind,
                         bool *matched) const;
    QString sourceFieldValue(const QString &id, const QString &current, const QObject *source, int kind,
                             const QString &extra) const;
    // Writes `rows` (those of seven cells when `sevenCellsOnly`) as the rows of
    // the datasource; false when the file cannot be used.
    bool replaceDataSourceRows(const QString &fileName, const QString &dataSourceId, const QList<QStringList> &rows,
                               bool sevenCellsOnly);

    const Clock *m_clock = nullptr;
};

} // namespace Tamvorin
