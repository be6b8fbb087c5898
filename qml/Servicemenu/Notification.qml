import QtQuick 2.15

// Shows link errors and event descriptions. A second message replaces the
// first; there is no queue.
NotificationForm {
    id: root

    function showNotification(title, text) {
        titleText.text = title
        bodyText.text = text
        visible = true
    }

    titleText.text: qsTr("notify title") + trans.emptyString
    bodyText.text: qsTr("notify text") + trans.emptyString
    okButton.text: qsTr("OK") + trans.emptyString

    Connections {
        target: root.okButton

        function onClicked() {
            root.visible = false
        }
    }
}
