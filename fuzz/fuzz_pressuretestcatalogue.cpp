// The catalogue of normative pressure tests as the applet reads it: any bytes
// given as the catalogue file, under one of the locales that choose the
// fields of use. Invariants: a catalogue that is refused names its cause and
// adds nothing; every test gets its seven settings lists, whose rows all have
// a value; reading the same bytes again adds no test.
#include "FuzzSupport.h"

#include "applets/measurement/pressuretests/PressureTestModels.h"

using namespace TamvorinUi;

namespace {
const char *const Locales[] = {"de_DE", "de_AT", "de_CH", "fr_CH", "it_IT", "en_GB", "de", ""};
}

void fuzzSetUp()
{
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The whole input is the file (so that a catalogue serves as a seed as
    // it is); its length picks the locale and whether the lists are read.
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString locale = QString::fromLatin1(Locales[size % std::size(Locales)]);
    const bool withLists = (size / std::size(Locales)) % 2 == 0;

    PressureTestsDataModel model;
    const QString error = model.loadDefinitionsFrom(json, withLists, locale);
    if (!error.isEmpty()) {
        TAMVORIN_FUZZ_CHECK(model.count() == 0);
        TAMVORIN_FUZZ_CHECK(model.countryList().isEmpty());
        TAMVORIN_FUZZ_CHECK(model.fieldOfUseList().isEmpty());
        return 0;
    }
    if (!withLists)
        TAMVORIN_FUZZ_CHECK(model.countryList().isEmpty() && model.fieldOfUseList().isEmpty());
    for (int i = 0; i < model.count(); ++i) {
        const PressureTestDescription *test = model.get(i);
        TAMVORIN_FUZZ_CHECK(test != nullptr);
        model.data(model.index(i), Tamvorin::DataObjectModel::DataObjectStringRole);
        for (const PressureTestSettingsModel *settings :
             {test->testPressures(), test->operatingPressures(), test->measEnvironments(), test->lineVolumes(),
              test->stabilizationTimes(), test->measurementTimes(), test->pressureLosses()}) {
            TAMVORIN_FUZZ_CHECK(settings != nullptr);
            TAMVORIN_FUZZ_CHECK(settings->currentIndex() == 0);
            for (int row = 0; row < settings->count(); ++row) {
                const PressureTestSettingsValue *value = settings->get(row);
                TAMVORIN_FUZZ_CHECK(value != nullptr && !value->value().isEmpty());
                settings->data(settings->index(row), Tamvorin::DataObjectModel::DataObjectStringRole);
            }
        }
    }
    const int tests = model.count();
    TAMVORIN_FUZZ_CHECK(model.loadDefinitionsFrom(json, false, locale).isEmpty());
    TAMVORIN_FUZZ_CHECK(model.count() == tests);
    return 0;
}
