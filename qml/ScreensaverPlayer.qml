import QtQuick 2.15
import QtMultimedia 5.15

// The player of ScreensaverVideo, loaded only when a video is first played.
Video {
    fillMode: VideoOutput.PreserveAspectFit
}
