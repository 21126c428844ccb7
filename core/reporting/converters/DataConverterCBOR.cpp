#include "DataConverterCBOR.h"

#include "core/applet/DataProvider.h"

#include <QCborValue>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

namespace Tamvorin {

namespace {
const QLatin1String EntitiesKey("entities");
const QLatin1String PositionKey("position");
// Uncompressed documents above this size are refused: no measurement comes near it,
// and a damaged length field must not make the program reserve gigabytes.
constexpr quint32 MaximumDocumentBytes = 256u * 1024u * 1024u;
} // namespace

DataConverterCBOR::DataConverterCBOR(DeviceProvider *deviceProvider, QObject *parent, DataProvider *dataProvider)
    : DataConverterModel(deviceProvider, parent)
    , m_dataProvider(dataProvider)
{
}

DataConverterCBOR::~DataConverterCBOR() = default;

QString DataConverterCBOR::formatName() const
{
    return QStringLiteral("JSON-CBOR");
}

QString DataConverterCBOR::formatDescription() const
{
    return QCoreApplication::translate("Tamvorin::DataConverterModel", "JSON-CBOR");
}

MeasurementEntityMultiMap DataConverterCBOR::displayedEntities() const
{
    return m_dataProvider ? m_dataProvider->displayData() : MeasurementEntityMultiMap();
}

QString DataConverterCBOR::convertedData()
{
    return jsonText(displayedEntities());
}

QByteArray DataConverterCBOR::serializeToCbor() const
{
    return compressedCbor(displayedEntities());
}

void DataConverterCBOR::deserializeFromCbor(const QByteArray &bytes)
{
    m_decodedData = entitiesOfCompressedCbor(bytes);
}

QJsonObject DataConverterCBOR::documentOf(const MeasurementEntityMultiMap &entities)
{
    QJsonArray array;
    int position = 0;
    for (const MeasurementEntity &entity : entities) {
        QJsonObject object;
        entity.writeJson(object);
        object.insert(PositionKey, position++);
        array.append(object);
    }
    QJsonObject document;
    document.insert(EntitiesKey, array);
    return document;
}

QString DataConverterCBOR::jsonText(const MeasurementEntityMultiMap &entities)
{
    return QString::fromUtf8(QJsonDocument(documentOf(entities)).toJson(QJsonDocument::Indented));
}

QByteArray DataConverterCBOR::compressedCbor(const MeasurementEntityMultiMap &entities)
{
    return qCompress(QCborValue::fromJsonValue(documentOf(entities)).toCbor(), -1);
}

MeasurementEntityMultiMap DataConverterCBOR::entitiesOfCompressedCbor(const QByteArray &bytes)
{
    MeasurementEntityMultiMap entities;
    // qUncompress warns about damaged streams; a length field that is too
    // large is refused before it allocates.
    if (bytes.size() < 4 || qFromBigEndian<quint32>(bytes.constData()) > MaximumDocumentBytes)
        return entities;
    const QByteArray cbor = qUncompress(bytes);
    if (cbor.isEmpty())
        return entities;
    // A value parsed from damaged CBOR must not be used: converting it to
    // JSON crashes (Qt 6.4), so a parse error ends here.
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(cbor, &error);
    if (error.error != QCborError::NoError)
        return entities;
    const QJsonValue document = value.toJsonValue();
    const QJsonValue list = document.toObject().value(EntitiesKey);
    if (!list.isArray())
        return entities;
    for (const QJsonValue &element : list.toArray()) {
        if (!element.isObject())
            continue;
        MeasurementEntity entity;
        entity.readJson(element.toObject());
        entities.insert(entity.position, entity);
    }
    return entities;
}

} // namespace Tamvorin
