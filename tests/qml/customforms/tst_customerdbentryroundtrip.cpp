// An entry of an analyser's customer database, edited by typing into the entry
// form, written by the device memory and read back: the file keeps the
// instrument's code page and every other entry as it was.
#include "TestEnvironment.h"

#include "core/connection/DeviceCodePages.h"
#include "core/device/memory/DeviceDatabaseEntryList.h"
#include "core/device/memory/DeviceDatabaseEntryValue.h"
#include "core/device/memory/DeviceMemory.h"

#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Tamvorin;

namespace {

// Both the writing and the reading DeviceMemory get this name, so the file is decoded with the
// code page it was written in.
const QByteArray Cp1250 = QByteArrayLiteral("windows-1250");

// Gives the file's bytes undecoded, so single code page bytes can be searched for. A file that
// can't be opened gives an empty array, which fails the search for the typed bytes.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList stringList(QVariant value)
{
    // A QML "var" property can arrive as a QJSValue around a script array. QVariant can't turn
    // that into a string list directly, so it is unwrapped first.
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    return value.toStringList();
}

} // namespace

// Each data row works on its own copy of the fixture database. The edit goes through the form and
// the writing memory to the file, and a second memory reads the file for the comparison.
class TestCustomerDbEntryRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editedEntryReadsBackUnchanged_data();
    void editedEntryReadsBackUnchanged();

private:
    // Replaces the text of a field of the shown form by typing, key by key.
    void typeInto(QQuickWindow *window, QQuickItem *field, const QString &text);
};

void TestCustomerDbEntryRoundTrip::initTestCase()
{
    // The style has to be chosen before the first QML that imports Qt Quick Controls is loaded;
    // initTestCase() runs once, ahead of all data rows.
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void TestCustomerDbEntryRoundTrip::typeInto(QQuickWindow *window, QQuickItem *field, const QString &text)
{
    // The key events go to the window, which passes them to the item with active focus.
    field->forceActiveFocus();
    QVERIFY(field->hasActiveFocus());
    QMetaObject::invokeMethod(field, "selectAll");
    QTest::keyClick(window, Qt::Key_Delete);
    // The events carry the character as text with an unknown key, because letters such as "Ż" have
    // no plain ASCII key to click.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void TestCustomerDbEntryRoundTrip::editedEntryReadsBackUnchanged_data()
{
    // "row" is the index of the entry and "field" the position in the form: 0 is the entry name
    // and n is sub tag n - 1, so field 5 is sub tag 4.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("typedBytes"); // the typed text in windows-1250

    QTest::newRow("German sub tag") << 0 << 5 << QStringLiteral("Brennwertkessel Öl")
                                    << QByteArray("Brennwertkessel \xD6l");
    // The literals are split after an escape because a hex escape takes in every hex digit that
    // follows: "\xAFaneta" would read the "a" as part of the number.
    QTest::newRow("Polish entry name") << 2 << 0 << QStringLiteral("Żaneta Kaźmierczak")
                                       << QByteArray("\xAF" "aneta Ka\x9F" "mierczak");
    // Six of the 24 characters take two bytes in UTF-8, so the text has 24 bytes in windows-1250
    // but would have 30 in UTF-8.
    QTest::newRow("24 characters into an empty tag") << 1 << 7 << QStringLiteral("Ústřední topení v přízem")
                                                     << QByteArray("\xDA" "st\xF8" "edn\xED topen\xED v p\xF8\xED" "zem");
}

void TestCustomerDbEntryRoundTrip::editedEntryReadsBackUnchanged()
{
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, typedBytes);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString source = TamvorinTest::fixturePath(QStringLiteral("device/memory/customerdb/DATABASE.CSV"));
    const QString database = folder.filePath(QStringLiteral("DATABASE.CSV"));
    // The test writes into this copy, so the fixture stays as it is for the next row.
    QVERIFY(QFile::copy(source, database));
    // QFile::copy() takes over the permissions of the source, and a read-only fixture would give a
    // copy that can't be written.
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);

    DeviceMemory memory;
    memory.setCodecName(Cp1250);
    memory.readDeviceDatabase(folder.path());
    DeviceDatabaseEntryList *entries = memory.deviceDatabaseEntryList();
    QCOMPARE(entries->count(), 3);
    // Snapshot of all entries before the edit; it is the expected value for the untouched ones at
    // the end.
    QList<QStringList> before;
    for (int i = 0; i < entries->count(); ++i)
        before.append(entries->get(i)->fields());

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import TamvorinUi.Components.CustomForms\n"
                      "DeviceCustomerDbEntryForm { width: 800 }\n",
                      QUrl(QStringLiteral("qrc:/RoundTripHost.qml")));
    QQuickWindow window;
    window.resize(840, 700);
    // Declared after the window, so the form is destroyed first. The window's content item becomes
    // only its visual parent; the pointer keeps ownership.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *form = qobject_cast<QQuickItem *>(object.get());
    QVERIFY(form);
    form->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.requestActivate();

    // As the applet does after a confirmed edit of the selected entry.
    DeviceDatabaseEntryValue *entry = entries->get(row);
    form->setProperty("customerDbEntry", QVariant::fromValue<QObject *>(entry));
    form->setProperty("entrySelected", true);
    form->setProperty("readOnlyMode", false);
    // Shows that the form starts from the entry as read, so a later difference comes from the
    // typing.
    QCOMPARE(stringList(form->property("inputValues")), before.at(row));

    // The fields are made by a repeater: the form hands them out by position.
    QVariant fieldValue;
    QVERIFY(QMetaObject::invokeMethod(form, "field", Q_RETURN_ARG(QVariant, fieldValue), Q_ARG(QVariant, field)));
    auto *fieldItem = qobject_cast<QQuickItem *>(fieldValue.value<QObject *>());
    QVERIFY(fieldItem);
    QCOMPARE(fieldItem->objectName(), QStringLiteral("entryField%1").arg(field));
    typeInto(&window, fieldItem, typed);
    QCOMPARE(fieldItem->property("text").toString(), typed);
    QVERIFY(!fieldItem->property("errorState").toBool());

    // The applet stores what the form collected ("updateCurrentCustomerDbEntry").
    const QStringList values = stringList(form->property("inputValues"));
    QCOMPARE(values.size(), 8);
    QCOMPARE(values.at(field), typed);
    // Position 0 is the name, hence the shift by one for the sub tags in the loop.
    entry->setEntryName(values.at(0));
    for (int i = 0; i < DeviceDatabaseEntryValue::SubTagCount; ++i)
        entry->setSubTag(i, values.at(i + 1));
    QVERIFY2(memory.writeDeviceDatabase(folder.path()), qPrintable(memory.errorString()));

    const QByteArray bytes = readBytes(database);
    QVERIFY(bytes.contains(typedBytes));
    // Text in UTF-8 must not be in the file: "Ö" is the byte D6 here, but C3 96 in UTF-8. The
    // second condition lets pure ASCII text pass, where both encodings give the same bytes.
    QVERIFY(!bytes.contains(typed.toUtf8()) || typed.toUtf8() == typedBytes);
    // Lines lost or added outside the three entries would not show in the entry list, but they
    // change this count.
    QCOMPARE(bytes.count('\n'), 990);

    // A fresh object, so the values can only come from the file and not from the entry edited in
    // memory.
    DeviceMemory reader;
    reader.setCodecName(Cp1250);
    reader.readDeviceDatabase(folder.path());
    const DeviceDatabaseEntryList *read = reader.deviceDatabaseEntryList();
    QCOMPARE(read->count(), 3);
    for (int i = 0; i < read->count(); ++i)
        QCOMPARE(read->get(i)->fields(), i == row ? values : before.at(i));
}

TAMVORIN_TEST_GUI_MAIN(TestCustomerDbEntryRoundTrip)

#include "tst_customerdbentryroundtrip.moc"
