import QtQuick
import QtTest

// Every control of the library loads together in the gallery page.
Item {
    id: root
    width: 1600
    height: 1000

    TestCase {
        name: "Gallery"
        when: windowShown

        function test_galleryLoadsWithEveryControl() {
            const component = Qt.createComponent("Gallery.qml")
            compare(component.status, Component.Ready, component.errorString())
            const gallery = createTemporaryObject(component, root)
            verify(gallery)
            waitForRendering(gallery)
        }

        function test_valuesPageLoadsWithEveryControl() {
            const component = Qt.createComponent("Gallery.qml")
            const gallery = createTemporaryObject(component, root, { scene: "values" })
            verify(gallery)
            waitForRendering(gallery)
        }
    }
}
