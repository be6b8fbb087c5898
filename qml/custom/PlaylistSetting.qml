import QtQuick 2.15
import "../theme"
import "../stores"

// Whether a screensaver playlist is played at all. Unlike the controller's
// switches this one holds its state itself: it is the playlist model's
// onSetting, written to the SD card when the video page is left.
PlaylistSettingForm {
    id: root

    // Which playlist: "start" or "end"; the window holds both.
    property string playlist: "start"
    readonly property ListModel listModel: Playlists.named(playlist)
    readonly property bool shownOn: listModel !== null && listModel.onSetting

    // The playlists are the display's own: level 1 unlocks them, through the
    // standard PIN page.
    securelevel: 1
    titleText.text: titel
    onImage.visible: shownOn
    offImage.visible: !shownOn
    // "On" and "Off" stay in English in both languages, like on the bed's labels.
    stateText.text: shownOn ? "On" : "Off"
    stateText.color: shownOn ? Style.accent : Style.inactive

    switchArea.onClicked: {
        if (listModel)
            listModel.onSetting = !listModel.onSetting
    }
}
