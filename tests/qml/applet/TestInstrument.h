#pragma once

#include "device/FakeMeasuringDevice.h"

#include "core/device/DeviceProvider.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <QVariantList>

// The application's device provider with one instrument that the tests play
// (context property "TestInstrument"): the program's data-view interfaces and
// applet controllers take the provider from DeviceProviderSingleton.
class TestInstrument : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Tamvorin::DeviceProvider *provider() { return &m_provider; }

    // Makes the instrument the provider's current one.
    Q_INVOKABLE void attach() { emit m_provider.deviceChanged(&m_device); }
    // Bytes as received: each character of the text is one byte (Latin-1).
    Q_INVOKABLE void receiveRawData(const QString &bytes) { m_device.setRawData(bytes.toLatin1()); }
    // One measurement report with a value per data-type identifier.
    Q_INVOKABLE void deliverValues(const QVariantList &ids)
    {
        QList<Tamvorin::MeasurementEntity> entities;
        int position = 0;
        for (const QVariant &id : ids)
            entities.append(TamvorinTest::measuredEntity(id.toInt(), position++, QStringLiteral("1.5"),
                                                         QDateTime::currentDateTime()));
        m_device.deliver(entities);
    }
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }

private:
    Tamvorin::DeviceProvider m_provider;
    TamvorinTest::FakeMeasuringDevice m_device;
};
