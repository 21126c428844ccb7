/*
 * Brings reported analyser names to one display spelling and checks them against the supported
 * models, which are listed in that spelling only. Acceptance therefore depends on normalising
 * first: "HRT7" becomes "HRT 7" and is then found.
 */
#include "DeviceModels.h"



namespace Tamvorin {

namespace {
struct ModelSpelling
{
    const char *reported;
    const char *display;
};

// Each display spelling has to appear letter for letter in supportedDeviceModels(), or the
// reported name is rejected. None of them equals a reported spelling, so normalising a name twice
// changes nothing more.
constexpr ModelSpelling ModelSpellings[] = {
    {"PELVANTIX R2", "PELVANTIX R2e"},
    {"PELVANTIX R2E", "PELVANTIX R2e"},
    {"PELVANTIX R2X", "PELVANTIX R2x"},
    {"AZUVANTIX", "AZUVANTIX R2"},
    {"CIRRAVO", "Cirravo R2"},
    {"DORVANTIX R2X", "DORVANTIX R2x"},
    {"TARNFELD", "TarnFeld"},
    {"CISTERNAX", "Cisternax"},
    {"HRT7", "HRT 7"},
};
} // namespace

void normalizeDeviceModelName(QString &modelName)
{
    for (const ModelSpelling &spelling : ModelSpellings) {
        if (modelName == QLatin1String(spelling.reported)) {
            modelName = QString::fromLatin1(spelling.display);
            return;
        }
    }
}

QString normalizedDeviceModelName(const QString &modelName)
{
    QString name = modelName;
    normalizeDeviceModelName(name);
    return name;
}

const QStringList &supportedDeviceModels()
{
    // Built at the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const QStringList models = {
        QStringLiteral("PELVANTIX R2e"), QStringLiteral("PELVANTIX R2x"),
        QStringLiteral("KORVANTIX R2"),  QStringLiteral("AZUVANTIX R2"),
        QStringLiteral("AZUVANTIX K1"),  QStringLiteral("Cirravo R2"),
        QStringLiteral("DORVANTIX R2x"), QStringLiteral("DORVANTIX V1"),
        QStringLiteral("M4150 R2"),      QStringLiteral("M4151 R2"),
        QStringLiteral("M4160 R2"),      QStringLiteral("M4175 R2"),
        QStringLiteral("M4190 R2"),      QStringLiteral("M4198 R2"),
        QStringLiteral("HVK40-6"),       QStringLiteral("HVK40-7"),
        QStringLiteral("HVK40-7 R2"),    QStringLiteral("ZB35"),
        QStringLiteral("PXR4"),          QStringLiteral("KS 250"),
        QStringLiteral("TarnFeld"),      QStringLiteral("Cisternax"),
        QStringLiteral("HRT 7"),
    };
    return models;
}

bool isSupportedDeviceModel(const QString &advertisedName)
{
    // The search is case-sensitive: "CIRRAVO" is accepted through its table row, while "CIRRAVO
    // R2" has no row, stays as it is and is not found.
    return supportedDeviceModels().contains(normalizedDeviceModelName(advertisedName));
}

QList<SelectableDevice::SelectableDeviceType> selectableDeviceTypesWithoutQorbsModule()
{
    return {SelectableDevice::DeviceType_QorbsDevice_BT, SelectableDevice::DeviceType_QorbsDevice_USB,
            SelectableDevice::DeviceType_Skarveth, SelectableDevice::DeviceType_Unspecified};
}

} // namespace Tamvorin
