/*
 * Drives the filter, device and raw data views with a fake measuring device and checks which rows
 * they show, when they refresh and what they signal. A typical test builds a provider and a view,
 * emits the provider's deviceChanged itself to bind the device, then lets the device deliver
 * values, a header or raw bytes. Rows are compared as lists of entity ids, so their order counts
 * as well. Everything lives on the stack of one test except the provider singleton and the
 * clipboard.
 */
#include "TestEnvironment.h"

#include "connection/FakeConnection.h"
#include "device/FakeMeasuringDevice.h"

#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "libraries/TamvorinUi/dataview/DataViewData.h"
#include "libraries/TamvorinUi/dataview/DeviceDataViewInterface.h"
#include "libraries/TamvorinUi/dataview/FilterDataViewInterface.h"
#include "libraries/TamvorinUi/dataview/RawDataViewInterface.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;
using TamvorinTest::FakeMeasuringDevice;
using TamvorinTest::measuredEntity;
using TamvorinUi::DeviceDataViewInterface;
using TamvorinUi::FilterDataViewInterface;
using TamvorinUi::RawDataViewInterface;

namespace {

const QDateTime Start(QDate(2024, 3, 1), QTime(9, 0));

QList<MeasurementEntity> values()
{
    // The entity id joins a prefix, the padded id and the padded position: id 7 at position 2
    // becomes "05_07_02".
    return {measuredEntity(75, 0, QStringLiteral("1"), Start), measuredEntity(80, 1, QStringLiteral("2"), Start),
            measuredEntity(7, 2, QStringLiteral("3"), Start)};
}

QList<MeasurementEntity> header()
{
    MeasurementEntity manufacturer = measuredEntity(250, 0, QStringLiteral("Tamvorin"), Start);
    manufacturer.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Information;
    MeasurementEntity firmware = measuredEntity(251, 1, QStringLiteral("1.0.4"), Start);
    firmware.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Information;
    return {manufacturer, firmware};
}

QStringList entityIds(const TamvorinUi::DataViewInterfaceBase &view)
{
    QStringList ids;
    // The const local copy keeps the list alive during the loop and stops the range-for from
    // detaching it.
    const QList<TamvorinUi::DataViewData *> rows = view.rows();
    for (const TamvorinUi::DataViewData *row : rows)
        ids.append(row->entityId());
    return ids;
}

} // namespace

class TestDeviceDataViews : public QObject
{
    Q_OBJECT

private slots:
    void filterShowsOnlyTheListedIds_data()
    {
        // A QVariant column lets one table carry both a QStringList and a QVariantList.
        QTest::addColumn<QVariant>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty filter shows nothing") << QVariant(QStringList()) << QStringList();
        QTest::newRow("plain decimal ids") << QVariant(QStringList{"75", "7"}) << QStringList{"05_75_00", "05_07_02"};
        // Ids are matched as text. Read as a number, 075 would equal 75 and a row would appear.
        QTest::newRow("leading zero matches nothing") << QVariant(QStringList{"075"}) << QStringList();
        // The list holds the number 80, not the text "80", so the view has to convert it before
        // matching.
        QTest::newRow("list from QML") << QVariant(QVariantList{80}) << QStringList{"05_80_01"};
    }

    void filterShowsOnlyTheListedIds()
    {
        QFETCH(QVariant, filter);
        QFETCH(QStringList, shown);

        DeviceProvider provider;
        FakeMeasuringDevice device;
        FilterDataViewInterface view(&provider);
        // The view must exist before this signal, since it learns of the device through it.
        emit provider.deviceChanged(&device);
        QCOMPARE(view.currentDevice(), &device);
        view.setFilterData1IDs(filter);
        QCOMPARE(view.rowCount(), 0); // no refresh before the next report
        device.deliver(values());
        QCOMPARE(entityIds(view), shown);
        QCOMPARE(device.measurementData().size(), 3); // the device's data is untouched
    }

    void filterChangeWaitsForTheNextReport()
    {
        DeviceProvider provider;
        FakeMeasuringDevice device;
        FilterDataViewInterface view(&provider);
        emit provider.deviceChanged(&device);
        view.setFilterData1IDs(QStringList{"75"});
        device.deliver(values());
        view.setFilterData1IDs(QStringList{"80"});
        QCOMPARE(entityIds(view), QStringList{"05_75_00"});

        // A replaced device no longer refreshes the rows.
        FakeMeasuringDevice other;
        // The filter is already 80 here, so a view still listening to the old device would switch
        // to "05_80_01" on its next report.
        emit provider.deviceChanged(&other);
        device.deliver(values());
        QCOMPARE(entityIds(view), QStringList{"05_75_00"});
        other.deliver(values());
        QCOMPARE(entityIds(view), QStringList{"05_80_01"});
    }

    void viewsTakeTheApplicationsDeviceProvider()
    {
        DeviceProvider provider;
        // Set before the views are constructed, because they are given no provider and take this
        // one.
        DeviceProviderSingleton::instance()->setDeviceProvider(&provider);
        FilterDataViewInterface filter;
        DeviceDataViewInterface deviceView;
        RawDataViewInterface raw;
        QCOMPARE(filter.currentDevice(), provider.device());
        QCOMPARE(deviceView.currentDevice(), provider.device());
        QCOMPARE(raw.currentDevice(), provider.device());
        // The provider is a local object. Without this reset the singleton would go on pointing at
        // it after the test ends.
        DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    }

    void detailsAreOfferedForSensorModulesOnRealTransports_data()
    {
        // The enums travel as int, so they need no meta type of their own to be table columns.
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("transport");
        QTest::addColumn<bool>("offered");
        QTest::newRow("module on Bluetooth LE") << int(SelectableDevice::DeviceType_QorbsModule)
                                                << int(ConnectionType_BluetoothQtBle) << true;
        // Differs from the row above only in the transport, which shows that the demo transport
        // alone withdraws the offer.
        QTest::newRow("module on the demo transport") << int(SelectableDevice::DeviceType_QorbsModule)
                                                      << int(ConnectionType_Demo) << false;
        QTest::newRow("analyser") << int(SelectableDevice::DeviceType_Skarveth) << int(ConnectionType_Serial) << false;
    }

    void detailsAreOfferedForSensorModulesOnRealTransports()
    {
        QFETCH(int, platform);
        QFETCH(int, transport);
        QFETCH(bool, offered);

        // Declared before the device that points to it, so it is destroyed after the device.
        FakeConnection connection{static_cast<ConnectionType>(transport)};
        FakeMeasuringDevice device(platform, &connection);
        // Plays the device's answer within the request itself, so no event loop is needed. The
        // flag comes first because the view reacts to it when the header arrives.
        device.onExtendedDeviceDataRequested = [&device]() {
            device.setHasSensorInformation(true);
            device.deliverHeader(header());
        };
        DeviceProvider provider;
        DeviceDataViewInterface view(&provider);
        QSignalSpy allowed(&view, &DeviceDataViewInterface::allowReadingDeviceDetailsChanged);
        emit provider.deviceChanged(&device);
        QCOMPARE(view.allowReadingDeviceDetails(), offered);
        // The count holds for each table row, so the signal is also sent when the offer stays
        // false.
        QCOMPARE(allowed.count(), 2); // the header rebuild, then the rule

        view.updateExtendedDeviceData();
        // The request goes out even in the rows where no details are offered; the view does not
        // check the offer first.
        QCOMPARE(device.extendedDeviceDataRequests, 1);
        QVERIFY(!view.allowReadingDeviceDetails());
        // The inner parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(entityIds(view), (QStringList{"05_250_00", "05_251_01"}));
    }

    // Sensor information that is present from the start does not count until a header is
    // delivered: the offer is true after the device change and false after the header.
    void rightAfterADeviceChangeTheOfferFollowsTheRuleAlone()
    {
        FakeConnection connection(ConnectionType_BluetoothQtBle);
        FakeMeasuringDevice device(SelectableDevice::DeviceType_QorbsModule, &connection);
        device.setHasSensorInformation(true);
        DeviceProvider provider;
        DeviceDataViewInterface view(&provider);
        emit provider.deviceChanged(&device);
        QVERIFY(view.allowReadingDeviceDetails());
        device.deliverHeader(header());
        QVERIFY(!view.allowReadingDeviceDetails());

        QSignalSpy allowed(&view, &DeviceDataViewInterface::allowReadingDeviceDetailsChanged);
        view.setAllowReadingDeviceDetails(false);
        QCOMPARE(allowed.count(), 1); // also when unchanged
        // Goes back to the rule of platform and transport, which gives true although the device
        // still has its sensor information.
        view.setAllowReadingDeviceDetailsDefault();
        QVERIFY(view.allowReadingDeviceDetails());
        QCOMPARE(allowed.count(), 2);
    }

    void batteryLevelIsTheDevicesOwn()
    {
        DeviceProvider provider;
        FakeMeasuringDevice device;
        DeviceDataViewInterface view(&provider);
        emit provider.deviceChanged(&device);
        // -1 stands for a level the device has not reported yet.
        QCOMPARE(view.batteryLevel(), -1);
        QSignalSpy battery(&view, &DeviceDataViewInterface::batteryLevelChanged);
        device.setBatteryLevel(80);
        QCOMPARE(battery.count(), 1);
        QCOMPARE(battery.at(0).at(0).toInt(), 80);
        // Reads through the meta-object, the way a QML binding does.
        QCOMPARE(view.property("batteryLevel").toInt(), 80);
    }

    void rawDataIsOneCharacterPerByte()
    {
        DeviceProvider provider;
        FakeMeasuringDevice device;
        // Byte C4 followed by a semicolon is not valid UTF-8. Only a byte-for-byte mapping turns
        // it into U+00C4 and keeps the length at three characters.
        device.setRawData(QByteArray("A\xC4;", 3));
        RawDataViewInterface view(&provider);
        QSignalSpy raw(&view, &RawDataViewInterface::rawDataChanged);
        // The device already holds its bytes, so binding it is enough for the first report.
        emit provider.deviceChanged(&device);
        QCOMPARE(raw.count(), 1);
        const QString expected = QStringLiteral("A") + QChar(0x00C4) + QStringLiteral(";");
        QCOMPARE(raw.at(0).at(0).toString(), expected);
        QCOMPARE(view.rawData(), expected);

        view.copyRawDataToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), expected);

        device.setRawData(QByteArray("\xFF", 1));
        QCOMPARE(raw.count(), 2);
        QCOMPARE(raw.last().at(0).toString(), QString(QChar(0x00FF)));
    }

    // No device is ever announced here, so the getters have to answer without one.
    void noDeviceDataGivesEmptyViews()
    {
        DeviceProvider provider;
        RawDataViewInterface raw(&provider);
        DeviceDataViewInterface deviceView(&provider);
        QVERIFY(raw.rawData().isEmpty());
        QCOMPARE(deviceView.rowCount(), 0);
        QVERIFY(!deviceView.allowReadingDeviceDetails());
    }
};

// The clipboard test needs a QGuiApplication, hence the GUI variant of the main macro.
TAMVORIN_TEST_GUI_MAIN(TestDeviceDataViews)
#include "tst_devicedataviews.moc"
