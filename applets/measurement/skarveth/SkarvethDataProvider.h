#pragma once

#include "core/applet/DataProvider.h"
#include "core/measurement/MeasurementValueDescription.h"

#include <QList>

#include <optional>

namespace TamvorinUi {

// Data flow of the live-data applet of the device line. Shows the visible
// values of categories 1, 3 and 4; while a measurement runs, the channels of
// the charted quantities (the graph-row flags the controller hands over) come
// first, titled with the suffix "graph data", and only they carry minimum,
// maximum and average.
class SkarvethDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    explicit SkarvethDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // One flag per row of the shown data: true when the row's quantity is
    // charted. An empty list also forgets the charted channels.
    void setGraphRowFlags(const QList<bool> &flags);
    QList<bool> graphRowFlags() const { return m_graphRowFlags; }
    // The charted channels, taken from the first pass after the flags were set.
    QList<Tamvorin::MeasurementValueDescription> graphChannels() const { return m_graphChannels; }

    // The translated title suffix of a charted row ("graph data").
    static QString graphDataSuffix();

    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    std::optional<bool> deviceDataSelection() const override;

private:
    QList<bool> m_graphRowFlags;
    QList<Tamvorin::MeasurementValueDescription> m_graphChannels;
    // The title suffix with its space, and the translations it was made under.
    QString m_suffix;
    std::optional<quint64> m_suffixGeneration;
    // The n-th charted row's title as it came and with the suffix: a row
    // that comes with the same title again takes the suffixed one made
    // before instead of a new one. Emptied when the suffix changes.
    struct ChartedTitle
    {
        QString title;
        QString suffixed;
    };
    QList<ChartedTitle> m_chartedTitles;
    void appendSuffix(qsizetype chartedRow, QString &title);
};

} // namespace TamvorinUi
