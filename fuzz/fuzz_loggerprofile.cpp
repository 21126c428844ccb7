// A logger profile file as it lies on the logger's drive, read into a
// configuration of a module with several values. Invariants: reading never
// changes the module's value list; a profile that can be written again is
// written as a text that reads back to the same text (reading and writing
// agree), and a profile that cannot be written says why.
#include "FuzzSupport.h"

#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigExport.h"
#include "core/logger/config/LoggerConfigImport.h"
#include "core/logger/config/LoggerConfigLists.h"
#include "core/measurement/QorbsDescriptionDatabase.h"

#include <QCoreApplication>

#include <memory>

using namespace Tamvorin;

namespace {

struct Fixture
{
    Fixture()
        : table(readQorbsSensorTypeDescriptions())
        , sensors(&table)
    {
        sensors.loadAvailableQorbsSens();
        for (int row = 0; row < sensors.count(); ++row) {
            auto *candidate = qobject_cast<AvailableQorbsSensType *>(sensors.get(row));
            if (candidate && candidate->typeId() == QLatin1String("410"))
                type = candidate;
        }
    }

    std::unique_ptr<LoggerConfigDataType> profile() const
    {
        auto made = std::make_unique<LoggerConfigDataType>();
        made->setSelectedQorbsSens(type);
        auto *values = new LoggerConfigAvailableQorbsSensorData(&table);
        values->loadAvailableQorbsSensorData(QStringLiteral("410"));
        made->setAvailableQorbsSensorData(values);
        made->setCurrentLoggerConfigProfile(1);
        return made;
    }

    QorbsSensorTypeDescriptionHash table;
    LoggerConfigAvailableQorbsSens sensors;
    AvailableQorbsSensType *type = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Fixture fixture;
    TAMVORIN_FUZZ_CHECK(fixture.type);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    LoggerConfigImport reader(nullptr);
    std::unique_ptr<LoggerConfigDataType> first = fixture.profile();
    const int rows = first->availableQorbsSensorData()->count();
    reader.parseConfiguration(first.get(), text);
    TAMVORIN_FUZZ_CHECK(first->availableQorbsSensorData()->count() == rows);

    LoggerConfigExport writer(nullptr);
    const QString written = writer.configurationText(first.get());
    if (written.isEmpty()) {
        TAMVORIN_FUZZ_CHECK(!writer.lastError().isEmpty());
    } else {
        std::unique_ptr<LoggerConfigDataType> second = fixture.profile();
        reader.parseConfiguration(second.get(), written);
        const QString again = writer.configurationText(second.get());
        TAMVORIN_FUZZ_CHECK(again == written);
    }
    first.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
