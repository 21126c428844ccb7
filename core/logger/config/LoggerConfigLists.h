#pragma once

#include "AvailableQorbsSensType.h"
#include "AvailableQorbsSensorDataType.h"
#include "LoggerConfigDataType.h"
#include "LoggerConfigTriggerTypes.h"

#include "core/measurement/DataObjectModel.h"
#include "core/measurement/QorbsDescriptionDatabase.h"

#include <QList>
#include <QPointer>

namespace Tamvorin {

// A list that owns its rows: a row without a parent becomes the list's child
// when it is inserted, and a row the list owns is deleted once it has left
// the list, later, when the views have let go of it. Rows that another
// object owns are only referenced, as in every DataObjectModel.
class LoggerConfigOwningList : public DataObjectModel
{
    Q_OBJECT

public:
    explicit LoggerConfigOwningList(QObject *parent = nullptr);

    // Replaces row i and deletes the object it held, later, if the list owned it.
    void replaceOwned(QObject *o, int i);
    // Deletes, later, a row object that left the list, if the list owns it.
    void releaseRow(QObject *o);

private:
    void adoptRows(int first, int last);

    QList<QPointer<QObject>> m_leaving;
};

// The sensor-module types a logger can be configured with: those that have
// an icon among the program's resources.
class LoggerConfigAvailableQorbsSens : public LoggerConfigOwningList
{
    Q_OBJECT

public:
    explicit LoggerConfigAvailableQorbsSens(QObject *parent = nullptr);
    LoggerConfigAvailableQorbsSens(const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions, QObject *parent = nullptr);

    // Where the icons are looked up; the program's resources by default.
    static constexpr char IconFolder[] = ":/qorbsSensIcons";

    // Appends one row per described type that has an icon, in the table's order.
    void loadAvailableQorbsSens();

    // Role 264: type name and application name.
    QVariant data(const QModelIndex &index, int role) const override;

    const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions() const { return m_descriptions; }

private:
    const QorbsSensorTypeDescriptionHash *m_descriptions = nullptr;
};

// The values of one sensor-module type that a logger can record.
class LoggerConfigAvailableQorbsSensorData : public LoggerConfigOwningList
{
    Q_OBJECT

public:
    explicit LoggerConfigAvailableQorbsSensorData(QObject *parent = nullptr);
    LoggerConfigAvailableQorbsSensorData(const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions,
                                         QObject *parent = nullptr);

    // Replaces the rows by the values of the type that have a DATA1 id, in
    // (index, sub-index) order, without the values loggers cannot record and
    // with the units of dependent values tied to their leading value.
    void loadAvailableQorbsSensorData(const QString &qorbsTypeId);

    // The row object of row i as a value; null when there is none.
    AvailableQorbsSensorDataType *valueAt(int i) const;

    // Role 264: name and selected unit, "Pressure [mbar]".
    QVariant data(const QModelIndex &index, int role) const override;

    const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions() const { return m_descriptions; }

public slots:
    void onUnitSelectionIndexChanged(int unitIndex, const QString &measurementQuantityName, const QString &qorbsTypeId);

private:
    void onSelectedUnitChanged();

    const QorbsSensorTypeDescriptionHash *m_descriptions = nullptr;
};

class LoggerConfigAlertTriggerData : public LoggerConfigOwningList
{
    Q_OBJECT

public:
    explicit LoggerConfigAlertTriggerData(QObject *parent = nullptr);

public slots:
    Tamvorin::LoggerConfigAlertTriggerType *get(int i) const override;
};

class LoggerConfigStartTriggerData : public LoggerConfigOwningList
{
    Q_OBJECT

public:
    explicit LoggerConfigStartTriggerData(QObject *parent = nullptr);

public slots:
    Tamvorin::LoggerConfigStartTriggerType *get(int i) const override;
};

class LoggerConfigStopTriggerData : public LoggerConfigOwningList
{
    Q_OBJECT

public:
    explicit LoggerConfigStopTriggerData(QObject *parent = nullptr);

public slots:
    Tamvorin::LoggerConfigStopTriggerType *get(int i) const override;
};

class LoggerConfigData : public LoggerConfigOwningList
{
    Q_OBJECT

public:
    explicit LoggerConfigData(QObject *parent = nullptr);

public slots:
    Tamvorin::LoggerConfigDataType *get(int i) const override;
};

} // namespace Tamvorin
