// Packed buffers (asset files and their codecs): the claimed lengths and dictionary sizes come from the file.

#include "FuzzSupport.h"

#include "shared/Bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in(reinterpret_cast<const char*>(data), size);
    std::string out;
    shared::bundleHasPackedHeader(in);
    shared::bundleUnpackString(out, in);
    return 0;
}
