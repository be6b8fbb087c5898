// libFuzzer entry: a stick's media folder through the media list and the upload.
#include "medianamesfeeder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MediaNamesFeeder::feed(data, size);
    return 0;
}
