pragma Singleton
import QtQuick 2.15

// Colours, type sizes and the few repeated measures of the whole UI.
QtObject {
    id: root

    readonly property color background: "#000000"
    readonly property color text: "#ffffff"
    readonly property color accent: "#fecc00"
    readonly property color accentAlt: "#ffcc00"
    readonly property color inactive: "#7f7f7f"
    readonly property color frame: "#676c6d"
    readonly property color error: "#e53935"
    readonly property color alarm: "#ff0000"          // service-mode notice, screensaver errors
    readonly property color overlayVeil: "#80ffffff"  // half-transparent white behind the update overlays

    readonly property int screenWidth: 1280
    readonly property int screenHeight: 800

    readonly property int fontSmall: 18
    readonly property int fontNormal: 24
    readonly property int fontLarge: 32
    readonly property int fontTitle: 40

    // Settings pages
    readonly property color separator: "#676c6e"
    readonly property color tileCurrent: "#ffffff"
    readonly property color tileCurrentText: "#000000"
    readonly property color valueText: "#000000"
    readonly property color running: "#ff0000"
    readonly property color keyGrey: "#666666"
    readonly property color tableHeader: "#cccccc"
    readonly property color tableRow: "#ffffff"
    readonly property color tableRowAlt: "#dddddd"
    readonly property color tableSelected: "#444488"

    // Service-menu frame, PIN pages and diagnostics
    readonly property color tileBorder: "#8e8e8e"
    readonly property color notice: "#ff3232"          // "DEMOMODE", "saved"
    readonly property color resultRed: "#f60000"       // save page result
    readonly property color abort: "#ff4949"           // PIN box abort cross
    readonly property color pinBoxTop: "#343434"
    readonly property color pinBoxBottom: "#404040"
    readonly property color debugHandle: "#fe0505"
    readonly property color fpsText: "#c0c0c0"
}
