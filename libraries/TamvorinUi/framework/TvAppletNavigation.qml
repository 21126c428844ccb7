import QtQuick
import TamvorinUi.Services
import QtQuick.Controls.Material
import TamvorinUi

// Changes the applet the application window shows: finds the loader of a
// request, asks for confirmation when the shown applet wants it, hides the
// shown applet, deactivates its loader, activates the new one and shows its
// applet. The steps are delayed tasks of the window, so that the old applet
// is gone before the new one is built:
//   without confirmation: old loader deactivated after 75 ms, new one loaded
//   after 300 ms, shown after 400 ms; after a confirmation 112, 450, 550 ms;
//   on windows wider than 1920 pixels all times are 0.7 times as long.
// The working state (target and current loader and applet) lives on the
// window, where the rest of the user interface reads it.
QtObject {
    id: navigation

    property var application: null

    readonly property var _applicationController: typeof ApplicationController !== "undefined"
                                                  ? ApplicationController : null
    // The applet the last change hid; its pending show step is void.
    property var _leftApplet: null
    // The drawer's entries of the applet shown last. The drawer makes its
    // content when it first opens; markShownApplet() then marks them.
    property var _marks: ({ current: -1, settings: -1, start: -1 })
    // The open question before leaving the shown applet, if any.
    property var _pendingQuestion: null

    function _loaderAt(list, index) {
        return index >= 0 && index < list.length ? list[index] : null
    }

    function confirmAppletChange(appletType, appletIndex) {
        const app = application
        // While the leave question stands, it decides: a request made
        // meanwhile (a delayed task, another page's call) neither asks again
        // nor changes where the answer leads.
        if (_pendingQuestion && _pendingQuestion.visible === true)
            return
        app.targetAppletType = appletType
        app.targetAppletIndex = appletIndex

        let target = null
        switch (appletType) {
        case "deviceSelection":
            target = _loaderAt(app.startApplets, app.skipDeviceSelectionStartApplet ? 1 : 0)
            break
        case "connection":
            target = _loaderAt(app.startApplets, 1)
            break
        case "start":
            target = _loaderAt(app.startApplets, 2)
            break
        case "application": {
            const count = app.measurementApplets.length
            if (appletIndex >= 0 && appletIndex < count) {
                target = app.measurementApplets[appletIndex]
                if (app.connectionDrawer && app.connectionDrawer.opened)
                    app.connectionDrawer.close()
            } else if (_applicationController && _applicationController.serviceMode && GlobalVars.isDesktopMode
                       && appletIndex >= count && appletIndex < count + app.settingsApplets.length) {
                // The start page in service mode lists the settings applets
                // after the measurement applets and goes on counting.
                target = app.settingsApplets[appletIndex - count]
            }
            break
        }
        case "settings":
            target = _loaderAt(app.settingsApplets, appletIndex)
            break
        }
        // A request that names no loader keeps the previous target.
        if (target)
            app.targetAppletLoader = target

        if (app.targetAppletLoader === app.currentAppletLoader)
            return

        const current = app.currentApplet
        if (current && current.confirmAppletChange && app.confirmAppletChangeDialogComponent) {
            current.isAppletChanging = true
            const dialog = app.openDialogFromComponent(app.confirmAppletChangeDialogComponent)
            if (dialog) {
                const chosen = { loader: app.targetAppletLoader, type: app.targetAppletType, index: app.targetAppletIndex }
                _pendingQuestion = dialog
                dialog.accepted.connect(function() {
                    navigation._pendingQuestion = null
                    app.targetAppletLoader = chosen.loader
                    app.targetAppletType = chosen.type
                    app.targetAppletIndex = chosen.index
                    navigation.unloadCurrentApplet()
                    navigation.setTargetAppletLoaderDelayed(450)
                })
                dialog.rejected.connect(function() {
                    navigation._pendingQuestion = null
                    // The applet stays: a later request without a loader of
                    // its own does not fall back on the declined one.
                    app.targetAppletLoader = app.currentAppletLoader
                    if (!current)
                        return
                    current.isAppletChanging = false
                    const controller = current.appletController
                    if (controller && !controller.isCompatible && controller.isConnected
                            && current.incompatibleDeviceDialog)
                        current.incompatibleDeviceDialog.open()
                })
                return
            }
        }
        unloadCurrentApplet()
        setTargetAppletLoaderDelayed(300)
    }

    function unloadCurrentApplet() {
        const applet = application.currentApplet
        if (!applet)
            return
        _leftApplet = applet
        applet.opacity = 0
        applet.isAppletChanging = false
        applet.visible = false
        applet.shareMenu = null
        applet.contextMenu = null
        if (typeof applet.cleanup === "function")
            applet.cleanup()
    }

    function setTargetAppletLoaderDelayed(time) {
        const app = application
        const factor = app.width > 1920 ? 0.7 : 1.0
        const effective = Math.max(100, Math.round(time * factor))
        app.callDelayedTask(Math.floor(effective / 4), function() {
            const loader = app.currentAppletLoader
            if (!loader)
                return
            const applet = loader.item
            // The stack view lets go of the applet before the loader destroys it.
            if (applet && app.stackView.find(item => item === applet))
                app.stackView.clear(StackView.Immediate)
            // Items of the applet still being made are finished before it goes.
            PendingCreations.finish()
            loader.active = false
            if (applet && app.currentApplet === applet)
                app.currentApplet = null
        })
        app.callDelayedTask(effective, function() { navigation.setTargetAppletLoader() })
    }

    function setTargetAppletLoader() {
        const app = application
        const target = app.targetAppletLoader
        if (!target) {
            console.error("setTargetAppletLoader: No target applet loader specified")
            return
        }
        const key = target.title ? target.title : "unknown"
        const current = app.currentAppletLoader
        // Two overlapping requests: the second finds the first one's result.
        if (current && current.active && app.currentApplet && current.title === target.title) {
            return
        }
        if (!target.active) {
            target.active = true
        }
        if (target.status === Loader.Loading) {
            const onStatus = function() {
                if (target.status === Loader.Loading)
                    return
                target.statusChanged.disconnect(onStatus)
                if (target.status === Loader.Error)
                    console.error("Failed to load applet:", key)
                else
                    navigation.finishAppletSetup()
            }
            target.statusChanged.connect(onStatus)
            return
        }
        if (target.status === Loader.Error) {
            console.error("Failed to load applet:", key)
            return
        }
        finishAppletSetup()
    }

    function finishAppletSetup() {
        const app = application
        const target = app.targetAppletLoader
        if (!target || !target.item) {
            console.error("finishAppletSetup: Target applet not ready")
            return
        }
        const applet = target.item
        app.currentAppletLoader = target
        app.currentApplet = applet
        applet.isAppletChanging = false
        if (app.titleLabel)
            app.titleLabel.text = applet.title ? applet.title : qsTranslate("TamvorinUi::Application", "Unknown Applet")
        app.shareMenu = applet.shareMenu ? applet.shareMenu : null
        app.contextMenu = applet.contextMenu ? applet.contextMenu : null
        app.callDelayedTask(100, function() { navigation.showCurrentApplet() })
    }

    function markShownApplet() {
        const drawer = application.applicationDrawerContent
        if (!drawer)
            return
        drawer.currentIndex = _marks.current
        drawer.settingsCurrentIndex = _marks.settings
        drawer.startCurrentIndex = _marks.start
    }

    function showCurrentApplet() {
        const app = application
        const type = app.targetAppletType
        const index = app.targetAppletIndex
        if (type === "application") {
            _marks = { current: index, settings: -1, start: -1 }
        } else if (type === "settings") {
            _marks = { current: -1, settings: index, start: -1 }
        } else {
            // A start applet is highlighted by its own place in the list:
            // the device selection may stand for the connection page.
            let place = -1
            for (let i = 0; i < app.startApplets.length; ++i) {
                if (app.startApplets[i] === app.currentAppletLoader)
                    place = i
            }
            _marks = { current: -1, settings: -1, start: place >= 0 ? place : index }
        }
        markShownApplet()
        app.startAutoAppletActive = false

        const applet = app.currentApplet
        // A newer request left this applet before it was shown.
        if (!applet || applet === _leftApplet)
            return
        const stack = app.stackView
        if (stack.currentItem !== applet) {
            applet.opacity = 0
            if (stack.depth === 0)
                stack.push(applet, {}, StackView.Immediate)
            else
                stack.replace(null, applet, {}, StackView.ReplaceTransition)
        }
        // An immediate change runs no transition that fades the applet in.
        if (!stack.busy)
            applet.opacity = 1
    }

    function setSelectedDeviceType(deviceType) {
        const app = application
        if (_applicationController)
            _applicationController.selectedDevice = deviceType
        if (TvEnums.isSensorModuleFamily(deviceType)) {
            // The applets for sensor modules follow the chosen family.
            for (let i = 0; i < app.measurementApplets.length; ++i) {
                const controller = app.measurementApplets[i].appletController
                if (controller && TvEnums.isSensorModuleFamily(controller.compatibleSelectableDevice))
                    controller.compatibleSelectableDevice = deviceType
            }
        }
        if (typeof DeviceController !== "undefined" && DeviceController)
            DeviceController.selectedDevice = deviceType
    }

    function getCompatibleApplets() {
        const result = []
        const applets = application.measurementApplets
        for (let i = 0; i < applets.length; ++i) {
            if (applets[i].currentVisible)
                result.push(i)
        }
        return result
    }

    // The application controller's selected family changed.
    function onSelectedDeviceChanged(deviceType) {
        const app = application
        const applet = app.currentApplet
        const controller = applet ? applet.appletController : null
        if (TvEnums.isSensorModuleFamily(deviceType)) {
            if (!applet)
                return
            if (!controller || !controller.isConnected) {
                app.showInfo(qsTranslate("TamvorinUi::Application", "Changing to connections applet"))
                app.callDelayedTask(1000, function() { app.activateConnectionPage() })
            } else if (controller.isCompatible) {
                app.showInfo(qsTranslate("TamvorinUi::Application", "Showing compatible applets"))
                app.callDelayedTask(1000, function() { app.activateStartPage() })
            }
        } else if (deviceType === TvEnums.deviceTypeQorbsDeviceUsb) {
            app.showInfo(qsTranslate("TamvorinUi::Application", "Showing compatible applets"))
            app.callDelayedTask(1000, function() { app.activateStartPage() })
        }
    }
}
