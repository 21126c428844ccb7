#pragma once

#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVariant>

// Feeds an applet controller of a QML test with what an instrument would
// deliver: channels and measured values through its value logger, chart
// channel names through its chart settings, and a stored log.
class ChartTestFeeder : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Announces channels "Channel 1".."Channel n" (hPa) through the controller's value logger.
    Q_INVOKABLE void offerChannels(QVariant controller, int count);
    // Selects the first `count` channels on Y1 of chart `chart`.
    Q_INVOKABLE void selectChannels(QVariant controller, int chart, int count);
    // One snapshot of every offered channel at `second`, value `value` (+ channel index).
    Q_INVOKABLE void measure(QVariant controller, double value, int second);
    // Rows of the controller's value logger.
    Q_INVOKABLE int loggedRows(QVariant controller) const;
    Q_INVOKABLE bool fileExists(QString path) const;
    Q_INVOKABLE QSize imageSize(QString path) const;

private:
    int m_channels = 0;
};
