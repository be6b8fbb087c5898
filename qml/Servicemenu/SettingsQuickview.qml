import QtQuick 2.15
import "../theme"

// A quick-view tile: the title of one sub-page; a touch jumps there. In the
// carousel it turns and shrinks with the path's attributes.
SettingsQuickviewForm {
    id: root

    property Item settingsPage
    property var model
    property int position: 0
    readonly property bool current: settingsPage
                                     && settingsPage.settingsCompPathView.currentIndex === position

    objectName: "quickviewTile" + position
    color: current ? Style.tileCurrent : Style.separator
    label.text: (model ? model.titel(position) : "") + trans.emptyString
    label.color: current ? Style.tileCurrentText : Style.text
    rotation3d.angle: PathView.angle === undefined ? 0 : PathView.angle
    rotation3d.origin.x: PathView.origin === undefined ? 0 : PathView.origin
    scale: PathView.scale === undefined ? 1 : PathView.scale

    touchArea.onClicked: settingsPage.showSubPage(position)
}
