/*
 * Turns the outcome of a device reply into JSON and compares it with a stored golden file. A test
 * reads its input with readFixture(), sorts the parsed entities with splitByCategory() and passes
 * the result of toJson() to compareWithGolden(). The comparison walks both JSON trees and returns
 * one text per difference, so an empty list means a match. An environment variable switches it
 * from comparing to rewriting the golden file.
 */
#include "Data1Golden.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace Tamvorin;

namespace TamvorinTest {

namespace {

QJsonArray entityArray(const MeasurementEntityMultiHash &hash)
{
    QList<MeasurementEntity> entities = hash.values();
    // The hash gives its values in no fixed order, so they are sorted by position and then by id.
    // Without this the same reply could give differently ordered arrays and false differences.
    std::stable_sort(entities.begin(), entities.end(), [](const MeasurementEntity &a, const MeasurementEntity &b) {
        if (a.position != b.position)
            return a.position < b.position;
        return a.description.id < b.description.id;
    });
    QJsonArray array;
    for (const MeasurementEntity &entity : entities) {
        QJsonObject object;
        entity.writeJson(object);
        array.append(object);
    }
    return array;
}

void collectDifferences(const QJsonValue &expected, const QJsonValue &actual, const QString &path,
                        QStringList &differences)
{
    // Also catches keys present on one side only, as the absent value is undefined and differs in
    // type. The values are wrapped in an array because a JSON document holds only arrays or
    // objects at its top; an undefined one then prints as [null].
    if (expected.type() != actual.type()) {
        differences << QStringLiteral("%1: expected %2, actual %3")
                               .arg(path, QString::fromUtf8(QJsonDocument(QJsonArray{expected}).toJson(QJsonDocument::Compact)),
                                    QString::fromUtf8(QJsonDocument(QJsonArray{actual}).toJson(QJsonDocument::Compact)));
        return;
    }
    if (expected.isObject()) {
        const QJsonObject e = expected.toObject();
        const QJsonObject a = actual.toObject();
        // The keys of both sides are joined, so an additional key in the actual data is reported
        // as well as a missing one.
        QStringList keys = e.keys() + a.keys();
        keys.removeDuplicates();
        for (const QString &key : std::as_const(keys))
            collectDifferences(e.value(key), a.value(key), path + QLatin1Char('.') + key, differences);
    } else if (expected.isArray()) {
        const QJsonArray e = expected.toArray();
        const QJsonArray a = actual.toArray();
        // A different length is reported once, and the elements both arrays have are still
        // compared.
        if (e.size() != a.size())
            differences << QStringLiteral("%1: expected %2 elements, actual %3").arg(path).arg(e.size()).arg(a.size());
        for (qsizetype i = 0; i < qMin(e.size(), a.size()); ++i)
            collectDifferences(e.at(i), a.at(i), QStringLiteral("%1[%2]").arg(path).arg(i), differences);
    } else if (expected != actual) {
        differences << QStringLiteral("%1: expected %2, actual %3")
                               .arg(path, expected.toVariant().toString(), actual.toVariant().toString());
    }
}

} // namespace

QJsonObject Data1Outcome::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("replyFormat"), replyFormat);
    json.insert(QStringLiteral("serialNumber"), serialNumber);
    json.insert(QStringLiteral("currentQorbsId"), currentQorbsId);
    json.insert(QStringLiteral("hasOnlyHeaderData"), hasOnlyHeaderData);
    json.insert(QStringLiteral("deviceData"), entityArray(deviceData));
    json.insert(QStringLiteral("measurementData"), entityArray(measurementData));
    return json;
}

void splitByCategory(const MeasurementEntityMultiHash &reply, Data1Outcome &outcome)
{
    // Only the two hashes are refilled; the other fields of the outcome stay as the caller set
    // them.
    outcome.deviceData.clear();
    outcome.measurementData.clear();
    for (auto it = reply.cbegin(); it != reply.cend(); ++it) {
        if (it.value().description.measurementCategory == MeasurementValueDescription::MeasurementCategory_Information)
            outcome.deviceData.insert(it.key(), it.value());
        else
            outcome.measurementData.insert(it.key(), it.value());
    }
}

// A fixed time, so that results do not change with the moment of the run.
QDateTime goldenTimeStamp()
{
    return QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30));
}

QByteArray readFixture(const QString &relative)
{
    QFile file(fixturePath(relative));
    // A fixture that cannot be opened gives an empty array, just like an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList compareWithGolden(const QJsonObject &actual, const QString &goldenRelative)
{
    const QString path = fixturePath(goldenRelative);
    // With the variable set to 1 the actual data becomes the new golden file and nothing is
    // compared, so the test passes whatever the data is.
    if (qEnvironmentVariableIntValue("TAMVORIN_UPDATE_GOLDEN") == 1) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {QStringLiteral("cannot write %1").arg(path)};
        file.write(QJsonDocument(actual).toJson(QJsonDocument::Indented));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("missing golden file %1").arg(path)};
    QJsonParseError error;
    const QJsonDocument expected = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return {QStringLiteral("%1: %2").arg(path, error.errorString())};
    QStringList differences;
    // "$" stands for the root, so a reported path looks like "$.deviceData[0]" followed by the
    // key.
    collectDifferences(expected.object(), actual, QStringLiteral("$"), differences);
    return differences;
}

} // namespace TamvorinTest
