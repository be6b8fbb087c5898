// libFuzzer entry: arbitrary frame sequences through the CAN link's reception.
#include "canlinkfeeder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CanLinkFeeder::feed(data, size);
    return 0;
}
