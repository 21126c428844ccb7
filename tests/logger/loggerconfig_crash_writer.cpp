// Writes one profile of a pressure module to the logger drive given as the
// argument, alternately named "Alpha" and "Bravo", until it is killed;
// reports every finished write on its standard output.
#include "LoggerConfigDrive.h"
#include "LoggerConfigProfileFixture.h"

#include "core/logger/config/LoggerConfigExport.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Tamvorin::DeviceStorageDetection detection;
    detection.setStorageKind(Tamvorin::StorageKind_LoggerConfiguration);
    const QString root = QString::fromLocal8Bit(argv[1]);
    detection.setDriveLister([root] { return QStringList{ root }; });
    detection.initStoragePath();

    std::unique_ptr<Tamvorin::LoggerConfigAvailableQorbsSens> sensors(TamvorinTest::loggerConfigSensors());
    std::unique_ptr<Tamvorin::LoggerConfigDataType> profile(
            TamvorinTest::makeProfile(sensors.get(), QStringLiteral("310"), 1, QStringLiteral("Alpha")));
    Tamvorin::LoggerConfigExport writer(&detection);
    for (long n = 0;; ++n) {
        profile->setCurrentLoggerConfigProfileName(n % 2 ? QStringLiteral("Bravo") : QStringLiteral("Alpha"));
        if (!writer.writeConfiguration(profile.get())) {
            std::printf("failed %s\n", qPrintable(writer.lastError()));
            std::fflush(stdout);
            return 1;
        }
        std::printf("written %ld\n", n);
        std::fflush(stdout);
    }
}
