#pragma once

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

namespace TamvorinUi {

class ChartConfigurationData;

// The charts of an applet as records, in chart order. Whoever has finished
// changing a collection emits chartConfigurationDataCollectionChanged with it;
// the collection never emits it by itself.
//
// The collection owns its records: a record handed to setChartConfigurationData
// belongs to it from then on, and records it drops (replaced, removed,
// cleared) are deleted. So the pointers it hands out stay valid until the
// collection changes, and builders that make new records on every call leave
// nothing behind.
class ChartConfigurationDataCollection : public QObject
{
    Q_OBJECT
public:
    explicit ChartConfigurationDataCollection(QObject *parent = nullptr);
    ~ChartConfigurationDataCollection() override;

    // The records in chart order (still owned by the collection).
    QList<ChartConfigurationData *> chartConfigurationDataList() const;
    int count() const { return int(m_records.size()); }
    // The record at a position; null outside the list.
    ChartConfigurationData *at(int position) const;

    void clear();
    // Takes the record over. When its index is a position of the list, it
    // replaces the record there; otherwise it is appended. Null, and a record
    // the collection holds already, are ignored.
    void setChartConfigurationData(ChartConfigurationData *chartConfigurationData);
    // Removes the record at a position (later ones move up); other positions are ignored.
    void removeChartConfigurationData(int position);

signals:
    void chartConfigurationDataCollectionChanged(TamvorinUi::ChartConfigurationDataCollection *configurationDataCollection);

private:
    std::vector<std::unique_ptr<ChartConfigurationData>> m_records;
};

} // namespace TamvorinUi
