/*
 * Sets up a tightness test under a second object name, which must be assigned before the restore
 * calls because each settings access picks its group by that name.
 */
#include "LoadTestAppletController.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

namespace TamvorinUi {

LoadTestAppletController::LoadTestAppletController(QObject *parent)
    : TightnessAppletController(parent)
{
    setObjectName(QStringLiteral("LoadTestAppletController"));
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});
    restorePressureUnit();
    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
    restoreTestSettings(false);
}

LoadTestAppletController::~LoadTestAppletController() = default;

} // namespace TamvorinUi
