#include "SkarvethDataProvider.h"

#include <QCoreApplication>

namespace TamvorinUi {

SkarvethDataProvider::SkarvethDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

QString SkarvethDataProvider::graphDataSuffix()
{
    return QCoreApplication::translate("Applet::Skarveth", "graph data");
}

void SkarvethDataProvider::setGraphRowFlags(const QList<bool> &flags)
{
    m_graphRowFlags = flags;
    if (flags.isEmpty())
        m_graphChannels.clear();
}

void SkarvethDataProvider::processDeviceData(Tamvorin::MeasurementEntityMultiMap &data)
{
    selectVisibleEntries(data, true);

    setAverageVisibleList(m_graphRowFlags);
    setMinimumVisibleList(m_graphRowFlags);
    setMaximumVisibleList(m_graphRowFlags);

    // The channels are fixed by the first pass after the flags came: later
    // passes list the charted rows first, so their positions no longer match.
    if (m_graphChannels.isEmpty()) {
        int position = 0;
        for (auto it = data.cbegin(); it != data.cend(); ++it, ++position) {
            if (isAverageVisible(position) || isMinimumVisible(position) || isMaximumVisible(position))
                m_graphChannels.append(it.value().description);
        }
    }

    Tamvorin::MeasurementEntityMultiMap ordered;
    QList<bool> flags;
    flags.reserve(data.size());
    int key = 0;
    const QString suffix = QLatin1Char(' ') + graphDataSuffix();
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        if (!m_graphChannels.contains(it.value().description))
            continue;
        Tamvorin::MeasurementEntity entity = it.value();
        entity.description.title += suffix;
        ordered.insert(key++, entity);
        flags.append(true);
    }
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        if (m_graphChannels.contains(it.value().description))
            continue;
        ordered.insert(key++, it.value());
        flags.append(false);
    }

    setAverageVisibleList(flags);
    setMinimumVisibleList(flags);
    setMaximumVisibleList(flags);
    data = ordered;
}

} // namespace TamvorinUi
