/*
 * Builds the list of picture paths afresh on each call by putting one resource folder before fixed
 * file names; the paths are not checked, so each name must match an entry in the Qt resources.
 */
#include "WaterQualityPictures.h"

namespace TamvorinUi {

QStringList waterQualityPictures()
{
    const QString folder = QStringLiteral(":/applets/measurement/WaterQuality/images/");
    QStringList paths;
    for (const char *name : {"clean.gif", "prepare_sample.gif", "measure_sample.jpg", "ph7_fill.gif", "ph4_fill.gif",
                             "ph10_fill.gif", "ec1433_fill.gif", "ec1288_fill.gif", "calibration_01.gif",
                             "ph7_prepare.gif", "ph4_prepare.gif", "ph10_prepare.gif", "ec_prepare.gif",
                             "titration.gif"})
        paths << folder + QLatin1String(name);
    return paths;
}

} // namespace TamvorinUi
