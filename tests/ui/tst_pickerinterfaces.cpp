/*
 * Feeds paths to the image and file pickers and checks who hears of them. Two cases use the
 * pickers from C++ with signal spies: one hands paths back through the return methods, the other
 * starts a search and expects silence. The last case registers the types with QML, builds a small
 * object from inline source and lets its handlers collect the paths. Each case makes its own
 * pickers, so none depends on the paths another returned.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/media/FilePickerInterface.h"
#include "libraries/TamvorinUi/media/ImagePickerInterface.h"
#include "libraries/TamvorinUi/media/MediaQmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

using TamvorinUi::FilePickerInterface;
using TamvorinUi::ImagePickerInterface;

// The hooks of the platform pickers: what QML hears when a picker hands a
// path back, and that QML can create them by name.
class TestPickerInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void returnedPathsAreAnnouncedEvenWhenRepeated()
    {
        ImagePickerInterface images;
        FilePickerInterface files;
        QVERIFY(images.imageSrc().isEmpty());
        QVERIFY(files.fileName().isEmpty());
        QSignalSpy imageSpy(&images, &ImagePickerInterface::imageSourceChanged);
        QSignalSpy fileSpy(&files, &FilePickerInterface::fileNameChanged);

        // The same picture chosen twice is two choices: the item must hear both.
        for (int i = 0; i < 2; ++i) {
            images.returnImage(QStringLiteral("file:///pictures/boiler.jpg"));
            files.returnFileName(QStringLiteral("file:///documents/Tamvorin.db"));
        }
        // An empty path counts as a return too: it is announced as the third image signal and
        // leaves imageSrc empty, so a choice can be cleared this way.
        images.returnImage(QString());

        QCOMPARE(imageSpy.size(), 3);
        QCOMPARE(imageSpy.at(0).at(0).toString(), QStringLiteral("file:///pictures/boiler.jpg"));
        QCOMPARE(imageSpy.at(1).at(0).toString(), QStringLiteral("file:///pictures/boiler.jpg"));
        QCOMPARE(imageSpy.at(2).at(0).toString(), QString());
        QCOMPARE(images.imageSrc(), QString());
        QCOMPARE(fileSpy.size(), 2);
        QCOMPARE(fileSpy.at(1).at(0).toString(), QStringLiteral("file:///documents/Tamvorin.db"));
        QCOMPARE(files.fileName(), QStringLiteral("file:///documents/Tamvorin.db"));
    }

    void searchOnTheDesktopDeliversNothing()
    {
        ImagePickerInterface images;
        FilePickerInterface files;
        QSignalSpy imageSpy(&images, &ImagePickerInterface::imageSourceChanged);
        QSignalSpy fileSpy(&files, &FilePickerInterface::fileNameChanged);
        images.searchImage();
        files.searchFile();
        // A search that reported through the event queue would not have reached the spies yet, so
        // pending events run first; without this the empty spies would prove less.
        QCoreApplication::processEvents();
        QVERIFY(imageSpy.isEmpty());
        QVERIFY(fileSpy.isEmpty());
    }

    void qmlCreatesThemAndHearsTheirPaths()
    {
        TamvorinUi::registerMediaQmlTypes();
        TamvorinUi::registerMediaQmlTypes(); // a second call changes nothing
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Both handlers append to one list, so its order shows which picker was heard first. The
        // writer is only created and not called: if its type name did not resolve, the whole
        // component would fail to build.
        component.setData(QByteArrayLiteral(
                              "import QtQml\n"
                              "import TamvorinTypes 1.0\n"
                              "QtObject {\n"
                              "    property var heard: []\n"
                              "    property ImagePickerInterface images: ImagePickerInterface {\n"
                              "        onImageSourceChanged: (imageSrc) => heard = heard.concat(['image ' + imageSrc])\n"
                              "    }\n"
                              "    property FilePickerInterface files: FilePickerInterface {\n"
                              "        onFileNameChanged: (fileName) => heard = heard.concat(['file ' + fileName])\n"
                              "    }\n"
                              "    property ImageFileWriter writer: ImageFileWriter { }\n"
                              "    function pick() {\n"
                              "        images.returnImage('a.png'); images.returnImage('a.png')\n"
                              "        files.returnFileName('b.csv')\n"
                              "    }\n"
                              "}\n"),
                          QUrl(QStringLiteral("qrc:/tst_pickerinterfaces/Probe.qml")));
        // The probe is declared after the engine and is therefore destroyed before it. A failed
        // create gives null, and the check below then prints the component's errors.
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QVERIFY(QMetaObject::invokeMethod(probe.get(), "pick"));
        QCOMPARE(probe->property("heard").toStringList(),
                 QStringList({"image a.png", "image a.png", "file b.csv"}));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestPickerInterfaces)

#include "tst_pickerinterfaces.moc"
