import QtQuick 2.15
import "../theme"

// One line of the event-log table (or its header): five centred cells with
// a black line between the columns.
Item {
    id: root

    property var texts: ["", "", "", "", ""]
    property var widths: [100, 150, 150, 150, 190]
    property color background: Style.tableRow
    property int rowHeight: 50

    width: row.width
    height: rowHeight

    Row {
        id: row

        Repeater {
            model: 5

            Rectangle {
                width: root.widths[index]
                height: root.rowHeight
                color: root.background

                Text {
                    anchors.fill: parent
                    color: Style.valueText
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: root.texts[index]
                }

                Rectangle {
                    anchors.right: parent.right
                    width: 1
                    height: parent.height
                    color: Style.valueText
                }
            }
        }
    }
}
