// Filling the report data template for one report, as the report preparation
// does it: contact and location tables, order parameters, device header and
// the measurement table of 60 values with average, minimum and maximum, the
// title and footer, the table-layout switch. Seven read-change-save cycles of
// the file. Reference: one plain write of the finished file's bytes.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "core/applet/DataProvider.h"
#include "core/device/Device.h"
#include "core/device/DeviceData.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Tamvorin;

// Sets both the number of values the device reports and the length of the three visibility lists,
// so a change here keeps them in step.
constexpr int ValueCount = 60;
// Goes out as a counter beside the measured time; no code here compares the two.
constexpr double GoalMs = 50.0;

// An instrument that reports 60 measured values, 500 ms of device time apart.
class StreamingDevice : public Device
{
public:
    // Builds the 60 entries once, with ids 10 to 69 and positions 0 to 59. Later reports change
    // only their time and value.
    StreamingDevice()
        : Device(SearchResult())
    {
        for (int position = 0; position < ValueCount; ++position) {
            MeasurementEntity entity;
            entity.description.id = 10 + position;
            entity.description.qorbsId = 5;
            entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
            entity.description.name = QStringLiteral("Value %1").arg(position);
            // Integer division puts four values in a row under one title: positions 0 to 3 get
            // "Module 0", positions 56 to 59 get "Module 14".
            entity.description.title = QStringLiteral("Module %1").arg(position / 4);
            entity.description.unit = 10;
            entity.description.precision.setDecimals(2);
            entity.position = position;
            entity.status = 1;
            m_values.insert(entity.description.id, entity);
        }
    }

    // Plays one device reading: moves the device time on, recomputes every value in place and then
    // hands over the whole table.
    void report()
    {
        // The step comes before the loop, so all 60 values of a reading carry the same time. The
        // first reading is at 09:00:00.500, the tenth at 09:00:05.
        m_time = m_time.addMSecs(500);
        ++m_count;
        for (auto it = m_values.begin(); it != m_values.end(); ++it) {
            it->dateTime = m_time;
            // The remainder is taken before the multiplication, so values run from 20.00 to 24.00
            // in steps of 0.25. In the first reading position 0 gets 1 % 17 * 0.25, thus 20.25,
            // and position 16 wraps round to 20.00.
            it->value = QString::number(20.0 + (m_count + it->position) % 17 * 0.25, 'f', 2);
        }
        setMeasurementData(m_values);
    }

private:
    MeasurementEntityMultiHash m_values;
    // A fixed start makes the measurement times the same in every run, whatever the system clock
    // says.
    QDateTime m_time = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
    int m_count = 0;
};

// The name serves as last name and, with the suffix, as company name. All other fields are the
// same for each contact.
void fillContact(ContactType &contact, const QString &name)
{
    contact.setContactName(name + QStringLiteral(" GmbH"));
    contact.setFirstName(QStringLiteral("Jan"));
    contact.setLastName(name);
    contact.setStreet(QStringLiteral("Lindenstraße"));
    contact.setStreetNo(QStringLiteral("12"));
    contact.setPostCode(QStringLiteral("01067"));
    contact.setCity(QStringLiteral("Dresden"));
    contact.setPhone(QStringLiteral("0351 123456"));
    contact.setEMail(QStringLiteral("info@example.org"));
}

bool copyTemplate(const QString &target)
{
    // QFile::copy does not overwrite, so the file filled in the previous iteration has to go
    // first. In the first iteration there is none, and the result of the removal does not matter.
    QFile::remove(target);
    // A file copied out of the Qt resources is read-only; without the added write permission the
    // controller could not save into it.
    return QFile::copy(QStringLiteral(":/core/reporting/templates/TamvorinReportDataTemplate.xml"), target)
           && QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Device, contacts and header are prepared once, outside the timing. Each iteration then fills a
// fresh template and writes the finished bytes once more as the reference.
void BM_FillReportDataTemplate(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("TamvorinReportDataTemplate.xml"));
    const QString reference = dir.filePath(QStringLiteral("reference.xml"));

    StreamingDevice device;
    DataProvider provider;
    provider.onDeviceChanged(&device);
    // Switched on before the ten readings, which give the statistics differing values: position 0
    // runs from 20.25 to 22.50, with a mean of 21.375.
    provider.setStatisticsLogging(true);
    for (int pass = 0; pass < 10; ++pass)
        device.report();
    provider.setAverageVisibleList(QList<bool>(ValueCount, true));
    provider.setMinimumVisibleList(QList<bool>(ValueCount, true));
    provider.setMaximumVisibleList(QList<bool>(ValueCount, true));

    ContactType service;
    ContactType customer;
    ContactType locationContact;
    fillContact(service, QStringLiteral("Meyer"));
    fillContact(customer, QStringLiteral("Lange"));
    fillContact(locationContact, QStringLiteral("Berg"));
    MeasLocationType location;
    location.setBuilding(QStringLiteral("Haus B"));
    location.setFloor(QStringLiteral("2"));
    location.setRoom(QStringLiteral("Heizraum"));
    location.setMeasComment1(QStringLiteral("Gas boiler 24 kW"));
    DeviceData header;
    {
        MeasurementEntityMultiMap entities;
        const QList<QPair<int, QString>> values{ { DeviceData::DeviceTypeId, "PELVANTIX R2" },
                                                 { DeviceData::FirmwareVersionId, "3.04" },
                                                 { DeviceData::SerialNumberId, "06-46-00003" } };
        // Only id and text are set; the remaining fields of each header entry keep their defaults.
        for (const auto &value : values) {
            MeasurementEntity entity;
            entity.description.id = value.first;
            entity.value = value.second;
            entities.insert(value.first, entity);
        }
        header.update(entities, QDateTime::currentDateTime());
    }
    // The two lists belong together by position: the nine ids here match the nine texts below, so
    // an entry added to one needs its partner at the same place in the other.
    const QStringList orderIds{ "ORDER_ID_FIELD", "ORDER_DESCRIPTION_FIELD", "ORDER_DATE_FIELD", "ORDER_RESULT_FIELD",
                                "LOCATION_NAME_FIELD", "LOCATION_STREET_FIELD", "LOCATION_CITY_FIELD",
                                "LOCATION_PHONE_FIELD", "LOCATION_EMAIL_FIELD" };
    const QStringList orderValues{ "A-2024-17", "Annual inspection", "09.07.2024", "processing pending", "Site",
                                   "Ring 3", "01067 Dresden", "0351 1", "site@example.org" };

    ReportXmlDataController controller;
    double fillMs = 0;
    double plainMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        // Copied before the timer starts, so that each iteration begins with the unfilled template
        // and the copying is not counted.
        if (!copyTemplate(file)) {
            state.SkipWithError("the data template cannot be copied");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        controller.writeContactAndLocationTables(&service, &customer, &location, &locationContact, file);
        controller.setParameterValues(orderIds, orderValues, file);
        controller.writeProviderMeasurementReportData(&provider, &header, file, QStringLiteral("Flue gas"));
        controller.setParameterValues({ "HEADER_TITLE_FIELD", "FOOTER_DESCRIPTION" },
                                      { "Flue gas measurement", "Tamvorin link" }, file);
        controller.setTableLayoutEnabled(true, file);
        // Taken before the file is read back, so the span covers just the controller calls.
        // Nanoseconds become milliseconds: 12,500,000 ns give 12.5.
        const double fill = timer.nsecsElapsed() / 1e6;

        QFile finished(file);
        finished.open(QIODevice::ReadOnly);
        const QByteArray content = finished.readAll();
        // Restarted after the reading, so the reference counts opening, writing and closing.
        // Closing belongs to it because QFile buffers writes and flushes them then.
        timer.restart();
        QFile plain(reference);
        plain.open(QIODevice::WriteOnly | QIODevice::Truncate);
        plain.write(content);
        plain.close();
        const double write = timer.nsecsElapsed() / 1e6;

        // The benchmark library expects manual time in seconds: 12.5 ms are passed as 0.0125.
        state.SetIterationTime(fill / 1000.0);
        fillMs += fill;
        plainMs += write;
        bytes = content.size();
    }
    // The sums become means per iteration, while the file size further down is that of the last
    // iteration.
    const double iterations = double(state.iterations());
    state.counters["fill_ms"] = fillMs / iterations;
    state.counters["plain_write_ms"] = plainMs / iterations;
    state.counters["ratio"] = plainMs > 0 ? fillMs / plainMs : 0;
    state.counters["goal_ms"] = GoalMs;
    state.counters["file_kB"] = bytes / 1024.0;
}
BENCHMARK(BM_FillReportDataTemplate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(50));

} // namespace
