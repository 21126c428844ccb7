#pragma once

#include "core/applet/DataProvider.h"
#include "core/device/memory/LoggedFileType.h"
#include "core/measurement/QorbsDescriptionDatabase.h"

#include <QPointer>

namespace TamvorinUi {

// Data provider of the data-logger applet. Its input is not a live device but
// the header of the logged file just parsed (handed in through
// onLocalMeasurementDataChanged); what it makes of it is the meta data of the
// log: the header rows worth showing, the sensor-module serial in a readable
// form and, for a selected log process, its start, end, duration and interval.
class DataLoggerDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT

public:
    // Header ids of the instrument (producer .. serial number) that the log info leaves out.
    static constexpr int FirstDroppedHeaderId = 240;
    static constexpr int LastDroppedHeaderId = 248;
    static constexpr int QorbsSerialHeaderId = 250;

    // With the program's sensor-module descriptions, read when a serial is
    // first made readable (not when the applet's controller is made at start).
    explicit DataLoggerDataProvider(QObject *parent = nullptr);
    // With the given descriptions.
    explicit DataLoggerDataProvider(Tamvorin::QorbsSensorTypeDescriptionHash sensorTypeDescriptions,
                                    QObject *parent = nullptr);

    // The first and last file of the selected log process (either may be null).
    // The records belong to the parser's storage content: once it replaces them
    // they read as not set.
    void setLogProcessFiles(Tamvorin::LoggedFileType *first, Tamvorin::LoggedFileType *last);
    Tamvorin::LoggedFileType *firstLogFile() const { return m_firstLogFile; }
    Tamvorin::LoggedFileType *lastLogFile() const { return m_lastLogFile; }

    // "S/N: <serial>", or "<sensor name>\nS/N: <type>-<number>" when the
    // serial's first part names a known sensor type.
    QString qorbsSerialText(const QString &serial) const;
    // hh:mm:ss of the seconds between two times (hours may pass 99).
    static QString durationText(const QDateTime &start, const QDateTime &end);
    // mm:ss of an interval in seconds (minutes may pass 99); empty below 0.
    static QString intervalText(int seconds);

    Tamvorin::MeasurementEntity logDurationEntity() const;
    Tamvorin::MeasurementEntity logIntervalEntity() const;

protected:
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;

private:
    Tamvorin::MeasurementEntity metaDataEntity(const QString &name, const QString &value) const;
    // Reads the program's descriptions if none were given, and orders their type ids.
    void ensureSensorTypeDescriptions() const;

    mutable Tamvorin::QorbsSensorTypeDescriptionHash m_sensorTypeDescriptions;
    // Type ids in a fixed order, so that a serial matching several names always gives the same one.
    mutable QStringList m_sortedTypeIds;
    mutable bool m_sensorTypeDescriptionsReady = false;
    QPointer<Tamvorin::LoggedFileType> m_firstLogFile;
    QPointer<Tamvorin::LoggedFileType> m_lastLogFile;
};

} // namespace TamvorinUi
