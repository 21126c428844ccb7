import QtQuick
import TamvorinUi

// Grid of small buttons or icon buttons: like TvSectionToolBar with narrower
// minimum widths, and the widths follow the parent's width at once.
Grid {
    id: toolBar

    property bool useInSubSection: false
    property bool iconButtonsOnly: false
    // Smallest width of a single child.
    property int buttonWidth: iconButtonsOnly ? GlobalVars.iconButtonWidth : GlobalVars.pushButtonWidth
    property int toolbarAlignment: Qt.AlignCenter
    // Largest implicit width among the children, measured once on completion.
    property real maxChildrenImplicitWidth: 0

    readonly property int _childCount: children.length
    readonly property real _parentWidth: parent ? parent.width : 0
    readonly property real childrenWidth: Math.max(_childCount === 1 ? buttonWidth
                                                   : useInSubSection ? GlobalVars.width48 : GlobalVars.width60,
                                                   Math.min(_parentWidth, maxChildrenImplicitWidth))

    spacing: GlobalVars.appMediumSpacing
    bottomPadding: GlobalVars.space9

    columns: Math.max(1, Math.min(_childCount,
                                  Math.floor((_parentWidth + spacing) / (childrenWidth + spacing))))

    x: toolbarAlignment === Qt.AlignLeft ? 0
       : toolbarAlignment === Qt.AlignRight ? _parentWidth - implicitWidth
       : (_parentWidth - implicitWidth) / 2

    function _applyWidth() {
        for (let i = 0; i < children.length; ++i)
            children[i].width = childrenWidth
    }

    onChildrenWidthChanged: _applyWidth()
    on_ChildCountChanged: _applyWidth()

    Component.onCompleted: {
        let widest = 0
        for (let i = 0; i < children.length; ++i)
            widest = Math.max(widest, children[i].implicitWidth)
        maxChildrenImplicitWidth = widest
        _applyWidth()
    }
}
