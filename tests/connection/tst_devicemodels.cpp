/*
 * Checks how the model name a device reports becomes a display spelling, and how that spelling
 * decides whether the model is supported. Names are matched whole and case-sensitively, and a name
 * without an entry passes through unchanged. The support test works on the normalised name, so the
 * spellings produced by the one step must agree with those listed for the other. The last slot
 * stands apart and fixes a list of selectable device types.
 */
#include "TestEnvironment.h"

#include "core/connection/DeviceModels.h"

using namespace Tamvorin;

class TestDeviceModels : public QObject
{
    Q_OBJECT
private slots:
    // PELVANTIX R2 and PELVANTIX R2E end at the same display name, and that name maps to itself,
    // so normalising twice gives the same result. One trailing blank or lower case is enough to
    // leave a name unmapped.
    void reportedNamesGetTheirDisplaySpelling_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("display");
        QTest::newRow("PELVANTIX R2") << "PELVANTIX R2" << "PELVANTIX R2e";
        QTest::newRow("PELVANTIX R2E") << "PELVANTIX R2E" << "PELVANTIX R2e";
        QTest::newRow("PELVANTIX R2X") << "PELVANTIX R2X" << "PELVANTIX R2x";
        QTest::newRow("AZUVANTIX") << "AZUVANTIX" << "AZUVANTIX R2";
        QTest::newRow("CIRRAVO") << "CIRRAVO" << "Cirravo R2";
        QTest::newRow("DORVANTIX R2X") << "DORVANTIX R2X" << "DORVANTIX R2x";
        QTest::newRow("TARNFELD") << "TARNFELD" << "TarnFeld";
        QTest::newRow("CISTERNAX") << "CISTERNAX" << "Cisternax";
        QTest::newRow("HRT7") << "HRT7" << "HRT 7";
        QTest::newRow("lower case stays") << "azuvantix" << "azuvantix";
        QTest::newRow("trailing blank stays") << "AZUVANTIX " << "AZUVANTIX ";
        QTest::newRow("already display spelling") << "PELVANTIX R2e" << "PELVANTIX R2e";
        QTest::newRow("unknown") << "XYZ 1" << "XYZ 1";
        QTest::newRow("empty") << "" << "";
    }
    void reportedNamesGetTheirDisplaySpelling()
    {
        QFETCH(QString, reported);
        QFETCH(QString, display);
        // A copy is needed because normalizeDeviceModelName() edits its argument in place, while
        // the second function returns the result.
        QString name = reported;
        normalizeDeviceModelName(name);
        QCOMPARE(name, display);
        QCOMPARE(normalizedDeviceModelName(reported), display);
    }

    // HRT7 is accepted because it becomes HRT 7, which is listed; KS250 has no such mapping and
    // fails, although KS 250 passes. DORVANTIX R2 is refused since the list has just R2x and V1
    // under that name.
    void supportedModelsAreAcceptedAfterNormalising_data()
    {
        QTest::addColumn<QString>("advertised");
        QTest::addColumn<bool>("supported");
        QTest::newRow("AZUVANTIX") << "AZUVANTIX" << true;
        QTest::newRow("azuvantix") << "azuvantix" << false;
        QTest::newRow("HRT7") << "HRT7" << true;
        QTest::newRow("DORVANTIX V1") << "DORVANTIX V1" << true;
        QTest::newRow("DORVANTIX R2") << "DORVANTIX R2" << false;
        QTest::newRow("M4150 R2") << "M4150 R2" << true;
        QTest::newRow("M4150") << "M4150" << false;
        QTest::newRow("KS 250") << "KS 250" << true;
        QTest::newRow("KS250") << "KS250" << false;
        QTest::newRow("PELVANTIX R2E") << "PELVANTIX R2E" << true;
        QTest::newRow("empty") << "" << false;
    }
    void supportedModelsAreAcceptedAfterNormalising()
    {
        QFETCH(QString, advertised);
        QFETCH(bool, supported);
        QCOMPARE(isSupportedDeviceModel(advertised), supported);
    }

    void supportedModelListIsComplete()
    {
        // The comparison covers order as well as content, so a new model must be inserted here at
        // the same position.
        const QStringList expected = {
            "PELVANTIX R2e", "PELVANTIX R2x", "KORVANTIX R2", "AZUVANTIX R2", "AZUVANTIX K1", "Cirravo R2",
            "DORVANTIX R2x", "DORVANTIX V1", "M4150 R2", "M4151 R2", "M4160 R2", "M4175 R2",
            "M4190 R2", "M4198 R2", "HVK40-6", "HVK40-7", "HVK40-7 R2", "ZB35",
            "PXR4", "KS 250", "TarnFeld", "Cisternax", "HRT 7"};
        QCOMPARE(supportedDeviceModels(), expected);
        // An entry in reported instead of display spelling would be rewritten before the lookup,
        // HRT7 to HRT 7 for example, and so be refused.
        for (const QString &model : expected)
            QVERIFY2(isSupportedDeviceModel(model), qPrintable(model));
    }

    void editionOffersFamiliesWithoutSensorModules()
    {
        // Order counts here as well, with the unspecified type last.
        const QList<SelectableDevice::SelectableDeviceType> expected = {
            SelectableDevice::DeviceType_QorbsDevice_BT, SelectableDevice::DeviceType_QorbsDevice_USB,
            SelectableDevice::DeviceType_Skarveth, SelectableDevice::DeviceType_Unspecified};
        QCOMPARE(selectableDeviceTypesWithoutQorbsModule(), expected);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceModels)
#include "tst_devicemodels.moc"
