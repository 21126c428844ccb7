#pragma once

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tamvorin {

// Base of the data converters: turns the data of the current instrument (or
// of an applet) into the text of one exchange format. Follows the current
// device of a device provider, names and describes its format, and keeps how
// the last conversion went as an error code and a text. Converters are plain
// objects of their owners, used in the GUI thread; every failure still gives
// a complete document, never an exception.
//
// All texts of the converters are translated in this class's context.
class DataConverterModel : public QObject
{
    Q_OBJECT
public:
    enum ErrorCode {
        NoError = 0,
        NoUsableInstrument = 1,
        ContentNotSupported = 2, // a warning: the document is complete but lacks what was not supported
    };

    // Takes the provider's current device and follows its deviceChanged.
    explicit DataConverterModel(DeviceProvider *deviceProvider, QObject *parent = nullptr);
    ~DataConverterModel() override;

    virtual QString formatName() const;
    virtual QString formatDescription() const;
    // Runs the conversion and returns its text.
    virtual QString convertedData();

    int errorCode() const { return m_errorCode; }
    void setErrorCode(int errorCode) { m_errorCode = errorCode; }
    QString errorText() const { return m_errorText; }
    void setErrorText(const QString &errorText) { m_errorText = errorText; }

    DeviceProvider *deviceProvider() const { return m_deviceProvider; }
    Device *device() const { return m_device; }

public slots:
    virtual void onDeviceChanged(Tamvorin::Device *device);

private:
    QPointer<DeviceProvider> m_deviceProvider;
    QPointer<Device> m_device;
    int m_errorCode = NoError;
    QString m_errorText;
};

} // namespace Tamvorin
