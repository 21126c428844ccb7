#include "CommonQorbsSensorStatusDescription.h"

#include <QCoreApplication>

namespace Tamvorin {

CommonQorbsSensorStatusDescription::CommonQorbsSensorStatusDescription()
{
    m_texts = {
        {0, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "No Data"))},
        {1, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Data OK"))},
        {4, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "AD Converter Error"))},
        {6, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Communication Error"))},
        {8, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Cable Defect"))},
        {10, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Cable Shortened"))},
        {12, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Value Missing"))},
        {14, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Warmup"))},
        {16, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Overflow"))},
        {18, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Underflow"))},
        {20, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Out of Range"))},
        {22, QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::QorbsSensorStatusDescription", "Low Power"))},
    };
}

std::shared_ptr<const CommonQorbsSensorStatusDescription> CommonQorbsSensorStatusDescription::instance()
{
    // A function-local static: safe against the order in which static objects of
    // other files are made, and initialised once even when threads race.
    static const std::shared_ptr<const CommonQorbsSensorStatusDescription> common(
            new CommonQorbsSensorStatusDescription);
    return common;
}

namespace {
// Makes the table before main, as users expect it to exist from program start.
const auto commonStatusTextsAtStart = CommonQorbsSensorStatusDescription::instance();
} // namespace

} // namespace Tamvorin
