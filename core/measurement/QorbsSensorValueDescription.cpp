/*
 * Gives a default description its translated name; the header initialises the other fields.
 */
#include "QorbsSensorValueDescription.h"

#include <QCoreApplication>

namespace Tamvorin {

QorbsSensorValueDescription::QorbsSensorValueDescription()
    : name(QCoreApplication::translate("Tamvorin::DeviceDataType", "Unknown"))
{
}

} // namespace Tamvorin
