/*
 * Loads the device settings and validation values from the shipped resources or the user's local
 * copies, serves them as record objects, and writes them to local copies and instrument files. The
 * parsed JSON in m_document remains the stored form: loading fills the records from it, and the
 * settings exports copy a record's values back into its entry before they write the instrument
 * text. m_entryIndex links a record type to its entry, so loading has to come before exporting.
 * Local storage failures are signalled through localStorageProblem, while an export's result
 * speaks for the instrument file.
 */
#include "DeviceSettings.h"

#include "DeviceSettingsFileMigration.h"
#include "DeviceSettingsValueConversion.h"

#include "core/connection/DeviceCodePages.h"
#include "core/database/FileHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>
#include "core/database/SaveFileCommit.h"

namespace Tamvorin {

namespace {
namespace conv = DeviceSettingsValueConversion;
namespace migration = DeviceSettingsFileMigration;

const QByteArray Utf8 = QByteArrayLiteral("UTF-8");
const QLatin1String TypeKey("device_setting_type");

// A missing key gives an empty text, and so does a value of another JSON type: a number is not
// converted.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// Lists of texts in the file; null when the key holds no array.
QVariant textList(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Null keeps a list that was not given apart from one that is given but empty.
    if (!value.isArray())
        return QVariant();
    QStringList texts;
    for (const QJsonValue &item : value.toArray())
        texts.append(item.toString());
    return texts;
}

// A copy that is replaced keeps its predecessor as "<name>.previous.<suffix>".
QString previousCopyPath(const QString &path)
{
    // "/data/devicesettings.json" becomes "/data/devicesettings.previous.json"; only what follows
    // the last dot counts as the suffix.
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".previous.") + info.suffix();
}

QString localPath(const QString &fileName)
{
    // Without a folder the path stays empty, which writeLocalCopy reports as a failure. Joining
    // anyway would give "/devicesettings.json", a file in the root folder.
    const QString folder = FileHelper::databasePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName;
}
} // namespace

const QString DeviceSettings::ResourceSettingsPath =
    QStringLiteral(":/core/device/m6150/settings/supporting/devicesettings.json");
const QString DeviceSettings::ResourceValidationPath =
    QStringLiteral(":/core/device/m6150/settings/supporting/devicevalidationvalues.csv");

DeviceSettings::DeviceSettings(QObject *parent)
    : QObject(parent)
    , m_serviceDongle(std::make_unique<DeviceSettingsServiceDongle>())
    , m_localSettingsPath(localPath(QStringLiteral("devicesettings.json")))
    , m_localValidationPath(localPath(QStringLiteral("devicevalidationvalues.csv")))
{
    // The type texts given here are what applyEntry compares with the entries and what the exports
    // look up in m_entryIndex, so they have to match the settings file. The records exist from
    // here on, empty until something is loaded.
    setDeviceSettingsPrintAddress(new DeviceSettingAddressData(this, QStringLiteral("printaddress")));
    setDeviceSettingsUserFuels(new DeviceSettingUserFuels(this, QStringLiteral("userfuels")));
    setDeviceSettingsServiceAddress(new DeviceSettingAddressData(this, QStringLiteral("serviceaddress")));
    setDeviceSettingsServiceDate(new DeviceSettingServiceDate(this, QStringLiteral("servicedate")));
    setDeviceSettingsCalibrationData(new DeviceSettingCalibrationData(this, QStringLiteral("calibrationsettings")));
    setDeviceValidationValues(new DeviceSettingsValidationValues(this));
}

DeviceSettings::~DeviceSettings() = default;

void DeviceSettings::setDeviceSettingsPrintAddress(DeviceSettingAddressData *record)
{
    if (m_printAddress == record)
        return;
    // The record that is replaced is not deleted here; those made in the constructor were given
    // this object as their parent.
    m_printAddress = record;
    emit deviceSettingsPrintAddressChanged();
}

void DeviceSettings::setDeviceSettingsUserFuels(DeviceSettingUserFuels *record)
{
    if (m_userFuels == record)
        return;
    m_userFuels = record;
    emit deviceSettingsUserFuelsChanged();
}

void DeviceSettings::setDeviceSettingsServiceAddress(DeviceSettingAddressData *record)
{
    if (m_serviceAddress == record)
        return;
    m_serviceAddress = record;
    emit deviceSettingsServiceAddressChanged();
}

void DeviceSettings::setDeviceSettingsServiceDate(DeviceSettingServiceDate *record)
{
    if (m_serviceDate == record)
        return;
    m_serviceDate = record;
    emit deviceSettingsServiceDateChanged();
}

void DeviceSettings::setDeviceSettingsCalibrationData(DeviceSettingCalibrationData *record)
{
    if (m_calibrationData == record)
        return;
    m_calibrationData = record;
    emit deviceSettingsCalibrationDataChanged();
}

void DeviceSettings::setDeviceValidationValues(DeviceSettingsValidationValues *table)
{
    if (m_validationValues == table)
        return;
    m_validationValues = table;
    // A null table is allowed and simply leaves nothing to connect. With a table, each change it
    // announces is saved at once, and the unique connection keeps a table that is set again later
    // from saving twice for one change.
    if (table) {
        connect(table, &DeviceSettingsValidationValues::dataChanged, this, &DeviceSettings::onValidationValuesChanged,
                Qt::UniqueConnection);
    }
    emit deviceValidationValuesChanged();
}

// --- Loading -----------------------------------------------------------------

void DeviceSettings::loadDeviceSettings()
{
    // The shipped settings are the starting point; the branches below replace these bytes only
    // when a local copy can be used whole or in part.
    QByteArray bytes = FileHelper::readTextFile(ResourceSettingsPath, Utf8).toUtf8();
    const QJsonDocument shipped = QJsonDocument::fromJson(bytes);

    if (!m_localSettingsPath.isEmpty() && FileHelper::fileExists(m_localSettingsPath)) {
        const QByteArray local = FileHelper::readTextFile(m_localSettingsPath, Utf8).toUtf8();
        QJsonParseError error{};
        const QJsonDocument localDocument = QJsonDocument::fromJson(local, &error);
        // The versions are compared for equality only, so a local copy with a higher version is
        // merged just like one with a lower version.
        const double localVersion = migration::settingsFileVersion(localDocument);
        // Only an array can be examined for problems. For any other document the list stays empty,
        // and the second branch below deals with the copy.
        const QStringList problems = localDocument.isArray() ? migration::fileProblems(localDocument.array())
                                                             : QStringList();
        if (localVersion == migration::settingsFileVersion(shipped) && localDocument.isArray()
            && problems.isEmpty()) {
            bytes = local;
        } else if (error.error != QJsonParseError::NoError || !localDocument.isArray()) {
            // Nothing can be carried out of an unreadable copy; it is kept aside.
            keepPreviousCopy(m_localSettingsPath);
            emit localStorageProblem(tr("The saved device settings could not be read (%1). The default settings "
                                        "are used; the unreadable file was kept as %2.")
                                         .arg(error.errorString(),
                                              QDir::toNativeSeparators(previousCopyPath(m_localSettingsPath))));
            // This overwrites the unreadable file, so the copy has to be put aside before it.
            writeLocalCopy(m_localSettingsPath, bytes);
        } else {
            // A program update brought another settings file, or the saved file is
            // not fit for use (an entry missing or there twice, a value out of
            // range): the user's entries that fit move into the shipped file.
            keepPreviousCopy(m_localSettingsPath);
            const QJsonArray merged = migration::carryOverUserValues(shipped.array(), localDocument.array());
            bytes = QJsonDocument(merged).toJson(QJsonDocument::Indented);
            writeLocalCopy(m_localSettingsPath, bytes);
            // A version change alone is routine and stays silent; the user is told only when the
            // saved file had problems.
            if (!problems.isEmpty()) {
                emit localStorageProblem(
                    tr("The saved device settings are not fit for use: %1. The default settings are used with "
                       "the entries that fit; the previous file was kept as %2.")
                        .arg(problems.join(QStringLiteral("; ")),
                             QDir::toNativeSeparators(previousCopyPath(m_localSettingsPath))));
            }
        }
    } else if (!m_localSettingsPath.isEmpty()) {
        // There is no local copy yet, so the shipped settings become the first one.
        writeLocalCopy(m_localSettingsPath, bytes);
    }

    // Parsed again from the chosen bytes, so the document, the records and later exports rest on
    // the same content whichever branch was taken.
    m_document = QJsonDocument::fromJson(bytes);
    // Positions from an earlier load could point at other entries of the new document.
    m_entryIndex.clear();
    const QJsonArray entries = m_document.array();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const QString type = entry.value(TypeKey).toString();
        // Each record takes one entry, and the exports write back into that one.
        if (!migration::recordTypes().contains(type) || m_entryIndex.contains(type))
            continue;
        // The index is the position in the whole array, counting the skipped entries too, because
        // updateEntry replaces by that position. With two entries of one type the first is used,
        // and the second stays in the document unchanged.
        m_entryIndex.insert(type, i);
        applyEntry(entry);
    }
}

void DeviceSettings::applyEntry(const QJsonObject &entry)
{
    // The record is found by its own type text. An entry whose record is null matches nothing and
    // is passed over.
    const QString type = entry.value(TypeKey).toString();
    if (m_printAddress && type == m_printAddress->deviceSettingType())
        fillAddress(m_printAddress, entry, QStringLiteral("print_address"));
    else if (m_userFuels && type == m_userFuels->deviceSettingType())
        fillUserFuels(entry);
    else if (m_serviceAddress && type == m_serviceAddress->deviceSettingType())
        fillAddress(m_serviceAddress, entry, QStringLiteral("service_address"));
    else if (m_serviceDate && type == m_serviceDate->deviceSettingType())
        fillServiceDate(entry);
    else if (m_calibrationData && type == m_calibrationData->deviceSettingType())
        fillCalibrationData(entry);
}

void DeviceSettings::fillAddress(DeviceSettingAddressData *record, const QJsonObject &entry,
                                 const QString &addressKey)
{
    // Both addresses are filled here and differ only in the key that holds the text. A limit
    // missing from the file becomes 0, and with a line length of 0 verifyPrintAddress rejects any
    // text that is not empty.
    record->setFile(text(entry, "file"));
    record->setCommand(text(entry, "command"));
    record->setMaxLineCount(entry.value(QLatin1String("max_line_count")).toInt(0));
    record->setMaxLineLength(entry.value(QLatin1String("max_line_length")).toInt(0));
    record->setPrintAddress(entry.value(addressKey).toString());
}

DeviceSettingsDataValue *DeviceSettings::newValue(const QJsonObject &item)
{
    // The value is created with this object as its parent. The data value is left to the caller,
    // because the lists read it as different types: a whole number, a text or whatever the file
    // holds.
    auto *value = new DeviceSettingsDataValue(this);
    value->setValueId(text(item, "id"));
    value->setValueName(text(item, "name"));
    return value;
}

void DeviceSettings::fillUserFuels(const QJsonObject &entry)
{
    m_userFuels->setCommand(text(entry, "command"));
    m_userFuels->setFile(text(entry, "file"));
    for (const QJsonValue &v : entry.value(QLatin1String("fuelnumbers")).toArray()) {
        const QJsonObject item = v.toObject();
        DeviceSettingsDataValue *value = newValue(item);
        value->setDataValue(item.value(QLatin1String("value")).toInt(0));
        value->setInputValueName(text(item, "input_name"));
        // exportUserFuels joins the input texts with line feeds, and this takes them apart again.
        // Empty parts must be kept because a text's position tells which factor it is: "32\n\n5"
        // has to give three texts, with 5 as the second factor.
        value->setInputValue(text(item, "input_value").split(QLatin1Char('\n'), Qt::KeepEmptyParts));
        // Appending keeps the order of the file, and exportUserFuels depends on it when it writes
        // row j back into item j.
        m_userFuels->fuelNumbers()->append(value);
    }
    for (const QJsonValue &v : entry.value(QLatin1String("fueltypes")).toArray()) {
        const QJsonObject item = v.toObject();
        DeviceSettingsDataValue *value = newValue(item);
        value->setDataValue(item.value(QLatin1String("value")).toInt(0));
        m_userFuels->fuelTypes()->append(value);
    }
    for (const QJsonValue &v : entry.value(QLatin1String("fuelfactors")).toArray()) {
        const QJsonObject item = v.toObject();
        DeviceSettingsDataValue *value = newValue(item);
        value->setDataValue(text(item, "value"));
        m_userFuels->fuelFactors()->append(value);
    }
}

void DeviceSettings::fillServiceDate(const QJsonObject &entry)
{
    m_serviceDate->setFile(text(entry, "file"));
    m_serviceDate->setCommand(text(entry, "command"));
    for (const QJsonValue &v : entry.value(QLatin1String("servicedates")).toArray()) {
        const QJsonObject item = v.toObject();
        const QString id = text(item, "id");
        // Other ids are skipped before a value object is created, so none is made that no record
        // would hold.
        if (id != QLatin1String("servdate") && id != QLatin1String("servplace"))
            continue;
        DeviceSettingsDataValue *value = newValue(item);
        // The type used in the file is kept, so a place stored as the text "00042" does not lose
        // its leading zeros.
        value->setDataValue(item.value(QLatin1String("value")).toVariant());
        if (id == QLatin1String("servdate"))
            m_serviceDate->setServiceDate(value);
        else
            m_serviceDate->setServicePlace(value);
    }
}

void DeviceSettings::fillCalibrationData(const QJsonObject &entry)
{
    m_calibrationData->setFile(text(entry, "file"));
    m_calibrationData->setCommand(text(entry, "command"));
    m_calibrationData->setDeviceTypes(textList(entry, "devicetypes").toStringList());
    for (const QJsonValue &v : entry.value(QLatin1String("calibrationsettings")).toArray()) {
        const QJsonObject item = v.toObject();
        DeviceSettingsDataValue *value = newValue(item);
        value->setDataValue(item.value(QLatin1String("value")).toVariant());
        // The sensor dates count as not entered after a load, so the instrument text has 00/00 for
        // them until this flag is set.
        value->setInputValue(false);
        value->setSelectValues(textList(item, "values"));
        value->setCompDevTypes(textList(item, "compdevtypes"));
        // The order of the file becomes the list position by which CalibrationPosition addresses
        // the settings.
        m_calibrationData->calibrationSettings()->append(value);
    }
}

void DeviceSettings::loadDeviceValidationValues()
{
    const QList<QStringList> shipped = FileHelper::readCsvFile(ResourceValidationPath, Utf8);
    QList<QStringList> lines = shipped;
    if (!m_localValidationPath.isEmpty() && FileHelper::fileExists(m_localValidationPath)) {
        const QList<QStringList> local = FileHelper::readCsvFile(m_localValidationPath, Utf8);
        // Only the size is compared: the local table needs at least as many lines as the shipped
        // one, and its first line at least as many columns. Larger tables pass, and the values
        // themselves are not looked at.
        const bool fits = local.size() >= shipped.size()
            && (shipped.isEmpty() || local.first().size() >= shipped.first().size());
        if (fits) {
            lines = local;
        } else {
            // The shipped table replaces it; the user's copy is kept aside, not lost.
            keepPreviousCopy(m_localValidationPath);
            emit localStorageProblem(tr("The saved validation values do not fit the validation table and were "
                                        "replaced by the defaults; the previous file was kept as %1.")
                                         .arg(QDir::toNativeSeparators(previousCopyPath(m_localValidationPath))));
        }
    }

    QStringList stepLine;
    // Exactly three columns mark the step line. It is taken out so that only table rows remain; a
    // first line of another width is treated as a row, and the step line stays empty.
    if (!lines.isEmpty() && lines.first().size() == 3)
        stepLine = lines.takeFirst();
    if (m_validationValues)
        m_validationValues->setCsvData(lines, stepLine);
    // Runs after every load, so a first start leaves a local copy and a table that did not fit is
    // overwritten by the shipped one.
    storeLocalDeviceValidationValues();
    emit deviceValidationValuesChanged();
}

// --- Local copies ------------------------------------------------------------

bool DeviceSettings::storeLocalDeviceSettings()
{
    return writeLocalCopy(m_localSettingsPath, m_document.toJson(QJsonDocument::Indented));
}

bool DeviceSettings::storeLocalDeviceValidationValues()
{
    // Without a table there is nothing to save, and the existing local file is left as it is.
    if (!m_validationValues)
        return false;
    const QList<QStringList> rows = m_validationValues->toCsvRows();
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows)
        lines.append(row.join(QLatin1Char(';')));
    // The step line goes first, since that is where loadDeviceValidationValues looks for it.
    const QString content =
        m_validationValues->stepLine().join(QLatin1Char(';')) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    return writeLocalCopy(m_localValidationPath, content.toUtf8());
}

void DeviceSettings::onValidationValuesChanged()
{
    // The result is not needed here, because writeLocalCopy signals a failed write itself.
    storeLocalDeviceValidationValues();
}

bool DeviceSettings::writeLocalCopy(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (path.isEmpty()) {
        error = tr("the application data folder is not set up");
    } else {
        // Written beside and renamed, so a failure never leaves half a file.
        QSaveFile file(path);
        // Fewer bytes written than given counts as a failure. Without the commit the target keeps
        // its old content.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && commitSaveFile(file))
            return true;
        error = file.errorString();
    }
    // An empty path has no file name to show, so the message uses a general label instead.
    emit localStorageProblem(tr("Could not save %1: %2")
                                 .arg(QDir::toNativeSeparators(path.isEmpty() ? QStringLiteral("device settings") : path),
                                      error));
    return false;
}

void DeviceSettings::keepPreviousCopy(const QString &path)
{
    const QString previous = previousCopyPath(path);
    // QFile::copy does not overwrite an existing file, so the older copy has to go first. Only one
    // predecessor is kept at a time.
    QFile::remove(previous);
    if (!QFile::copy(path, previous)) {
        emit localStorageProblem(tr("Could not keep a copy of %1 as %2")
                                     .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(previous)));
    }
}

// --- Exports -----------------------------------------------------------------

bool DeviceSettings::updateEntry(const QString &settingType, const std::function<void(QJsonObject &)> &change)
{
    QJsonArray entries = m_document.array();
    const qsizetype index = m_entryIndex.value(settingType, -1);
    // An export before loading finds no index and ends here. The type at the stored position is
    // compared again, so a position that no longer fits cannot put one record's values into
    // another record's entry.
    if (index < 0 || index >= entries.size()
        || entries.at(index).toObject().value(TypeKey).toString() != settingType) {
        emit localStorageProblem(
            tr("The device settings hold no entry \"%1\"; the values were not stored.").arg(settingType));
        return false;
    }
    // Qt's JSON types are values, so the change is made on a copy. It takes effect only because
    // the entry is put back into the array and the array back into the document.
    QJsonObject entry = entries.at(index).toObject();
    change(entry);
    entries.replace(index, entry);
    m_document.setArray(entries);
    // A failed save does not change the result: the values are in the document by then, and
    // writeLocalCopy has signalled the failure.
    storeLocalDeviceSettings();
    return true;
}

bool DeviceSettings::writeInstrumentText(const QString &filePath, const QString &content)
{
    if (filePath.isEmpty())
        return false;
    // Instrument files use the code page chosen for the system locale, while the local copies are
    // written as UTF-8.
    const QByteArray bytes = encodeDeviceText(content, deviceCodecNameForSystemLocale());
    QSaveFile file(filePath);
    // Instrument storage may not allow the temporary file beside the target.
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && commitSaveFile(file);
}

bool DeviceSettings::exportPrintAddress(const QString &filePath)
{
    if (!m_printAddress)
        return false;
    // The result is not used: when the entry is missing, updateEntry has signalled it, and the
    // instrument file is still written from the record.
    updateEntry(m_printAddress->deviceSettingType(), [this](QJsonObject &entry) {
        entry.insert(QLatin1String("print_address"), m_printAddress->printAddress());
    });
    return writeInstrumentText(filePath, m_printAddress->printAddress());
}

bool DeviceSettings::exportServiceAddress(const QString &filePath)
{
    if (!m_serviceAddress)
        return false;
    updateEntry(m_serviceAddress->deviceSettingType(), [this](QJsonObject &entry) {
        // The record has the same property for both kinds of address; the key in the entry is what
        // tells them apart.
        entry.insert(QLatin1String("service_address"), m_serviceAddress->printAddress());
    });
    return writeInstrumentText(filePath, m_serviceAddress->printAddress());
}

bool DeviceSettings::exportUserFuels(const QString &filePath)
{
    if (!m_userFuels)
        return false;
    updateEntry(m_userFuels->deviceSettingType(), [this](QJsonObject &entry) {
        QJsonArray items = entry.value(QLatin1String("fuelnumbers")).toArray();
        DeviceSettingsDataValueList *rows = m_userFuels->fuelNumbers();
        // Rows and items are matched by index. With different counts one fuel's input could land
        // under another, so the entry is then left as it was.
        if (!rows || items.size() != rows->count())
            return;
        for (qsizetype j = 0; j < items.size(); ++j) {
            const DeviceSettingsDataValue *row = rows->valueAt(int(j));
            if (!row)
                continue;
            // Starting from the stored item keeps its id, name and value; only the two input keys
            // are replaced.
            QJsonObject item = items.at(j).toObject();
            const QStringList inputs = row->inputValue().toStringList();
            // A fuel type alone, without any factor, is no input worth keeping.
            bool hasFactor = false;
            // The search starts at 1 because index 0 is the fuel-type code: "32" followed by eight
            // empty texts is stored as an empty string.
            for (qsizetype k = 1; k < inputs.size(); ++k)
                hasFactor = hasFactor || !inputs.at(k).isEmpty();
            item.insert(QLatin1String("input_name"), row->inputValueName());
            item.insert(QLatin1String("input_value"), hasFactor ? inputs.join(QLatin1Char('\n')) : QString());
            items.replace(j, item);
        }
        entry.insert(QLatin1String("fuelnumbers"), items);
    });
    // The path is tested before the text is built, because transmissionText empties the deleted
    // rows. If the test were left to writeInstrumentText, an export without a path would use up
    // the delete lines without sending them.
    if (filePath.isEmpty())
        return false;
    return writeInstrumentText(filePath, m_userFuels->transmissionText());
}

bool DeviceSettings::exportServiceDate(const QString &filePath)
{
    if (!m_serviceDate)
        return false;
    updateEntry(m_serviceDate->deviceSettingType(), [this](QJsonObject &entry) {
        QJsonArray items = entry.value(QLatin1String("servicedates")).toArray();
        // The items are taken by position, as the shipped file orders them.
        if (items.size() > 0 && m_serviceDate->servicePlace()) {
            QJsonObject place = items.at(0).toObject();
            // The place is stored as a text, which keeps leading zeros, while the days below are
            // stored as a number.
            place.insert(QLatin1String("value"), m_serviceDate->servicePlace()->dataValue().toString());
            items.replace(0, place);
        }
        if (items.size() > 1 && m_serviceDate->serviceDate()) {
            QJsonObject days = items.at(1).toObject();
            days.insert(QLatin1String("value"), conv::integerOr(m_serviceDate->serviceDate()->dataValue(), 0));
            items.replace(1, days);
        }
        entry.insert(QLatin1String("servicedates"), items);
    });
    return writeInstrumentText(filePath, m_serviceDate->transmissionText());
}

bool DeviceSettings::exportCalibrationData(const QString &filePath, const QString &selectedDevice)
{
    if (!m_calibrationData)
        return false;
    updateEntry(m_calibrationData->deviceSettingType(), [this](QJsonObject &entry) {
        QJsonArray items = entry.value(QLatin1String("calibrationsettings")).toArray();
        DeviceSettingsDataValueList *rows = m_calibrationData->calibrationSettings();
        // The same rule as for the fuels: a different number of rows leaves the stored entry
        // unchanged.
        if (!rows || items.size() != rows->count())
            return;
        for (qsizetype j = 0; j < items.size(); ++j) {
            const DeviceSettingsDataValue *row = rows->valueAt(int(j));
            if (!row)
                continue;
            QJsonObject item = items.at(j).toObject();
            int number = 0;
            // Whole numbers are stored as JSON numbers, even when the row holds them as text, so
            // "400" becomes 400. Other values, such as a calibration choice like "O2/CO", are
            // stored as texts.
            if (conv::toInteger(row->dataValue(), &number))
                item.insert(QLatin1String("value"), number);
            else
                item.insert(QLatin1String("value"), row->dataValue().toString());
            items.replace(j, item);
        }
        entry.insert(QLatin1String("calibrationsettings"), items);
    });
    // The selected device shapes only this text. The settings were stored above whatever the
    // model, including those its sections leave out.
    return writeInstrumentText(filePath, m_calibrationData->transmissionText(m_serviceDate, selectedDevice));
}

int DeviceSettings::gasCalibrationTime() const
{
    // Position 0 is GasCalTime. A missing record, list or row gives 0, and so does a value that is
    // not a number.
    const DeviceSettingsDataValueList *rows = m_calibrationData ? m_calibrationData->calibrationSettings() : nullptr;
    const DeviceSettingsDataValue *first = rows ? rows->valueAt(0) : nullptr;
    return first ? conv::integerOr(first->dataValue(), 0) : 0;
}

bool DeviceSettings::exportDeviceValidationData(const QString &filePath)
{
    // With an empty path this only updates the stored service date. It then returns false because
    // no instrument file was written, so the result is not used.
    exportServiceDate(QString());
    if (!m_validationValues || !m_serviceDate)
        return false;
    // Both parts go into one file, with the service date line ahead of the validation table.
    return writeInstrumentText(filePath, m_serviceDate->transmissionText()
                                             + m_validationValues->transmissionText(gasCalibrationTime()));
}

void DeviceSettings::changeCalibrationBeaconData(const QString &selectedDevice, const QString &userId,
                                                 int currentStep, int maxSteps, int validationTableRow)
{
    QByteArray record;
    // Row -1 asks for the calibration record; any other number is passed on as a row of the
    // validation table.
    if (validationTableRow == -1) {
        if (!m_calibrationData)
            return;
        record = m_calibrationData->calibrationBeaconRecord(m_serviceDate, selectedDevice, userId);
    } else {
        if (!m_validationValues)
            return;
        const DeviceSettingsDataValueList *rows =
            m_calibrationData ? m_calibrationData->calibrationSettings() : nullptr;
        const DeviceSettingsDataValue *first = rows ? rows->valueAt(0) : nullptr;
        // Row 0 counts only when it carries the expected id. A missing or different row gives 180
        // seconds, while the right row with a value that is not a number gives 0.
        const int gasTime = first && first->valueId() == QLatin1String("GasCalTime")
            ? conv::integerOr(first->dataValue(), 0)
            : 180;
        record = m_validationValues->validationBeaconRecord(m_serviceDate, userId, gasTime, validationTableRow);
    }
    // Reached only with a newly built record, so the early returns above pass nothing to the
    // dongle. Both step numbers are cut to one byte: 256 would be sent as 0.
    m_serviceDongle->setCalibrationBeaconData(record, quint8(currentStep & 0xff), quint8(maxSteps & 0xff));
}

} // namespace Tamvorin
