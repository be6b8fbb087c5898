// libFuzzer entry: a media file and its companion tag through the tag check.
#include "mediatagfeeder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MediaTagFeeder::feed(data, size);
    return 0;
}
