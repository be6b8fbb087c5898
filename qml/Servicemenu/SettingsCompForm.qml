import QtQuick 2.15
import "../theme"

// Layout of one sub-page: heading, position text, three loaders and the six
// placement areas the catalogue names. The nesting control -> loader -> area
// -> frame -> sub-page is fixed: the lock of every control walks it.
Item {
    id: root

    property alias heading: heading
    property alias positionText: positionText
    property alias frame: frame
    property alias loader1: loader1
    property alias loader2: loader2
    property alias loader3: loader3
    property alias item3_1: item3_1
    property alias item3_2: item3_2
    property alias item3_3: item3_3
    property alias item2_1: item2_1
    property alias item2_2: item2_2
    property alias item1l_1: item1l_1

    width: 1024
    height: 485

    Text {
        id: heading
        x: 112
        y: 21
        width: 800
        height: 51
        color: Style.text
        font.pixelSize: 53
        font.family: "Roboto"
        style: Text.Raised
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        id: positionText
        x: 930
        y: 439
        width: 70
        height: 22
        color: Style.separator
        font.pixelSize: 19
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Item {
        id: frame
        x: 8
        y: 8
        width: 1008
        height: 470

        Item { id: item3_1; x: 33; y: 109; width: 300; height: 320 }
        Item { id: item3_2; x: 354; y: 109; width: 300; height: 320 }
        Item { id: item3_3; x: 678; y: 109; width: 300; height: 320 }
        Item { id: item2_1; x: 158; y: 109; width: 300; height: 320 }
        Item { id: item2_2; x: 550; y: 109; width: 300; height: 320 }
        Item { id: item1l_1; x: 33; y: 109; width: 945; height: 320 }
    }

    Loader {
        id: loader1
        active: false
        anchors.centerIn: parent
    }

    Loader {
        id: loader2
        active: false
        anchors.centerIn: parent
    }

    Loader {
        id: loader3
        active: false
        anchors.centerIn: parent
    }
}
