#pragma once

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes through the CAN link's reception and decoding, as the
// bus would deliver them, plus the UI's calls into the link. Shared by the
// libFuzzer target and the corpus replay test.
//
// Input: a sequence of records, each
//   2 bytes  identifier, big-endian; the low 11 bits are the CAN identifier,
//            bit 15 makes it a remote request, bit 14 a call of the UI instead
//            of a frame (the first payload byte picks the call)
//   1 byte   length; its low 4 bits, at most 8, give the payload size
//   n bytes  payload (fewer when the input ends)
// All frames of one input arrive as one burst on a fresh link.
namespace CanLinkFeeder {

void feed(const uint8_t *data, size_t size);

} // namespace CanLinkFeeder
