// The local copies of the device settings ("devicesettings.json") and of the
// validation table ("devicevalidationvalues.csv") as the program finds them at
// start, then everything that is built from them: the exports' texts for the
// instrument and the calibration beacon records. Invariants: whatever the
// files hold, the settings in use name every record once with values in range,
// and the beacon record is always 30 bytes.
#include "FuzzSupport.h"

#include "core/database/FileHelper.h"
#include "core/device/m6150/settings/DeviceSettings.h"
#include "core/device/m6150/settings/DeviceSettingsFileMigration.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

using namespace Tamvorin;

namespace {
QString settingsPath;
QString validationPath;
QString exportFolder;

void place(const QString &path, bool present, const QByteArray &bytes)
{
    QFile::remove(path);
    if (!present)
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
} // namespace

void fuzzSetUp()
{
    FileHelper::initApplicationData(nullptr, nullptr);
    QDir().mkpath(FileHelper::databasePath());
    settingsPath = FileHelper::databasePath() + QStringLiteral("/devicesettings.json");
    validationPath = FileHelper::databasePath() + QStringLiteral("/devicevalidationvalues.csv");
    exportFolder = TamvorinFuzz::workFolder() + QStringLiteral("/exports");
    QDir().mkpath(exportFolder);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const quint8 which = input.byte();
    const QByteArray json = input.until('\0');
    const QByteArray csv = input.rest();
    place(settingsPath, which & 1, json);
    place(validationPath, which & 2, csv);

    DeviceSettings settings;
    settings.loadDeviceSettings();
    settings.loadDeviceValidationValues();
    TAMVORIN_FUZZ_CHECK(DeviceSettingsFileMigration::fileProblems(settings.settingsDocument().array()).isEmpty());

    settings.exportPrintAddress(exportFolder + QStringLiteral("/ADDRESS.TXT"));
    settings.exportServiceAddress(exportFolder + QStringLiteral("/SER_ADDR.TXT"));
    settings.exportUserFuels(exportFolder + QStringLiteral("/USERFUEL.BIN"));
    settings.exportServiceDate(exportFolder + QStringLiteral("/SETUP.BIN"));
    // One instrument model, chosen by the first byte, for the calibration text.
    const QStringList models = settings.deviceSettingsCalibrationData()->deviceTypes();
    const QString model = models.isEmpty() ? QString() : models.at((which >> 2) % models.size());
    settings.exportCalibrationData(exportFolder + QStringLiteral("/SERVICE.BIN"), model);
    settings.changeCalibrationBeaconData(model, QStringLiteral("AB"));
    TAMVORIN_FUZZ_CHECK(settings.serviceDongle()->beaconRecord().size() == 30);
    settings.exportDeviceValidationData(exportFolder + QStringLiteral("/VALID.BIN"));
    const int rows = settings.deviceValidationValues()->rowCount();
    for (int row = 0; row < rows && row < 8; ++row) {
        settings.changeCalibrationBeaconData(QString(), QStringLiteral("\u00e9"), row, rows, row);
        TAMVORIN_FUZZ_CHECK(settings.serviceDongle()->beaconRecord().size() == 30);
    }
    // What the exports stored is fit to be loaded again as it is.
    TAMVORIN_FUZZ_CHECK(DeviceSettingsFileMigration::fileProblems(settings.settingsDocument().array()).isEmpty());
    return 0;
}
