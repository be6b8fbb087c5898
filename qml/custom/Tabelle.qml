import QtQuick 2.15

// A read-only table of up to twenty described values. Each row waits for its
// value; a value message fills the first row bound to its identifier.
TabelleForm {
    id: root

    property int table_length: 0
    readonly property alias tableModel: tableModel
    property string row1Description
    property int row1Value: 0
    property string row2Description
    property int row2Value: 0
    property string row3Description
    property int row3Value: 0
    property string row4Description
    property int row4Value: 0
    property string row5Description
    property int row5Value: 0
    property string row6Description
    property int row6Value: 0
    property string row7Description
    property int row7Value: 0
    property string row8Description
    property int row8Value: 0
    property string row9Description
    property int row9Value: 0
    property string row10Description
    property int row10Value: 0
    property string row11Description
    property int row11Value: 0
    property string row12Description
    property int row12Value: 0
    property string row13Description
    property int row13Value: 0
    property string row14Description
    property int row14Value: 0
    property string row15Description
    property int row15Value: 0
    property string row16Description
    property int row16Value: 0
    property string row17Description
    property int row17Value: 0
    property string row18Description
    property int row18Value: 0
    property string row19Description
    property int row19Value: 0
    property string row20Description
    property int row20Value: 0

    // Each identifier once, in row order: its value fills the first row bound
    // to it.
    function rowIdentifiers() {
        const identifiers = []
        for (let row = 1; row <= 20; ++row) {
            const id = root["row" + row + "Value"]
            if (id !== 0 && identifiers.indexOf(id) < 0)
                identifiers.push(id)
        }
        return identifiers
    }

    function fillRows() {
        var length = Math.min(table_length, 20)
        while (tableModel.count < length)
            tableModel.append({ elementDescription: "", elementValue: "" })
    }

    function showValue(variableValue, variableID) {
        // A value kept from before may come as the table registers, before
        // its own completion has laid out the rows.
        fillRows()
        if (tableModel.count !== table_length)
            return
        for (var row = 1; row <= tableModel.count; ++row) {
            if (root["row" + row + "Value"] === variableID) {
                tableModel.set(row - 1, { elementDescription: root["row" + row + "Description"],
                                          elementValue: variableValue })
                return
            }
        }
    }

    watching: ({ showValue: rowIdentifiers() })
    titleText.text: titel
    rows.model: tableModel
    rows.delegate: TabelleComp {
        elementDescription: model.elementDescription
        elementValue: model.elementValue
    }

    ListModel {
        id: tableModel
    }

    Component.onCompleted: fillRows()
}
