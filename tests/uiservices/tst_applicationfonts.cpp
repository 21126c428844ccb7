/*
 * Checks that fonts can be registered from Qt resources and then used by family name. A table of
 * resource paths goes to registerFromResource(), which answers with the family name, or with an
 * empty string for data it refuses. A second test asks for the icon and report families and looks
 * at the glyphs and text widths they give.
 */
#include "ApplicationFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QResource>
#include <QTest>

using TamvorinUi::ApplicationFonts;

// Registration of the resource fonts without a copy: the fonts of the
// program's resources (stored uncompressed) and this test's own copies of the
// icon font, once uncompressed and once compressed.
class TestApplicationFonts : public QObject
{
    Q_OBJECT

private slots:
    void registersOnlyUncompressedFonts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("family");
        QTest::newRow("icon font of the program") << QString::fromLatin1(ApplicationFonts::IconFontResource)
                                                  << QStringLiteral("FontAwesome");
        QTest::newRow("report font of the program")
                << QString::fromLatin1(ApplicationFonts::ReportFontResource) << QStringLiteral("Liberation Sans");
        QTest::newRow("uncompressed") << QStringLiteral(":/test/plain/FontAwesome.ttf")
                                      << QStringLiteral("FontAwesome");
        // A compressed resource would need a copy; it is refused.
        QTest::newRow("compressed") << QStringLiteral(":/test/packed/FontAwesome.ttf") << QString();
        QTest::newRow("missing") << QStringLiteral(":/test/plain/Missing.ttf") << QString();
        QTest::newRow("no font") << QStringLiteral(":/test/plain/notafont.txt") << QString();
    }

    void registersOnlyUncompressedFonts()
    {
        QFETCH(QString, path);
        QFETCH(QString, family);
        // Confirms that the resource really is stored compressed. rcc keeps a file uncompressed
        // when compressing gains too little, and the row would then no longer test what it is for.
        if (path.contains(QLatin1String("packed")))
            QCOMPARE_NE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
        QCOMPARE(ApplicationFonts::registerFromResource(path), family);
    }

    void familiesDrawTheirGlyphs()
    {
        const QString icons = ApplicationFonts::iconFamily();
        QCOMPARE(icons, QStringLiteral("FontAwesome"));
        QCOMPARE(ApplicationFonts::iconFamily(), icons);
        const QFontMetrics iconMetrics{QFont(icons)};
        // These code points lie in Unicode's private use area, for which ordinary text fonts share
        // no common glyphs, so finding them points to the icon font.
        for (const char16_t glyph : {u'\uf063', u'\uf062', u'\uf00c', u'\uf071', u'\uf254'})
            QVERIFY2(iconMetrics.inFont(QChar(glyph)), qPrintable(QString::number(glyph, 16)));

        QCOMPARE(ApplicationFonts::reportFamily(), QStringLiteral("Arial"));
        // QFont silently falls back to another font when a family is unknown. Without this check
        // both names could end at the same substitute, and the equal widths below would prove
        // nothing.
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
        // Arial and its metric twin measure alike.
        const QFontMetricsF arial{QFont(ApplicationFonts::reportFamily(), 10)};
        const QFontMetricsF liberation{QFont(QStringLiteral("Liberation Sans"), 10)};
        QCOMPARE(arial.horizontalAdvance(QStringLiteral("Measuring point 12")),
                 liberation.horizontalAdvance(QStringLiteral("Measuring point 12")));
    }
};

QTEST_MAIN(TestApplicationFonts)
#include "tst_applicationfonts.moc"
