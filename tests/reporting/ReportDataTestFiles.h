/*
 * Supplies test input at two levels: report data as XML files, and device values in memory. The id
 * lists state what the three shipped files hold, as a reference for what a parser finds in them.
 * copyOf() takes a resource through readAll() and writeAll() to a writable path, and reportData()
 * builds a small document as bytes, which writeAll() can put on disk. entity() fills one value and
 * fillHeader() gathers six of them into a DeviceData header, while FixedClock gives a time that
 * moves only on request. Failures come back as empty bytes, false or a null string.
 */
#pragma once

// Files for the report data tests: copies of the shipped files and small
// report data files written by the test.

#include "core/device/Clock.h"
#include "core/device/DeviceData.h"
#include "core/measurement/MeasurementEntity.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace ReportDataTest {

// The ":/" prefix makes QFile read from the resources linked into the running program, so a test
// that uses these three paths must be built with them.
inline const QString DataTemplateResource = QStringLiteral(":/core/reporting/templates/TamvorinReportDataTemplate.xml");
inline const QString ServiceValuesResource = QStringLiteral(":/core/database/db/ServiceValues.xml");
inline const QString ObjectValuesResource = QStringLiteral(":/core/database/db/ObjectValues.xml");

// The parameters of the shipped files, in file order.
inline const QStringList DataTemplateIds = {
    "FILE_VERSION", "ENABLE_TABLE_LAYOUT", "HEADER_TITLE", "HEADER_TITLE_FIELD", "HEADER_DATE",
    "HEADER_DATE_FIELD", "HEADER_MEASLOC", "HEADER_CUSTOMER", "HEADER_SERVICE", "HEADER_DEVICEDATA",
    "HEADER_MEASUREMENT", "HEADER_DIAGRAM", "HEADER_NOTES", "HEADER_INSPECTION", "HEADER_SERVICEDATA",
    "HEADER_ATTACHMENT", "FOOTER_DESCRIPTION", "CONTACT_LASTNAME", "CONTACT_FIRSTNAME", "CONTACT_STREET",
    "CONTACT_STREETNO", "CONTACT_POSTCODE", "CONTACT_CITY", "CONTACT_PHONE", "CONTACT_FAX", "CONTACT_EMAIL",
    "CONTACT_WEB", "CUST_COMPANY", "CUST_COMPANY_FIELD", "CUST_NAME_FIELD", "CUST_FIRSTNAME_FIELD",
    "CUST_STREET_FIELD", "CUST_STREETNR_FIELD", "CUST_POSTCODE_FIELD", "CUST_CITY_FIELD", "CUST_PHONE_FIELD",
    "CUST_FAX_FIELD", "CUST_EMAIL_FIELD", "CUST_WEB_FIELD", "TEST_COMPANY", "TEST_COMPANY_FIELD",
    "TEST_NAME_FIELD", "TEST_FIRSTNAME_FIELD", "TEST_STREET_FIELD", "TEST_STREETNR_FIELD", "TEST_POSTCODE_FIELD",
    "TEST_CITY_FIELD", "TEST_PHONE_FIELD", "TEST_FAX_FIELD", "TEST_EMAIL_FIELD", "TEST_WEB_FIELD", "TEST_IDNUM",
    "TEST_IDNUM_FIELD", "TEST_COMPNUM", "TEST_COMPNUM_FIELD", "TEST_LOGO_FIELD", "ORDER_TITLE", "ORDER_ID",
    "ORDER_ID_FIELD", "ORDER_DESCRIPTION", "ORDER_DESCRIPTION_FIELD", "ORDER_DATE", "ORDER_DATE_FIELD",
    "ORDER_RESULT", "ORDER_RESULT_FIELD", "MEASLOC_BUILDING", "MEASLOC_BUILDING_FIELD", "MEASLOC_FLOOR",
    "MEASLOC_FLOOR_FIELD", "MEASLOC_APARTMENT", "MEASLOC_APARTMENT_FIELD", "MEASLOC_ROOM", "MEASLOC_ROOM_FIELD",
    "MEASLOC_COMMENT", "MEASLOC_COMMENT_FIELD", "MEASLOC_IMAGE", "MEASLOC_IMAGE_FIELD", "MEASLOC_LASTNAME",
    "MEASLOC_FIRSTNAME", "MEASLOC_STREET", "MEASLOC_CITY", "MEASLOC_FIRSTNAME_FIELD", "MEASLOC_LASTNAME_FIELD",
    "MEASLOC_STREET_FIELD", "MEASLOC_STREETNO_FIELD", "MEASLOC_POSTCODE_FIELD", "MEASLOC_CITY_FIELD",
    "LOCATION_TITLE", "LOCATION_NAME", "LOCATION_STREET", "LOCATION_CITY", "LOCATION_PHONE", "LOCATION_EMAIL",
    "LOCATION_NAME_FIELD", "LOCATION_STREET_FIELD", "LOCATION_STREETNO_FIELD", "LOCATION_POSTCODE_FIELD",
    "LOCATION_CITY_FIELD", "LOCATION_PHONE_FIELD", "LOCATION_EMAIL_FIELD", "SERVICEDATA_DATA",
    "SERVICEDATA_DATA_FIELD", "SERVICEDATA_COMMENT", "SERVICEDATA_COMMENT_FIELD", "BOILER_MANU",
    "BOILER_MANU_FIELD", "BOILER_TYPE", "BOILER_TYPE_FIELD", "BOILER_YEAR", "BOILER_YEAR_FIELD", "BOILER_POWER",
    "BOILER_POWER_FIELD", "BURNER_MANU", "BURNER_MANU_FIELD", "BURNER_TYPE", "BURNER_TYPE_FIELD", "BURNER_YEAR",
    "BURNER_YEAR_FIELD", "DEVICE_MANU", "DEVICE_MANU_FIELD", "DEVICE_TYPE", "DEVICE_TYPE_FIELD", "DEVICE_FWVERS",
    "DEVICE_FWVERS_FIELD", "DEVICE_FWDATE", "DEVICE_FWDATE_FIELD", "DEVICE_SERIAL", "DEVICE_SERIAL_FIELD",
    "DEVICE_DATELASTCHECK", "DEVICE_DATELASTCHECK_FIELD", "MEAS_DATE", "MEAS_DATE_FIELD", "MEAS_CHARTIMAGE",
    "MEAS_CHARTIMAGE_FIELD", "DEF_NOTES", "DEF_NOTES_FIELD", "INSP_RESULT", "INSP_RESULT_FIELD",
    "INSP_RESULT_COLOR_FIELD", "INSP_SIGNAGETECHN", "INSP_SIGNAGETECHN_FIELD", "INSP_SIGNAGECUST",
    "INSP_SIGNAGECUST_FIELD", "INSP_NAMETECHN", "INSP_NAMETECHN_FIELD"
};
// Not a plain subset of DataTemplateIds: TEST_IDNUMTV_FIELD appears only here. The order is not
// grouped either, since BOILER_TYPE_FIELD stands between two MEASLOC ids.
inline const QStringList ServiceValuesIds = {
    "FILE_VERSION", "TEST_COMPANY_FIELD", "TEST_NAME_FIELD", "TEST_FIRSTNAME_FIELD", "TEST_STREET_FIELD",
    "TEST_STREETNR_FIELD", "TEST_POSTCODE_FIELD", "TEST_CITY_FIELD", "TEST_PHONE_FIELD", "TEST_FAX_FIELD",
    "TEST_EMAIL_FIELD", "TEST_WEB_FIELD", "TEST_IDNUM", "TEST_IDNUM_FIELD", "TEST_IDNUMTV_FIELD", "TEST_COMPNUM",
    "TEST_COMPNUM_FIELD", "TEST_LOGO_FIELD", "CUST_COMPANY_FIELD", "CUST_NAME_FIELD", "CUST_FIRSTNAME_FIELD",
    "CUST_STREET_FIELD", "CUST_STREETNR_FIELD", "CUST_POSTCODE_FIELD", "CUST_CITY_FIELD", "CUST_PHONE_FIELD",
    "CUST_FAX_FIELD", "CUST_EMAIL_FIELD", "CUST_WEB_FIELD", "MEASLOC_BUILDING_FIELD", "MEASLOC_FLOOR_FIELD",
    "MEASLOC_APARTMENT_FIELD", "MEASLOC_ROOM_FIELD", "BOILER_TYPE_FIELD", "MEASLOC_COMMENT_FIELD",
    "MEASLOC_FIRSTNAME_FIELD", "MEASLOC_LASTNAME_FIELD", "MEASLOC_STREET_FIELD", "MEASLOC_STREETNO_FIELD",
    "MEASLOC_POSTCODE_FIELD", "MEASLOC_CITY_FIELD"
};
// BOILER_SERIAL_FIELD and BURNER_SERIAL_FIELD have no counterpart in DataTemplateIds; the other
// ids here do.
inline const QStringList ObjectValuesIds = {
    "FILE_VERSION", "CUST_COMPANY_FIELD", "CUST_NAME_FIELD", "CUST_FIRSTNAME_FIELD", "CUST_STREET_FIELD",
    "CUST_STREETNR_FIELD", "CUST_POSTCODE_FIELD", "CUST_CITY_FIELD", "CUST_PHONE_FIELD", "CUST_FAX_FIELD",
    "CUST_EMAIL_FIELD", "CUST_WEB_FIELD", "MEASLOC_FIRSTNAME_FIELD", "MEASLOC_LASTNAME_FIELD",
    "MEASLOC_STREET_FIELD", "MEASLOC_STREETNO_FIELD", "MEASLOC_POSTCODE_FIELD", "MEASLOC_CITY_FIELD",
    "BOILER_MANU_FIELD", "BOILER_TYPE_FIELD", "BOILER_YEAR_FIELD", "BOILER_SERIAL_FIELD", "BOILER_POWER_FIELD",
    "BURNER_MANU_FIELD", "BURNER_TYPE_FIELD", "BURNER_YEAR_FIELD", "BURNER_SERIAL_FIELD"
};

// An empty file and one that cannot be opened give the same empty result, so a test that must tell
// them apart has to check for the file itself.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and took the full number of bytes; a short write counts as a
// failure. Existing content is replaced, not appended to.
inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    // QFile does not create folders, so the missing ones are made first. For "/tmp/a/b/c.xml"
    // absolutePath() drops the file name and "/tmp/a/b" is created, with its parents.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A writable copy of a shipped file (resources are read-only).
inline QString copyOf(const QString &resource, const QString &path)
{
    // With the older copy gone, open() makes a new file instead of reusing one with its old
    // permissions, and a failed copy leaves no earlier content to be mistaken for the new one.
    QFile::remove(path);
    return writeAll(path, readAll(resource)) ? path : QString();
}

// A report data file with these parameters (id, text; a null text writes
// an empty element) and, when given, datasources written as they stand.
inline QByteArray reportData(const QList<QPair<QString, QString>> &parameters,
                             const QByteArray &dataSources = QByteArray())
{
    // Ids, texts and datasources are joined in without escaping, so a character such as "&"
    // reaches the file exactly as the test wrote it.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE NCReport-Data>\n<NCReportData>\n"
                     "    <parameters>\n";
    for (const auto &parameter : parameters) {
        xml += "        <d type=\"string\" id=\"" + parameter.first.toUtf8() + "\"";
        // The test is isNull(), not isEmpty(): QString() closes the element in itself with "/>",
        // while QString("") writes an opening and a closing tag with nothing between them. A test
        // can thus produce both spellings of an empty parameter.
        xml += parameter.second.isNull() ? QByteArray("/>\n") : ">" + parameter.second.toUtf8() + "</d>\n";
    }
    xml += "    </parameters>\n";
    // Without datasources the whole section is left out, not written empty.
    if (!dataSources.isEmpty())
        xml += "    <datasources>\n" + dataSources + "\n    </datasources>\n";
    xml += "</NCReportData>\n";
    return xml;
}

// A clock that stands where the test puts it.
class FixedClock : public Tamvorin::Clock
{
public:
    explicit FixedClock(const QDateTime &now) : m_now(now) {}
    // Time stands still between calls: two calls give the same instant until set() changes it, and
    // set() may also move it backwards.
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }

private:
    QDateTime m_now;
};

// An entity of the instrument's header or measured values.
inline Tamvorin::MeasurementEntity entity(int id, const QString &value, const QString &name = QString(),
                                          const QString &title = QString(), int unit = Tamvorin::UNIT_NONE,
                                          const QDateTime &time = QDateTime())
{
    // The remaining fields keep the defaults of MeasurementEntity. With only an id and a value
    // given, name and title are null, the unit is UNIT_NONE and the time is invalid.
    Tamvorin::MeasurementEntity e;
    e.description.id = id;
    e.description.name = name;
    e.description.title = title;
    e.description.unit = unit;
    e.value = value;
    e.dateTime = time;
    return e;
}

// A device header with type, firmware version and date, serial number and,
// when given, the measurement's date and time.
inline void fillHeader(Tamvorin::DeviceData &header, const QString &type, const QString &firmware,
                       const QString &firmwareDate, const QString &serial, const QString &date = QString(),
                       const QString &time = QString())
{
    using Tamvorin::DeviceData;
    // Each id is given twice, as the key and inside the entity, and the two must agree.
    Tamvorin::MeasurementEntityMultiMap entities;
    entities.insert(DeviceData::DeviceTypeId, entity(DeviceData::DeviceTypeId, type));
    entities.insert(DeviceData::FirmwareVersionId, entity(DeviceData::FirmwareVersionId, firmware));
    entities.insert(DeviceData::FirmwareDateId, entity(DeviceData::FirmwareDateId, firmwareDate));
    entities.insert(DeviceData::SerialNumberId, entity(DeviceData::SerialNumberId, serial));
    // Date and time are inserted even when the caller left them out, then with null values, so
    // update() is handed the same six ids in each case.
    entities.insert(DeviceData::MeasDateId, entity(DeviceData::MeasDateId, date));
    entities.insert(DeviceData::MeasTimeId, entity(DeviceData::MeasTimeId, time));
    // A fixed moment, 6 May 2024 at 07:08, keeps the header independent of the day the test runs.
    // It is separate from the date and time texts above.
    header.update(entities, QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
}

} // namespace ReportDataTest
