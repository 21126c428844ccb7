/*
 * Checks that a stored number turns into a device family, with every number outside the known
 * range falling back to DeviceType_None.
 */
#include "TestEnvironment.h"

#include "core/measurement/SelectableDevice.h"

using Tamvorin::SelectableDevice;

class TestSelectableDevice : public QObject
{
    Q_OBJECT
private slots:
    void storedNumberMapsToFamily_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // Enum values are cast to int so that the column needs no metatype for the enum.
        QTest::newRow("none") << 0 << int(SelectableDevice::DeviceType_None);
        QTest::newRow("skarveth") << 1 << int(SelectableDevice::DeviceType_Skarveth);
        QTest::newRow("unspecified") << 5 << int(SelectableDevice::DeviceType_Unspecified);
        // 6 and -1 give the same result as a stored 0.
        QTest::newRow("above range") << 6 << int(SelectableDevice::DeviceType_None);
        QTest::newRow("negative") << -1 << int(SelectableDevice::DeviceType_None);
    }
    void storedNumberMapsToFamily()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        QCOMPARE(int(Tamvorin::toSelectableDeviceType(stored)), expected);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestSelectableDevice)
#include "tst_selectabledevice.moc"
