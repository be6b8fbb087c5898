#pragma once

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes through the maker-name check and the companion tag
// check (storage/mediatag.h) over real files in a scratch stick folder.
// Shared by the libFuzzer target and the corpus replay test.
//
// Input:
//   1 byte   kinds: low 3 bits the companion's (0 and 7 a regular file with
//            the content below, 1 missing, 2 a folder, 3 a FIFO, 4 a link to
//            a regular file off the stick with that content, 5 a link to a
//            FIFO off the stick, 6 a dangling link); bits 3-4 the media
//            file's (0 a regular file, 1 a FIFO, 2 a link to a regular file
//            off the stick, 3 a folder)
//   4 bytes  the media file's size, little-endian (a sparse file)
//   n bytes  the media file's name, up to the first NUL
//   rest     the companion's content
//
// Stops the process when the check vouches for a file through anything but
// two regular files whose tag matches, or when a written tag does not read
// back; a check that waits (on a FIFO) shows as the fuzzer's time-out.
namespace MediaTagFeeder {

void feed(const uint8_t *data, size_t size);

} // namespace MediaTagFeeder
