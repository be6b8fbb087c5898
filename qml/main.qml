import QtQuick 2.15
import QtQuick.Controls 1.4
import "theme"

ApplicationWindow {
    id: appID

    width: 1280
    height: 800
    visible: true
    title: qsTr("brevanto") + trans.emptyString
    flags: definesData.window === 0 ? (Qt.Window | Qt.FramelessWindowHint) : Qt.Window
    color: Style.background
}
