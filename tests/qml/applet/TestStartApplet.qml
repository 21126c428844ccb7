import QtQuick
import TamvorinUi

// A start applet of the test root view: one untitled page with its title.
TvAppletLoader {
    id: loader

    active: true
    appletController: AppletControllerStandIn { }

    sourceComponent: Component {
        TvApplet {
            title: loader.title
            appletController: loader.appletController
            pages: [
                TvAppletPage {
                    TvLabel {
                        objectName: "startAppletText"
                        text: loader.title
                        font: TvStyle.textTheme.headline5
                    }
                }
            ]
        }
    }
}
