#pragma once

#include <QStringList>

namespace Tamvorin {

// Suffixes of the program's translation catalogues, compiled into the
// resources as ":/translations/TamvorinProject.<suffix>.qm".
QStringList programLanguages();

} // namespace Tamvorin
