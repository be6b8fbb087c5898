import QtQuick 2.15

// The twelve-key pad of both PIN pages (1 2 3 / 4 5 6 / 7 8 9 / OK 0 <-)
// over its picture, and the code typed so far. A code never gets longer than
// the controller's code length, so leading zeros must be typed.
Image {
    id: root

    property string code: ""
    property int keyWidth: 163
    property int keyHeight: 68
    property var columns: [0, 168, 336]
    property var rows: [0, 74, 147, 221]

    signal accepted()

    function press(key) {
        if (key === "OK")
            accepted()
        else if (key === "<")
            code = code.slice(0, -1)
        else if (code.length < definesData.SERVICEMENU_CODE_LENGTH)
            code += key
    }

    source: "image://artwork/keyPad.png"

    Repeater {
        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "OK", "0", "<"]

        MouseArea {
            x: root.columns[index % 3]
            y: root.rows[Math.floor(index / 3)]
            width: root.keyWidth
            height: root.keyHeight
            onClicked: root.press(modelData)
        }
    }
}
