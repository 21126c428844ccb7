#pragma once

#include "DeviceControl.h"

#include "core/measurement/SelectableDevice.h"

#include <QStringList>
#include <QVariant>

namespace TamvorinUi {

// The QML face of the device control: the context property
// "DeviceController" of the connection drawer. It filters the buttons by the
// selected device kind and publishes their three-line texts and images.
class DeviceControlQml : public DeviceControl
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::SelectableDevice::SelectableDeviceType selectedDevice READ selectedDevice WRITE
                       setSelectedDevice NOTIFY selectedDeviceChanged)
    Q_PROPERTY(QStringList deviceButtonNames READ deviceButtonNames NOTIFY deviceButtonNamesChanged)
    Q_PROPERTY(QStringList deviceButtonSymbols READ deviceButtonSymbols NOTIFY deviceButtonSymbolsChanged)

public:
    static constexpr const char *SymbolPath = "qrc:/libraries/TamvorinUi/components/connection/devicecontrol/images/";

    // Shows the search results kept from the last run at once.
    DeviceControlQml(Tamvorin::ConnectionProvider *connectionProvider, Tamvorin::DeviceProvider *deviceProvider,
                     ConnectionControl *connectionControl, const QList<int> &selectableDeviceTypes);
    ~DeviceControlQml() override;

    Tamvorin::SelectableDevice::SelectableDeviceType selectedDevice() const { return m_selectedDevice; }
    // The buttons follow at the next change of the search results.
    void setSelectedDevice(Tamvorin::SelectableDevice::SelectableDeviceType selectedDevice);
    QStringList deviceButtonNames() const { return m_deviceButtonNames; }
    QStringList deviceButtonSymbols() const { return m_deviceButtonSymbols; }

    void setDeviceButtons(QList<Tamvorin::SearchResult> &results) override;
    void setDeviceButtonState(int buttonIndex, int state) override;
    void setDeviceBatteryState(int buttonIndex, int value) override;
    void setBusy(bool busy) override;

    // Image of a button for the instrument name; empty when no rule matches.
    static QString deviceButtonSymbol(const QString &name);
    static QString deviceButtonName(const Tamvorin::SearchResult &result);

signals:
    void selectedDeviceChanged();
    void deviceButtonNamesChanged(QStringList deviceButtonNames);
    void deviceButtonSymbolsChanged(QStringList deviceButtonSymbols);
    // "none", "success", "working" or "error".
    void deviceButtonStateChanged(int buttonIndex, QString state);
    // The battery level in percent; -1 hides it.
    void deviceBatteryStateChanged(int buttonIndex, int value);
    // One true per started reset or search, one false per finished one.
    void busyChanged(bool busy);

public slots:
    void onDeviceButtonClicked(QVariant index);
    void onResetButtonClicked();
    void onSearchButtonClicked();

private:
    Tamvorin::SelectableDevice::SelectableDeviceType m_selectedDevice = Tamvorin::SelectableDevice::DeviceType_None;
    QStringList m_deviceButtonNames;
    QStringList m_deviceButtonSymbols;
};

} // namespace TamvorinUi
