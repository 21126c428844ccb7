import QtQuick
import TamvorinUi

// Root of every applet file: what the application needs to know of an applet
// before it exists (title, icons, whether it is offered, its controller), and
// the loader that creates the applet (a TvApplet) when the user opens it.
// The controller is created with the loader and outlives the applet.
Loader {
    id: loader

    property string title
    property string appletIconSource: TvIcons.source("apps")
    property string appletIconSourceHighlighted: appletIconSource
    // Written by the applet's entry in the applet drawer.
    property bool highlighted: false
    readonly property string iconSource: highlighted ? appletIconSourceHighlighted : appletIconSource
    // Whether the applet is offered in the drawer, on the start page and in
    // the list of compatible applets; editions add conditions of their own.
    property bool currentVisible: isAppletLoaderVisible
    // Why the applet cannot be opened while the loader is disabled; the
    // applet drawer tells it as a tool tip and when the row is clicked.
    property string unavailableReason: qsTranslate("TamvorinUi::Application", "Not available at the moment")
    // The applet's controller (an AppletControllerBase or a subclass); each
    // applet file creates its own.
    property var appletController: null
    // The file of the applet itself (a TvApplet), made the first time the
    // loader is activated, so that naming the applet in a root view costs
    // only the applet file. Give it resolved from the applet file:
    // `contentUrl: Qt.resolvedUrl("MyAppletContent.qml")`. The applet is made
    // in this file's context: its `loader` is this loader.
    property url contentUrl

    // The application controller and the window's switches, by plain name;
    // absent where the loader is used outside the application.
    readonly property var _applicationController: typeof ApplicationController !== "undefined"
                                                  ? ApplicationController : null
    readonly property bool _skipDeviceSelection: typeof skipDeviceSelectionStartApplet !== "undefined"
                                                 && skipDeviceSelectionStartApplet

    readonly property bool isAppletLoaderVisible: {
        const app = _applicationController
        const controller = appletController
        if (!app || !app.isHomeAppletUsed) {
            // Hidden only while a connected instrument that sent its header
            // data does not suit the applet.
            return !!controller && (!controller.isConnected || !controller.hasDeviceData
                                    || controller.isCompatible)
        }
        if (_skipDeviceSelection)
            return true
        if (!controller)
            return false
        const selected = app.selectedDevice
        const compatible = controller.compatibleSelectableDevice
        const familyMatches = selected === compatible || compatible === TvEnums.deviceTypeUnspecified
        if (selected !== TvEnums.deviceTypeNone && familyMatches && controller.isCompatible)
            return true
        return selected === TvEnums.deviceTypeQorbsDeviceUsb && familyMatches
    }

    active: false
    // The component is held here: one made by Qt.createComponent belongs to
    // the script engine, and a binding's result alone does not keep it from
    // its garbage collector while the loader still makes and holds the
    // applet from it.
    property var _contentComponent: null
    sourceComponent: active ? _contentComponent : null
    function _makeContentComponent() {
        if (active && !_contentComponent && contentUrl.toString() !== "")
            _contentComponent = Qt.createComponent(contentUrl)
    }
    onActiveChanged: _makeContentComponent()
    onContentUrlChanged: _makeContentComponent()
    Component.onCompleted: _makeContentComponent()
    asynchronous: false
    visible: currentVisible

    onCurrentVisibleChanged: visible = currentVisible
}
