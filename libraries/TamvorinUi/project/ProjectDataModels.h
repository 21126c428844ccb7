#pragma once

#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/OrderType.h"

class QLocale;

namespace TamvorinUi {

// The record lists of the project levels. Each answers, besides the base
// roles, "dataObjectString" (356), the text the project views filter and
// sort on, and the measuring points also "dataObjectKey" (357), the key of
// their room, so that a view filtered on a room key shows that room's points.
// Rows holding another type get the base class's answers.

// Orders: role 356 is the date in ISO 8601 form (so that sorting the text
// sorts by date), then order id and result, joined without separators.
class OrderDataModel : public Tamvorin::DataObjectModel
{
    Q_OBJECT

public:
    explicit OrderDataModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    // The order of row i; null for a row that does not exist or holds something else.
    Q_INVOKABLE Tamvorin::OrderType *get(int i) const override;

    // The order's date (short date-time format of the default locale) in ISO
    // form, empty when it cannot be read.
    static QString isoDate(const QString &date);
    static QString orderText(const Tamvorin::OrderType &order);

private:
    static QString parseIsoDate(const QLocale &locale, const QString &date);
};

// Project locations: role 356 is the contact name.
class LocationDataModel : public Tamvorin::DataObjectModel
{
    Q_OBJECT

public:
    explicit LocationDataModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    Q_INVOKABLE Tamvorin::ContactType *get(int i) const override;
};

// Rooms: role 356 is apartment, room, building and floor.
class RoomDataModel : public Tamvorin::DataObjectModel
{
    Q_OBJECT

public:
    explicit RoomDataModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    Q_INVOKABLE Tamvorin::RoomType *get(int i) const override;
};

// Measuring points: role 356 is the object type, role 357 the room's key.
class InspectionDataModel : public Tamvorin::DataObjectModel
{
    Q_OBJECT

public:
    explicit InspectionDataModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    Q_INVOKABLE Tamvorin::InspectionType *get(int i) const override;
};

} // namespace TamvorinUi
