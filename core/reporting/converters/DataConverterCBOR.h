#pragma once

#include "DataConverterModel.h"

#include "core/measurement/MeasurementEntity.h"

#include <QByteArray>
#include <QJsonObject>
#include <QPointer>

namespace Tamvorin {

class DataProvider;

// The measurement entities an applet shows as one JSON document
// {"entities": [entity, ...]} (each entity as MeasurementEntity::writeJson
// writes it, its "position" replaced by its index in the array), either as
// indented JSON text or as CBOR compressed with qCompress: a 4-byte
// big-endian length of the CBOR, then a zlib stream. Decoding such bytes
// gives the entities keyed by their index.
//
// Callers make one converter per operation. Decoding reports nothing: bytes
// that are not such a document give an empty map.
class DataConverterCBOR : public DataConverterModel
{
    Q_OBJECT
public:
    DataConverterCBOR(DeviceProvider *deviceProvider, QObject *parent, DataProvider *dataProvider);
    ~DataConverterCBOR() override;

    QString formatName() const override;
    QString formatDescription() const override;
    // The JSON text of the data provider's displayed entities.
    QString convertedData() override;

    // The compressed CBOR of the same document.
    QByteArray serializeToCbor() const;
    // Replaces the decoded map by the entities of the bytes (empty when they hold none).
    void deserializeFromCbor(const QByteArray &bytes);
    MeasurementEntityMultiMap measurementData() const { return m_decodedData; }

    // The encodings of any entity map, for callers without a data provider.
    static QJsonObject documentOf(const MeasurementEntityMultiMap &entities);
    static QString jsonText(const MeasurementEntityMultiMap &entities);
    static QByteArray compressedCbor(const MeasurementEntityMultiMap &entities);
    static MeasurementEntityMultiMap entitiesOfCompressedCbor(const QByteArray &bytes);

private:
    MeasurementEntityMultiMap displayedEntities() const;

    QPointer<DataProvider> m_dataProvider;
    MeasurementEntityMultiMap m_decodedData;
};

} // namespace Tamvorin
