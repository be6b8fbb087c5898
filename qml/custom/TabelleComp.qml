import QtQuick 2.15

// A table row; its boxes appear once both description and value are known.
TabelleCompForm {
    id: root

    property string elementDescription
    property string elementValue
    readonly property bool filled: elementDescription !== "" && elementValue !== ""

    descriptionText.text: elementDescription
    valueText.text: elementValue
    leftBox.visible: filled
    rightBox.visible: filled
}
