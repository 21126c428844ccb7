/*
 * Publishes the button list to QML as two parallel lists, texts and image paths, and passes button
 * state, battery level and busy state on as signals. The base class hands over its result list,
 * which is filtered in place before texts and symbols are built from the rest, so a button index
 * is also an index into the results. Presses on the page return through slots that call the base
 * class.
 */
#include "DeviceControlQml.h"

#include "core/connection/Connection.h"
#include "core/connection/ConnectionProvider.h"

#include <array>

namespace TamvorinUi {

namespace {

// The first rule whose text the instrument name contains gives the image.
struct SymbolRule
{
    // Places not listed in a rule are null, so a reader has to check each one: {"LX", "KM"} leaves
    // four nulls.
    std::array<const char *, 6> nameParts;
    const char *file;
};

// The order decides when a name fits several rules: "HVK-WD" gets sens_skarveth.png, because that
// rule stands before the one for "WD". The comparison is case sensitive and matches anywhere in
// the name.
const std::array<SymbolRule, 10> SymbolRules = {{
        {{"LX", "KM"}, "sens_airquality.png"},
        {{"VANTIX", "Cirravo", "M41", "HVK", "PXR4", "ZB35"}, "sens_skarveth.png"},
        {{"WD"}, "sens_airflow.png"},
        {{"WG"}, "sens_pyrovane.png"},
        {{"NJ"}, "sens_gassniffer.png"},
        {{"FY"}, "sens_humid.png"},
        {{"DR", "HB"}, "sens_pressure.png"},
        {{"VT"}, "sens_temp.png"},
        {{"ZQ1"}, "sens_waterquality.png"},
        {{"ZQ3"}, "sens_bacterialload.png"},
}};

bool startsWithAny(const QString &serialNumber, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes) {
        if (serialNumber.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

} // namespace

DeviceControlQml::DeviceControlQml(Tamvorin::ConnectionProvider *connectionProvider,
                                   Tamvorin::DeviceProvider *deviceProvider, ConnectionControl *connectionControl,
                                   const QList<int> &selectableDeviceTypes)
    : DeviceControl(connectionProvider, deviceProvider, connectionControl, selectableDeviceTypes)
{
    // Loading has to wait for this constructor: the base class has connected
    // searchResultListChanged by now, and its calls to the virtual methods reach this class, whose
    // members are set up.
    if (connectionProvider) {
        const QList<Tamvorin::Connection *> connections = connectionProvider->connections();
        for (Tamvorin::Connection *connection : connections)
            connection->loadSearchResults();
    }
}

DeviceControlQml::~DeviceControlQml() = default;

void DeviceControlQml::setSelectedDevice(Tamvorin::SelectableDevice::SelectableDeviceType selectedDevice)
{
    if (selectedDevice == m_selectedDevice)
        return;
    m_selectedDevice = selectedDevice;
    emit selectedDeviceChanged();
}

QString DeviceControlQml::deviceButtonSymbol(const QString &name)
{
    for (const SymbolRule &rule : SymbolRules) {
        for (const char *part : rule.nameParts) {
            if (part && name.contains(QLatin1String(part)))
                return QLatin1String(SymbolPath) + QLatin1String(rule.file);
        }
    }
    // An empty text still takes its place in the symbol list, which keeps that list as long as the
    // list of names.
    return QString();
}

QString DeviceControlQml::deviceButtonName(const Tamvorin::SearchResult &result)
{
    // One call with three arguments replaces all markers together, so a "%2" inside an instrument
    // name is not taken for a marker.
    return QStringLiteral("%1\r\n%2\r\n%3")
            .arg(result.name, result.serialNumber,
                 result.connection ? result.connection->connectionName() : QString());
}

void DeviceControlQml::setDeviceButtons(QList<Tamvorin::SearchResult> &results)
{
    results.removeIf([this](const Tamvorin::SearchResult &result) {
        const QString &serial = result.serialNumber;
        // Applies whichever device type is selected; a result with an empty serial number stays in
        // the list.
        if (serial.contains(QLatin1String("-----")))
            return true;
        if (m_selectedDevice == Tamvorin::SelectableDevice::DeviceType_QorbsDevice_BT)
            return startsWithAny(serial, {"A10-", "A11-", "AA0-", "AA1-"});
        if (m_selectedDevice == Tamvorin::SelectableDevice::DeviceType_QorbsModule)
            return startsWithAny(serial, {"A30-"});
        return false;
    });

    QStringList names;
    QStringList symbols;
    for (const Tamvorin::SearchResult &result : std::as_const(results)) {
        names.append(deviceButtonName(result));
        symbols.append(deviceButtonSymbol(result.name));
    }
    // With unchanged texts no signal is sent, so the page is not told to replace its buttons after
    // a search that found the same instruments in the same order.
    if (names == m_deviceButtonNames)
        return;
    m_deviceButtonNames = names;
    m_deviceButtonSymbols = symbols;
    emit deviceButtonNamesChanged(m_deviceButtonNames);
    emit deviceButtonSymbolsChanged(m_deviceButtonSymbols);
}

void DeviceControlQml::setDeviceButtonState(int buttonIndex, int state)
{
    static const char *const Texts[] = {"none", "success", "working", "error"};
    // Keeps the array access in range. Texts is indexed by ButtonState, so its order must follow
    // the enum: 2 gives "working".
    if (state < State_None || state > State_Error)
        return;
    emit deviceButtonStateChanged(buttonIndex, QLatin1String(Texts[state]));
}

void DeviceControlQml::setDeviceBatteryState(int buttonIndex, int value)
{
    emit deviceBatteryStateChanged(buttonIndex, value);
}

void DeviceControlQml::setBusy(bool busy)
{
    emit busyChanged(busy);
}

void DeviceControlQml::onDeviceButtonClicked(QVariant index)
{
    bool isNumber = false;
    const int buttonIndex = index.toInt(&isNumber);
    // A value that is no number converts to 0 and would press the first button without this check.
    if (isNumber)
        DeviceControl::onDeviceButtonClicked(buttonIndex);
}

void DeviceControlQml::onResetButtonClicked()
{
    // Without the class name this would call itself endlessly, as the slot has the same name as
    // the base method.
    DeviceControl::onResetButtonClicked();
}

void DeviceControlQml::onSearchButtonClicked()
{
    DeviceControl::onSearchButtonClicked();
}

} // namespace TamvorinUi
