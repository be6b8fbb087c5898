import QtQuick 2.15
import "theme"

// One tile of the quick-start row: the component's icon and, unless the tile
// is the current one, its name.
Item {
    id: root

    // The component record (a row of the default model).
    property var record
    property bool isCurrent: false
    readonly property int qsState: record ? record.qsState : 0
    readonly property real tileOpacity: qsState === 1 || qsState === 2 ? 1.0 : 0.3

    signal touched()

    width: 213
    height: 174

    Image {
        id: icon

        x: 34
        y: 15
        width: 144
        height: 144
        fillMode: Image.PreserveAspectFit
        source: root.record ? (root.qsState === 2 ? root.record.qsImageSourceOn
                                                 : root.record.qsImageSourceOff) : ""
        opacity: root.tileOpacity
        scale: root.isCurrent ? 1.0 : 0.7
    }

    // The touch area keeps its full size on every tile: inside the icon it
    // would shrink with the icon's scale, just where customers tap.
    MouseArea {
        objectName: "quickStartArea"
        x: 34
        y: 15
        width: 144
        height: 144
        onClicked: root.touched()
    }

    Text {
        y: 144
        width: 213
        horizontalAlignment: Text.AlignHCenter
        font.family: "Roboto"
        font.pixelSize: 20
        color: root.qsState === 2 ? Style.accent : Style.inactive
        opacity: root.tileOpacity
        text: root.isCurrent || !root.record ? ""
                                             : qsTranslate("Operation", root.record.compTextName)
                                               + trans.emptyString
    }
}
