import QtQuick 2.15
import "../theme"

// A medium's file name as a list shows it. The name comes from a stick, so
// it is plain text on one line whatever it holds: markup would otherwise be
// rendered (and could load a picture of the board by its address), and a
// line break would spill the name over the next row. Control characters
// show as "?", as a shell lists them.
Text {
    property string name

    color: Style.text
    font.pixelSize: 22
    textFormat: Text.PlainText
    maximumLineCount: 1
    elide: Text.ElideMiddle
    text: name.replace(/[\u0000-\u001f\u007f]/g, "?")
}
