#pragma once

// Values and files of a measurement page for the stored-measurement tests.

#include "ConverterTestFiles.h"
#include "MasterDataTestRig.h"
#include "TestEnvironment.h"

#include "core/applet/DataProvider.h"
#include "core/database/FileHelper.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/Units.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace MasterDataTest {

inline Tamvorin::MeasurementEntity measured(int id, const QString &name, const QString &value)
{
    Tamvorin::MeasurementEntity entity;
    entity.description.id = id;
    entity.description.name = name;
    entity.description.measurementCategory = Tamvorin::MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.unit = Tamvorin::UNIT_TEMP_celsius;
    entity.value = value;
    return entity;
}

// A provider that shows two flue-gas values.
inline void showValues(Tamvorin::DataProvider &provider, const QString &first = QStringLiteral("187.3"))
{
    Tamvorin::MeasurementEntityMultiMap shown;
    shown.insert(0, measured(5, QStringLiteral("Abgastemperatur"), first));
    shown.insert(1, measured(6, QStringLiteral("Verbrennungsluft"), QStringLiteral("21.4")));
    provider.onLocalMeasurementDataChanged(shown);
}

// Type, date, comment, result, result colour.
inline QStringList pageValues(const QString &comment = QStringLiteral("Brenner eingestellt"))
{
    return { "Abgasmessung", "12.01.25 10:15", comment, "passed", "green" };
}

inline QVariantList diagram(const QStringList &titles, const QStringList &paths)
{
    return { titles, paths };
}

inline QStringList photos(const QString &path)
{
    return { QUrl::fromLocalFile(path).toString() };
}

// The entities of compressed CBOR as an independent reader sees them:
// python3-cbor2 after zlib; the document as JSON.
inline QJsonObject decodedByPython(const QString &file)
{
    const QString script = QStringLiteral("import cbor2, json, struct, sys, zlib\n"
                                          "data = open(sys.argv[1], 'rb').read()\n"
                                          "cbor = zlib.decompress(data[4:])\n"
                                          "assert struct.unpack('>I', data[:4])[0] == len(cbor)\n"
                                          "print(json.dumps(cbor2.loads(cbor), ensure_ascii=False))\n");
    const TamvorinTest::ToolRun run = TamvorinTest::runTool(TamvorinTest::systemPython(),
                                                            { QStringLiteral("-c"), script, file });
    if (run.exitCode != 0)
        qWarning("python3 could not decode %s: %s", qPrintable(file), run.errors.constData());
    return QJsonDocument::fromJson(run.output).object();
}

// Name and value of each entity of such a document, in order.
inline QList<QPair<QString, QString>> namesAndValues(const QJsonObject &document)
{
    QList<QPair<QString, QString>> result;
    for (const QJsonValue &entity : document.value(QStringLiteral("entities")).toArray()) {
        const QJsonObject object = entity.toObject();
        result.append({ object.value(QStringLiteral("description")).toObject().value(QStringLiteral("name")).toString(),
                        object.value(QStringLiteral("value")).toString() });
    }
    return result;
}

// The report body of the collection report, as the report templates will
// bring it: placed into the templates folder.
inline bool installBodyTemplate()
{
    const QString target = Tamvorin::FileHelper::templatesPath() + QStringLiteral("/TamvorinExtendedReportBody.xml");
    QFile::remove(target);
    return QFile::copy(TamvorinTest::fixturePath(QStringLiteral("project/TamvorinExtendedReportBody.xml")), target);
}

} // namespace MasterDataTest
