#pragma once

#include "DeviceM6150Base.h"

#include "core/measurement/DeviceDataTypeGroupMap.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>

namespace Tamvorin {

// The analyser device the program creates: DeviceM6150Base with read-only
// views of the last "DATA1" reply by quantity, for the export converters,
// the QR-code and memory applets and the remote control. Every list holds the
// entity of the latest reply line first; all are empty before the first reply
// and after a reset.
class DeviceM6150Extended : public DeviceM6150Base
{
    Q_OBJECT
public:
    explicit DeviceM6150Extended(const SearchResult &searchResult = SearchResult(), QObject *parent = nullptr);
    ~DeviceM6150Extended() override;

    // Every entity of each id of the quantity group (DeviceDataTypeGroupMap).
    QList<MeasurementEntity> entitiesOfQuantityGroup(int group) const;

    QString manufacturer() const;
    QString deviceType() const;
    QString headerSerialNumber() const;
    QList<MeasurementEntity> co2Entities() const;
    QList<MeasurementEntity> coEntities() const;
    QList<MeasurementEntity> coCrossSectionEntities() const;
    QList<MeasurementEntity> coEmissionReferencedEntities() const;
    QList<MeasurementEntity> coReferencedMgPerKwhEntities() const;
    QList<MeasurementEntity> coReferencedEntities() const;
    QList<MeasurementEntity> dewPointEntities() const;
    QList<MeasurementEntity> draftAnnularGapEntities() const;
    QList<MeasurementEntity> dustEntities() const;
    QList<MeasurementEntity> dustEmissionReferencedEntities() const;
    QList<MeasurementEntity> efficiencyEntities() const;
    QList<MeasurementEntity> excessAirEntities() const;
    QList<MeasurementEntity> lossesEntities() const;
    QList<MeasurementEntity> no2Entities() const;
    QList<MeasurementEntity> no2ReferencedEntities() const;
    QList<MeasurementEntity> noEntities() const;
    QList<MeasurementEntity> noReferencedEntities() const;
    QList<MeasurementEntity> noxEntities() const;
    QList<MeasurementEntity> noxReferencedEntities() const;
    QList<MeasurementEntity> o2Entities() const;
    QList<MeasurementEntity> o2AnnularGapDifferenceEntities() const;
    QList<MeasurementEntity> pressureEntities() const;
    QList<MeasurementEntity> so2Entities() const;
    QList<MeasurementEntity> so2ReferencedEntities() const;
    QList<MeasurementEntity> temperature1Entities() const;
    QList<MeasurementEntity> temperature2Entities() const;
    QList<MeasurementEntity> temperatureAirAnnularGapEntities() const;
    QList<QorbsIdType> qorbsIds() const;
    QList<QDate> measurementDates() const;
    QStringList fuelNames() const;
    QList<MeasurementEntity> measurementTimeEntities() const;
    QList<MeasurementEntity> o2ReferenceEntities() const;
    QList<MeasurementEntity> oilResidueEntities() const;
    QList<MeasurementEntity> smokeNumber1Entities() const;
    QList<MeasurementEntity> smokeNumber2Entities() const;
    QList<MeasurementEntity> smokeNumber3Entities() const;
    QList<MeasurementEntity> temperatureBoilerEntities() const;
    QList<QTime> measurementTimes() const;

protected:
    bool hasDefaultReplyRules() const override;

private:
    DeviceDataTypeGroupMap m_quantityGroupMap;
};

} // namespace Tamvorin
