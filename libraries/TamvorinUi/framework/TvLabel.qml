import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The label of the control set: body text in the theme's text colour. Its
// text is plain text: labels show names of instruments, files and customers,
// whose markup must not format them or load anything. A label of the
// program's own rich text sets textFormat.
Label {
    textFormat: Text.PlainText
    font: TvStyle.textTheme.body2
    color: enabled ? TvStyle.primaryTextColor() : TvStyle.disabledTextColor()
    linkColor: TvStyle.accentColor
}
