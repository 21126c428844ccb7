/*
 * Builds a hard-coded list of language suffixes on each call and returns it by value.
 */
#include "ProgramLanguages.h"

namespace Tamvorin {

QStringList programLanguages()
{
    // Suffixes are not all two letters long: fr_BE adds a territory and stands beside plain fr.
    return { QStringLiteral("cs"), QStringLiteral("da"), QStringLiteral("de"),    QStringLiteral("en"),
             QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("fr_BE"), QStringLiteral("it"),
             QStringLiteral("lt"), QStringLiteral("nl"), QStringLiteral("pl"),    QStringLiteral("ro"),
             QStringLiteral("ru"), QStringLiteral("sk"), QStringLiteral("sv"),    QStringLiteral("tr"),
             QStringLiteral("zh") };
}

} // namespace Tamvorin
