#pragma once

#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/QorbsIdType.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace TamvorinTest {

// What a "DATA1" reply became: the golden form of the reply fixtures
// (device/data1_*.json beside device/data1_*.txt). Entities are written with
// the entity JSON writer, ordered by position and id.
struct Data1Outcome
{
    int replyFormat = 0;
    QString serialNumber;
    Tamvorin::QorbsIdType currentQorbsId = Tamvorin::QorbsIdInvalid;
    bool hasOnlyHeaderData = true;
    Tamvorin::MeasurementEntityMultiHash deviceData;      // category 4, the header
    Tamvorin::MeasurementEntityMultiHash measurementData; // everything else

    QJsonObject toJson() const;
};

// Splits a reply's entities as the analyser device hands them on.
void splitByCategory(const Tamvorin::MeasurementEntityMultiHash &reply, Data1Outcome &outcome);

// The time stamp every golden reply is parsed at.
QDateTime goldenTimeStamp();

QByteArray readFixture(const QString &relative);

// Compares with the golden file; returns the differences as "path: expected
// ... actual ..." lines (empty when equal). With TAMVORIN_UPDATE_GOLDEN=1 in
// the environment it rewrites the golden file instead and returns nothing.
QStringList compareWithGolden(const QJsonObject &actual, const QString &goldenRelative);

} // namespace TamvorinTest
