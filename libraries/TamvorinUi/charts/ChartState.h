#pragma once

#include <QObject>

namespace TamvorinUi {

// Carries the state of one chart item to QML and across signals
// (ChartState.CHART_STATE_RUNNING and so on). What each state does to a chart
// belongs to the chart item.
class ChartState : public QObject
{
    Q_OBJECT
public:
    enum ChartStateType {
        CHART_STATE_AVAILABLE = 0,
        CHART_STATE_READY = 1,
        CHART_STATE_STOP = 2,
        CHART_STATE_DEVICE_STOP = 3,
        CHART_STATE_START = 4,
        CHART_STATE_RESTART = 5,
        CHART_STATE_PAUSE = 6,
        CHART_STATE_RUNNING = 7,
        CHART_STATE_RESET = 8,
        CHART_STATE_SOFTRESET = 9,
        CHART_STATE_LOGGERRESET = 10,
        CHART_STATE_NONE = 11,
    };
    Q_ENUM(ChartStateType)

    explicit ChartState(QObject *parent = nullptr);

    // Registers ChartStateType also under "ChartState::ChartStateType".
    static void registerMetaTypes();
};

} // namespace TamvorinUi
