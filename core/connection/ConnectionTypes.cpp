/*
 * Turns action, error and connection type values into display texts by using the number as an
 * index into a table of English source strings. The macros only mark those strings for the
 * translation tools; tableText() translates on each call, so a translator installed later affects
 * the next call. A value outside its table gets a fallback text, translated the same way.
 */
#include "ConnectionTypes.h"

#include <QCoreApplication>


namespace Tamvorin {

namespace {
// The position is the ActionType value, so entries must keep the enum's order: 5 gives "Writing
// serial data".
const char *const ActionTexts[] = {
    QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Idle"),
    QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Resetting"),
    QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Searching devices"),
    QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Connecting device"),
    QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Disconnecting device"),
    QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Writing serial data"),
    QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Reading GATT data"),
    QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Writing GATT data"),
    QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Writing GATT descriptor"),
};
const char *const UnknownActionText = QT_TRANSLATE_NOOP("Tamvorin::ActionType", "Unknown action");

// Covers the values 0 to 8; ErrorType_Unknown is 9, one past the end, and so gets
// UnknownErrorText.
const char *const ErrorTexts[] = {
    QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "No error"),
    QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "Access to local adapter not possible"),
    QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "Access to device not possible"),
    QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "Received invalid data"),
    QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "There is already a connected device"),
    QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "Device not connected"),
    QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "Interruption requested"),
    QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "Not implemented"),
    QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "Timeout"),
};
const char *const UnknownErrorText = QT_TRANSLATE_NOOP("Tamvorin::ErrorType", "Unknown error");

// Entry 0 doubles as the fallback, so a type added without a text here reads as unknown.
const char *const ConnectionTypeNames[] = {
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionType", "Unknown connection type"),
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionType", "Bluetooth"),
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionType", "Bluetooth LE"),
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionType", "Demo"),
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionType", "Bluetooth LE (Dongle)"),
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionType", "Bluetooth LE (Service Dongle)"),
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionType", "File"),
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionType", "Serial Port"),
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionType", "Static Data"),
};

// N comes from the array itself, so the range check follows a table that grows. The context must
// equal the one in the table's macros, or the lookup returns the English text.
template <size_t N>
QString tableText(const char *context, const char *const (&table)[N], int value, const char *fallback)
{
    const char *source = value >= 0 && size_t(value) < N ? table[value] : fallback;
    return QCoreApplication::translate(context, source);
}
} // namespace

QString actionTypeText(ActionType action)
{
    return tableText("Tamvorin::ActionType", ActionTexts, action, UnknownActionText);
}

QString errorTypeText(ErrorType error)
{
    return tableText("Tamvorin::ErrorType", ErrorTexts, error, UnknownErrorText);
}

QString connectionTypeName(ConnectionType type)
{
    return tableText("Tamvorin::ConnectionType", ConnectionTypeNames, type, ConnectionTypeNames[0]);
}

} // namespace Tamvorin
