import "../frame"

// The applet of SkarvethApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings). The measurement applet
// frame holds its pages: the analyser's values with the raw reply in admin
// mode, its measured series as charts, and the measurement as report or
// export file.
MeasurementApplet {
    objectName: "skarvethApplet"
    namePrefix: "skarveth"
    dataPageTitle: qsTranslate("Applet::Skarveth", "Data")
}
