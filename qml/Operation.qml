import QtQuick 2.15
import "theme"

// The operation screen: the configured components as cards on a carousel, a
// quick-start row with all six, the way into the service menu and the
// controller's service-mode notice. Touches are sent to the controller, which
// answers with the new states; only demonstration mode changes a card itself.
Item {
    id: root

    property int pageNumber: definesData.operationMenu
    property int parentPage: definesData.operationMenu
    property int securelevel: 0

    // Action name → registry key of the operation number sent for it.
    readonly property var operationKeys: ({
        "basic": "sunBasicOperation",
        "mediterran": "sunMediterranOperation",
        "caribic": "sunCaribicOperation",
        "solarium": "musicSolariumOperation",
        "salon": "musicSalonOperation",
        "bluetooth": "musicBluetoothOperation",
        "off": "musicOffOperation",
        "vocara": "vocaraOperation",
        "aircon": "airconOperation",
        "aroma": "aromaOperation",
        "ruriRavo": "ruriRavoOperation"
    })
    // Program buttons 1–4 of the components that have them.
    readonly property var programActions: ({
        "sun": ["basic", "mediterran", "caribic", ""],
        "audio": ["solarium", "salon", "bluetooth", "off"]
    })
    readonly property bool demoMode: definesData.demoMode !== 0

    function switchAction(name, value) {
        var key = operationKeys[name]
        if (key === undefined)
            return
        CAN_interface.sendOperationCANmessage(definesData[key], value ? 1 : 0)
    }

    function defaultIndexOf(name) {
        for (var i = 0; i < defaultSelectModel.count; ++i) {
            if (defaultSelectModel.get(i).name === name)
                return i
        }
        return -1
    }

    function carouselIndexOf(name) {
        for (var i = 0; i < selectModel.count; ++i) {
            if (selectModel.get(i).name === name)
                return i
        }
        return -1
    }

    function copyRecord(record) {
        var copy = {}
        for (var i = 0; i < recordRoles.length; ++i)
            copy[recordRoles[i]] = record[recordRoles[i]]
        return copy
    }

    function fillSelectModel() {
        selectModel.clear()
        for (var i = 0; i < defaultSelectModel.count; ++i) {
            var record = defaultSelectModel.get(i)
            if (record.visableConfig)
                selectModel.append(copyRecord(record))
        }
        if (selectModel.count > 0) {
            carousel.currentIndex = 0
            quickStartRow.currentIndex = defaultIndexOf(selectModel.get(0).name)
        }
    }

    function applyState(model, index, name, states, config, onOffSetting, qsState) {
        if (index < 0)
            return
        if (name === "sun" || name === "audio") {
            for (var b = 0; b < 4; ++b)
                model.setProperty(index, "compSubmenu" + (b + 1) + "State", states[b])
            model.setProperty(index, "config", config)
        }
        model.setProperty(index, "setting", onOffSetting)
        model.setProperty(index, "qsState", qsState)
    }

    // Demonstration mode: the card plays the controller and changes itself.
    function demoToggle(index) {
        selectModel.setProperty(index, "setting", !selectModel.get(index).setting)
    }

    function demoProgram(index, button) {
        var record = selectModel.get(index)
        var buttons = record.name === "sun" ? 3 : 4
        if (button > buttons)
            return
        selectModel.setProperty(index, "config", button)
        for (var b = 1; b <= 4; ++b)
            selectModel.setProperty(index, "compSubmenu" + b + "State",
                                    b > buttons ? 0 : (b === button ? 2 : 1))
    }

    function toggleComponent(index) {
        if (demoMode) {
            demoToggle(index)
            return
        }
        var record = selectModel.get(index)
        switchAction(record.name, !record.setting)
    }

    function runProgram(index, button) {
        var record = selectModel.get(index)
        var actions = programActions[record.name]
        if (actions === undefined)
            return
        if (demoMode)
            demoProgram(index, button)
        else
            switchAction(actions[button - 1], true)
    }

    readonly property var recordRoles: [
        "name", "compTextName", "visableConfig", "config", "compImage1Source", "compSubmenuOnOff",
        "compSubmenu1State", "compSubmenu2State", "compSubmenu3State", "compSubmenu4State",
        "compSubmenu1ImageSourceOn", "compSubmenu2ImageSourceOn", "compSubmenu3ImageSourceOn",
        "compSubmenu4ImageSourceOn", "compSubmenu1ImageSourceOff", "compSubmenu2ImageSourceOff",
        "compSubmenu3ImageSourceOff", "compSubmenu4ImageSourceOff",
        "compSubmenu1TextSource", "compSubmenu2TextSource", "compSubmenu3TextSource",
        "compSubmenu4TextSource",
        "setting", "buttonOn", "buttonOff", "qsState", "qsImageSourceOn", "qsImageSourceOff"
    ]

    width: Style.screenWidth
    height: Style.screenHeight

    Component.onCompleted: {
        fillSelectModel()
        if (visible)
            appID.keepScreensaverAway()
    }

    onVisibleChanged: {
        if (visible)
            appID.keepScreensaverAway()
        else
            appID.holdScreensaver()
    }

    OperationModel {
        id: defaultSelectModel
        objectName: "operationDefaultModel"
    }

    ListModel {
        id: selectModel
        objectName: "operationSelectModel"
    }

    Image {
        anchors.fill: parent
        source: "images/operation/background.png"
    }

    PathView {
        id: carousel
        objectName: "operationCarousel"

        readonly property bool twoCards: count === 2
        readonly property real middle: twoCards ? 0.75 : 0.5

        width: 1280
        height: 626
        clip: true
        model: selectModel
        pathItemCount: 3
        preferredHighlightBegin: middle
        preferredHighlightEnd: middle
        highlightRangeMode: PathView.StrictlyEnforceRange
        snapMode: PathView.SnapOneItem
        path: twoCards ? twoCardPath : threeCardPath

        delegate: OperationComp {
            id: card

            objectName: "operationCard_" + model.name

            record: model
            isCurrent: PathView.isCurrentItem
            scale: PathView.iconScale !== undefined ? PathView.iconScale : 0.65
            z: PathView.iconZ !== undefined ? PathView.iconZ : 1
            transform: Rotation {
                origin.x: 375
                origin.y: card.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: card.PathView.rotateY !== undefined ? card.PathView.rotateY : 0
            }

            onSelectRequested: carousel.currentIndex = index
            onToggleRequested: root.toggleComponent(index)
            onProgramRequested: root.runProgram(index, button)
        }

        onCurrentIndexChanged: {
            if (currentIndex >= 0 && currentIndex < selectModel.count)
                quickStartRow.currentIndex = root.defaultIndexOf(selectModel.get(currentIndex).name)
        }

        OperationPath {
            id: threeCardPath

            percents: [0.1, 0.44, 0.5, 0.56, 0.9]
        }

        OperationPath {
            id: twoCardPath

            percents: [0.14, 0.69, 0.75, 0.81, 0.86]
        }
    }

    Image {
        x: 8
        y: 280
        width: 50
        height: 50
        source: "images/arrowLeft.png"

        MouseArea {
            anchors.fill: parent
            onClicked: carousel.decrementCurrentIndex()
        }
    }

    Image {
        x: 1222
        y: 280
        width: 50
        height: 50
        source: "images/arrowRight.png"

        MouseArea {
            anchors.fill: parent
            onClicked: carousel.incrementCurrentIndex()
        }
    }

    Rectangle {
        y: 627
        width: parent.width
        height: parent.height - y
        color: Style.background
        opacity: 0.5
    }

    ListView {
        id: quickStartRow
        objectName: "quickStartRow"

        x: 1
        y: 626
        width: 1279
        height: 174
        orientation: ListView.Horizontal
        interactive: false
        highlightFollowsCurrentItem: false
        model: defaultSelectModel

        delegate: QuickStartComp {
            objectName: "quickStart_" + model.name
            record: model
            isCurrent: ListView.isCurrentItem
            onTouched: {
                if (record.qsState !== 0)
                    quickStartRow.currentIndex = index
                var cardIndex = root.carouselIndexOf(record.name)
                if (cardIndex >= 0)
                    carousel.currentIndex = cardIndex
            }
        }
    }

    Image {
        x: 8
        y: 8
        width: 245
        height: 53
        source: "images/logo.png"
        fillMode: Image.PreserveAspectFit
    }

    // Tap: the service menu if quick entrance is allowed; held for 2 s: always.
    MouseArea {
        id: logoArea

        property bool held: false

        width: 253
        height: 61
        onPressed: {
            held = false
            logoHoldTimer.restart()
        }
        onReleased: logoHoldTimer.stop()
        onCanceled: logoHoldTimer.stop()
        onClicked: {
            if (!held && definesData.quickMenuEntrance !== 0)
                appID.requestPage(definesData.pinMenu, 0)
        }

        Timer {
            id: logoHoldTimer

            interval: 2000
            onTriggered: {
                logoArea.held = true
                appID.requestPage(definesData.pinMenu, 0)
            }
        }
    }

    Rectangle {
        x: 1222
        y: 8
        width: 50
        height: 50
        visible: definesData.exitButton !== 0
        color: "transparent"
        border.color: Style.text
        border.width: 2
        radius: 4

        Text {
            anchors.centerIn: parent
            color: Style.text
            font.pixelSize: 30
            font.bold: true
            text: "X"
        }

        MouseArea {
            anchors.fill: parent
            onClicked: Qt.quit()
        }
    }

    Text {
        id: serviceModeText
        objectName: "serviceModeText"

        x: 1050
        width: 230
        height: 58
        visible: false
        color: Style.alarm
        font.bold: true
        font.pixelSize: 20
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // Held for 2 s: asks the controller to end service mode.
    MouseArea {
        id: serviceModeArea
        objectName: "serviceModeArea"

        x: 1110
        y: 58
        width: 110
        height: 66
        visible: false
        onPressed: serviceModeHoldTimer.restart()
        onReleased: serviceModeHoldTimer.stop()
        onCanceled: serviceModeHoldTimer.stop()

        Image {
            anchors.fill: parent
            source: "images/Reset_Circle_Arrow.png"
            fillMode: Image.PreserveAspectFit
        }

        Timer {
            id: serviceModeHoldTimer

            interval: 2000
            onTriggered: CAN_interface.sendOperationCANmessage(definesData.operation_serviceMode_off, 0)
        }
    }

    Text {
        id: versionText
        objectName: "versionText"

        anchors.centerIn: carousel
        z: 200
        color: Style.text
        font.bold: true
        font.pixelSize: 20
        text: sysCommand.getSWversion()

        Timer {
            interval: 5000
            running: true
            onTriggered: versionText.visible = false
        }
    }

    // Watches every press to keep the screensaver away, and lets it through.
    MouseArea {
        anchors.fill: parent
        z: 1000
        onPressed: {
            appID.keepScreensaverAway()
            mouse.accepted = false
        }
    }

    Connections {
        target: CAN_interface

        function onOperationCompVisableSignal(compVisable0, compVisable1, compVisable2,
                                              compVisable3, compVisable4, compVisable5) {
            var flags = [compVisable0, compVisable1, compVisable2, compVisable3, compVisable4,
                         compVisable5]
            var changed = false
            for (var i = 0; i < flags.length; ++i) {
                if (defaultSelectModel.get(i).visableConfig !== flags[i]) {
                    defaultSelectModel.setProperty(i, "visableConfig", flags[i])
                    changed = true
                }
            }
            if (changed)
                root.fillSelectModel()
        }

        function onOperationCompStateSignal(compName, state1, state2, state3, state4, config,
                                            onOffSetting, qsState) {
            var states = [state1, state2, state3, state4]
            root.applyState(defaultSelectModel, root.defaultIndexOf(compName), compName, states,
                            config, onOffSetting, qsState)
            root.applyState(selectModel, root.carouselIndexOf(compName), compName, states,
                            config, onOffSetting, qsState)
        }

        function onServiceModeSignal(serviceModeState) {
            var shown = serviceModeState !== ""
            serviceModeText.text = serviceModeState
            serviceModeText.visible = shown
            serviceModeArea.visible = shown
        }

        function onErrorSignal(errorTitle, errorText) {
            appID.notify(errorTitle, errorText)
        }
    }
}
