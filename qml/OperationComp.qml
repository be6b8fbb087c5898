import QtQuick 2.15
import "theme"

// A card of the operation carousel: the component's picture and name, and
// either up to four program buttons or one on/off switch. The card only
// reports touches; the screen decides what they send.
Item {
    id: root

    // The component record (a row of the carousel model); written to only in
    // demonstration mode.
    property var record
    property bool isCurrent: false

    // The card is not in the middle: a touch only turns the carousel to it.
    signal selectRequested()
    // A touch on the picture or the switch of a switch component.
    signal toggleRequested()
    // A touch on program button 1–4.
    signal programRequested(int button)

    function touchPicture() {
        if (!isCurrent)
            selectRequested()
        else if (record.compSubmenuOnOff)
            toggleRequested()
    }

    function touchProgram(button) {
        if (!isCurrent)
            selectRequested()
        else
            programRequested(button)
    }

    width: 750
    height: 555

    Image {
        width: 750
        height: 470
        source: root.record ? root.record.compImage1Source : ""
        fillMode: Image.PreserveAspectCrop
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.touchPicture()
    }

    Rectangle {
        y: 470
        width: 750
        height: 85
        color: "#80000000"

        Text {
            anchors.centerIn: parent
            font.family: "Roboto"
            font.pixelSize: 40
            color: Style.accent
            text: root.record ? qsTranslate("Operation", root.record.compTextName) + trans.emptyString
                              : ""
        }
    }

    Repeater {
        model: 4

        delegate: OperationSwitch {
            readonly property int buttonState: root.record ? root.record["compSubmenu" + (index + 1) + "State"] : 0
            readonly property bool on: buttonState === 2

            y: 64 + index * 98
            visible: buttonState !== 0
            label: root.record ? qsTranslate("Operation", root.record["compSubmenu" + (index + 1) + "TextSource"])
                                 + trans.emptyString : ""
            labelColor: on ? Style.accent : Style.inactive
            switchImage: root.record ? root.record["compSubmenu" + (index + 1) + (on ? "ImageSourceOn" : "ImageSourceOff")]
                                     : ""
            onClicked: root.touchProgram(index + 1)
        }
    }

    OperationSwitch {
        y: 358
        visible: root.record ? root.record.compSubmenuOnOff : false
        label: root.record && root.record.setting ? qsTr("On") + trans.emptyString
                                                  : qsTr("Off") + trans.emptyString
        labelColor: root.record && root.record.setting ? Style.accent : Style.inactive
        switchImage: root.record ? (root.record.setting ? root.record.buttonOn : root.record.buttonOff) : ""
        onClicked: root.touchPicture()
    }
}
