import QtQuick 2.15
import "../stores"

// Covers a setting control while the granted level is below the control's
// own. A touch asks for the security-level PIN page and remembers where to
// come back to: the control, its settings page and the sub-page shown.
//
// Every SettingControl holds one over its whole area, above its layout; it
// reads the control's `securelevel` and `onlyPersonalPin`.
Rectangle {
    id: root

    property Item control: parent
    readonly property bool locked: control !== null && control.securelevel > SessionStore.menuSecurelevel

    // The settings page holding the control: the first ancestor that carries
    // a sub-page list (control, loader, placement area, inner frame,
    // sub-page, sub-page view, settings page).
    function settingsPage() {
        for (let item = control; item; item = item.parent) {
            if (item.settingsListmodel !== undefined && item.currentIndex !== undefined)
                return item
        }
        return null
    }

    function unlock() {
        const settings = settingsPage()
        SessionStore.unlockControl(control, control.onlyPersonalPin === true,
                            settings ? settings.parent : null, settings ? settings.currentIndex : 0)
    }

    anchors.fill: parent
    color: "#99000000"
    visible: locked
    z: 1000

    Text {
        anchors.centerIn: parent
        color: "#ffffff"
        font.pixelSize: 60
        text: qsTr("Locked") + trans.emptyString
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 80
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "#ffffff"
        font.pixelSize: 20
        text: qsTr("click to unlock") + trans.emptyString
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.locked
        onClicked: root.unlock()
    }
}
