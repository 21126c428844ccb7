/*
 * Gives the rows of the project lists the texts and keys that views filter and sort on, and typed
 * access to their records. A data override answers its own roles when recordAt finds the wanted
 * type in the row; other roles and rows fall through to DataObjectModel::data. Order dates pass
 * through isoDate, which keeps what parseIsoDate has read, and orderText puts the result in front.
 */
#include "ProjectDataModels.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

namespace TamvorinUi {

namespace {

// The record of an index of `model` when the row holds a `Record`, else null.
template <typename Record>
const Record *recordAt(const Tamvorin::DataObjectModel *model, const QModelIndex &index)
{
    // A proxy numbers its rows in its own order, so an index of another model is refused rather
    // than read as a row of this one.
    if (!index.isValid() || index.model() != model)
        return nullptr;
    // The qualified name skips the virtual call, so the cast to `Record` is the one type check
    // that applies.
    return qobject_cast<const Record *>(model->Tamvorin::DataObjectModel::get(index.row()));
}

} // namespace

// --- orders ---

OrderDataModel::OrderDataModel(QObject *parent)
    : Tamvorin::DataObjectModel(parent)
{
}

QString OrderDataModel::isoDate(const QString &text)
{
    // Reading a date in the locale's format costs microseconds, and a search
    // reads every order's date on every keystroke: a date text read once is
    // remembered (per thread, for the current locale).
    thread_local QString cachedLocale;
    thread_local QHash<QString, QString> cache;
    const QLocale locale;
    // In another locale the same text may mean another date, so a change of locale empties the
    // cache; so does growth past 500000 entries.
    if (cachedLocale != locale.name() || cache.size() > 500000) {
        cache.clear();
        cachedLocale = locale.name();
    }
    const auto cached = cache.constFind(text);
    if (cached != cache.cend())
        return *cached;
    const QString iso = parseIsoDate(locale, text);
    // Unreadable texts are stored too, with their empty result, and are not parsed again.
    cache.insert(text, iso);
    return iso;
}

QString OrderDataModel::parseIsoDate(const QLocale &locale, const QString &text)
{
    // With the format "dd.MM.yy hh:mm", "05.03.24 14:30" is read as 1924, moved by 100 years and
    // returned as "2024-03-05T14:30:00"; the year 75 stays 1975.
    const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    QDateTime date = locale.toDateTime(text, format);
    if (!date.isValid())
        return QString();
    // A two-digit year reads as 19xx; orders are younger than that.
    if (!format.contains(QLatin1String("yyyy")) && date.date().year() < 1970)
        date = date.addYears(100);
    return date.toString(Qt::ISODate);
}

QString OrderDataModel::orderText(const Tamvorin::OrderType &order)
{
    // Order "A12" with the result "ok" gives "2024-03-05T14:30:00A12ok"; without a readable date
    // the text starts with the order id.
    return isoDate(order.date()) + order.orderId() + order.result();
}

QVariant OrderDataModel::data(const QModelIndex &index, int role) const
{
    if (role == DataObjectStringRole) {
        if (const auto *order = recordAt<Tamvorin::OrderType>(this, index))
            return orderText(*order);
    }
    return Tamvorin::DataObjectModel::data(index, role);
}

Tamvorin::OrderType *OrderDataModel::get(int i) const
{
    return qobject_cast<Tamvorin::OrderType *>(Tamvorin::DataObjectModel::get(i));
}

// --- project locations ---

LocationDataModel::LocationDataModel(QObject *parent)
    : Tamvorin::DataObjectModel(parent)
{
}

QVariant LocationDataModel::data(const QModelIndex &index, int role) const
{
    if (role == DataObjectStringRole) {
        if (const auto *location = recordAt<Tamvorin::ContactType>(this, index))
            return location->contactName();
    }
    return Tamvorin::DataObjectModel::data(index, role);
}

Tamvorin::ContactType *LocationDataModel::get(int i) const
{
    return qobject_cast<Tamvorin::ContactType *>(Tamvorin::DataObjectModel::get(i));
}

// --- rooms ---

RoomDataModel::RoomDataModel(QObject *parent)
    : Tamvorin::DataObjectModel(parent)
{
}

QVariant RoomDataModel::data(const QModelIndex &index, int role) const
{
    if (role == DataObjectStringRole) {
        if (const auto *room = recordAt<Tamvorin::MeasLocationType>(this, index))
            return room->apartment() + room->room() + room->building() + room->floor();
    }
    return Tamvorin::DataObjectModel::data(index, role);
}

Tamvorin::RoomType *RoomDataModel::get(int i) const
{
    // Casts to the same type that data looks for, so both agree on which rows count as rooms.
    return qobject_cast<Tamvorin::MeasLocationType *>(Tamvorin::DataObjectModel::get(i));
}

// --- measuring points ---

InspectionDataModel::InspectionDataModel(QObject *parent)
    : Tamvorin::DataObjectModel(parent)
{
}

QVariant InspectionDataModel::data(const QModelIndex &index, int role) const
{
    if (role == DataObjectStringRole || role == DataObjectKeyRole) {
        if (const auto *point = recordAt<Tamvorin::InspectionType>(this, index)) {
            if (role == DataObjectStringRole)
                return point->objectType();
            return point->measLocKey();
        }
    }
    return Tamvorin::DataObjectModel::data(index, role);
}

Tamvorin::InspectionType *InspectionDataModel::get(int i) const
{
    return qobject_cast<Tamvorin::InspectionType *>(Tamvorin::DataObjectModel::get(i));
}

} // namespace TamvorinUi
