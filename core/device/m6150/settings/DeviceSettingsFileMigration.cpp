/*
 * Copies what the user entered in a previous settings file into a newly shipped one, and checks
 * whether a file's entries are fit for use. The shipped array is the base: a table names the keys
 * that may be copied for each entry type, entries are matched by type and their items by id. An
 * item's value is taken only when it passes the choice and range checks. The same range checks
 * serve the file check, which reports problems and changes nothing. The functions keep no state
 * between calls.
 */
#include "DeviceSettingsFileMigration.h"

#include "DeviceSettingServiceDate.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>

namespace Tamvorin {
namespace DeviceSettingsFileMigration {

namespace {
const QLatin1String TypeKey("device_setting_type");

// What the user enters, per entry type: a text of the entry itself, or keys of
// the items of one of its arrays.
struct UserValues
{
    QLatin1String type;
    QLatin1String entryKey;        // empty when the values sit in items
    QLatin1String arrayKey;        // the array whose items carry them
    QList<QLatin1String> itemKeys; // the item keys the user fills
};

const QList<UserValues> &userValues()
{
    // Built on first use and kept for the rest of the run. Each row fills either entryKey or
    // arrayKey, and carryOverUserValues chooses its branch by whether entryKey is empty.
    static const QList<UserValues> table{
        {QLatin1String("printaddress"), QLatin1String("print_address"), {}, {}},
        {QLatin1String("serviceaddress"), QLatin1String("service_address"), {}, {}},
        {QLatin1String("userfuels"), {}, QLatin1String("fuelnumbers"),
         {QLatin1String("input_name"), QLatin1String("input_value")}},
        {QLatin1String("servicedate"), {}, QLatin1String("servicedates"), {QLatin1String("value")}},
        {QLatin1String("calibrationsettings"), {}, QLatin1String("calibrationsettings"), {QLatin1String("value")}},
    };
    return table;
}

bool isScalar(const QJsonValue &value)
{
    // A missing key gives an undefined value, which fails here like null, arrays and objects, so
    // an absent old value cannot overwrite a shipped one.
    return value.isString() || value.isDouble() || value.isBool();
}

QJsonObject entryOfType(const QJsonArray &entries, const QString &type)
{
    // The first match wins, and an empty object stands for no match. An element that is not an
    // object reads as an empty one, whose type is an empty text.
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        if (entry.value(TypeKey).toString() == type)
            return entry;
    }
    return QJsonObject();
}

QJsonObject itemWithId(const QJsonArray &items, const QString &id)
{
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        if (item.value(QLatin1String("id")).toString() == id)
            return item;
    }
    return QJsonObject();
}

// A choice keeps the user's value only when the new file still offers it.
bool fitsChoice(const QJsonObject &shippedItem, const QJsonValue &value)
{
    const QJsonValue choices = shippedItem.value(QLatin1String("values"));
    // The comparison includes the JSON type: the text "2" does not match a listed number 2. An
    // item without a "values" array accepts whatever the user had.
    return !choices.isArray() || choices.toArray().contains(value);
}

// Values outside the ranges the instrument takes stay as shipped.
bool fitsRange(const QJsonObject &entry, const QJsonObject &item, const QLatin1String &key, const QJsonValue &value)
{
    const QString type = entry.value(TypeKey).toString();
    if (type == QLatin1String("servicedate") && key == QLatin1String("value")
        && item.value(QLatin1String("id")).toString() == QLatin1String("servplace"))
        return isValidServicePlace(value);
    // The fuel types come from the shipped entry, so an input whose code the new file no longer
    // lists is dropped.
    if (type == QLatin1String("userfuels") && key == QLatin1String("input_value"))
        return isValidFuelInput(value, entry.value(QLatin1String("fueltypes")).toArray());
    return true;
}

// Changes the entry in place and returns how many values became different; a value that already
// equals the shipped one is not counted.
int carryItems(QJsonObject &entry, const QJsonObject &previous, const UserValues &rule)
{
    QJsonArray items = entry.value(rule.arrayKey).toArray();
    const QJsonArray previousItems = previous.value(rule.arrayKey).toArray();
    int carried = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        QJsonObject item = items.at(i).toObject();
        const QString id = item.value(QLatin1String("id")).toString();
        // An empty id would match the first previous item that has no id either, and copy an
        // unrelated value.
        if (id.isEmpty())
            continue;
        // Without a match this is an empty object, its values are undefined, and isScalar leaves
        // the shipped item as it is.
        const QJsonObject old = itemWithId(previousItems, id);
        for (const QLatin1String &key : rule.itemKeys) {
            const QJsonValue value = old.value(key);
            if (isScalar(value) && fitsChoice(item, value) && fitsRange(entry, item, key, value)
                && item.value(key) != value) {
                item.insert(key, value);
                ++carried;
            }
        }
        // The item is a copy, as is the array around it, so both must be written back into their
        // parents or the change is lost.
        items.replace(i, item);
    }
    entry.insert(rule.arrayKey, items);
    return carried;
}
} // namespace

double settingsFileVersion(const QJsonDocument &document)
{
    // A document whose root is an object gives an empty array and so version 0; a version stored
    // as text gives 0 as well.
    const QJsonArray array = document.array();
    if (array.isEmpty())
        return 0;
    return array.first().toObject().value(QLatin1String("version")).toDouble(0);
}

QJsonArray carryOverUserValues(const QJsonArray &shipped, const QJsonArray &previous, int *carried)
{
    QJsonArray result = shipped;
    int count = 0;
    for (qsizetype i = 0; i < result.size(); ++i) {
        QJsonObject entry = result.at(i).toObject();
        const QString type = entry.value(TypeKey).toString();
        for (const UserValues &rule : userValues()) {
            if (type != rule.type)
                continue;
            const QJsonObject old = entryOfType(previous, type);
            // The previous file has no such entry, so the shipped one stays whole.
            if (old.isEmpty())
                break;
            if (!rule.entryKey.isEmpty()) {
                const QJsonValue value = old.value(rule.entryKey);
                // An empty text is a string too, so an address the user had cleared stays cleared.
                if (value.isString() && entry.value(rule.entryKey) != value) {
                    entry.insert(rule.entryKey, value);
                    ++count;
                }
            } else {
                count += carryItems(entry, old, rule);
            }
            result.replace(i, entry);
            break;
        }
    }
    if (carried)
        *carried = count;
    return result;
}

// The same five types as in userValues(), in the order in which fileProblems reports them.
const QStringList &recordTypes()
{
    static const QStringList types{QStringLiteral("printaddress"), QStringLiteral("userfuels"),
                                   QStringLiteral("serviceaddress"), QStringLiteral("servicedate"),
                                   QStringLiteral("calibrationsettings")};
    return types;
}

bool isValidServicePlace(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return true;
        bool ok = false;
        // The whole trimmed text must be a number: " 123 " passes, "12a" and "12.5" do not. The
        // fixed base 10 reads "010" as 10, not as octal.
        const qlonglong number = text.toLongLong(&ok, 10);
        return ok && number >= 0 && number <= DeviceSettingServiceDate::MaxServicePlace;
    }
    if (value.isDouble()) {
        const double number = value.toDouble();
        return number == qint64(number) && number >= 0 && number <= DeviceSettingServiceDate::MaxServicePlace;
    }
    // Null and a missing value end here, so a service place needs its key, if only with an empty
    // text.
    return false;
}

bool isValidFuelInput(const QJsonValue &inputValue, const QJsonArray &fuelTypes)
{
    if (inputValue.isUndefined() || inputValue.isNull())
        return true;
    if (!inputValue.isString())
        return false;
    // Only the first line is checked. "2\n15" gives "2", which must be the value of a listed fuel
    // type; "\n15" gives an empty text and passes.
    const QString typeText = inputValue.toString().section(QLatin1Char('\n'), 0, 0).trimmed();
    if (typeText.isEmpty())
        return true;
    bool ok = false;
    const int code = typeText.toInt(&ok, 10);
    if (!ok)
        return false;
    for (const QJsonValue &type : fuelTypes) {
        if (type.toObject().value(QLatin1String("value")).toInt(-1) == code)
            return true;
    }
    return false;
}

// Collects the problems instead of stopping at the first, so the user sees them together.
QStringList fileProblems(const QJsonArray &entries)
{
    QStringList problems;
    for (const QString &type : recordTypes()) {
        int count = 0;
        for (const QJsonValue &value : entries) {
            if (value.toObject().value(TypeKey).toString() == type)
                ++count;
        }
        if (count == 0)
            problems << QCoreApplication::translate("Tamvorin::DeviceSettings", "the entry \"%1\" is missing")
                            .arg(type);
        else if (count > 1)
            problems << QCoreApplication::translate("Tamvorin::DeviceSettings", "the entry \"%1\" is there %2 times")
                            .arg(type)
                            .arg(count);
    }

    // A missing entry gives an empty object and the loop below does nothing; its absence has been
    // reported above. Of duplicates, only the first is examined.
    const QJsonObject fuels = entryOfType(entries, QStringLiteral("userfuels"));
    const QJsonArray fuelTypes = fuels.value(QLatin1String("fueltypes")).toArray();
    for (const QJsonValue &value : fuels.value(QLatin1String("fuelnumbers")).toArray()) {
        const QJsonObject item = value.toObject();
        const QString id = item.value(QLatin1String("id")).toString();
        // A missing number, a text or a fraction such as 2.5 becomes 0 here and is reported as
        // outside 1 to 6.
        const int number = item.value(QLatin1String("value")).toInt(0);
        if (number < 1 || number > 6)
            problems << QCoreApplication::translate("Tamvorin::DeviceSettings",
                                                    "the number of the user fuel \"%1\" is not 1 to 6")
                            .arg(id);
        if (!isValidFuelInput(item.value(QLatin1String("input_value")), fuelTypes))
            problems << QCoreApplication::translate("Tamvorin::DeviceSettings",
                                                    "the user fuel \"%1\" has an unknown fuel type")
                            .arg(id);
    }

    const QJsonObject service = entryOfType(entries, QStringLiteral("servicedate"));
    for (const QJsonValue &value : service.value(QLatin1String("servicedates")).toArray()) {
        const QJsonObject item = value.toObject();
        // A file without this item raises no problem here, but an item without a value does.
        if (item.value(QLatin1String("id")).toString() == QLatin1String("servplace")
            && !isValidServicePlace(item.value(QLatin1String("value"))))
            problems << QCoreApplication::translate("Tamvorin::DeviceSettings",
                                                    "the service place is not a number of up to five digits");
    }
    return problems;
}

} // namespace DeviceSettingsFileMigration
} // namespace Tamvorin
