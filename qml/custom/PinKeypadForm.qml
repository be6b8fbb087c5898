import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"

// Layout of the service-code keypad: entry and repeat fields, backspace,
// store and reset, and ten digit keys.
SettingControl {
    id: root

    property alias titleText: title
    property alias stateText: stateText
    property alias storeStateText: storeStateText
    property alias entryField: entryField
    property alias repeatField: repeatField
    property alias backspaceButton: backspaceButton
    property alias storeButton: storeButton
    property alias resetButton: resetButton

    signal digitPressed(int digit)

    width: 945
    height: 320

    Rectangle {
        y: 10
        width: 945
        height: 300
        radius: 10
        color: Style.background
        border.color: Style.text
        border.width: 1
    }

    Text {
        id: title
        width: 810
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -122
        color: Style.text
        font.pointSize: 22
        minimumPointSize: 8
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        id: stateText
        x: 50
        y: 78
        width: 300
        color: Style.text
        font.bold: true
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        id: storeStateText
        x: 50
        y: 103
        width: 300
        color: Style.text
        font.bold: true
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }

    TextField {
        id: entryField
        x: 50
        y: 145
        width: 110
        height: 55
        font.pixelSize: 24
        horizontalAlignment: TextInput.AlignHCenter
        placeholderText: qsTr("entry") + trans.emptyString
    }

    TextField {
        id: repeatField
        x: 172
        y: 145
        width: 110
        height: 55
        font.pixelSize: 24
        horizontalAlignment: TextInput.AlignHCenter
        placeholderText: qsTr("repeat") + trans.emptyString
    }

    Button {
        id: backspaceButton
        x: 295
        y: 145
        width: 55
        height: 55
        font.pixelSize: 24
        text: "←"
    }

    Button {
        id: storeButton
        x: 50
        y: 217
        width: 110
        height: 48
        font.pixelSize: 18
        text: qsTr("store") + trans.emptyString
    }

    Button {
        id: resetButton
        x: 295
        y: 217
        width: 55
        height: 48
        font.pixelSize: 14
        text: qsTr("reset") + trans.emptyString
    }

    Grid {
        x: 386
        y: 78
        columns: 5
        spacing: 27

        Repeater {
            model: 10

            Rectangle {
                width: 80
                height: 80
                color: Style.keyGrey

                Text {
                    anchors.centerIn: parent
                    color: Style.text
                    font.pixelSize: 40
                    text: index
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.digitPressed(index)
                }
            }
        }
    }
}
