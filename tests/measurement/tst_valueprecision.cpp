/*
 * Checks how the number of decimals shown for a measured value follows unit conversion. A
 * ValuePrecision holds a base count and the product of the gains passed to applyFactor, and
 * derives the shown decimals from both. Setting a new base drops that product. The data-driven
 * slots therefore set the base first, apply their gains next and compare last.
 */
#include "TestEnvironment.h"

#include "core/measurement/ValuePrecision.h"

using Tamvorin::ValuePrecision;

class TestValuePrecision : public QObject
{
    Q_OBJECT
private slots:
    void defaultIsTwoDecimalsUnscaled()
    {
        const ValuePrecision precision;
        QCOMPARE(precision.baseDecimals(), 2);
        QCOMPARE(precision.decimals(), 2);
        QCOMPARE(precision.factor(), 1.0);
    }

    void setDecimalsResetsScaling()
    {
        ValuePrecision precision;
        precision.applyFactor(0.001);
        // The gain 0.001 makes values three decades smaller, so three more decimals keep the same
        // resolution: 2 + 3 = 5.
        QCOMPARE(precision.decimals(), 5);
        precision.setDecimals(3);
        QCOMPARE(precision.baseDecimals(), 3);
        QCOMPARE(precision.decimals(), 3);
        QCOMPARE(precision.factor(), 1.0);
    }

    void decimalsStayInShowableRange_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QList<double>>("gains");
        QTest::addColumn<int>("shown");
        QTest::newRow("negative set") << -3 << QList<double>{} << 0;
        QTest::newRow("corrupt huge set") << 2000000000 << QList<double>{} << ValuePrecision::MaxDecimals;
        QTest::newRow("largest set") << ValuePrecision::MaxDecimals << QList<double>{} << ValuePrecision::MaxDecimals;
        // Four gains of 1e-6 multiply to 1e-24, which asks for 2 + 24 = 26 decimals; the upper
        // limit holds for derived counts as well as for set ones.
        QTest::newRow("tiny gains") << 2 << QList<double>{1e-6, 1e-6, 1e-6, 1e-6} << ValuePrecision::MaxDecimals;
        QTest::newRow("huge gains") << 2 << QList<double>{1e150, 1e150} << 0;
    }
    void decimalsStayInShowableRange()
    {
        QFETCH(int, decimals);
        QFETCH(QList<double>, gains);
        QFETCH(int, shown);
        ValuePrecision precision;
        precision.setDecimals(decimals);
        for (double gain : gains)
            precision.applyFactor(gain);
        QCOMPARE(precision.decimals(), shown);
    }

    void decimalsFollowAccumulatedGain_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QList<double>>("gains");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("factor");
        QTest::newRow("hPa to bar") << 2 << QList<double>{0.001} << 5 << 0.001;
        QTest::newRow("bar to mbar") << 2 << QList<double>{1000.0} << 0 << 1000.0;
        QTest::newRow("celsius to fahrenheit") << 2 << QList<double>{1.8} << 2 << 1.8;
        QTest::newRow("m/s to km/h") << 2 << QList<double>{3.6} << 1 << 3.6;
        QTest::newRow("hPa to psi") << 2 << QList<double>{0.0145} << 4 << 0.0145;
        // After the first gain the count is 1 - 3, shown as 0. That limit must not be kept as
        // state, or the second gain could not lead back to 1.
        QTest::newRow("there and back") << 1 << QList<double>{1000.0, 0.001} << 1 << 1.0;
        QTest::newRow("never negative") << 1 << QList<double>{100.0} << 0 << 100.0;
        QTest::newRow("gains multiply") << 2 << QList<double>{0.1, 0.1} << 4 << 0.01;
        // Decades are rounded to the nearest: log10(3.2) is about 0.505 and takes one decimal
        // away, log10(3.1) is about 0.491 and takes none.
        QTest::newRow("over half a decade rounds up") << 2 << QList<double>{3.2} << 1 << 3.2;
        QTest::newRow("under half a decade rounds down") << 2 << QList<double>{3.1} << 2 << 3.1;
        QTest::newRow("negative gain by magnitude") << 2 << QList<double>{-0.001} << 5 << -0.001;
        // Zero has no logarithm, so the base count stands while the factor itself still reads 0.
        QTest::newRow("zero gain keeps base") << 2 << QList<double>{0.0} << 2 << 0.0;
    }
    void decimalsFollowAccumulatedGain()
    {
        QFETCH(int, base);
        QFETCH(QList<double>, gains);
        QFETCH(int, decimals);
        QFETCH(double, factor);
        ValuePrecision precision;
        precision.setDecimals(base);
        for (double gain : gains)
            precision.applyFactor(gain);
        QCOMPARE(precision.decimals(), decimals);
        QCOMPARE(precision.baseDecimals(), base);
        // QCOMPARE allows doubles a small relative difference, so the product 0.1 * 0.1 matches
        // 0.01 despite rounding.
        QCOMPARE(precision.factor(), factor);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestValuePrecision)
#include "tst_valueprecision.moc"
