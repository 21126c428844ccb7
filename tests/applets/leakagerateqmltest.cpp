// QML tests of the leakage-rate applet: a way to hand the applet's data
// provider a reading of a gas-line module (gauge and barometric pressure in
// hPa), so that the line-volume determination has pressures to work with.
#include "AppletQmlTest.h"

#include "applets/measurement/leakagerate/LeakageRateAppletController.h"
#include "applets/measurement/leakagerate/LeakageRateDataProvider.h"

#include "core/measurement/MeasurementEntity.h"

#include <QDateTime>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

class LeakageRateModuleReadings : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // One reading: the gauge pressure first, a temperature, the barometric pressure third.
    Q_INVOKABLE void measure(QObject *controller, double gauge, double barometric)
    {
        auto *leakageRate = qobject_cast<TamvorinUi::LeakageRateAppletController *>(controller);
        if (!leakageRate)
            return;
        Tamvorin::MeasurementEntityMultiMap values;
        const QList<double> numbers{gauge, 20.0, barometric};
        for (int position = 0; position < numbers.size(); ++position) {
            Tamvorin::MeasurementEntity entity;
            entity.description.id = position + 1;
            entity.description.unit = position == 1 ? 8 : 11;
            entity.description.precision.setDecimals(2);
            entity.description.title = QStringLiteral("Gas line");
            entity.value = QString::number(numbers.at(position), 'f', 2);
            entity.status = Tamvorin::MeasurementEntity::EntityStatus_Valid;
            entity.dateTime = QDateTime::currentDateTime();
            values.insert(position, entity);
        }
        leakageRate->leakageRateDataProvider()->onLocalMeasurementDataChanged(values);
    }
};

const TamvorinTest::AppletQmlTestSetUp setUp([](QQmlEngine *engine) {
    engine->rootContext()->setContextProperty(QStringLiteral("moduleReadings"),
                                              new LeakageRateModuleReadings(engine));
});

} // namespace

#include "leakagerateqmltest.moc"
