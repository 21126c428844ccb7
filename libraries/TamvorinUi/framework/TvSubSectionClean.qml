import QtQuick
import TamvorinUi

// The subsection as the pages declare it: rounded corners of 6, no borders.
TvSubSection {
    // No effect here; TvSubSectionCleanDelegate highlights its title with it.
    property bool highlighted: false

    color: TvStyle.backgroundColor
    titleBorderWidth: 0
    titleRadius: GlobalVars.space6
    titleBottomLine: true
    backgroundRadius: GlobalVars.space6
    backgroundBorderWidth: 0
}
