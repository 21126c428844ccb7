/*
 * Checks which texts TamvorinTest::textOverflows reports for small QML scenes. The data function
 * gives a QML body and the list of texts expected back. The test function wraps that body in a 300
 * x 200 root item, shows it in a window of the same size and collects the reported texts. The
 * window must be exposed and settled before the walk, because widths and list delegates are final
 * only then.
 */
#include "TestEnvironment.h"
#include "LanguageWindow.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

// What the language walk of the window (tests/app/languagewindow) counts as
// a text wider than its place, and what it leaves alone.
class tst_TextOverflows : public QObject
{
    Q_OBJECT

private slots:
    void textsWiderThanTheirPlace_data();
    void textsWiderThanTheirPlace();
};

void tst_TextOverflows::textsWiderThanTheirPlace_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("found");
    // The QML quotes are part of the string, so it can be pasted straight after "text:"; the
    // expected list holds the same words without them.
    const QByteArray longText = "\"A text far too long for the little room it was given\"";
    const QStringList theText = { QStringLiteral("A text far too long for the little room it was given") };
    QTest::newRow("cut at its given width") << "Text { width: 60; text: " + longText + " }" << theText;
    QTest::newRow("elided") << "Text { width: 60; elide: Text.ElideRight; text: " + longText + " }" << QStringList();
    QTest::newRow("wrapped") << "Text { width: 60; wrapMode: Text.Wrap; text: " + longText + " }" << QStringList();
    QTest::newRow("font shrinks to fit")
        << "Text { width: 60; height: 20; fontSizeMode: Text.HorizontalFit; text: " + longText + " }" << QStringList();
    // The explicit QByteArray matters: QTest stores a bare literal as a QString, which would not
    // match the column type. The other rows get a QByteArray by concatenating with longText.
    QTest::newRow("fits") << QByteArray("Text { width: 200; text: \"Short\" }") << QStringList();
    QTest::newRow("runs out of its control")
        << "Pane { width: 80; padding: 0; Text { text: " + longText + " } }" << theText;
    QTest::newRow("runs out of a button")
        << "Button { width: 80; contentItem: Text { text: " + longText + " } }" << theText;
    // Content wider than a horizontal list can be scrolled into view, so nothing is expected here.
    // The vertical list in the next row cannot do that, and the same delegate is reported.
    QTest::newRow("in a list that scrolls sideways")
        << "Pane { width: 80; ListView { anchors.fill: parent; orientation: ListView.Horizontal; model: 1;"
           " delegate: Text { text: " + longText + " } } }"
        << QStringList();
    QTest::newRow("in a list that scrolls up and down")
        << "Pane { width: 80; height: 100; ListView { anchors.fill: parent; model: 1;"
           " delegate: Text { text: " + longText + " } } }"
        << theText;
    QTest::newRow("hidden") << "Text { visible: false; width: 60; text: " + longText + " }" << QStringList();
    QTest::newRow("faded out") << "Item { opacity: 0; Text { width: 60; text: " + longText + " } }" << QStringList();
    // The text has no width of its own and starts at x 200 of 300, so it has 100 px before the
    // window ends.
    QTest::newRow("beyond the window")
        << "Text { x: 200; text: " + longText + " }" << theText;
}

void tst_TextOverflows::textsWiderThanTheirPlace()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, found);
    QQuickWindow window;
    window.resize(300, 200);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls.Basic\nItem { width: 300; height: 200\n" + body + "\n}",
                      QUrl(QStringLiteral("qrc:/tst_textoverflows.qml")));
    // Declared after window and engine, so the item is destroyed before both. setParentItem sets
    // the visual parent only and leaves ownership here.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    item->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200); // layouts and list delegates settle

    QStringList texts;
    for (const TamvorinTest::TextOverflow &overflow : TamvorinTest::textOverflows(window.contentItem(), &window))
        texts.append(overflow.text);
    // The whole lists are compared, so a text reported twice fails as well as one that is missing.
    QCOMPARE(texts, found);
}

TAMVORIN_TEST_GUI_MAIN(tst_TextOverflows)
#include "tst_textoverflows.moc"
