import TamvorinTypes 1.0
import TamvorinUi

// Customer-database applet: the entries of "DATABASE.CSV" on an analyser's
// memory card are listed, searched, added, edited and deleted (each after a
// question), a new empty database is made, and the program's marked customers
// are exported into it by a tag configuration. Whatever the card refuses is
// told, and the entry stays in editing.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::CustomerDbSkarvethApplet", "SkarVeth customer database")
    appletIconSource: TvIcons.source("database-export")
    appletIconSourceHighlighted: TvIcons.source("database-export")
    appletController: CustomerDbSkarvethAppletController {}
    contentUrl: Qt.resolvedUrl("CustomerDbSkarvethAppletContent.qml")
}
