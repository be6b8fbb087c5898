import QtQuick 2.15
import "../stores"
import "../theme"

// The controller's event log: up to 100 lines of time, date, event code and
// tanning time. Touching a line shows the description of its event code.
// The table is filled while shown and emptied when hidden; the controller
// sends the lines again on the next visit.
EventlogForm {
    id: root

    property string titel
    property int laenge: 100
    readonly property alias rows: eventModel

    function emptyRow() {
        return { col1: "", col2: "", col3: "", col4: "", col5: "" }
    }

    function fill() {
        eventModel.clear()
        for (var i = 0; i < laenge; ++i)
            eventModel.append(emptyRow())
        if (LinkStore.demoMode)
            eventModel.set(0, { col1: "01", col2: "00:00", col3: "01.01.1970", col4: "019", col5: "00:00" })
    }

    function empty() {
        for (var i = 0; i < eventModel.count; ++i)
            eventModel.set(i, emptyRow())
    }

    // Lines for rows the table does not have are dropped.
    function hasRow(row) {
        return row >= 0 && row < eventModel.count
    }

    function showEvent(row) {
        table.currentIndex = row
        var code = eventModel.get(row).col4
        var description = code === "" ? ""
                                       : errorDescription.getErrorDescription(code, trans.getCurrentLanguage())
        SessionStore.notify("Event: " + code, description)
    }

    titleText.text: titel
    table.model: eventModel
    table.header: EventlogRow {
        z: 2
        widths: root.columnWidths
        background: Style.tableHeader
        texts: [qsTr("#") + trans.emptyString, qsTr("Time") + trans.emptyString,
                qsTr("Date") + trans.emptyString, qsTr("EventID") + trans.emptyString,
                qsTr("Tanningtime") + trans.emptyString]
    }
    table.delegate: EventlogRow {
        widths: root.columnWidths
        background: ListView.isCurrentItem ? Style.tableSelected
                                           : (index % 2 === 0 ? Style.tableRow : Style.tableRowAlt)
        texts: [model.col1, model.col2, model.col3, model.col4, model.col5]

        MouseArea {
            width: parent.width
            height: parent.height
            onClicked: root.showEvent(index)
        }
    }
    table.currentIndex: -1

    onVisibleChanged: {
        if (!visible && !LinkStore.demoMode) {
            empty()
            table.currentIndex = -1
        }
    }

    ListModel {
        id: eventModel
    }

    Connections {
        target: LinkStore

        function onCanEventlog1Message(row, timeStr, dateStr, codeStr) {
            if (!root.hasRow(row))
                return
            eventModel.set(row, { col1: String(row), col2: timeStr, col3: dateStr, col4: codeStr })
        }
        function onCanEventlog2Message(row, tanningTimeStr) {
            if (root.hasRow(row))
                eventModel.setProperty(row, "col5", tanningTimeStr)
        }
    }

    Component.onCompleted: fill()
}
