// Search results as the settings store keeps them ("SearchResults/<class>"),
// read from a settings file whatever it holds. Invariants: the list is never
// longer than the stored limit, every platform is a known device family, and
// writing the list and reading it again gives the same list.
#include "FuzzSupport.h"

#include "core/connection/SearchResult.h"
#include "core/measurement/SelectableDevice.h"

#include <QFile>
#include <QSettings>

using namespace Tamvorin;

namespace {
bool sameResults(const SearchResultList &a, const SearchResultList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).name != b.at(i).name || a.at(i).serialNumber != b.at(i).serialNumber
            || a.at(i).address != b.at(i).address || a.at(i).devicePlatform != b.at(i).devicePlatform)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString group = QStringLiteral("SearchResults/ConnectionSerial");
    const QString stored = TamvorinFuzz::writeFile(QStringLiteral("stored.ini"),
                                                   QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    SearchResultList list;
    {
        QSettings settings(stored, QSettings::IniFormat);
        list = readSearchResults(settings, group, nullptr);
    }
    TAMVORIN_FUZZ_CHECK(list.size() <= 4096);
    for (const SearchResult &result : list) {
        TAMVORIN_FUZZ_CHECK(result.devicePlatform >= SelectableDevice::DeviceType_None
                            && result.devicePlatform <= SelectableDevice::DeviceType_Unspecified);
        TAMVORIN_FUZZ_CHECK(result.rssi.isEmpty());
    }

    const QString copy = TamvorinFuzz::workFolder() + QStringLiteral("/copy.ini");
    QFile::remove(copy);
    {
        QSettings settings(copy, QSettings::IniFormat);
        writeSearchResults(settings, group, list);
    }
    QSettings again(copy, QSettings::IniFormat);
    TAMVORIN_FUZZ_CHECK(sameResults(readSearchResults(again, group, nullptr), list));
    return 0;
}
