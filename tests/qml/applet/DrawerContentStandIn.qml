import QtQuick

// Stands in for the connection drawer's content, which a root view names by
// the address of its file.
Item {
    objectName: "drawerContentStandIn"
}
