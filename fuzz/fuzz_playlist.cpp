// libFuzzer entry: a playlist file through the UI's playlist store.
#include "playlistfeeder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PlaylistFeeder::feed(data, size);
    return 0;
}
