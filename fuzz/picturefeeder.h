#pragma once

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes as a picture file through the screensaver's picture
// reader (MediaPictureProvider::read, ui/). Shared by the libFuzzer target
// and the corpus replay test. The input is the file's content.
//
// Stops the process when a picture beyond the reader's limits is decoded or
// a picture is refused without a reason; the fuzzer's allocation limit
// (fuzz/run-media) catches a reader that takes more memory than the limits
// allow.
namespace PictureFeeder {

void feed(const uint8_t *data, size_t size);

} // namespace PictureFeeder
