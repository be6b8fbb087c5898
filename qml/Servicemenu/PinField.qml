import QtQuick 2.15

// Read-only entry field of the PIN pages: dots only, no cursor, no keyboard.
Rectangle {
    id: root

    property alias text: input.text

    width: 500
    height: 50
    color: "#ffffff"
    radius: 4

    TextInput {
        id: input

        anchors.fill: parent
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        echoMode: TextInput.Password
        readOnly: true
        activeFocusOnPress: false
        cursorVisible: false
        font.pointSize: 20
    }
}
