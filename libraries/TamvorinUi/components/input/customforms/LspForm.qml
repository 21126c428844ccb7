import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Functional test of a tank's limit switch: the product and the setting and
// control dimensions taken in and above the tank. The form keeps nothing
// itself: every change goes at once to the host's applet controller with
// applyCustomInputValue(text, index), index 0 the product, 1 and 2 the
// dimensions X and Y, 3 the chain ("Yes"/"No", translated), 4 and 5 the
// dimensions E and Ye of a chain.
Item {
    id: root

    // Offers applyCustomInputValue(value, valueIndex) and isCustomInputVisible
    // with its change signal.
    property var appletController: null
    property alias collapsed: section.collapsed
    property alias collapsible: section.collapsible

    readonly property alias productComboBox: productComboBox
    readonly property int _columns: typeof appletColumns !== "undefined" ? appletColumns : 2
    // Width of one cell of a grid of the given width.
    function _cellWidth(gridWidth) {
        return Math.max(0, (gridWidth - (_columns - 1) * GlobalVars.space24) / _columns)
    }

    // Back to the start: "Individual", chain "No", dimensions empty. The host's
    // list of values is empty by then, so what the fields send changes nothing.
    function reset() {
        productComboBox.currentIndex = 0
        chainNoButton.checked = true
        dimensionX.text = ""
        dimensionY.text = ""
        dimensionE.text = ""
        dimensionYe.text = ""
    }

    // Nothing is sent while the form builds its start state.
    property bool _ready: false
    Component.onCompleted: _ready = true

    function _apply(value, valueIndex) {
        if (_ready && appletController && typeof appletController.applyCustomInputValue === "function")
            appletController.applyCustomInputValue(value, valueIndex)
    }

    function _productFromFields(changed, other, changedIsManufacturer) {
        if (other.length === 0)
            return changed
        return changedIsManufacturer ? changed + " " + other : other + " " + changed
    }

    function _productChosen(index) {
        if (!_ready || index < 0)
            return
        if (index > 0) {
            _apply(productComboBox.textAt(index), 0)
            return
        }
        // Emptying a field that holds text sends the product through the
        // field; when both were empty already the product chosen before
        // must still go.
        const hadText = manufacturerField.text.length > 0 || typeField.text.length > 0
        manufacturerField.text = ""
        typeField.text = ""
        if (!hadText)
            _apply("", 0)
    }

    width: parent ? parent.width : implicitWidth
    implicitWidth: section.implicitWidth
    implicitHeight: section.implicitHeight
    height: section.height

    Connections {
        target: root.appletController
        ignoreUnknownSignals: true
        function onIsCustomInputVisibleChanged() {
            if (!root.appletController.isCustomInputVisible)
                root.reset()
        }
    }

    TvSectionClean {
        id: section
        width: root.width
        title: qsTranslate("Form::Lsp", "Functional test of limit switch")

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvSubSectionClean {
                objectName: "productSection"
                title: qsTranslate("Form::Lsp", "Product")

                Grid {
                    width: parent ? parent.width : 0
                    columns: root._columns
                    columnSpacing: GlobalVars.space24
                    rowSpacing: GlobalVars.appMediumSpacing

                    TvTitledItem {
                        width: root._cellWidth(parent ? parent.width : 0)
                        title: qsTranslate("Form::Lsp", "Select product")

                        TvComboBox {
                            id: productComboBox
                            objectName: "productComboBox"
                            width: parent ? parent.width : implicitWidth
                            model: [qsTranslate("Form::Lsp", "Individual"), "ODALIS LSK 31", "ODALIS LSK 42"]
                            onCurrentIndexChanged: root._productChosen(currentIndex)
                            Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus()
                        }
                    }

                    Column {
                        width: root._cellWidth(parent ? parent.width : 0)
                        visible: productComboBox.currentIndex === 0
                        spacing: GlobalVars.appMediumSpacing

                        TvTextField {
                            id: manufacturerField
                            objectName: "manufacturerField"
                            width: parent.width
                            title: qsTranslate("Form::Lsp", "Manufacturer")
                            onTextChanged: root._apply(root._productFromFields(text, typeField.text, true), 0)
                            Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus()
                            Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus()
                        }
                        TvTextField {
                            id: typeField
                            objectName: "typeField"
                            width: parent.width
                            title: qsTranslate("Form::Lsp", "Type")
                            onTextChanged: root._apply(root._productFromFields(text, manufacturerField.text, false), 0)
                            Keys.onReturnPressed: nextItemInFocusChain().forceActiveFocus()
                            Keys.onEnterPressed: nextItemInFocusChain().forceActiveFocus()
                        }
                    }
                }
            }

            TvSubSectionClean {
                objectName: "chainSection"
                title: qsTranslate("Form::Lsp", "Limit switch chain")

                Column {
                    id: chainSectionColumn
                    width: parent ? parent.width : 0
                    spacing: GlobalVars.appMediumSpacing

                    TvTitledItem {
                        width: parent.width
                        title: qsTranslate("Form::Lsp", "Limit switch chain yes / no")

                        Row {
                            width: parent ? parent.width : 0
                            spacing: GlobalVars.appLargeSpacing

                            TvRadioButton {
                                id: chainYesButton
                                objectName: "chainYesButton"
                                width: Math.max(GlobalVars.minWidth180, root._cellWidth(chainSectionColumn.width) / 2 - GlobalVars.appLargeSpacing)
                                text: qsTranslate("Form::Lsp", "Yes")
                                onCheckedChanged: {
                                    if (checked)
                                        root._apply(text, 3)
                                }
                            }
                            TvRadioButton {
                                id: chainNoButton
                                objectName: "chainNoButton"
                                width: Math.max(GlobalVars.minWidth180, root._cellWidth(chainSectionColumn.width) / 2 - GlobalVars.appLargeSpacing)
                                text: qsTranslate("Form::Lsp", "No")
                                checked: true
                                onCheckedChanged: {
                                    if (checked)
                                        root._apply(text, 3)
                                }
                            }
                        }
                    }

                    Grid {
                        width: parent.width
                        visible: chainYesButton.checked
                        columns: root._columns
                        columnSpacing: GlobalVars.space24
                        rowSpacing: GlobalVars.appMediumSpacing

                        LspDimensionField {
                            id: dimensionE
                            objectName: "dimensionEField"
                            width: root._cellWidth(parent ? parent.width : 0)
                            title: qsTranslate("Form::Lsp", "Setting dimension E in mm (in the tank)")
                            onDimensionSent: value => root._apply(value, 4)
                        }
                        LspDimensionField {
                            id: dimensionYe
                            objectName: "dimensionYeField"
                            width: root._cellWidth(parent ? parent.width : 0)
                            title: qsTranslate("Form::Lsp", "Control dimension Ye in mm (above the tank)")
                            onDimensionSent: value => root._apply(value, 5)
                        }
                    }
                }
            }

            TvSubSectionClean {
                objectName: "dimensionSection"
                title: qsTranslate("Form::Lsp", "Setting dimensions")

                Grid {
                    width: parent ? parent.width : 0
                    columns: root._columns
                    columnSpacing: GlobalVars.space24
                    rowSpacing: GlobalVars.appMediumSpacing

                    LspDimensionField {
                        id: dimensionX
                        objectName: "dimensionXField"
                        width: root._cellWidth(parent ? parent.width : 0)
                        title: qsTranslate("Form::Lsp", "Setting dimension X in mm (in the tank)")
                        onDimensionSent: value => root._apply(value, 1)
                    }
                    LspDimensionField {
                        id: dimensionY
                        objectName: "dimensionYField"
                        width: root._cellWidth(parent ? parent.width : 0)
                        title: qsTranslate("Form::Lsp", "Control dimension Y in mm (above the tank)")
                        onDimensionSent: value => root._apply(value, 2)
                    }
                }
            }
        }
    }
}
