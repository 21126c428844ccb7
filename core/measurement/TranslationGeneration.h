#pragma once

#include <QtGlobal>

#include <optional>

namespace Tamvorin {

// A number that changes whenever the program's translations change (a
// translator installed or removed). A cache of translated texts keeps the
// number it was filled under and starts over when the number differs.
// Empty where such a change would go unnoticed (no application object yet,
// or a thread other than the application's): there, translate every time.
std::optional<quint64> translationGeneration();

} // namespace Tamvorin
