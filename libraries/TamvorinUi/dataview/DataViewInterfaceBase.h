#pragma once

#include "core/measurement/MeasurementEntity.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

namespace Tamvorin {
class DataProvider;
}

namespace TamvorinUi {

class DataViewData;

// Base of the data-view interfaces: turns measurement data into groups of rows
// for QML. A group is a run of consecutive entities with equal description
// titles; groupTitles and groupDataInputList (a list per group of
// DataViewData rows) share their indices.
//
// The view owns its rows. Data with the same layout as the shown rows (the
// same group titles and group sizes) is filled into the existing rows, which
// announce their own changes; the lists are not signalled then, so the QML
// fields that show the rows stay (a view that made its fields anew on every
// value lost them under open dialogs and layouts). Data of another layout
// makes new rows and schedules the old ones for deletion, so QML bindings to
// them stay valid until control returns to the event loop.
class DataViewInterfaceBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList groupTitles READ groupTitles NOTIFY groupTitlesChanged)
    Q_PROPERTY(QVariantList groupDataInputList READ groupDataInputList NOTIFY groupDataInputListChanged)

public:
    explicit DataViewInterfaceBase(QObject *parent = nullptr);
    ~DataViewInterfaceBase() override;

    QStringList groupTitles() const { return m_groupTitles; }
    QVariantList groupDataInputList() const { return m_groupDataInputList; }
    bool isHold() const { return m_hold; }
    Tamvorin::DataProvider *dataProvider() const;

    // Item i of group g; null for positions outside the lists or entries that are no rows.
    DataViewData *rowAt(int groupIndex, int itemIndex) const;
    // Every row, groups in order.
    QList<DataViewData *> rows() const;
    int rowCount() const;

    // The locale of value and statistic texts (the default locale at construction).
    QLocale locale() const { return m_locale; }
    void setLocale(const QLocale &locale) { m_locale = locale; }

public slots:
    virtual void setHold(bool hold);
    // Builds rows and groups from the data, in key order; fills the existing
    // rows when the layout is unchanged.
    virtual void updateFromData(Tamvorin::MeasurementEntityMultiMap data);
    // Stores and signals, also when equal.
    virtual void setGroupTitles(QStringList groupTitles);
    // Schedules the rows of the old list for deletion, stores and signals.
    virtual void setGroupDataInputList(QVariantList groupDataInputList);
    // Statistics of a row; the base shows none.
    virtual QString minimumText(const Tamvorin::MeasurementEntity &entity);
    virtual QString maximumText(const Tamvorin::MeasurementEntity &entity);
    virtual QString averageText(const Tamvorin::MeasurementEntity &entity);
    virtual bool isMinimumVisible(int index);
    virtual bool isMaximumVisible(int index);
    virtual bool isAverageVisible(int index);

signals:
    void groupTitlesChanged();
    void groupDataInputListChanged();

protected:
    void setDataProviderPointer(Tamvorin::DataProvider *provider);
    void storeHold(bool hold) { m_hold = hold; }

private:
    QList<int> groupSizes() const;
    // Fills one row from an entity; index is the running display index.
    void fillRow(DataViewData *row, const Tamvorin::MeasurementEntity &entity, int index,
                 const QList<int> &pressureIds);

    QLocale m_locale;
    QPointer<Tamvorin::DataProvider> m_dataProvider;
    bool m_hold = false;
    QStringList m_groupTitles;
    QVariantList m_groupDataInputList;
};

} // namespace TamvorinUi
