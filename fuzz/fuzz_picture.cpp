// libFuzzer entry: a picture file through the screensaver's picture reading.
#include "picturefeeder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PictureFeeder::feed(data, size);
    return 0;
}
