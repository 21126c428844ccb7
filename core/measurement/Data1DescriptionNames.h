#pragma once

#include <QStringList>

namespace Tamvorin {

// The names of the Data1 description table as they are given to the
// translators (context "Tamvorin::DeviceDataType"); a table name missing
// here stays English on the screen.
QStringList data1DescriptionNamesForTranslation();

} // namespace Tamvorin
