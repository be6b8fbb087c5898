#pragma once

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes as the content of a stick's media folder through the
// media list (UsbStorageMediaListModel) and the upload to the SD card
// (MediaUploadJob), all in a scratch folder. Shared by the libFuzzer target
// and the corpus replay test.
//
// Input:
//   1 byte   bit 0: the media folder is a link to a folder off the stick
//   records, each
//     1 byte   kind: 0 and 7 a regular file, 1 a folder, 2 a link to a file
//              off the stick, 3 a link to the previous entry, 4 a FIFO, 5 a
//              name handed to the upload without being on the stick, 6 a
//              link to a FIFO off the stick
//     1 byte   n, the name's length
//     n bytes  the name (any bytes; a name no folder can hold is handed to
//              the upload only)
//     1 byte   m, the content's length (regular files)
//     m bytes  the content
// At most 16 records.
//
// The listed names and the handed ones are uploaded. The process stops when
// anything outside the card's folder changed, when the card holds anything
// but copies of the stick's own regular files under their names, when a
// name counted as copied is not on the card, or when a log line of the
// storage code holds a control character (a forged line in the journal). An
// upload that waits (on a FIFO) shows as the fuzzer's time-out.
namespace MediaNamesFeeder {

void feed(const uint8_t *data, size_t size);

} // namespace MediaNamesFeeder
