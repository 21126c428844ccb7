/*
 * Collects string literals for lupdate, Qt's extraction tool, and does no work at run time. The
 * tool sees only literals, while the pressure test models translate with text read from JSON, so
 * without this table the texts would not reach the translation files. The context named in each
 * entry has to equal PressureTestsDataModel::TranslationContext, since Qt looks a text up by
 * context and source text together. The link to the catalogue is by spelling alone: a text that
 * changes there needs the same change here, or its lookup finds no translation and the English
 * source is shown.
 */
#include "PressureTestModels.h"

#include <QtGlobal>

// The texts of the pressure test catalogue that are shown translated (the
// catalogue file holds them as its keys), listed here so that the
// translation tools find them. Numbers and the country codes are shown as they are.

namespace TamvorinUi {

namespace {

// Nothing reads the array, hence maybe_unused, which keeps the compiler from warning about it.
// QT_TRANSLATE_NOOP marks its second argument for extraction and expands to that plain literal, so
// no translation happens here and the order of entries has no effect. Units are entries of their
// own because value and unit are translated separately: for "150" and "mbar" only "mbar" needs a
// line, as the number finds no translation and comes back unchanged. Spelling counts down to
// blanks and signs such as "³" and "Ö", and the file must stay UTF-8, the encoding in which the
// lookup passes its text.
[[maybe_unused]] const char *const CatalogueTexts[] = {
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Natural gas"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Drinking water dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Drinking water wet"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Heating and cooling systems dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Heating and cooling systems wet"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Water pipe dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Water pipe wet"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "LPG systems"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "DVGW TRGI load test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "DVGW TRGI tightness test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "SVGW-G2 pressure measurement"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "ÖVGW-G K63 tightness test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "ZVSHK tightness test dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "ZVSHK load test dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "SVGW tightness test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "ZVSHK solidity test wet"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "ZVSHK tightness test wet"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "SVGW solidity test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "SVGW end test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "BTGA tightness test dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "BTGA load test dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "DIN EN 1264-4 tightness test dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Suissetec tightness test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Suissetec solidity test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "BTGA load test wet"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "DIN EN 1264-4 tightness test wet"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "ÖN B 2531:2019 load test dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "ÖN B 2531:2019 tightness test dry"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "ÖN B 2531:2019 / EN 806-4:2010 pressure test wet"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "DVFG-TRF solidity test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "DVFG-TRF tightness test"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "air"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "inert gas"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "water"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "propane"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "< 100l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 100l < 200l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 200l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Steel"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "PE"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Supply line per 1m³"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Connection line < 0.4m³ (10 min)"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Connection line < 0.4m³ (60 min)"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "2 + MOP"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 200l < 300l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 300l < 400l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 400l < 500l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 500l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "<= DN50"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "> DN50 <= DN100"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "< 50l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 50l < 100l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 100l < 150l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 150l < 200l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 200l < 250l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 250l < 300l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 300l < 350l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", ">= 350l < 400l"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "operating pressure, max 6 bar"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Metal, multilayer composite and PVC piping"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "operating pressure"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "1.3 x max. operating pressure"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Pipelines not buried"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Pipelines partially or completely buried"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "bar"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "min"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "mbar"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "h"),
    QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "h/m³"),
};

} // namespace

} // namespace TamvorinUi
