import QtQuick
import TamvorinUi

// Grid of the buttons of a section header or footer: every child gets the
// same width, and as many columns as fit the parent are used.
Grid {
    id: toolBar

    // The tool bar sits in a subsection: smaller minimum widths.
    property bool useInSubSection: false
    // The tool bar is a footer: the gap lies above it instead of below.
    property bool useInFooter: false
    // Qt.AlignLeft, Qt.AlignRight or Qt.AlignCenter; any other value centres.
    property int toolbarAlignment: Qt.AlignCenter
    // Smallest width of each child when there are several.
    property int defaultWidth: GlobalVars.pushButtonWidth
    // The width every child is given.
    property real childrenWidth: GlobalVars.pushButtonWidth

    readonly property int _childCount: children.length

    spacing: GlobalVars.appMediumSpacing
    topPadding: useInFooter ? GlobalVars.space9 : 0
    bottomPadding: useInFooter ? 0 : GlobalVars.space9

    // Never more columns than children: the grid counts a spacing for each
    // column, empty or not, and would report a wrong width.
    columns: Math.max(1, Math.min(_childCount,
                                  parent ? Math.floor((parent.width + spacing) / (childrenWidth + spacing))
                                         : _childCount))

    x: !parent ? 0
       : toolbarAlignment === Qt.AlignLeft ? 0
       : toolbarAlignment === Qt.AlignRight ? parent.width - implicitWidth
       : (parent.width - implicitWidth) / 2

    // Gives every child the same width: at least the minimum, and up to the
    // widest child's implicit width as far as the parent allows. Runs when the
    // children change, not when the parent's width does; pages call it after
    // changing the texts of the buttons.
    function resizeChildren() {
        let widest = 0
        for (let i = 0; i < children.length; ++i)
            widest = Math.max(widest, children[i].implicitWidth)
        let minimum
        if (children.length === 1)
            minimum = useInSubSection ? GlobalVars.width254 : GlobalVars.width278
        else
            minimum = useInSubSection ? defaultWidth - 8 : defaultWidth
        const available = parent ? parent.width : widest
        childrenWidth = Math.max(minimum, Math.min(available, widest))
        for (let j = 0; j < children.length; ++j)
            children[j].width = childrenWidth
    }

    Component.onCompleted: resizeChildren()
    onChildrenChanged: resizeChildren()
}
