/*
 * Answers look-ups on one module type's record, falling back in steps when an entry is absent: a
 * value gets a default description, a status byte a common text and finally a numbered one. Status
 * texts are translated on each call.
 */
#include "QorbsSensorTypeDescription.h"

#include "CommonQorbsSensorStatusDescription.h"

#include <QCoreApplication>

namespace Tamvorin {

namespace {

QString translatedStatus(const QString &text)
{
    return QCoreApplication::translate(QorbsSensorStatusTranslationContext, text.toUtf8().constData());
}

} // namespace

QorbsSensorTypeDescription::QorbsSensorTypeDescription()
    : description(QCoreApplication::translate("Tamvorin::M6150MeasurementApplication", "Unknown"))
    , errorTexts(std::make_shared<const QHash<int, QString>>())
{
}

QorbsSensorValueDescription QorbsSensorTypeDescription::valueDescription(int index, int sub) const
{
    if (index >= 0 && index < ValueIndexCount && sub >= 0 && sub < SubIndexCount) {
        const auto subs = valueDescriptions.constFind(index);
        if (subs != valueDescriptions.constEnd()) {
            const auto found = subs->constFind(sub);
            if (found != subs->constEnd())
                return *found;
        }
    }
    QorbsSensorValueDescription fallback;
    // Any sub-index qualifies here, not just 0.
    if (index == 0 && typeId.isEmpty())
        fallback.visible = true;
    return fallback;
}

QString QorbsSensorTypeDescription::statusText(quint8 status) const
{
    const auto common = CommonQorbsSensorStatusDescription::instance();
    // Handled before the type's own texts, so a type cannot override 0 or 1.
    if (status <= 1)
        return translatedStatus(common->text(status));

    // An odd status shares its text with the even code below it: 5 and 4 both look up 4.
    const int code = status & 0xFE;
    if (errorTexts) {
        const auto own = errorTexts->constFind(code);
        if (own != errorTexts->constEnd())
            return translatedStatus(*own);
    }
    if (common->contains(code))
        return translatedStatus(common->text(code));

    // The number shown is the whole byte, so 7 reads "Status 7", not 6.
    if (status & 1)
        return QCoreApplication::translate("Tamvorin::QorbsSensorStatusDescription", "Status %1").arg(int(status));
    return QCoreApplication::translate("Tamvorin::QorbsSensorStatusDescription", "Error %1").arg(int(status));
}

} // namespace Tamvorin
