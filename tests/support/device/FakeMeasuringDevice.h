#pragma once

#include "core/device/Device.h"
#include "core/measurement/MeasurementEntity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace TamvorinTest {

// An instrument for tests of what sits on a device (data providers, views):
// the test hands it time-stamped passes of values, a type code, a battery
// level or raw bytes, and it reports them through the device's own signals.
class FakeMeasuringDevice : public Tamvorin::Device
{
public:
    // Without connection: the placeholder one (never connects).
    explicit FakeMeasuringDevice(int platform = Tamvorin::SelectableDevice::DeviceType_QorbsModule,
                                 Tamvorin::Connection *connection = nullptr, QObject *parent = nullptr);

    QString deviceTypeCode() const override { return m_deviceTypeCode; }
    bool hasSensorInformation() const override { return m_hasSensorInformation; }
    void updateExtendedDeviceData() override;

    // Sets the type code and reports a header change (so that listeners read it).
    void setDeviceTypeCode(const QString &typeCode);
    // Whether the extended details are in; the next header change tells the listeners.
    void setHasSensorInformation(bool has) { m_hasSensorInformation = has; }
    // What updateExtendedDeviceData does besides counting (e.g. deliver the details).
    std::function<void()> onExtendedDeviceDataRequested;
    int extendedDeviceDataRequests = 0;

    // One measurement report: the entities as they are, keyed by their ids.
    void deliver(const QList<Tamvorin::MeasurementEntity> &entities);
    // A header report, likewise.
    void deliverHeader(const QList<Tamvorin::MeasurementEntity> &entities);

private:
    QString m_deviceTypeCode;
    bool m_hasSensorInformation = false;
};

// A measured value (category 1) of sensor module 5 named "Value <position>"
// with two decimals, at the given position and time.
Tamvorin::MeasurementEntity measuredEntity(int id, int position, const QString &value, const QDateTime &time);

} // namespace TamvorinTest
