#pragma once

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes as a playlist file on the SD card through the UI's
// own playlist code: a PlaylistStore (qml/stores) reads it with FileIO and
// the playlist helpers, then saves, reloads and refreshes it, and every
// entry is turned into the address the screensaver plays it from. Shared by
// the libFuzzer target and the corpus replay test. The input is the file's
// content.
//
// Stops the process when the script throws where the store does not expect
// it, when an entry is no name of a file directly in the media folder or its
// address leads to another file, when the settings leave their range, or
// when a saved playlist does not load back as it was.
namespace PlaylistFeeder {

void feed(const uint8_t *data, size_t size);

} // namespace PlaylistFeeder
